// The page a browser build runs in (web/index.html): its frame clock, and what the game tells the
// page around the canvas - the loading cover's progress, each drawn frame (the page's frame counter
// and frame times, read by its tests and its benchmark), and the end of the game with its exit
// code. Saving to the browser's storage is the page's own work (it watches the data folder). Only
// the browser build has this file.
#pragma once

#include <string>
#include <string_view>

namespace engine::web {

// Calls frame(context) once per frame of the page until it returns false: at the display's rate
// (the browser's animation frames), or as fast as the page can when `uncapped`. Does not return to
// its caller: the frames run from the browser's callbacks while the caller's locals stay alive, as
// they would in a loop.
[[noreturn]] void runFrames(bool (*frame)(void*), void* context, bool uncapped);
// Ends the frames; the frame callback must not run again.
void stopFrames();

// The loading cover's bar, 0..1, with what is being made; 1 takes the cover away.
void showProgress(float fraction, const char* what);
// One frame of the game drawn, in this many milliseconds of work (without the wait for the next
// frame).
void frameDrawn(double milliseconds);
// The game has ended with this exit code (what the desktop program would return).
void gameEnded(int code);

// Puts text on the browser's clipboard (the page falls back to the older copy command where the
// clipboard API refuses); what the game's own clipboard holds is unchanged.
void copyToClipboard(std::string_view utf8);

// Opens a web address in a new tab, cut off from this page (noopener). False when the browser
// refused (a popup blocker).
bool openInNewTab(const std::string& url);

// Milliseconds since the page began loading (performance.now()).
double pageMilliseconds();

}  // namespace engine::web
