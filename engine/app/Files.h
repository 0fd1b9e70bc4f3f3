// Reading small data files (balance tables, scripts, saved service state) whole, writing the
// files the game keeps so that a failed write never costs the old file, and where the running
// program lives.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The file's bytes in tOut; false (tOut untouched) when it cannot be opened or read.
bool readWholeFile(const std::string& tPath, std::string& tOut);
// The bytes of a regular file of at most tMaxBytes; false (tOut untouched) with tError saying
// why otherwise: not a regular file (a folder, a device, a pipe), too large, or unreadable
// (some files of /proc read as errors). Never reads more than tMaxBytes + 1 bytes.
bool readRegularFile(const std::string& tPath, size_t tMaxBytes, std::string& tOut, std::string& tError);

// Replaces tPath with tBytes. The bytes go to a new file beside it, are synced to the disk, and
// the new file is renamed over the old one: a crash, a full disk or any other failure leaves the
// old file exactly as it was, and no half-written file is ever seen under tPath. A symbolic link
// keeps pointing where it did: the file it names is replaced. A destination that exists and is
// not a regular file (a device such as /dev/null or /dev/full, a pipe) is written in place, every
// byte checked. False with a one-line tError naming the file and the reason.
bool writeFileAtomically(const std::string& tPath, std::string_view tBytes, std::string& tError);

// The folder of the running program's file (through /proc/self/exe, so links to the program are
// followed); empty when the system does not tell.
std::string executableFolder();

}  // namespace engine
