// Writing the files the game keeps: the new bytes replace the old file whole or not at all, a
// device is written in place and every failure is reported.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Binary mode and the iterator pair keep every byte, embedded NULs included. A file that cannot be
// opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A missing path gives false as well, so the check notices a device that was removed as well as
// one replaced by a plain file.
bool IsCharacterDevice(const char* path) {
    struct stat s {};
    return stat(path, &s) == 0 && S_ISCHR(s.st_mode);
}

class FilesTest : public ::testing::Test {
protected:
    // Every name in the folder: no temporary file may stay behind.
    std::vector<std::string> Names() const {
        // Directory iteration has no set order, so the names are sorted to compare with a fixed
        // list.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder temp_{"files"};
    // Initialised from temp_, so it has to be declared after it.
    const fs::path folder_ = temp_.path();
};

}  // namespace

TEST_F(FilesTest, TheNewBytesReplaceTheFileAndItsPermissionsStay) {
    const fs::path file = folder_ / "notifications.json";
    std::string error;
    ASSERT_TRUE(engine::writeFileAtomically(file.string(), "first", error)) << error;
    // Sets exactly these bits. A replacement file created afresh would not have them unless the
    // writer carried them over.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The explicit length 8 counts six letters, the NUL and the exclamation mark; without it the
    // string would end at the NUL.
    ASSERT_TRUE(engine::writeFileAtomically(file.string(), std::string("second\0!", 8), error)) << error;
    EXPECT_EQ(ReadFile(file), std::string("second\0!", 8));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // Through a link, the file it names is replaced and the link stays.
    fs::create_symlink(file, folder_ / "link");
    // A rename onto the link's own path would turn the link into a regular file and leave the old
    // bytes in its target.
    ASSERT_TRUE(engine::writeFileAtomically((folder_ / "link").string(), "third", error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder_ / "link"));
    EXPECT_EQ(ReadFile(file), "third");
    EXPECT_EQ(Names(), (std::vector<std::string>{"link", "notifications.json"}));
}

TEST_F(FilesTest, DevicesAreWrittenInPlaceAndEveryFailureIsNamed) {
    std::string error;
    EXPECT_TRUE(engine::writeFileAtomically("/dev/null", "bytes", error)) << error;
    EXPECT_TRUE(IsCharacterDevice("/dev/null"));

    // The reasons are the system's own texts for ENOSPC, EISDIR and ENOENT.
    const struct {
        std::string path;
        const char* reason;
    } failures[] = {
        {"/dev/full", "No space left on device"},
        {folder_.string(), "Is a directory"},
        {(folder_ / "missing" / "file.png").string(), "No such file or directory"},
    };
    // The same error string serves each round, so a failing call must replace the earlier message:
    // the path of the current case has to appear in it.
    for (const auto& f : failures) {
        EXPECT_FALSE(engine::writeFileAtomically(f.path, "bytes", error)) << f.path;
        EXPECT_NE(error.find(f.path), std::string::npos) << error;
        EXPECT_NE(error.find(f.reason), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    EXPECT_TRUE(IsCharacterDevice("/dev/full"));  // never replaced by a file
    // The failed writes left no temporary file, and the missing parent folder was not created.
    EXPECT_TRUE(Names().empty());
}

TEST_F(FilesTest, AWriteThatFailsPartWayLeavesTheOldFile) {
    const fs::path file = folder_ / "games_service.json";
    std::string error;
    ASSERT_TRUE(engine::writeFileAtomically(file.string(), "the old record", error)) << error;
    // The lambda folds its checks into a code: 0 only if the write failed and the message names
    // the file, 1 otherwise. Its 5000 bytes exceed the 1000 given to OnAFullDisk.
    const int code = OnAFullDisk(1000, [&] {
        std::string childError;
        const bool written = engine::writeFileAtomically(file.string(), std::string(5000, 'n'), childError);
        return !written && childError.find(file.string()) != std::string::npos ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    // The old text has to be complete: a writer that truncated the file first would leave it empty
    // or filled with n.
    EXPECT_EQ(ReadFile(file), "the old record");
    EXPECT_EQ(Names(), std::vector<std::string>{"games_service.json"});
}
