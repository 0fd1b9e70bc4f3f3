// The game's command line, parsed into plain values. Add an option here and in parseOptions
// (app/Options.cpp), then use it in launch (app/Launch.cpp).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;            // no window, no audio, fixed 1/60 s clock
    double seconds = -1;              // stop after this much game time; < 0 = play until quit
    std::optional<uint64_t> seed;     // the game's random source; unset = a fresh seed each run
    std::string dataDir;              // saved data and the log; empty = the default folder
    std::string country;              // the device's country code; empty = from the environment
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    std::string screenshot;           // PNG of the last frame, written before quitting
    bool arenaReport = false;         // run the arena without a player and print what came of it
    std::string sheet;                // PNG contact sheet of the game's art; nothing else runs
    std::string sheetFilter;          // only the sprites whose name starts with one of these (comma-separated)
    int sheetScale = 1;
    std::string icon;                 // PNG of the game's desktop icon; nothing else runs
    std::string bench;                // a benchmark to run instead of the game ("draw")
    std::string script;               // scripted input, read and checked before the game starts
    std::optional<int> quickMatch;    // start straight into a match with this fighter type (0..5)
    // The ad network: normal, never-fill (no load fills) or off (no network).
    std::string ads = "normal";
    // How the window draws: auto (OpenGL where there is a GPU, else the game's own rasteriser),
    // opengl or software.
    std::string renderer = "auto";
};

// Fills `out` from the command line. Returns -1 to go on, or the exit code to stop with
// (0 after --help, 2 after a usage error, which has been printed).
int parseOptions(int argc, char** argv, Options& out);

}  // namespace app
