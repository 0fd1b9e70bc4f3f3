// Reading small data files (balance tables, scripts, saved service state) whole, and where the
// running program lives.
#pragma once

#include <string>

namespace engine {

// The file's bytes in tOut; false (tOut untouched) when it cannot be opened or read.
bool readWholeFile(const std::string& tPath, std::string& tOut);

// The folder of the running program's file (through /proc/self/exe, so links to the program are
// followed); empty when the system does not tell.
std::string executableFolder();

}  // namespace engine
