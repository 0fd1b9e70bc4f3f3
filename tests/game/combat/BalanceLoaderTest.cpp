// The balance file: the shipped tables load and play well; broken files are refused with the
// path of the first problem.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/BalanceLoader.h"

using nlohmann::json;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

std::string ShippedText() {
    std::ifstream in(DefaultBalancePath());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

json Shipped() { return json::parse(ShippedText()); }

BalanceTables LoadShipped() {
    BalanceTables t;
    std::string error;
    EXPECT_TRUE(LoadBalanceTables(DefaultBalancePath(), t, error)) << error;
    return t;
}

}  // namespace

TEST(BalanceLoader, ShippedFileLoads) {
    BalanceTables t = LoadShipped();
    EXPECT_EQ(t.MapSize_X, 297);
    EXPECT_EQ(t.LevelUp_EXP[0], 0);
    EXPECT_GT(t.FlightStats[5].MaxHP[7], t.FlightStats[5].MaxHP[0]);
}

TEST(BalanceLoader, AMissingFileIsNamed) {
    BalanceTables t;
    std::string error;
    EXPECT_FALSE(LoadBalanceTables("/nonexistent/balance.json", t, error));
    EXPECT_THAT(error, StartsWith("/nonexistent/balance.json: "));
}

struct BrokenCase {
    const char* name;
    void (*breakIt)(json&);
    const char* expectedPrefix;  // "<path>: expected ..." after the file name
};

class BrokenBalance : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenBalance, IsRefusedWithThePathOfTheProblem) {
    json doc = Shipped();
    GetParam().breakIt(doc);
    BalanceTables t;
    t.MapSize_X = 123;  // untouched on failure
    std::string error;
    EXPECT_FALSE(ParseBalanceTables(doc.dump(), "balance.json", t, error));
    EXPECT_THAT(error, StartsWith(std::string("balance.json: ") + GetParam().expectedPrefix));
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_EQ(t.MapSize_X, 123);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenBalance,
    testing::Values(
        BrokenCase{"MissingField", [](json& d) { d.erase("BulletSpeed"); }, "/BulletSpeed: expected a value"},
        BrokenCase{"MissingTableField", [](json& d) { d["FlightStats"][4].erase("Sub_TurnSpeed"); },
                   "/FlightStats/4/Sub_TurnSpeed: expected a value"},
        BrokenCase{"FiveTypes", [](json& d) { d["FlightStats"].erase(5); },
                   "/FlightStats: expected an array of 6 fighter tables, got 5"},
        BrokenCase{"SevenSkillLevels", [](json& d) { d["FlightStats"][2]["MaxHP"].erase(7); },
                   "/FlightStats/2/MaxHP: expected an array of 8 integers, got 7"},
        BrokenCase{"FiveGrades", [](json& d) { d["FlightStats"][0]["UP_MaxHP"].push_back(1); },
                   "/FlightStats/0/UP_MaxHP: expected an array of 4 integers, got 5"},
        BrokenCase{"FourKinds", [](json& d) { d["Object_Exp"].erase(4); },
                   "/Object_Exp: expected an array of 5 integers, got 4"},
        BrokenCase{"FortyFourThresholds", [](json& d) { d["LevelUp_EXP"].erase(44); },
                   "/LevelUp_EXP: expected an array of 45 integers, got 44"},
        BrokenCase{"TableNotAnArray", [](json& d) { d["Object_MoveSpeed"] = 1; },
                   "/Object_MoveSpeed: expected an array of 5 numbers, got a number"},
        BrokenCase{"TypeNotAnObject", [](json& d) { d["FlightStats"][5] = 7; },
                   "/FlightStats/5: expected an object"},
        BrokenCase{"FractionalDamage", [](json& d) { d["FlightStats"][1]["MissileDamage"][0] = 12.5; },
                   "/FlightStats/1/MissileDamage/0: expected a whole number, got a fractional number"},
        BrokenCase{"TextForNumber", [](json& d) { d["Object_MaxHP"][2] = "250"; },
                   "/Object_MaxHP/2: expected a whole number, got a string"},
        BrokenCase{"NegativeSkillCooldown", [](json& d) { d["FlightStats"][3]["SpecialRegen"][4] = -1; },
                   "/FlightStats/3/SpecialRegen/4: expected a number of at least 0"},
        BrokenCase{"NegativeBaseCooldown", [](json& d) { d["Flight_BaseAttackCoolTime"] = -0.5; },
                   "/Flight_BaseAttackCoolTime: expected a number of at least 0"},
        BrokenCase{"GradeBonusBelowZeroCooldown", [](json& d) { d["FlightStats"][4]["UP_MissileRegen"][3] = 2.0; },
                   "/FlightStats/4/UP_MissileRegen/3: expected a bonus that keeps every attack cooldown"},
        BrokenCase{"ZeroMaxHP", [](json& d) { d["FlightStats"][0]["MaxHP"][0] = 0; },
                   "/FlightStats/0/MaxHP/0: expected a whole number of at least 1, got 0"},
        BrokenCase{"ThresholdsNotRising", [](json& d) { d["LevelUp_EXP"][10] = d["LevelUp_EXP"][9]; },
                   "/LevelUp_EXP/10: expected a threshold above the one before"},
        BrokenCase{"LevelOneNotAtZero", [](json& d) { d["LevelUp_EXP"][0] = 5; }, "/LevelUp_EXP/0: expected 0"},
        BrokenCase{"ContinueRateTooHigh", [](json& d) { d["Continue_Contain_EXPRate"] = 95; },
                   "/Continue_Contain_EXPRate: expected a percentage"},
        BrokenCase{"RootNotAnObject", [](json& d) { d = json::array(); }, "/: expected an object"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

TEST(BalanceLoader, TextThatIsNotJsonIsRefused) {
    BalanceTables t;
    std::string error;
    EXPECT_FALSE(ParseBalanceTables("{\"MapSize_X\": 297,", "balance.json", t, error));
    EXPECT_THAT(error, StartsWith("balance.json: /: expected valid JSON"));
}

// The shipped values give the game its feel; these guard it against careless edits.
struct VolleyCase {
    int type;
    int bulletsPerVolley;
};

class LevelOneVolleys : public testing::TestWithParam<VolleyCase> {};

TEST_P(LevelOneVolleys, BreakATriangleInTwoOrThreeVolleys) {
    BalanceTables t = LoadShipped();
    const int perVolley = t.FlightStats[GetParam().type].MissileDamage[0] * GetParam().bulletsPerVolley;
    const int triangle = t.Object_MaxHP[0];
    EXPECT_LT(perVolley, triangle) << "one volley is too strong";
    EXPECT_GE(perVolley * 3, triangle) << "three volleys are not enough";
}

INSTANTIATE_TEST_SUITE_P(AllTypes, LevelOneVolleys,
                         testing::Values(VolleyCase{0, 1}, VolleyCase{1, 2}, VolleyCase{2, 2}, VolleyCase{3, 2},
                                         VolleyCase{4, 3}, VolleyCase{5, 3}));

TEST(BalanceLoader, LevelsComeQuicklyAtFirstAndSlowlyNearTheTop) {
    BalanceTables t = LoadShipped();
    for (int k = 2; k < kMaxFlightLevel; ++k)
        EXPECT_GE(t.LevelUp_EXP[k] - t.LevelUp_EXP[k - 1], t.LevelUp_EXP[k - 1] - t.LevelUp_EXP[k - 2]) << "level " << k + 1;
    EXPECT_GT(t.LevelUp_EXP[44] - t.LevelUp_EXP[43], 20 * (t.LevelUp_EXP[2] - t.LevelUp_EXP[1]));
}
