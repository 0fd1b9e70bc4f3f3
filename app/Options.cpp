/*
 * Turns the command line into an Options struct in three stages. Each option is first bound to a
 * field, with a validator where its values are limited; parsing then fills the fields; last come
 * the checks a single-option validator does not make, namely the window size and two rules between
 * options. An option that is not given leaves its field at the default from Options.h, and the
 * later checks rely on that.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <regex>

namespace app {

namespace {

// Seconds of game time: a finite number, 0 or more (nan and inf would never stop a run).
const CLI::Validator kSeconds(
    [](std::string& text) -> std::string {
        // CLI11 takes a returned string as the error message and an empty one as acceptance.
        double value = 0;
        if (!CLI::detail::lexical_cast(text, value)) return "must be a number of seconds";
        // This has to be tested apart from the sign: every comparison with nan is false, so value
        // < 0 alone would let it through.
        if (!std::isfinite(value)) return "must be a finite number of seconds";
        if (value < 0) return "must be 0 or more";
        return {};
    },
    "N");

// A seed is a whole number from 0 to 2^64 - 1, written in digits: no sign, no exponent, and
// nothing that would wrap or round into range.
const CLI::Validator kSeed(
    [](std::string& text) -> std::string {
        // 2^64 - 1 has 20 digits, so anything longer is refused, even if the extra digits are
        // leading zeros.
        const bool digits = !text.empty() && text.size() <= 20 &&
                            text.find_first_not_of("0123456789") == std::string::npos;
        // Two digit strings of equal length sort as text in the same order as their numbers, so no
        // conversion that could overflow is needed: 18446744073709551616 differs in its last
        // digit, 6 > 5, and is refused. Shorter strings always fit.
        if (!digits || (text.size() == 20 && text > "18446744073709551615"))
            return "must be a whole number from 0 to 18446744073709551615";
        return {};
    },
    "N");

// The window's smallest and largest sides, in pixels.
constexpr int kMinWindowWidth = 320;
constexpr int kMinWindowHeight = 240;
constexpr int kMaxWindowSide = 16384;

}  // namespace

// The values in out are complete and checked only when this returns -1; after a usage error some
// fields may already be filled.
int parseOptions(int argc, char** argv, Options& out) {
    CLI::App cli{"Skyraid: top-down air combat over a 297 x 297 sea arena.", "skyraid"};
    std::string window;
    auto* headless = cli.add_flag("--headless", out.headless, "no window and no sound; fixed 1/60 s clock");
    cli.add_option("--seconds", out.seconds, "stop after N seconds of running, though the game's clock may stand meanwhile (the quit handlers run)")
        ->check(kSeconds)
        ->type_name("N");
    // The field is an optional, so --seed 0 is a real seed and differs from giving no seed.
    cli.add_option("--seed", out.seed, "seed of the game's random source (same seed, same match; 0 to 2^64-1)")
        ->check(kSeed)
        ->type_name("N");
    cli.add_option("--data-dir", out.dataDir, "where saved data and skyraid.log live (default $XDG_DATA_HOME/skyraid)")
        ->type_name("DIR");
    cli.add_option("--country", out.country, "country code of the player's device (KR: Korean texts; default from SKYRAID_COUNTRY or the locale)")
        ->type_name("CC");
    cli.add_option("--ads", out.ads,
                   "the ad network: normal (most loads fill), never-fill (no load fills) or off (no network: no "
                   "rewarded videos, banners and interstitials never fill)")
        ->check(CLI::IsMember({"normal", "never-fill", "off"}))
        ->type_name("MODE");
    cli.add_option("--renderer", out.renderer,
                   "how the window draws: auto (OpenGL where there is a GPU, else on the CPU), opengl or software "
                   "(the game's own CPU rasteriser)")
        ->check(CLI::IsMember({"auto", "opengl", "software"}))
        ->type_name("KIND");
    // Bound to a local string because one argument carries two numbers; it is split after parsing.
    cli.add_option("--window", window, "window size in pixels, 320x240 to 16384x16384 (default 1280x720)")->type_name("WxH");
    cli.add_flag("--fullscreen", out.fullscreen, "start in fullscreen (F11 toggles)");
    auto* shot = cli.add_option("--screenshot", out.screenshot,
                                "write a PNG of the last frame before quitting (needs a window: an error with --headless)")
                    ->type_name("FILE");
    auto* report = cli.add_flag("--arena-report", out.arenaReport,
                                "run the arena without a player for --seconds and print its figures (headless)");
    cli.add_option("--sheet", out.sheet, "draw the game's art, write it as one PNG contact sheet and stop")
        ->type_name("FILE");
    cli.add_option("--sheet-filter", out.sheetFilter,
                   "with --sheet: only sprites whose name starts with one of the comma-separated PREFIXES")
        ->type_name("PREFIXES");
    cli.add_option("--sheet-scale", out.sheetScale, "with --sheet: enlarge every sprite N times (1..8)")
        ->check(CLI::Range(1, 8))
        ->type_name("N");
    cli.add_option("--icon", out.icon, "draw the game's desktop icon, write it as a PNG and stop")->type_name("FILE");
    cli.add_option("--bench", out.bench,
                   "run a benchmark and print its figures: draw (a full match frame on the window, uncapped then at 60 fps; --seconds per run), menu (the same for the main menu over the running arena)")
        ->check(CLI::IsMember({"draw", "menu"}))
        ->type_name("MODE");
    cli.add_option("--script", out.script,
                   "play the commands of FILE (wait, start, steer, autopilot, until, press, skill, upgrade, "
                   "type, pause, resume, back, quit; one a line, # comments; exit code 3 when an until is not "
                   "met, a press finds nothing to press or a type no field to type into)")
        ->type_name("FILE");
    // The same range of types that the script's start command accepts.
    cli.add_option("--quick-match", out.quickMatch, "start straight into a match with fighter type 0..5")
        ->check(CLI::Range(0, 5))
        ->type_name("TYPE");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help by throwing too; exit prints the help or the error and returns 0
        // only for the former kind, so every usage error becomes 2.
        return cli.exit(e) == 0 ? 0 : 2;
    }
    if (!window.empty()) {
        std::smatch m;
        // The whole text must match, so signs, blanks and a capital X are refused. At most five
        // digits a side keeps stoi within int: 99999 is the largest it can see, and the range
        // check below then refuses it.
        if (!std::regex_match(window, m, std::regex(R"((\d{3,5})x(\d{3,5}))"))) {
            std::fprintf(stderr, "skyraid: --window expects WIDTHxHEIGHT, e.g. 1280x720 (got %s)\n", window.c_str());
            return 2;
        }
        out.windowWidth = std::stoi(m[1]);
        out.windowHeight = std::stoi(m[2]);
        if (out.windowWidth < kMinWindowWidth || out.windowHeight < kMinWindowHeight ||
            out.windowWidth > kMaxWindowSide || out.windowHeight > kMaxWindowSide) {
            std::fprintf(stderr, "skyraid: --window must be from %dx%d to %dx%d (got %s)\n", kMinWindowWidth,
                         kMinWindowHeight, kMaxWindowSide, kMaxWindowSide, window.c_str());
            return 2;
        }
    }
    // A negative value here can only be the default -1, since kSeconds refuses negative input;
    // --seconds 0 therefore passes.
    if (*report && out.seconds < 0) {
        std::fprintf(stderr, "skyraid: --arena-report needs --seconds N\n");
        return 2;
    }
    // An option pointer tests true when that option was given on the command line.
    if (*headless && *shot) {
        std::fprintf(stderr, "skyraid: --screenshot needs a window; --headless draws no pixels\n");
        return 2;
    }
    // Distinct from the exit codes 0 and 2 returned above, so the caller can tell going on from a
    // successful stop.
    return -1;
}

}  // namespace app
