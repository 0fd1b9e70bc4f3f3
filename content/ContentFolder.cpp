/*
 * Finds the content folder by testing candidate places for the mark file, and keeps the answer in
 * one process-wide variable. ContentFile joins paths onto that variable, and fills it by searching
 * only if UseContentFolder has not set it first.
 */
#include "content/ContentFolder.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/app/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kOverrideVariable = "SKYRAID_CONTENT_DIR";

std::optional<std::string> gFolder;

// The overload with an error code returns false for a path it cannot query instead of throwing.
bool HoldsContent(const fs::path& tFolder) {
    std::error_code ec;
    return fs::is_regular_file(tFolder / kContentMarkFile, ec);
}

}  // namespace

bool FindContentFolderFrom(const char* tOverride, const std::string& tProgramFolder, std::string& tFolder,
                           std::string& tError) {
    if (tOverride && *tOverride) {
        std::error_code ec;
        // Made absolute so the result still holds if the working directory changes later.
        const fs::path folder = fs::absolute(tOverride, ec).lexically_normal();
        if (!ec && HoldsContent(folder)) {
            tFolder = folder.string();
            return true;
        }
        tError = std::string(kOverrideVariable) + "=" + tOverride + ": no " + kContentMarkFile + " in " +
                 folder.string() + " (the variable names the game's content folder)";
        return false;
    }
    if (tProgramFolder.empty()) {
        tError = std::string("no game content found: the program's own folder is unknown, so ") + kContentMarkFile +
                 " can only be found through " + kOverrideVariable;
        return false;
    }
    // From /opt/game/bin the candidates are /opt/game/bin/content and /opt/game/share/skyraid;
    // normalising removes the dots.
    const fs::path program(tProgramFolder);
    const fs::path candidates[] = {(program / "content").lexically_normal(),
                                   (program / ".." / "share" / "skyraid").lexically_normal()};
    for (const fs::path& folder : candidates) {
        if (!HoldsContent(folder)) continue;
        tFolder = folder.string();
        return true;
    }
    tError = std::string("no game content found: looked for ") + kContentMarkFile + " in " +
             candidates[0].string() + " and " + candidates[1].string() + "; " + kOverrideVariable +
             " may name the content folder";
    return false;
}

bool FindContentFolder(std::string& tFolder, std::string& tError) {
    return FindContentFolderFrom(std::getenv(kOverrideVariable), engine::executableFolder(), tFolder, tError);
}

// Replaces any earlier folder; paths ContentFile has already returned keep the old one.
void UseContentFolder(std::string tFolder) { gFolder = std::move(tFolder); }

std::string ContentFile(std::string_view tRelative) {
    if (!gFolder) {
        std::string folder, error;
        if (!FindContentFolder(folder, error)) engine::logLine(error);
        // A failed search stores an empty folder too, so it is neither repeated nor logged again;
        // relative names then resolve against the working directory.
        gFolder = std::move(folder);
    }
    return (fs::path(*gFolder) / tRelative).string();
}
