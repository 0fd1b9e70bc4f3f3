// The test binary reads the source tree's content: the tests check the data files as they are
// written, and no test depends on where the game binary finds its own.
#include <gtest/gtest.h>

#include "content/ContentFolder.h"

namespace {

class SourceContent : public ::testing::Environment {
public:
    void SetUp() override { UseContentFolder(SKYRAID_SOURCE_DIR "/content"); }
};

[[maybe_unused]] ::testing::Environment* const kSourceContent = ::testing::AddGlobalTestEnvironment(new SourceContent);

}  // namespace
