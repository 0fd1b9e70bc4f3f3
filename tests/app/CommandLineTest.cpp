// The command line refuses values the game cannot use (exit 2, one short line naming the
// option) and takes the whole range it can.
#include <gtest/gtest.h>

#include <string>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

class CommandLine : public testing::Test {
protected:
    // A run that hangs is ended by `timeout` with exit code 124, which matches neither the 2 nor
    // the 0 the tests expect. With --seconds 0 an accepted command line ends at once, so each case
    // costs little more than start-up.
    GameRun Play(const std::string& tArguments) const {
        return RunGame("timeout 60 " + std::string(SKYRAID_BINARY) + " --headless --country US --seconds 0 --data-dir '" +
                       temp_.path().string() + "' " + tArguments);
    }
    TempFolder temp_{"cmdline"};
};

TEST_F(CommandLine, OutOfRangeValuesAreRefused) {
    // Most cases lie one step outside a limit: 18446744073709551616 is 2^64, one more than a
    // uint64_t holds, and 319, 239 and 16385 each miss a window bound by one pixel while the other
    // side is valid.
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--seed -1", "--seed: must be a whole number from 0 to 18446744073709551615"},
        {"--seed 18446744073709551616", "--seed: must be a whole number"},
        {"--seed 99999999999999999999", "--seed: must be a whole number"},
        {"--seed 1e23", "--seed: must be a whole number"},
        {"--seed 0x10", "--seed: must be a whole number"},
        {"--window 000x000", "--window must be from 320x240 to 16384x16384"},
        {"--window 319x240", "--window must be from 320x240"},
        {"--window 320x239", "--window must be from 320x240"},
        {"--window 16385x720", "--window must be from 320x240"},
        {"--window 1280x16385", "--window must be from 320x240"},
        {"--seconds -1", "--seconds: must be 0 or more"},
    };
    for (const auto& c : cases) {
        const GameRun run = Play(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
        // The size limit keeps the refusal to a short message; a full usage text printed after it
        // would fail here.
        EXPECT_LT(run.output.size(), 300u) << c.arguments << "\n" << run.output;
    }
}

TEST_F(CommandLine, TheEndsOfEachRangeAreTaken) {
    // These are the nearest accepted neighbours of the refused values above: 18446744073709551615
    // is 2^64 - 1, the largest seed.
    for (const char* arguments : {"--seed 0", "--seed 18446744073709551615", "--window 320x240",
                                  "--window 16384x16384"}) {
        const GameRun run = Play(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments << "\n" << run.output;
    }
}

}  // namespace
