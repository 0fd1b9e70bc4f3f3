// The balance file: the shipped tables load and play well; broken files are refused with the
// path of the first problem.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/BalanceLoader.h"

using nlohmann::json;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Takes the shipped balance file as the known good starting point and checks the loader by
// changing one thing at a time. The changed JSON is written back to text and parsed again, so the
// loader reads it as it would read a file. Two parameterised suites do most of the work: one
// breaks the structure or a value and expects the path of the problem, the other tries both ends
// of a key's range and the values just beyond. The last tests check no loader rule, but relations
// between the shipped numbers that shape play.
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
    // An ASSERT cannot be used in a function that returns a value, so after a failed load the
    // caller goes on with whatever t holds and may report further failures.
    EXPECT_TRUE(LoadBalanceTables(DefaultBalancePath(), t, error)) << error;
    return t;
}

}  // namespace

TEST(BalanceLoader, ShippedFileLoads) {
    BalanceTables t = LoadShipped();
    EXPECT_EQ(t.MapSize_X, 297);
    EXPECT_EQ(t.LevelUp_EXP[0], 0);
    // Index 5 is the last of the six fighter tables and index 7 the last of the eight skill
    // levels, so this also shows that the far ends of the arrays were filled.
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
    // Edits the parsed shipped file in place. It is a plain function pointer, so the lambdas in
    // the table cannot capture anything.
    void (*breakIt)(json&);
    const char* expectedPrefix;  // "<path>: expected ..." after the file name
};

class BrokenBalance : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenBalance, IsRefusedWithThePathOfTheProblem) {
    // Parsed anew for each case, so the edit is the only difference from a file that loads.
    json doc = Shipped();
    GetParam().breakIt(doc);
    BalanceTables t;
    t.MapSize_X = 123;  // untouched on failure
    std::string error;
    EXPECT_FALSE(ParseBalanceTables(doc.dump(), "balance.json", t, error));
    // Only the start is compared, which lets a case give as much of the message as it cares about.
    // The path must come first in it, right after the file name.
    EXPECT_THAT(error, StartsWith(std::string("balance.json: ") + GetParam().expectedPrefix));
    EXPECT_EQ(error.find('\n'), std::string::npos);
    // 123 lies within the allowed range and differs from the shipped 297, so a loader that filled
    // t while still checking would be caught here.
    EXPECT_EQ(t.MapSize_X, 123);
}

// The edits cover missing keys, wrong lengths, wrong types, values out of range and rules between
// values. erase(5) on a six-entry array removes the last entry and leaves five. 1e39 is finite as
// a double but too large for a float, so the range must be checked before narrowing.
// 18446744073709551615 does not fit a signed 64-bit integer and must be reported as written, not
// wrapped. A threshold equal to the one before is refused too: they must rise strictly. The names
// become test names, so they must be unique and hold only letters, digits or underscores.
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
                   "/FlightStats/3/SpecialRegen/4: expected a number from 0 to 3600, got -1"},
        BrokenCase{"NegativeBaseCooldown", [](json& d) { d["Flight_BaseAttackCoolTime"] = -0.5; },
                   "/Flight_BaseAttackCoolTime: expected a number from 0.1 to 60, got -0.5"},
        BrokenCase{"GradeBonusBelowZeroCooldown", [](json& d) { d["FlightStats"][4]["UP_MissileRegen"][3] = 2.0; },
                   "/FlightStats/4/UP_MissileRegen/3: expected a bonus that keeps every attack cooldown"},
        BrokenCase{"ZeroMaxHP", [](json& d) { d["FlightStats"][0]["MaxHP"][0] = 0; },
                   "/FlightStats/0/MaxHP/0: expected a whole number from 1 to 1000000, got 0"},
        BrokenCase{"ThresholdsNotRising", [](json& d) { d["LevelUp_EXP"][10] = d["LevelUp_EXP"][9]; },
                   "/LevelUp_EXP/10: expected a threshold above the one before"},
        BrokenCase{"LevelOneNotAtZero", [](json& d) { d["LevelUp_EXP"][0] = 5; }, "/LevelUp_EXP/0: expected 0"},
        BrokenCase{"ContinueRateTooHigh", [](json& d) { d["Continue_Contain_EXPRate"] = 95; },
                   "/Continue_Contain_EXPRate: expected a whole number from 0 to 90, got 95"},
        BrokenCase{"FloatInfiniteAsFloat", [](json& d) { d["MapSize_X"] = 1e39; },
                   "/MapSize_X: expected a number from 7 to 2000, got 1e+39"},
        BrokenCase{"Int32MaxReward", [](json& d) { d["Object_Exp"][1] = 2147483647; },
                   "/Object_Exp/1: expected a whole number from 0 to 100000, got 2147483647"},
        BrokenCase{"BeyondInt64", [](json& d) { d["Object_Score"][0] = 18446744073709551615ull; },
                   "/Object_Score/0: expected a whole number from 0 to 100000, got 18446744073709551615"},
        BrokenCase{"NoAttackCooldown", [](json& d) { d["Flight_BaseAttackCoolTime"] = 0; },
                   "/Flight_BaseAttackCoolTime: expected a number from 0.1 to 60, got 0"},
        BrokenCase{"RootNotAnObject", [](json& d) { d = json::array(); }, "/: expected an object"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

// The first text is cut off. The other two follow the JSON grammar, but their numbers overflow a
// double, which the JSON library treats as a parse error. All three are reported at the root,
// since there is no document to point into.
TEST(BalanceLoader, TextThatIsNotJsonIsRefused) {
    for (const char* text : {"{\"MapSize_X\": 297,", "{\"MapSize_X\": 1e999}", "[-1e400]"}) {
        BalanceTables t;
        std::string error;
        EXPECT_FALSE(ParseBalanceTables(text, "balance.json", t, error)) << text;
        EXPECT_THAT(error, StartsWith("balance.json: /: expected valid JSON")) << text;
    }
}

// Every key at both ends of its range, and just beyond each end. A boundary value may still be
// refused by a rule that ties keys together (a cooldown factor, rising thresholds): `minLoads`
// and `maxLoads` say whether it loads alone in the shipped file.
struct BoundaryCase {
    const char* pointer;  // one value of the key (the first of an array, the last threshold)
    // Both limits are inclusive. A double holds the whole limits exactly too; the largest is
    // 100,000,000.
    double min;
    double max;
    // Decides three things: the wording of the expected error, whether the value is written as an
    // integer, and how far beyond the ends the test steps.
    bool whole;
    // False means the value is within the key's own range but another rule refuses it while the
    // rest of the file stays as shipped. A change to the shipped values can therefore change these
    // two flags.
    bool minLoads = true;
    bool maxLoads = true;
};

// Builds the message the loader must give, such as "/Object_MaxHP/0: expected a whole number from
// 1 to 1000000". With the stream's default of six digits the million would come out as 1e+06; ten
// digits are enough for the largest limit.
std::string RangeText(const BoundaryCase& c) {
    std::ostringstream s;
    s << std::setprecision(10) << c.pointer << ": expected a " << (c.whole ? "whole " : "") << "number from " << c.min
      << " to " << c.max;
    return s.str();
}

class BalanceBoundary : public testing::TestWithParam<BoundaryCase> {
protected:
    // Puts the value at the case's pointer in a fresh copy of the shipped file and tells whether
    // the result loads. The error text is passed back for the caller to check.
    static bool Loads(double value, std::string& error) {
        const BoundaryCase& c = GetParam();
        json doc = Shipped();
        // The JSON library writes a double 1 as "1.0", so whole values are cast first to be
        // written as integers.
        if (c.whole)
            doc[json::json_pointer(c.pointer)] = static_cast<int64_t>(value);
        else
            doc[json::json_pointer(c.pointer)] = value;
        BalanceTables t;
        return ParseBalanceTables(doc.dump(), "balance.json", t, error);
    }
};

TEST_P(BalanceBoundary, EndsLoadAndBeyondIsRefusedWithTheRange) {
    const BoundaryCase& c = GetParam();
    // For a whole key the nearest value outside is one away. For the others a small step will do:
    // /MapSize_X is tried with 6.999 and 2000.001.
    const double step = c.whole ? 1 : 0.001;
    std::string error;
    EXPECT_EQ(Loads(c.min, error), c.minLoads) << error;
    // Refusal alone is not enough here: the message must not be the range message, or a limit set
    // too tight would pass for the rule between keys. A last threshold of 0, for instance, is
    // within its range but not above the threshold before it.
    if (!c.minLoads) {
        EXPECT_THAT(error, testing::Not(HasSubstr(RangeText(c))));
    }
    EXPECT_EQ(Loads(c.max, error), c.maxLoads) << error;
    if (!c.maxLoads) {
        EXPECT_THAT(error, testing::Not(HasSubstr(RangeText(c))));
    }
    // The same error string has been through the earlier loads, so matching its start also shows
    // that a refusal replaces the old text and does not append to it.
    for (double beyond : {c.min - step, c.max + step}) {
        EXPECT_FALSE(Loads(beyond, error)) << beyond;
        EXPECT_THAT(error, StartsWith("balance.json: " + RangeText(c))) << beyond;
    }
}

constexpr double kMillion = 1'000'000;

// The fighter index moves on by one with each FlightStats row and starts again after 5, so the
// rows also spread over all six tables. Array keys are tried at index 0, except the thresholds:
// the first must be 0, so the last one is used, which has no later threshold to stay below and can
// reach its maximum. A new key in the balance file needs a row here, as nothing derives the list
// from the loader.
INSTANTIATE_TEST_SUITE_P(
    EveryKey, BalanceBoundary,
    testing::Values(
        BoundaryCase{"/MapSize_X", 7, 2000, false}, BoundaryCase{"/MapSize_Y", 7, 2000, false},
        BoundaryCase{"/Continue_Contain_EXPRate", 0, 90, true}, BoundaryCase{"/BulletSpeed", 0, 1000, false},
        BoundaryCase{"/FlightTurnSpeed", 0, 100, false}, BoundaryCase{"/Flight_BaseAttackCoolTime", 0.1, 60, false},
        BoundaryCase{"/Flight_BaseMoveSpeed", 0, 1000, false},
        BoundaryCase{"/FlightStats/0/MissileDamage/0", 0, kMillion, true},
        BoundaryCase{"/FlightStats/1/BodyDamage/0", 0, kMillion, true},
        BoundaryCase{"/FlightStats/2/MaxHP/0", 1, kMillion, true},
        BoundaryCase{"/FlightStats/3/HPRegen/0", 0, kMillion, true},
        BoundaryCase{"/FlightStats/4/MissileRegen/0", 0, 100, false, /*minLoads=*/false},
        BoundaryCase{"/FlightStats/5/MoveSpeed/0", 0, 100, false},
        BoundaryCase{"/FlightStats/0/Critical/0", -100, 100, true},
        BoundaryCase{"/FlightStats/1/SpecialRegen/0", 0, 3600, false, /*minLoads=*/false},
        BoundaryCase{"/FlightStats/2/UP_MissileDamage/0", 0, kMillion, true},
        BoundaryCase{"/FlightStats/3/UP_BodyDamage/0", 0, kMillion, true},
        BoundaryCase{"/FlightStats/4/UP_MaxHP/0", 0, kMillion, true},
        BoundaryCase{"/FlightStats/5/UP_HPRegen/0", 0, kMillion, true},
        BoundaryCase{"/FlightStats/0/UP_MissileRegen/0", -100, 100, false, true, /*maxLoads=*/false},
        BoundaryCase{"/FlightStats/1/UP_MoveSpeed/0", -100, 100, false, /*minLoads=*/false},
        BoundaryCase{"/FlightStats/2/UP_Critical/0", -100, 100, true},
        BoundaryCase{"/FlightStats/3/UP_SpecialRegen/0", -3600, 3600, false, /*minLoads=*/false},
        BoundaryCase{"/FlightStats/4/SpecialShot/0", 0, kMillion, true},
        BoundaryCase{"/FlightStats/5/SpecialShot_Damage/0", 0, kMillion, true},
        BoundaryCase{"/FlightStats/0/SpecialShot_Range/0", 0, 10000, true},
        BoundaryCase{"/FlightStats/1/SpecialShot_Time/0", 0, 600, false},
        BoundaryCase{"/FlightStats/2/Sub_MissileDamage", 0, kMillion, true},
        BoundaryCase{"/FlightStats/3/Sub_BodyDamage", 0, kMillion, true},
        BoundaryCase{"/FlightStats/4/Sub_MaxHP", 0, kMillion, true},
        BoundaryCase{"/FlightStats/5/Sub_HPRegen", 0, kMillion, true},
        BoundaryCase{"/FlightStats/0/Sub_MissileRegen", 0, 100, false},
        BoundaryCase{"/FlightStats/1/Sub_TurnSpeed", 0, 100, false},
        BoundaryCase{"/FlightStats/2/Sub_Critical", -100, 100, true},
        BoundaryCase{"/Object_MaxHP/0", 1, kMillion, true}, BoundaryCase{"/Object_BodyDamage/0", 0, kMillion, true},
        BoundaryCase{"/Object_Exp/0", 0, 100000, true}, BoundaryCase{"/Object_Score/0", 0, 100000, true},
        BoundaryCase{"/Object_MoveSpeed/0", 0, 1000, false}, BoundaryCase{"/Object_MaxCount/0", 0, 1000, true},
        BoundaryCase{"/LevelUp_EXP/44", 0, 100'000'000, true, /*minLoads=*/false}),
    [](const testing::TestParamInfo<BoundaryCase>& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so "/Object_MaxHP/0" becomes
        // "_Object_MaxHP_0". The cast is needed because isalnum is undefined for a negative char.
        for (const char* p = info.param.pointer; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// The shipped values give the game its feel; these guard it against careless edits.
struct VolleyCase {
    int type;
    // Given by the test's own rows and not read from the balance file, so it must be kept in step
    // by hand with the number of bullets a fighter fires.
    int bulletsPerVolley;
};

class LevelOneVolleys : public testing::TestWithParam<VolleyCase> {};

TEST_P(LevelOneVolleys, BreakATriangleInTwoOrThreeVolleys) {
    BalanceTables t = LoadShipped();
    // Uses index 0 of the damage table, the lowest skill level, with no grade bonus added.
    const int perVolley = t.FlightStats[GetParam().type].MissileDamage[0] * GetParam().bulletsPerVolley;
    const int triangle = t.Object_MaxHP[0];
    EXPECT_LT(perVolley, triangle) << "one volley is too strong";
    // Together the two checks demand a volley below the triangle's hit points and at least a third
    // of them. With 30 hit points, a volley of 10 needs three hits and one of 29 needs two, while
    // 9 and 30 both fail.
    EXPECT_GE(perVolley * 3, triangle) << "three volleys are not enough";
}

// The more bullets, the narrower the room for each. If a triangle had 30 hit points, type 0 with
// one bullet could deal 10 to 29 with it, but types 4 and 5 with three bullets only 4 to 9 each.
INSTANTIATE_TEST_SUITE_P(AllTypes, LevelOneVolleys,
                         testing::Values(VolleyCase{0, 1}, VolleyCase{1, 2}, VolleyCase{2, 2}, VolleyCase{3, 2},
                                         VolleyCase{4, 3}, VolleyCase{5, 3}));

TEST(BalanceLoader, LevelsComeQuicklyAtFirstAndSlowlyNearTheTop) {
    BalanceTables t = LoadShipped();
    // Compares each step with the one before it, so it starts at the third threshold. Equal steps
    // pass, a smaller one fails. Index 0 belongs to level 1, hence k + 1 in the message.
    for (int k = 2; k < kMaxFlightLevel; ++k)
        EXPECT_GE(t.LevelUp_EXP[k] - t.LevelUp_EXP[k - 1], t.LevelUp_EXP[k - 1] - t.LevelUp_EXP[k - 2]) << "level " << k + 1;
    // Steps that never shrink could still be all alike, so this also demands real growth: the last
    // step must be more than 20 times the one from index 1 to 2.
    EXPECT_GT(t.LevelUp_EXP[44] - t.LevelUp_EXP[43], 20 * (t.LevelUp_EXP[2] - t.LevelUp_EXP[1]));
}
