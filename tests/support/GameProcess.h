// Runs a shell command (the game binary, usually) and collects what it printed, stdout and stderr
// together, and its exit code.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

struct GameRun {
    int exitCode = -1;   // -1 when the command could not be started or did not exit by itself
    std::string output;  // stdout and stderr
};

inline GameRun RunGame(const std::string& tCommand) {
    GameRun run;
    FILE* pipe = popen((tCommand + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> chunk;
    while (size_t n = fread(chunk.data(), 1, chunk.size(), pipe)) run.output.append(chunk.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
