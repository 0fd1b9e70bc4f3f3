// The achievement identifier table as the game ships it, loaded the way the scene builder does.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/AchievementTableLoader.h"
#include "game/match/AchievementTable.h"

inline AchievementTable ShippedAchievementTable() {
    AchievementTable table;
    std::string error;
    EXPECT_TRUE(LoadAchievementTable(DefaultAchievementTablePath(), table, error)) << error;
    return table;
}
