// Where the game binary keeps the player's data when no --data-dir is given: the store's one rule,
// $XDG_DATA_HOME/skyraid for an absolute XDG_DATA_HOME, else ~/.local/share/skyraid. A relative
// XDG_DATA_HOME is ignored, so saves never land under whatever folder the game was started from.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(DataFolder, WithoutADataDirTheGameSavesUnderTheXdgDataFolder) {
    struct Case {
        const char* xdgDataHome;  // "@" stands for the test's folder
        const char* savedIn;      // below the test's folder
    };
    const Case cases[] = {
        {"@/xdg", "xdg/skyraid"},
        {"reldata", "home/.local/share/skyraid"},
        {"", "home/.local/share/skyraid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdgDataHome);
        TempFolder temp{"datafolder"};
        const fs::path& root = temp.path();
        fs::create_directories(root / "cwd");
        std::string xdg = c.xdgDataHome;
        if (xdg.starts_with('@')) xdg = root.string() + xdg.substr(1);

        const GameRun run = RunGame("cd '" + (root / "cwd").string() + "' && HOME='" + (root / "home").string() +
                                    "' XDG_DATA_HOME='" + xdg + "' " + SKYRAID_BINARY +
                                    " --headless --country US --seed 1 --seconds 0.5");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(fs::exists(root / c.savedIn / "prefs.sqlite")) << run.output;
        EXPECT_TRUE(fs::is_empty(root / "cwd")) << "nothing is written where the game was started";
    }
}

}  // namespace
