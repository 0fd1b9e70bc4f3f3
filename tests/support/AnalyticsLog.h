// The custom events a game with data folder tFolder has sent so far, read back from its
// analytics log, one "name/parameter=value" each ("retry/retry_ok=1"), in the order sent.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

inline std::vector<std::string> CustomEvents(const std::filesystem::path& tFolder) {
    std::vector<std::string> events;
    std::ifstream in(tFolder / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        const size_t name = line.find("\"name\":\"");
        const size_t parameter = line.find("\"parameter\":{\"");
        if (line.find("\"custom\"") == std::string::npos || name == std::string::npos || parameter == std::string::npos)
            continue;
        const size_t nameEnd = line.find('"', name + 8);
        const size_t keyEnd = line.find('"', parameter + 14);
        const size_t valueEnd = line.find('}', keyEnd);
        events.push_back(line.substr(name + 8, nameEnd - name - 8) + "/" +
                         line.substr(parameter + 14, keyEnd - parameter - 14) + "=" +
                         line.substr(keyEnd + 2, valueEnd - keyEnd - 2));
    }
    return events;
}

inline bool EventSent(const std::filesystem::path& tFolder, const std::string& tEvent) {
    const std::vector<std::string> events = CustomEvents(tFolder);
    return std::find(events.begin(), events.end(), tEvent) != events.end();
}
