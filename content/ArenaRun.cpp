/*
 * Runs one arena scene frame by frame and measures the fight in it. The constructor seeds the
 * random source, empties the shared fighter list, builds the scene and then attaches the spawner.
 * After a scene step, Observe appends newly arrived fighters and compares their state with the
 * copies in mWatch, which shares its indexes with the fighter list. Report turns the tallies and
 * the present levels into text.
 */
#include "content/ArenaRun.h"

#include <array>
#include <cstdio>

#include "content/templates/SpriteBook.h"
#include "engine/app/Random.h"
#include "game/combat/BulletManager.h"
#include "game/combat/CoinObjectManager.h"
#include "game/combat/Flight_AI.h"
#include "game/combat/ScoreObjectControl.h"
#include "game/combat/ScoreObjectManager.h"
#include "game/match/GameManager.h"

// Follows the match controller's population of the arena at launch (one AI fighter every 0.1 s,
// started by the scene flow's first frame) and keeps its fighters in spawn order, which is the
// order of their side numbers 1..25; the ranking re-sorts the controller's own list by score.
class ArenaSpawner : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Takes fighters strictly by side number, so index i holds side i + 1: with three collected it
    // looks for side 4, and stops if that one is not listed yet, even if side 5 is.
    void Collect() {
        while (mFighters.size() < ArenaRun::kAIFighterCount) {
            Flight_AI* next = FindSide(static_cast<int32_t>(mFighters.size()) + 1);
            if (!next) return;
            mFighters.emplace_back(next);
        }
    }

    std::vector<engine::Ref<Flight_AI>> mFighters;

private:
    // The list may hold other kinds of fighter, which the cast turns to null; it does the same for
    // an empty reference.
    static Flight_AI* FindSide(int32_t tSide) {
        for (const engine::Ref<FlightObjectControl>& f : GameManager::mUserList)
            if (auto* ai = dynamic_cast<Flight_AI*>(f.get()); ai && ai->mAllyNum == tSide) return ai;
        return nullptr;
    }
};

struct ArenaRun::Watch {
    bool destroyed = false;
    engine::Ref<ScoreObjectControl> lastCrash;
};

ArenaRun::ArenaRun(const BalanceTables& tTables, uint64_t tSeed, const SpriteBook& tSprites,
                   platform::Services& tServices)
    : mScene(std::make_unique<engine::Scene>("Arena")) {
    // Seeding comes before the build, so random draws made while building also follow tSeed.
    engine::random().seed(tSeed);
    // The fighter list is class-wide: a run starts without the fighters of an earlier run.
    GameManager::mUserList.clear();
    GameSceneBuilder::BuildArena(*mScene, tServices, tTables, tSprites, mGame);
    mBullets = BulletManager::instance();

    // The scene flow's first frame populates the arena and starts placing the coins.
    mSpawner = &mGame.gameManager->sceneObject().addComponent<ArenaSpawner>();
    mSpawner->mFighters.reserve(kAIFighterCount);
    mWatch.reserve(kAIFighterCount);
}

// Defined here because destroying mWatch needs the full Watch type, which the header only
// declares.
ArenaRun::~ArenaRun() = default;

void ArenaRun::Step() { mScene->frame(kFrameSeconds); }

void ArenaRun::Observe() {
    mSpawner->Collect();
    const std::vector<engine::Ref<Flight_AI>>& list = GetFighters();
    // New entries start as not destroyed and with no crash; existing ones keep their index.
    if (mWatch.size() < list.size()) mWatch.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const Flight_AI* f = list[i].get();
        if (!f) continue;
        Watch& w = mWatch[i];
        // Only the change to destroyed counts, so a fighter that stays destroyed for 30 frames
        // adds one death, and can add another once the flag has cleared.
        if (f->mIsDestroy && !w.destroyed) {
            ++mTally.deaths;
            // A crash into a score object this frame left its mark on the fighter.
            if (f->mCrashScoreObjectControl == w.lastCrash) ++mTally.kills;
        }
        // Saved after the comparison: a crash reference equal to the one from the last Observe
        // means no new crash, so the death counts as a kill.
        w.destroyed = f->mIsDestroy;
        w.lastCrash = f->mCrashScoreObjectControl;
    }
    if (mBullets) mTally.liveBulletsPeak = std::max(mTally.liveBulletsPeak, mBullets->mTotalBulletList.size());
}

const std::vector<engine::Ref<Flight_AI>>& ArenaRun::GetFighters() const { return mSpawner->mFighters; }

BulletManager& ArenaRun::GetBullets() const { return *mBullets; }

int ArenaRun::GetScoreObjectCount() const {
    ScoreObjectManager* manager = mGame.arena.scoreObjects.get();
    if (!manager) return 0;
    int n = 0;
    for (int32_t k = 0; k < kScoreObjectKindCount; ++k) n += static_cast<int>(manager->ScoreObjectListOf(k).size());
    return n;
}

int ArenaRun::GetCoinCount() const {
    const CoinObjectManager* coins = mGame.arena.coins.get();
    return coins ? static_cast<int>(coins->mCoinList.size()) : 0;
}

namespace {

void Line(std::string& tOut, const char* tName, const std::string& tValue) {
    tOut += tName;
    tOut += ": ";
    tOut += tValue;
    tOut += '\n';
}

// Casting before dividing keeps the fraction: 7 over 2 gives 3.50. A count of zero gives a dash
// instead of a division by zero.
std::string Mean(int tSum, int tCount) {
    if (tCount == 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(tSum) / tCount);
    return text;
}

}  // namespace

std::string ArenaRun::Report() const {
    std::array<int, kFlightTypeCount> sum{}, count{};
    int total = 0, n = 0, top = 0;
    for (const engine::Ref<Flight_AI>& ref : GetFighters()) {
        const Flight_AI* f = ref.get();
        if (!f) continue;
        // The type indexes both arrays, so it must lie from 0 to kFlightTypeCount - 1.
        const size_t type = static_cast<size_t>(f->mFlightType_Category);
        sum[type] += f->mFlight_Level;
        ++count[type];
        total += f->mFlight_Level;
        ++n;
        top = std::max(top, f->mFlight_Level);
    }
    std::string out;
    Line(out, "fighters", std::to_string(n));
    Line(out, "score_objects", std::to_string(GetScoreObjectCount()));
    Line(out, "coins", std::to_string(GetCoinCount()));
    Line(out, "kills", std::to_string(mTally.kills));
    Line(out, "deaths", std::to_string(mTally.deaths));
    Line(out, "max_level", std::to_string(top));
    Line(out, "mean_level", Mean(total, n));
    for (size_t t = 0; t < sum.size(); ++t)
        Line(out, ("mean_level_type_" + std::to_string(t)).c_str(), Mean(sum[t], count[t]));
    Line(out, "live_bullets_peak", std::to_string(mTally.liveBulletsPeak));
    return out;
}
