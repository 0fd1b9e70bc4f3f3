// A folder of its own under the system's temporary folder for one test, removed with all it
// holds when the test is done. A folder that cannot be made fails the test at once.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

class TempFolder {
public:
    explicit TempFolder(std::string_view tName) {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        std::string pattern = ((ec ? std::filesystem::path("/tmp") : base) / ("skyraid-" + std::string(tName) + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) {
            ADD_FAILURE() << "cannot make a temporary folder like " << pattern;
            return;
        }
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
