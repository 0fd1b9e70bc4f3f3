// The script file of --script as the game binary reads it: only a regular file of bounded size,
// anything else refused before the game starts (exit 2); a headless run ends with its script,
// unless --seconds says how long it lasts; --seconds must be a finite number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

class ScriptFile : public testing::Test {
protected:
    // The game played headless with extra arguments; `timeout` turns a run that never ends into
    // exit code 124 instead of a hung test.
    GameRun Play(const std::string& tArguments) const {
        return RunGame("timeout 60 " + std::string(SKYRAID_BINARY) + " --headless --country US --seed 1 --data-dir '" +
                       (folder_ / "data").string() + "' " + tArguments);
    }
    std::string Write(const char* tName, const std::string& tText) const {
        const fs::path path = folder_ / tName;
        std::ofstream(path) << tText;
        return path.string();
    }

    TempFolder temp_{"scriptfile"};
    const fs::path folder_ = temp_.path();
};

TEST_F(ScriptFile, WhatIsNotABoundedRegularFileIsRefused) {
    fs::create_directories(folder_ / "folder");
    const struct {
        std::string path;
        const char* why;
    } cases[] = {
        {(folder_ / "folder").string(), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {"/proc/self/mem", "cannot read"},
        {Write("large.script", std::string(1024 * 1024 + 1, '#')), "larger than 1048576 bytes"},
        {(folder_ / "missing.script").string(), "No such file"},
    };
    for (const auto& c : cases) {
        const GameRun run = Play("--script '" + c.path + "'");
        EXPECT_EQ(run.exitCode, 2) << c.path << "\n" << run.output;
        EXPECT_NE(run.output.find("the script cannot be read"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.why), std::string::npos) << run.output;
    }
}

TEST_F(ScriptFile, AHeadlessRunEndsWithItsScript) {
    for (const char* text : {"", "# only a comment\n\n", "wait 0.5\n", "start 1\nwait 1\n"}) {
        const GameRun run = Play("--script '" + Write("short.script", text) + "'");
        EXPECT_EQ(run.exitCode, 0) << "script: " << text << "\n" << run.output;
    }
    // A script of exactly the largest size is read.
    const GameRun atLimit = Play("--script '" + Write("limit.script", std::string(1024 * 1024, '#')) + "'");
    EXPECT_EQ(atLimit.exitCode, 0) << atLimit.output;
}

TEST_F(ScriptFile, SecondsMustBeAFiniteNumberOfZeroOrMore) {
    for (const char* seconds : {"nan", "inf", "-inf", "-1", "abc"}) {
        const GameRun run = Play(std::string("--seconds ") + seconds);
        EXPECT_EQ(run.exitCode, 2) << seconds << "\n" << run.output;
        EXPECT_NE(run.output.find("--seconds"), std::string::npos) << run.output;
        EXPECT_LT(run.output.size(), 400u) << "one short message: " << run.output;
    }
    EXPECT_NE(Play("--seconds -1").output.find("must be 0 or more"), std::string::npos);
    EXPECT_EQ(Play("--seconds 0").exitCode, 0);
}

}  // namespace
