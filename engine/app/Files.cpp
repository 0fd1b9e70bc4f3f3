#include "engine/app/Files.h"

#include <fstream>
#include <sstream>

namespace engine {

bool readWholeFile(const std::string& tPath, std::string& tOut) {
    std::ifstream in(tPath, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return false;
    tOut = std::move(text).str();
    return true;
}

}  // namespace engine
