// Where the game's content files are found at run time: the content folder is the one that holds
// data/ with balance.json, games_service.json and ads.json (content/ in the source tree). It is
// looked for in this order:
//   1. $SKYRAID_CONTENT_DIR when it is set: then the only place looked at, so a wrong override is
//      reported, never passed over;
//   2. content/ beside the program: the build tree, where the build links content/data;
//   3. ../share/skyraid from the program's folder: an installed game (<prefix>/bin/skyraid with
//      <prefix>/share/skyraid).
// The app finds the folder once at start-up and hands it to UseContentFolder; the loaders then
// name their files with ContentFile. Tests and tools may hand over a folder of their own.
#pragma once

#include <string>
#include <string_view>

// The file whose presence makes a folder the content folder.
inline constexpr const char* kContentMarkFile = "data/balance.json";

// True with tFolder set to the first place above that holds the content; false with tError
// saying what was looked for and everywhere it was looked for.
bool FindContentFolder(std::string& tFolder, std::string& tError);
// The same search from an override (nullptr or empty: none) and the program's folder.
bool FindContentFolderFrom(const char* tOverride, const std::string& tProgramFolder, std::string& tFolder,
                           std::string& tError);

// The folder ContentFile reads from, for the rest of the process.
void UseContentFolder(std::string tFolder);
// tRelative inside the content folder in use: ContentFile("data/balance.json"). When no folder was
// handed over, the search above runs on first use (a failure is logged once).
std::string ContentFile(std::string_view tRelative);
