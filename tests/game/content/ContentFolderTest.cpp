// Where the game's content is found at run time: the override alone when it is set, else content/
// beside the program (the build tree), else ../share/skyraid from the program's folder (an
// installed game); a failure names what was looked for and where.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/ContentFolder.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(ContentFolder, TheFirstPlaceHoldingTheContentWins) {
    struct Case {
        const char* name;
        bool besideProgram, installed, inOverride;
        const char* override;  // below the test's folder; nullptr: unset
        const char* found;     // below the test's folder; nullptr: not found
        const char* mentions;  // in the error when nothing is found
    };
    const Case cases[] = {
        {"build tree", true, true, false, nullptr, "bin/content", ""},
        {"installed", false, true, false, nullptr, "share/skyraid", ""},
        {"override", true, true, true, "override", "override", ""},
        {"empty override is unset", true, false, false, "", "bin/content", ""},
        {"wrong override is not passed over", true, true, false, "override", nullptr, "SKYRAID_CONTENT_DIR="},
        {"nowhere", false, false, false, nullptr, nullptr, "bin/content and "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp{"content"};
        const fs::path& root = temp.path();
        auto plant = [](const fs::path& folder) {
            fs::create_directories(folder / "data");
            std::ofstream(folder / kContentMarkFile) << "{}";
        };
        fs::create_directories(root / "bin");
        fs::create_directories(root / "override");
        if (c.besideProgram) plant(root / "bin" / "content");
        if (c.installed) plant(root / "share" / "skyraid");
        if (c.inOverride) plant(root / "override");
        const std::string override = c.override && *c.override ? (root / c.override).string() : std::string();

        std::string folder, error;
        const bool found = FindContentFolderFrom(c.override ? override.c_str() : nullptr, (root / "bin").string(),
                                                 folder, error);
        if (c.found) {
            EXPECT_TRUE(found) << error;
            EXPECT_EQ(folder, (root / c.found).string());
            continue;
        }
        EXPECT_FALSE(found) << folder;
        EXPECT_NE(error.find(kContentMarkFile), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        if (c.override) EXPECT_NE(error.find(override), std::string::npos) << error;
        else EXPECT_NE(error.find((root / "share" / "skyraid").string()), std::string::npos) << "no '..' in: " << error;
    }
}

TEST(ContentFolder, WithoutTheProgramsFolderOnlyTheOverrideIsLeft) {
    std::string folder, error;
    EXPECT_FALSE(FindContentFolderFrom(nullptr, "", folder, error));
    EXPECT_NE(error.find("SKYRAID_CONTENT_DIR"), std::string::npos) << error;
}

}  // namespace
