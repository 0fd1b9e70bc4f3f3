/*
 * Runs a fixed table of drawing jobs, gathers their pictures in table order and turns them into
 * named sprites. The jobs are either shared out among threads in one call or run one at a time by
 * index; both ways give the same order. The upload then packs the pictures into an atlas and fills
 * the sprite book, from which the game's sprite tables are copied last. The name builders at the
 * end supply the keys for those lookups.
 */
#include "content/art/ArtForge.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "content/art/ArtGroups.h"
#include "engine/app/Threads.h"
#include "engine/render/Atlas.h"
#include "game/ui/CachedManager.h"

namespace {

using Job = void (*)(art::Sheet&);

// The template argument bakes the type into a plain function, so the table can hold it beside jobs
// that take only a sheet, and each type can be drawn by a different thread.
template <int Type>
void FighterJob(art::Sheet& s) {
    art::DrawFighters(s, Type);
}

template <int Game>
void HouseAdJob(art::Sheet& s) {
    art::DrawHouseAd(s, Game);
}

// Heaviest first, so the last job to start is a short one. The order of the pictures is the
// order of this table, whichever thread drew them.
constexpr Job kJobs[] = {
    &art::DrawMotionEffects, &art::DrawBlastEffects,   &art::DrawSkillEffects, &art::DrawUiEffects,
    &art::DrawBranding,      &art::DrawBackground,     &art::DrawUnlockEffect, &HouseAdJob<0>,
    &HouseAdJob<1>,          &HouseAdJob<2>,           &art::DrawMenu,         &art::DrawDialogs,
    &art::DrawBadgesAndSkills, &FighterJob<2>,         &FighterJob<0>,         &FighterJob<5>,
    &FighterJob<1>,          &FighterJob<3>,           &FighterJob<4>,         &art::DrawMenuButtons,
    &art::DrawHelpPictures,  &art::DrawUiFrames,       &art::DrawIcons,        &art::DrawScoreObjects,
    &art::DrawCoins,         &art::DrawProjectiles,    &art::DrawWingmen,
};
// Also the number of sheets, the limit on threads and the range of part indices, so a job added to
// the table is picked up everywhere.
constexpr int kJobCount = int(std::size(kJobs));

// Every atlas page is this wide; the forge's pictures, trimmed, fill about one and a half of them.
constexpr int kPageSize = 2048;

// One thread a job at most. The helpers inherit the calling thread's priority.
int ThreadCount(int tThreads) {
    // Zero or a negative count asks for the usable cores. The clamp keeps at least one thread and,
    // with 27 jobs, turns a wish for 40 into 27.
    const unsigned wanted = tThreads > 0 ? unsigned(tThreads) : engine::usableCores();
    return int(std::clamp(wanted, 1u, unsigned(kJobCount)));
}

}  // namespace

ArtPictures DrawArtPictures(int tThreads) {
    const auto start = std::chrono::steady_clock::now();
    // Each job writes to the sheet at its own index, so the drawing threads need no lock around
    // the results.
    std::vector<art::Sheet> sheets(kJobCount);
    std::atomic<int> next{0};
    auto work = [&] {
        // The atomic increment hands every index to exactly one thread, and a thread that finishes
        // early simply takes the next. The counter runs past the end as each thread finds nothing
        // left.
        for (int i = next++; i < kJobCount; i = next++) kJobs[i](sheets[size_t(i)]);
    };
    const int threads = ThreadCount(tThreads);
    std::vector<std::thread> helpers;
    helpers.reserve(size_t(threads - 1));
    // Counting from 1 leaves a share for the calling thread, which works too; with a count of 1 no
    // helper is started.
    for (int i = 1; i < threads; ++i) helpers.emplace_back(work);
    work();
    // The helpers use next and sheets by reference, so they must finish before the pictures are
    // moved out and before this function returns.
    for (std::thread& t : helpers) t.join();

    ArtPictures out;
    for (art::Sheet& s : sheets)
        for (ArtPicture& p : s.Pictures()) out.pictures.push_back(std::move(p));
    out.drawMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return out;
}

int ArtPartCount() { return kJobCount; }

// An index out of range leaves tOut untouched. Pictures and time are both added to what tOut
// already holds, so after all parts the time is the sum of the drawing alone, without the pauses
// between calls.
void DrawArtPart(int tPart, ArtPictures& tOut) {
    if (tPart < 0 || tPart >= kJobCount) return;
    const auto start = std::chrono::steady_clock::now();
    art::Sheet sheet;
    kJobs[tPart](sheet);
    for (ArtPicture& p : sheet.Pictures()) tOut.pictures.push_back(std::move(p));
    tOut.drawMilliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool UploadArtPictures(ArtPictures tPictures, engine::Renderer& tRenderer, SpriteBook& tBook, std::string& tError) {
    engine::Atlas atlas(kPageSize, 2);
    // The names and borders are kept aside because the loop below moves each name into the atlas,
    // and both are needed again once it is built.
    std::vector<std::pair<std::string, engine::SliceBorder>> borders;
    borders.reserve(tPictures.pictures.size());
    for (ArtPicture& p : tPictures.pictures) {
        borders.emplace_back(p.name, p.border);
        // A sliced picture keeps its margins: its border is measured from the picture's edges.
        const bool trim = p.border.empty();
        atlas.add(std::move(p.name), std::move(p.image), p.pivot, p.pixelsPerUnit, trim);
    }
    if (!atlas.build(tRenderer, tError)) {
        tError = "art: " + tError;
        return false;
    }
    // The book is emptied only after the atlas has been built, so a failure leaves its earlier
    // sprites in place.
    tBook.Clear();
    for (auto& [name, border] : borders) {
        // The sprite is fetched first, since the next line moves the name away.
        engine::Sprite s = atlas.sprite(name);
        tBook.Add(std::move(name), s, border);
    }
    return true;
}

bool BuildSpriteBook(engine::Renderer& tRenderer, SpriteBook& tBook, std::string& tError) {
    return UploadArtPictures(DrawArtPictures(), tRenderer, tBook, tError);
}

void FillCachedSpriteTables(const SpriteBook& tBook, CachedManager& tCached) {
    // Six types of four grades fill 24 places: type 2, grade 3 lands at 2 x 4 + 3 = 11. The order
    // must match how the game indexes these tables.
    for (int type = 0; type < 6; ++type) {
        for (int grade = 0; grade < 4; ++grade) {
            tCached.mUserFlight_Sprite[size_t(type * 4 + grade)] = tBook.Sprite(FlightSpriteName(true, type, grade));
            tCached.mAIFlight_Sprite[size_t(type * 4 + grade)] = tBook.Sprite(FlightSpriteName(false, type, grade));
        }
        tCached.mUserSkill_Sprite[size_t(type)] = tBook.Sprite(SkillSpriteName(type, true));
        tCached.mUserSkill_UnActive_Sprite[size_t(type)] = tBook.Sprite(SkillSpriteName(type, false));
    }
    tCached.mUserBullet_Sprite[0] = tBook.Sprite("bullet/ally");
    tCached.mAIBullet_Sprite[0] = tBook.Sprite("bullet/enemy");
    for (int grade = 0; grade < 4; ++grade) tCached.mFlightGrade_Sprite[size_t(grade)] = tBook.Sprite(FrameSpriteName("badge", grade));
    for (int kind = 0; kind < 5; ++kind) tCached.mScoreObject_Sprite[size_t(kind)] = tBook.Sprite(FrameSpriteName("score", kind));
    tCached.mFlight_RankIcon[0] = tBook.Sprite("icon/crown");
    tCached.mFlight_RankIcon[1] = tBook.Sprite("icon/skull");
}

// The rivals' type 2 at grade 3 gives "flight/ai/2/3".
std::string FlightSpriteName(bool tIsUser, int tType, int tGrade) {
    return std::string(tIsUser ? "flight/user/" : "flight/ai/") + std::to_string(tType) + "/" + std::to_string(tGrade);
}

std::string SkillSpriteName(int tType, bool tIsReady) {
    return "skill/" + std::to_string(tType) + (tIsReady ? "/ready" : "/wait");
}

std::string PressedSpriteName(std::string_view tName) { return std::string(tName) + "_pressed"; }

// Serves any numbered series, not just animations: "score" and 4 give "score/4".
std::string FrameSpriteName(std::string_view tPrefix, int tFrame) {
    std::string s(tPrefix);
    s += '/';
    s += std::to_string(tFrame);
    return s;
}
