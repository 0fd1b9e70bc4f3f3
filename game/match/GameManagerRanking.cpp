// The live ranking: every 2 s all fighters are sorted by score, the five leaders kept, the
// leader and the player's destroyer marked in the arena, and, during a match, the HUD's panel
// filled, with the player in the fifth row at their true place when not among the first four.
#include <algorithm>

#include "game/combat/FlightObjectControl.h"
#include "game/combat/Flight_User.h"
#include "game/match/GameManager.h"
#include "game/ui/CachedManager.h"
#include "game/ui/WidgetSetters.h"

namespace {

constexpr int32_t kRows = 5;
constexpr int32_t kLastRow = kRows - 1;
constexpr size_t kLeaderMark = 0;
constexpr size_t kDestroyerMark = 1;

}  // namespace

int32_t GameManager::ScoreCompare(const FlightObjectControl& tX, const FlightObjectControl& tY) {
    if (tX.mGetTotalExp > tY.mGetTotalExp) return -1;
    if (tX.mGetTotalExp < tY.mGetTotalExp) return 1;
    return 0;
}

engine::Routine GameManager::RankRefresh_Timer() {
    co_await mRankRefresh_Delay;
    RankRefresh();
}

void GameManager::RankRefresh() {
    SortAndShowRanking(true);
    startRoutine(RankRefresh_Timer());
}

void GameManager::InitRankRefresh() { SortAndShowRanking(false); }

void GameManager::SortAndShowRanking(bool tMarks) {
    // A fighter that no longer exists has no place.
    std::erase_if(mUserList, [](const engine::Ref<FlightObjectControl>& f) { return !f; });
    // Equal scores come out in no defined order.
    std::sort(mUserList.begin(), mUserList.end(), [](const auto& tX, const auto& tY) { return ScoreCompare(*tX, *tY) < 0; });
    for (size_t k = 0; k < Rank.size(); ++k) Rank[k] = k < mUserList.size() ? mUserList[k] : nullptr;
    mRankTopScore = Rank[0] ? Rank[0]->mGetTotalExp : 0;

    CachedManager* cached = CachedManager::instance();
    for (size_t k = 0; k < mUserList.size(); ++k) {
        FlightObjectControl& fighter = *mUserList[k];
        if (fighter.mAllyNum == 0) mMyRanking = static_cast<int32_t>(k);
        if (!tMarks || !cached) continue;
        engine::Sprite mark;
        // The leader keeps the leader mark even when it also destroyed the player's fighter.
        if (k == 0)
            mark = cached->mFlight_RankIcon[kLeaderMark];
        else if (cached->mUserKilledByAI && cached->mUserKilledByAI == &fighter)
            mark = cached->mFlight_RankIcon[kDestroyerMark];
        SetSprite(fighter.mFlight_Profile_Icon, mark);
    }
    if (!cached) return;

    if (mMyRanking >= kLastRow) {
        for (int32_t row = 0; row < kLastRow; ++row) {
            SetActive(cached->mRanking_MyFrame[static_cast<size_t>(row)], false);
            RankSetDisplay(row, false);
        }
        RankSetDisplay(kLastRow, true);
        SetActive(cached->mRanking_MyFrame[kLastRow], true);
        return;
    }
    for (int32_t row = 0; row < kRows; ++row) {
        const bool mine = row == mMyRanking;
        RankSetDisplay(row, mine);
        SetActive(cached->mRanking_MyFrame[static_cast<size_t>(row)], mine);
    }
}

void GameManager::RankSetDisplay(int32_t tNum, bool mIsMyRank) {
    const Flight_User* user = mPlayerData.get();
    CachedManager* cached = CachedManager::instance();
    if (!user || !cached) return;
    const auto row = static_cast<size_t>(std::min(tNum, kLastRow));

    auto fill = [&](const FlightObjectControl* tFighter) {
        if (!tFighter) return;
        SetText(cached->mRanking_NickName[row], tFighter->mObject_NickName);
        SetText(cached->mRanking_Score[row], ScoreToString(tFighter->mGetTotalExp));
        const float bar = mRankTopScore == 0 ? 0.0f
                                             : static_cast<float>(tFighter->mGetTotalExp) / static_cast<float>(mRankTopScore);
        SetFill(cached->mRanking_Gauge[row], bar);
    };
    auto aiSprite = [&](const FlightObjectControl* tFighter) {
        return tFighter ? cached->mAIFlight_Sprite[static_cast<size_t>(tFighter->mFlightType_Num)] : engine::Sprite{};
    };

    if (mIsMyRank && tNum >= kLastRow) {
        fill(user);
        SetText(cached->mRanking_5_Number, std::to_string(mMyRanking + 1));
        SetSprite(cached->mRanking_FlightImg[kLastRow], cached->mUserFlight_Sprite[static_cast<size_t>(user->mFlightType_Num)]);
        return;
    }
    const FlightObjectControl* ranked = Rank[row].get();
    fill(ranked);
    if (mIsMyRank) {
        if (ranked) SetSprite(cached->mRanking_FlightImg[row], cached->mUserFlight_Sprite[static_cast<size_t>(ranked->mFlightType_Num)]);
        SetSprite(cached->mRanking_FlightImg[kLastRow], aiSprite(Rank[kLastRow].get()));
        return;
    }
    if (tNum == kLastRow) {
        // The row's picture is left as it is: the call for the player's own row sets it.
        SetText(cached->mRanking_5_Number, "5");
        return;
    }
    SetSprite(cached->mRanking_FlightImg[row], aiSprite(ranked));
}
