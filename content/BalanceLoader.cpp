#include "content/BalanceLoader.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <type_traits>

#include "content/ContentFolder.h"
#include "engine/app/Files.h"

namespace {

using Json = nlohmann::json;

const char* KindName(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        case Json::value_t::number_float: return "a fractional number";
        default: return "a number";
    }
}

bool IsInt32(const Json& v) {
    if (v.is_number_integer()) {
        const auto i = v.get<int64_t>();
        return i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max();
    }
    return false;
}

// What Reader::Read takes apart: a field's element type, and how an array of them is named.
template <class T>
struct ElementOf {
    using type = T;
    static constexpr bool kIsArray = false;
};
template <class T, size_t N>
struct ElementOf<std::array<T, N>> {
    using type = T;
    static constexpr bool kIsArray = true;
    static constexpr const char* kPlural = std::is_same_v<T, float> ? "numbers" : "integers";
};

// Walks the document keeping the JSON path of what it reads; stops at the first problem.
class Reader {
public:
    explicit Reader(const std::string& file) : file_(file) {}

    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

    void Fail(const std::string& path, const std::string& expected) {
        if (Failed()) return;
        error_ = file_ + ": " + (path.empty() ? "/" : path) + ": expected " + expected;
    }

    const Json* Field(const Json& object, const std::string& path, const char* name) {
        if (Failed()) return nullptr;
        auto it = object.find(name);
        if (it == object.end()) {
            Fail(path + "/" + name, "a value (the field is missing)");
            return nullptr;
        }
        return &*it;
    }

    // One field: a single number, or an array of exactly N of them (std::array<T, N>), each
    // at least `min`.
    template <class T>
    void Read(const Json& object, const std::string& path, const char* name, T& out,
              typename ElementOf<T>::type min) {
        const Json* v = Field(object, path, name);
        if (!v) return;
        const std::string here = path + "/" + name;
        if constexpr (ElementOf<T>::kIsArray) {
            if (!Array(*v, here, out.size(), ElementOf<T>::kPlural)) return;
            for (size_t i = 0; i < out.size() && !Failed(); ++i)
                ReadValue((*v)[i], here + "/" + std::to_string(i), out[i], min);
        } else {
            ReadValue(*v, here, out, min);
        }
    }

    bool Array(const Json& v, const std::string& path, size_t n, const char* of) {
        if (Failed()) return false;
        std::string expected = "an array of " + std::to_string(n) + " " + of;
        if (!v.is_array()) {
            Fail(path, expected + ", got " + KindName(v));
            return false;
        }
        if (v.size() != n) {
            Fail(path, expected + ", got " + std::to_string(v.size()));
            return false;
        }
        return true;
    }

    bool Object(const Json& v, const std::string& path) {
        if (Failed()) return false;
        if (!v.is_object()) {
            Fail(path, std::string("an object, got ") + KindName(v));
            return false;
        }
        return true;
    }

private:
    void ReadValue(const Json& v, const std::string& path, int32_t& out, int32_t min) {
        if (Failed()) return;
        if (!IsInt32(v)) {
            Fail(path, std::string("a whole number, got ") + KindName(v));
            return;
        }
        const auto i = v.get<int32_t>();
        if (i < min) {
            Fail(path, "a whole number of at least " + std::to_string(min) + ", got " + std::to_string(i));
            return;
        }
        out = i;
    }

    void ReadValue(const Json& v, const std::string& path, float& out, float min) {
        if (Failed()) return;
        if (!v.is_number()) {
            Fail(path, std::string("a number, got ") + KindName(v));
            return;
        }
        const double d = v.get<double>();
        if (!std::isfinite(d) || d < min) {
            std::ostringstream s;
            s << "a number of at least " << min << ", got " << d;
            Fail(path, s.str());
            return;
        }
        out = static_cast<float>(d);
    }

    std::string file_;
    std::string error_;
};

constexpr int32_t kAny = std::numeric_limits<int32_t>::min();
constexpr float kAnyFloat = -std::numeric_limits<float>::max();

void ReadFlightStat(Reader& r, const Json& v, const std::string& path, FlightStat& t) {
    if (!r.Object(v, path)) return;
    r.Read(v, path, "MissileDamage", t.MissileDamage, 0);
    r.Read(v, path, "BodyDamage", t.BodyDamage, 0);
    r.Read(v, path, "MaxHP", t.MaxHP, 1);
    r.Read(v, path, "HPRegen", t.HPRegen, 0);
    r.Read(v, path, "MissileRegen", t.MissileRegen, 0);
    r.Read(v, path, "MoveSpeed", t.MoveSpeed, 0);
    r.Read(v, path, "Critical", t.Critical, kAny);
    r.Read(v, path, "SpecialRegen", t.SpecialRegen, 0);
    r.Read(v, path, "UP_MissileDamage", t.UP_MissileDamage, 0);
    r.Read(v, path, "UP_BodyDamage", t.UP_BodyDamage, 0);
    r.Read(v, path, "UP_MaxHP", t.UP_MaxHP, 0);
    r.Read(v, path, "UP_HPRegen", t.UP_HPRegen, 0);
    r.Read(v, path, "UP_MissileRegen", t.UP_MissileRegen, kAnyFloat);
    r.Read(v, path, "UP_MoveSpeed", t.UP_MoveSpeed, kAnyFloat);
    r.Read(v, path, "UP_Critical", t.UP_Critical, kAny);
    r.Read(v, path, "UP_SpecialRegen", t.UP_SpecialRegen, kAnyFloat);
    r.Read(v, path, "SpecialShot", t.SpecialShot, 0);
    r.Read(v, path, "SpecialShot_Damage", t.SpecialShot_Damage, 0);
    r.Read(v, path, "SpecialShot_Range", t.SpecialShot_Range, 0);
    r.Read(v, path, "SpecialShot_Time", t.SpecialShot_Time, 0);
    r.Read(v, path, "Sub_MissileDamage", t.Sub_MissileDamage, 0);
    r.Read(v, path, "Sub_BodyDamage", t.Sub_BodyDamage, 0);
    r.Read(v, path, "Sub_MaxHP", t.Sub_MaxHP, 0);
    r.Read(v, path, "Sub_HPRegen", t.Sub_HPRegen, 0);
    r.Read(v, path, "Sub_MissileRegen", t.Sub_MissileRegen, 0);
    r.Read(v, path, "Sub_TurnSpeed", t.Sub_TurnSpeed, 0);
    r.Read(v, path, "Sub_Critical", t.Sub_Critical, kAny);
    if (r.Failed()) return;

    // A grade bonus may shorten a cooldown, but never below zero, and may not empty the HP.
    for (int g = 0; g < kGradeCount; ++g) {
        const std::string at = "/" + std::to_string(g);
        for (int l = 0; l < kSkillLevelCount; ++l) {
            if (t.MissileRegen[l] - t.UP_MissileRegen[g] < 0)
                return r.Fail(path + "/UP_MissileRegen" + at,
                              "a bonus that keeps every attack cooldown factor (MissileRegen - UP_MissileRegen) at 0 or more");
            if (t.SpecialRegen[l] + t.UP_SpecialRegen[g] < 0)
                return r.Fail(path + "/UP_SpecialRegen" + at,
                              "a bonus that keeps every special-skill cooldown (SpecialRegen + UP_SpecialRegen) at 0 or more");
            if (t.MoveSpeed[l] + t.UP_MoveSpeed[g] < 0)
                return r.Fail(path + "/UP_MoveSpeed" + at, "a bonus that keeps every speed rate at 0 or more");
        }
    }
}

void ReadTables(Reader& r, const Json& root, BalanceTables& t) {
    if (!r.Object(root, "")) return;
    const std::string p;
    r.Read(root, p, "MapSize_X", t.MapSize_X, 7);
    r.Read(root, p, "MapSize_Y", t.MapSize_Y, 7);
    r.Read(root, p, "Continue_Contain_EXPRate", t.Continue_Contain_EXPRate, 0);
    if (!r.Failed() && t.Continue_Contain_EXPRate > 90)
        r.Fail("/Continue_Contain_EXPRate", "a percentage of at most 90 (the AI keeps 10 more)");
    r.Read(root, p, "BulletSpeed", t.BulletSpeed, 0);
    r.Read(root, p, "FlightTurnSpeed", t.FlightTurnSpeed, 0);
    r.Read(root, p, "Flight_BaseAttackCoolTime", t.Flight_BaseAttackCoolTime, 0);
    r.Read(root, p, "Flight_BaseMoveSpeed", t.Flight_BaseMoveSpeed, 0);

    if (const Json* stats = r.Field(root, p, "FlightStats"); stats && r.Array(*stats, "/FlightStats", kFlightTypeCount, "fighter tables")) {
        for (int i = 0; i < kFlightTypeCount && !r.Failed(); ++i)
            ReadFlightStat(r, (*stats)[i], "/FlightStats/" + std::to_string(i), t.FlightStats[i]);
    }

    r.Read(root, p, "Object_MaxHP", t.Object_MaxHP, 1);
    r.Read(root, p, "Object_BodyDamage", t.Object_BodyDamage, 0);
    r.Read(root, p, "Object_Exp", t.Object_Exp, 0);
    r.Read(root, p, "Object_Score", t.Object_Score, 0);
    r.Read(root, p, "Object_MoveSpeed", t.Object_MoveSpeed, 0);
    r.Read(root, p, "Object_MaxCount", t.Object_MaxCount, 0);

    r.Read(root, p, "LevelUp_EXP", t.LevelUp_EXP, 0);
    if (r.Failed()) return;
    // A fighter starts with 0 EXP at level 1, and every level needs more than the one before.
    if (t.LevelUp_EXP[0] != 0) return r.Fail("/LevelUp_EXP/0", "0, the EXP at which level 1 begins");
    for (int k = 1; k < kMaxFlightLevel; ++k)
        if (t.LevelUp_EXP[k] <= t.LevelUp_EXP[k - 1])
            return r.Fail("/LevelUp_EXP/" + std::to_string(k),
                          "a threshold above the one before (" + std::to_string(t.LevelUp_EXP[k - 1]) + "), got " +
                              std::to_string(t.LevelUp_EXP[k]));
}

}  // namespace

bool ParseBalanceTables(std::string_view tText, const std::string& tFileName, BalanceTables& tOut,
                        std::string& tError) {
    Json root;
    try {
        root = Json::parse(tText, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& e) {
        tError = tFileName + ": /: expected valid JSON (" + e.what() + ")";
        return false;
    }
    Reader reader(tFileName);
    BalanceTables tables;
    ReadTables(reader, root, tables);
    if (reader.Failed()) {
        tError = reader.Error();
        return false;
    }
    tOut = tables;
    return true;
}

bool LoadBalanceTables(const std::string& tFilePath, BalanceTables& tOut, std::string& tError) {
    std::string text;
    if (!engine::readWholeFile(tFilePath, text)) {
        tError = tFilePath + ": /: expected a readable balance file";
        return false;
    }
    return ParseBalanceTables(text, tFilePath, tOut, tError);
}

bool LoadStatData(const std::string& tFilePath, StatData& tStatData, std::string& tError) {
    return LoadBalanceTables(tFilePath, tStatData, tError);
}

std::string DefaultBalancePath() { return ContentFile("data/balance.json"); }
