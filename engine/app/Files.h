// Reading small data files (balance tables, scripts, saved service state) whole.
#pragma once

#include <string>

namespace engine {

// The file's bytes in tOut; false (tOut untouched) when it cannot be opened or read.
bool readWholeFile(const std::string& tPath, std::string& tOut);

}  // namespace engine
