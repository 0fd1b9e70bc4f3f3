// Score text: in full up to 1000, then thousands with "K", rounded the way 32-bit floats do.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/match/GameManager.h"
#include "support/FreshClassState.h"
#include "support/TestServices.h"

// Runs one table of scores through ScoreToString, which is called on a GameManager and so needs a
// scene and services.
TEST(ScoreToString, Table) {
    FreshClassState classState;
    TestServices services;
    engine::Scene scene;
    GameManager& gm = scene.createObject("GameManager").addComponent<GameManager>(services);
    // 2125 and 2375 give exact ties in binary, 2.125 and 2.375, which go to the even digit: 2.12
    // and 2.38. As a float 1.015 lies just below the tie, hence 1.01. Trailing zeros are dropped.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},        {999, "999"},     {1000, "1000"},   {1001, "1K"},
        {1005, "1K"},    {1015, "1.01K"},  {1099, "1.1K"},   {1500, "1.5K"},
        {2125, "2.12K"}, {10000, "10K"},   {12345, "12.35K"}, {99999, "100K"},
        {1234567, "1234.57K"}, {-5, "-5"}, {2375, "2.38K"},  {5000000, "5000K"},
    };
    for (auto [score, text] : cases) EXPECT_EQ(gm.ScoreToString(score), text) << score;
}
