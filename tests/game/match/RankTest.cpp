// The live ranking: the sort by score, the five rows of the panel with the player's own row, the
// score bars and the leader and destroyer marks over the fighters.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/MatchArena.h"

namespace {

struct RankTest : MatchArena {
    Flight_User* user = nullptr;

    // 25 AI fighters and a match; the AI fighters named "ai<side>", all at 0.
    void SetUpMatch() {
        PopulateArena();
        user = &StartMatch(1, "Me");
        for (const auto& f : GameManager::mUserList) {
            if (f == user) continue;
            f->mObject_NickName = "ai" + std::to_string(f->mAllyNum);
            f->mGetTotalExp = 0;
        }
    }
    FlightObjectControl& AI(int32_t tSide) {
        for (const auto& f : GameManager::mUserList)
            if (f->mAllyNum == tSide) return *f;
        throw std::runtime_error("no AI fighter of that side");
    }
    // Five AI leaders at 500, 400, 300, 200, 100; sides 1..5, with grades that change their image.
    void FiveLeaders() {
        for (int32_t side = 1; side <= 5; ++side) {
            AI(side).mGetTotalExp = 600 - 100 * side;
            AI(side).mFlightType_Num = 4 * (side % 6) + 1;
        }
    }
    std::string Text(const engine::Ref<engine::TextLabel>& tLabel) const { return tLabel->text; }
    uint32_t SpriteOf(const engine::Ref<engine::Image>& tImage) const { return tImage->sprite.texture.id; }
    uint32_t MarkOf(const FlightObjectControl& tFighter) const { return tFighter.mFlight_Profile_Icon->sprite.texture.id; }
    std::vector<bool> Highlights() const {
        std::vector<bool> on;
        for (const auto& frame : cached.mRanking_MyFrame) on.push_back(frame->activeSelf());
        return on;
    }
};

TEST_F(RankTest, ScoreCompareOrdersHighestFirst) {
    ScoringFighter& a = Fighter(1, 10);
    ScoringFighter& b = Fighter(2, 10);
    const struct {
        int32_t x, y, expected;
    } cases[] = {{500, 400, -1}, {400, 500, 1}, {300, 300, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        a.mGetTotalExp = c.x;
        b.mGetTotalExp = c.y;
        EXPECT_EQ(GameManager::ScoreCompare(a, b), c.expected) << c.x << " vs " << c.y;
    }
}

// The player's place among five AI leaders at 500..100 and 20 AI fighters at 0.
TEST_F(RankTest, PanelShowsTheLeadersAndThePlayersOwnRow) {
    const struct {
        int32_t userScore;
        int32_t place;          // 1-based
        size_t highlightedRow;
        const char* fifthNumber;
        const char* fifthNickName;
    } cases[] = {
        {50, 6, 4, "6", "Me"},    // below the five: the player in row 4 with their place
        {450, 2, 1, "5", "ai4"},  // second: row 4 shows the fifth fighter
        {150, 5, 4, "5", "Me"},   // exactly fifth
    };
    SetUpMatch();
    FiveLeaders();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userScore);
        user->mGetTotalExp = c.userScore;
        gm.InitRankRefresh();
        EXPECT_EQ(GameManager::mMyRanking, c.place - 1);
        EXPECT_EQ(GameManager::mRankTopScore, 500);
        std::vector<bool> expected(5, false);
        expected[c.highlightedRow] = true;
        EXPECT_EQ(Highlights(), expected);
        EXPECT_EQ(Text(cached.mRanking_5_Number), c.fifthNumber);
        EXPECT_EQ(Text(cached.mRanking_NickName[4]), c.fifthNickName);

        for (size_t row = 0; row < 5; ++row) {
            const FlightObjectControl& shown = *GameManager::Rank[row];
            const bool isUser = &shown == user;
            if (row == 4 && c.place > 5) continue;  // the player's own row, checked below
            EXPECT_EQ(Text(cached.mRanking_NickName[row]), shown.mObject_NickName) << row;
            EXPECT_EQ(Text(cached.mRanking_Score[row]), std::to_string(shown.mGetTotalExp)) << row;
            const uint32_t table = isUser ? kUserTable : kAITable;
            EXPECT_EQ(SpriteOf(cached.mRanking_FlightImg[row]), Tagged(table, static_cast<size_t>(shown.mFlightType_Num)).texture.id)
                << row;
        }
        if (c.place > 5) {
            EXPECT_EQ(Text(cached.mRanking_Score[4]), std::to_string(c.userScore));
            EXPECT_EQ(SpriteOf(cached.mRanking_FlightImg[4]), Tagged(kUserTable, static_cast<size_t>(user->mFlightType_Num)).texture.id);
        }
    }
}

TEST_F(RankTest, BarsAreScoresOverTheLeadersAndZeroWithoutALeadScore) {
    SetUpMatch();
    AI(1).mGetTotalExp = 1500;
    AI(2).mGetTotalExp = 300;
    gm.InitRankRefresh();
    EXPECT_FLOAT_EQ(cached.mRanking_Gauge[0]->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(cached.mRanking_Gauge[1]->fillAmount, 0.2f);

    AI(1).mGetTotalExp = 0;
    AI(2).mGetTotalExp = 0;
    gm.InitRankRefresh();
    EXPECT_EQ(GameManager::mRankTopScore, 0);
    for (const auto& gauge : cached.mRanking_Gauge) EXPECT_EQ(gauge->fillAmount, 0.0f);
}

TEST_F(RankTest, LeaderAndDestroyerMarks) {
    constexpr uint32_t kNone = 0;
    const uint32_t leader = Tagged(kMarkTable, 0).texture.id;
    const uint32_t destroyer = Tagged(kMarkTable, 1).texture.id;
    SetUpMatch();
    FiveLeaders();
    cached.mUserKilledByAI = &AI(3);
    gm.RankRefresh();
    EXPECT_EQ(MarkOf(AI(1)), leader);
    EXPECT_EQ(MarkOf(AI(3)), destroyer);
    EXPECT_EQ(MarkOf(AI(2)), kNone);
    EXPECT_EQ(MarkOf(*user), kNone);

    // A leading destroyer keeps the leader mark.
    AI(3).mGetTotalExp = 900;
    gm.RankRefresh();
    EXPECT_EQ(MarkOf(AI(3)), leader);
    EXPECT_EQ(MarkOf(AI(1)), kNone);

    AI(3).mGetTotalExp = 0;
    cached.mUserKilledByAI.reset();
    gm.RankRefresh();
    EXPECT_EQ(MarkOf(AI(3)), kNone);

    // The refresh at match start leaves the marks alone.
    AI(2).mGetTotalExp = 5000;
    gm.InitRankRefresh();
    EXPECT_EQ(GameManager::Rank[0], &AI(2));
    EXPECT_EQ(MarkOf(AI(2)), kNone);
}

// Between matches the refresh chain keeps sorting and marking every 2 s but writes no row.
TEST_F(RankTest, RefreshChainRunsWithoutAMatch) {
    PopulateArena();  // the first refresh came at 2 s
    for (auto& label : cached.mRanking_NickName) label->text = "untouched";
    FlightObjectControl& first = *GameManager::mUserList[7];
    first.mGetTotalExp = 70;
    Seconds(2.0f);
    EXPECT_EQ(GameManager::Rank[0], &first);
    EXPECT_EQ(MarkOf(first), Tagged(kMarkTable, 0).texture.id);
    FlightObjectControl& second = *GameManager::mUserList[12];
    second.mGetTotalExp = 90;
    Seconds(2.0f);
    EXPECT_EQ(GameManager::Rank[0], &second);
    EXPECT_EQ(MarkOf(second), Tagged(kMarkTable, 0).texture.id);
    EXPECT_EQ(MarkOf(first), 0u);
    for (const auto& label : cached.mRanking_NickName) EXPECT_EQ(label->text, "untouched");
}

}  // namespace
