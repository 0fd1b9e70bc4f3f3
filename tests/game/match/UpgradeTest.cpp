// The skill-up panel's buttons: a point buys one level of one stat, the stat follows the tables,
// the special cooldown shrinks with its stat, and the last point closes the panel.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/MatchArena.h"

namespace {

struct UpgradeTest : MatchArena {
    Flight_User* user = nullptr;

    UpgradeTest() {
        PopulateArena();
        user = &StartMatch(0);
        OpenPanel(2);
    }
    // tPoints waiting, the panel up as a level-up leaves it.
    void OpenPanel(int32_t tPoints) {
        user->mSkill_Point = tPoints;
        user->mIsExtra_Point = true;
        cached.mSkillUP_Menu->setActive(true);
        cached.mRankingBtn->setActive(false);
        cached.mExpFrame->setActive(false);
    }
    // A switch, not a table of member pointers: g++ 12's vptr sanitizer misreads calls made
    // through one.
    void Press(int32_t tButton) {
        switch (tButton) {
            case 0: gm.SkillUP_Btn_0(); return;
            case 1: gm.SkillUP_Btn_1(); return;
            case 2: gm.SkillUP_Btn_2(); return;
            case 3: gm.SkillUP_Btn_3(); return;
            case 4: gm.SkillUP_Btn_4(); return;
            case 5: gm.SkillUP_Btn_5(); return;
            case 6: gm.SkillUP_Btn_6(); return;
            case 7: gm.SkillUP_Btn_7(); return;
            default: FAIL() << "no skill-up button " << tButton;
        }
    }
};

// Each button raises its own stat to the table's level-1 value (type 0 of the distinct tables:
// damage 10 + level, body 110 + level, HP 210 + level, ...).
TEST_F(UpgradeTest, EachButtonRaisesItsStat) {
    const struct {
        int32_t button;
        std::function<float(const Flight_User&)> stat;
        float atLevel1;
    } cases[] = {
        {0, [](const Flight_User& u) { return float(u.mMissileDamage); }, 11},
        {1, [](const Flight_User& u) { return float(u.mBodyDamage); }, 111},
        {2, [](const Flight_User& u) { return float(u.mMaxHP); }, 211},
        {3, [](const Flight_User& u) { return float(u.mHPRegen); }, 311},
        {4, [](const Flight_User& u) { return u.mMissileCoolTime; }, 1.1f},
        {5, [](const Flight_User& u) { return u.mMoveSpeedRate; }, 1.01f},
        {6, [](const Flight_User& u) { return float(u.mCritical); }, 411},
        {7, [](const Flight_User& u) { return u.mSpecialCoolTime; }, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        user->mSkillLevel.fill(0);
        user->SetStat();
        OpenPanel(8);
        Press(c.button);
        EXPECT_EQ(user->mSkillLevel[static_cast<size_t>(c.button)], 1);
        EXPECT_EQ(user->mSkill_Point, 7);
        EXPECT_FLOAT_EQ(c.stat(*user), c.atLevel1);
        EXPECT_FLOAT_EQ(cached.mUserSkill_Gauge[static_cast<size_t>(c.button)]->fillAmount, 1 * 0.14f + 0.015f);
        EXPECT_TRUE(cached.mSkillUP_Menu->activeSelf());
    }
}

TEST_F(UpgradeTest, LastPointClosesThePanel) {
    auto& panel = *cached.mSkillUP_Menu->getComponent<engine::RectTransform>();
    panel.anchoredPosition = {400, -80};
    Press(0);
    EXPECT_EQ(cached.mUserSkillPoint_Text->text, "SKILL POINT : 1");
    EXPECT_TRUE(cached.mSkillUP_Menu->activeSelf());
    Press(0);
    EXPECT_EQ(user->mSkillLevel[0], 2);
    EXPECT_EQ(user->mSkill_Point, 0);
    EXPECT_EQ(cached.mUserSkillPoint_Text->text, "SKILL POINT : 0");
    EXPECT_EQ(cached.mUserSkill_Gauge[0]->fillAmount, 2 * 0.14f + 0.015f);
    EXPECT_FALSE(user->mIsExtra_Point);
    EXPECT_FALSE(cached.mSkillUP_Menu->activeSelf());
    EXPECT_EQ(panel.anchoredPosition.x, GameManager::kSkillUpPanelRest.x);  // where the HUD lays it out
    EXPECT_EQ(panel.anchoredPosition.y, GameManager::kSkillUpPanelRest.y);
    EXPECT_TRUE(cached.mRankingBtn->activeSelf());
    EXPECT_TRUE(cached.mExpFrame->activeSelf());

    Press(1);  // no point left: nothing at all
    EXPECT_EQ(user->mSkillLevel[1], 0);
    EXPECT_EQ(cached.mUserSkillPoint_Text->text, "SKILL POINT : 0");
}

TEST_F(UpgradeTest, StatAtLevelSevenTakesNoPoint) {
    user->mSkillLevel[3] = 7;
    user->SetStat();
    const int32_t regen = user->mHPRegen;
    Press(3);
    EXPECT_EQ(user->mSkillLevel[3], 7);
    EXPECT_EQ(user->mSkill_Point, 2);
    EXPECT_EQ(user->mHPRegen, regen);
    Press(4);  // the points are still there for other stats
    EXPECT_EQ(user->mSkillLevel[4], 1);
}

TEST_F(UpgradeTest, SpecialCoolTimeLevelShortensTheRunningCooldown) {
    const struct {
        float before, after;
    } cases[] = {{4, 2}, {0, -2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        stat.FlightStats[0].SpecialRegen[0] = 20;
        stat.FlightStats[0].SpecialRegen[1] = 18;
        user->mSkillLevel[7] = 0;
        user->SetStat();
        OpenPanel(1);
        user->mCurrentSkillCoolTimer = c.before;
        Press(7);
        EXPECT_FLOAT_EQ(user->mCurrentSkillCoolTimer, c.after);
        EXPECT_TRUE(user->mIsSkillReady() == (c.after <= 0));
    }
}

TEST_F(UpgradeTest, MaxHPRaiseLeavesCurrentHP) {
    user->mCurrentHP = 150;
    Press(2);
    EXPECT_EQ(user->mMaxHP, 211);
    EXPECT_EQ(user->mCurrentHP, 150);
}

}  // namespace
