// skyraid: the game's entry point. The command line is read by parseOptions (app/Options.cpp) and
// nowhere else.

#include "app/Launch.h"
#include "app/Options.h"
#include "engine/app/Memory.h"

int main(int argc, char** argv) {
    engine::keepLargeBlocksApart();
    app::Options options;
    if (int code = app::parseOptions(argc, argv, options); code >= 0) return code;
    return app::launch(options);
}
