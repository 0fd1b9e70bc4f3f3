#include "platform/Analytics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/app/DateTime.h"

namespace platform {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string UtcStamp() {
    std::string text = engine::DateTime::utcNow().toString();  // "YYYY-MM-DD HH:MM:SS"
    text[10] = 'T';
    return text + "Z";
}

std::string Line(const char* kind, std::string_view name, Json parameter) {
    Json event;
    event["time"] = UtcStamp();
    event["kind"] = kind;
    event["name"] = std::string(name);
    event["parameter"] = std::move(parameter);
    return event.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// True when the file is empty or ends with a newline: a run killed mid-write may have left half a
// line, and the next event must not be glued onto it.
bool EndsWithNewline(std::FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) return true;
    if (std::ftell(f) <= 0) return true;
    if (std::fseek(f, -1, SEEK_END) != 0) return true;
    return std::fgetc(f) == '\n';
}

}  // namespace

Analytics::Analytics(std::string dataFolder) {
    if (!dataFolder.empty()) path_ = (fs::path(dataFolder) / "analytics.jsonl").string();
}

void Analytics::customEvent(std::string_view name, const std::map<std::string, int32_t>& parameters) {
    Json parameter = Json::object();
    for (const auto& [key, value] : parameters) parameter[key] = value;
    append(Line("custom", name, std::move(parameter)));
}

void Analytics::logEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
    Json parameter = Json::object();
    parameter[std::string(parameterName)] = std::string(value);
    append(Line("log", name, std::move(parameter)));
}

void Analytics::append(std::string line) {
    if (!path_.empty() && !failed_) {
        if (write(line)) return;
        engine::logLine("analytics: cannot write " + path_ + ": " + std::strerror(errno) +
                        "; events are kept in memory from now on");
        failed_ = true;
    }
    if (kept_.size() == kKeptLines) kept_.pop_front();
    kept_.push_back(std::move(line));
}

bool Analytics::write(const std::string& line) {
    std::error_code ec;
    fs::create_directories(fs::path(path_).parent_path(), ec);
    std::FILE* f = std::fopen(path_.c_str(), "a+b");
    if (!f) return false;
    // Unbuffered: the one write below is all that reaches the file, so a failed one can be undone.
    std::setvbuf(f, nullptr, _IONBF, 0);
    std::string text;
    text.reserve(line.size() + 2);
    if (!checkedEnd_ && !EndsWithNewline(f)) text.push_back('\n');
    text += line;
    text.push_back('\n');
    // One write per event, so lines of one run never interleave.
    const long end = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
    bool written = end >= 0 && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    int error = written ? 0 : errno;
    // A write that stopped part-way (a full disk) takes its half line back, so the file keeps
    // whole lines; should that fail too, the next event starts on a line of its own.
    if (!written && end >= 0 && ::ftruncate(::fileno(f), end) != 0) checkedEnd_ = false;
    if (std::fclose(f) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written) checkedEnd_ = true;
    else errno = error;  // for the caller's log line
    return written;
}

}  // namespace platform
