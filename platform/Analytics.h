// Analytics on the desktop: both kinds of event the game sends - custom events with integer
// parameters and logged events with one string parameter - appended as JSON Lines to
// analytics.jsonl in the data folder, one object per event:
//   {"time":"2024-05-01T18:00:00Z","kind":"custom","name":"menu","parameter":{"start":3}}
//   {"time":"2024-05-01T18:00:00Z","kind":"log","name":"progress","parameter":{"EventName":"AppStart"}}
// The time is UTC. Strings are written as UTF-8 JSON strings with quotes, backslashes and control
// characters escaped; invalid UTF-8 becomes U+FFFD. Fire and forget: a file that cannot be
// written is reported once in the log and the events are kept in memory instead.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class Analytics {
public:
    // `dataFolder` empty: the events are kept in memory only.
    explicit Analytics(std::string dataFolder);

    void customEvent(std::string_view name, const std::map<std::string, int32_t>& parameters);
    void logEvent(std::string_view name, std::string_view parameterName, std::string_view value);

    // analytics.jsonl in the data folder; empty when events are kept in memory.
    const std::string& filePath() const { return path_; }
    // The latest lines kept in memory (oldest dropped first), when they are not written to a file.
    const std::deque<std::string>& keptLines() const { return kept_; }

private:
    void append(std::string line);
    bool write(const std::string& line);

    static constexpr size_t kKeptLines = 1024;

    std::string path_;
    bool checkedEnd_ = false;  // the file's last line was found complete (or completed)
    bool failed_ = false;      // writing failed: reported once, events kept in memory
    std::deque<std::string> kept_;
};

}  // namespace platform
