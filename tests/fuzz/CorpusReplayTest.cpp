// Every seed of every fuzz target, the inputs that once broke one among them, goes through its
// target on every test run, so the readers of outside input keep taking them without libFuzzer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace fs = std::filesystem;

namespace {

const fs::path kCorpus = fs::path(SKYRAID_SOURCE_DIR) / "tests" / "fuzz" / "corpus";

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const fuzz::Target& t : fuzz::Targets()) names.emplace_back(t.name);
    return names;
}

class CorpusReplay : public testing::TestWithParam<std::string> {};

TEST_P(CorpusReplay, EverySeedKeepsEveryRule) {
    const fuzz::Target* target = fuzz::FindTarget(GetParam());
    ASSERT_NE(target, nullptr);
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(kCorpus / GetParam()))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << "no seeds in " << (kCorpus / GetParam());

    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The readers' own output (log lines, the command line's help) is no part of the result.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const std::string broken = target->run(bytes);
        testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(broken, "") << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay, testing::ValuesIn(TargetNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(CorpusFolders, EachBelongsToATarget) {
    for (const fs::directory_entry& e : fs::directory_iterator(kCorpus))
        EXPECT_NE(fuzz::FindTarget(e.path().filename().string()), nullptr) << e.path() << " is replayed by no target";
}

}  // namespace
