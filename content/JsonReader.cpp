/*
 * Checks values of a parsed JSON document one at a time and stores a value only once it has
 * passed. A field read goes through Field, which finds it or reports it missing, then through a
 * kind, size or range check. Those checks report through Fail, and the mError it sets is the state
 * they share: once it is set, later reads return at once and leave their outputs as they were. A
 * caller can therefore make a run of reads and test Failed once at the end.
 */
#include "content/JsonReader.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "engine/app/Files.h"
#include "engine/ui/Utf8.h"

// Static, so the message goes to tError and not to mError, though in the same layout. The path is
// the root because no document exists yet.
bool JsonReader::ReadFile(const std::string& tPath, std::string_view tWhat, std::string& tText, std::string& tError) {
    if (engine::readWholeFile(tPath, tText)) return true;
    tError = tPath + ": /: expected a readable " + std::string(tWhat);
    return false;
}

bool JsonReader::Parse(std::string_view tText, Json& tOut) {
    try {
        // When the parser throws, the assignment never happens and tOut keeps its previous value.
        tOut = Json::parse(tText, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& e) {
        // Also a number beyond the double range (1e999), which the parser reports as out_of_range.
        Fail("", std::string("valid JSON with every number within range (") + engine::utf8::escaped(e.what(), 200) + ")");
        return false;
    }
    return true;
}

void JsonReader::Fail(const std::string& tPath, const std::string& tExpected) {
    if (Failed()) return;
    mError = mFile + ": " + (tPath.empty() ? "/" : tPath) + ": expected " + tExpected;
}

std::string JsonReader::Child(const std::string& tPath, std::string_view tName) {
    // The root path is the empty string, not "/", so that its field A becomes "/A" and not "//A".
    // Only the name is escaped, since tPath was already built this way.
    return tPath + "/" + engine::utf8::escaped(tName);
}

const JsonReader::Json* JsonReader::Field(const Json& tObject, const std::string& tPath, const char* tName,
                                          std::string_view tWhat) {
    if (Failed()) return nullptr;
    // On a value that is not an object, find returns end, so such a parent is reported as missing
    // the field. The returned pointer refers into tObject and is valid only while that document
    // stays unchanged.
    const auto it = tObject.find(tName);
    if (it == tObject.end()) {
        Fail(Child(tPath, tName), std::string(tWhat) + " (the field is missing)");
        return nullptr;
    }
    return &*it;
}

bool JsonReader::Object(const Json& tValue, const std::string& tPath) {
    if (Failed()) return false;
    if (!tValue.is_object()) {
        Fail(tPath, std::string("an object, got ") + KindName(tValue));
        return false;
    }
    return true;
}

bool JsonReader::Array(const Json& tValue, const std::string& tPath, size_t tCount, const char* tOf) {
    if (Failed()) return false;
    const std::string expected = "an array of " + std::to_string(tCount) + " " + tOf;
    // The kind is tested before the size because size also counts an object's members: an object
    // with eight fields would otherwise pass as an array of eight.
    if (!tValue.is_array()) {
        Fail(tPath, expected + ", got " + KindName(tValue));
        return false;
    }
    if (tValue.size() != tCount) {
        Fail(tPath, expected + ", got " + std::to_string(tValue.size()));
        return false;
    }
    return true;
}

const JsonReader::Json* JsonReader::ObjectField(const Json& tParent, const std::string& tPath, const char* tName) {
    const Json* v = Field(tParent, tPath, tName, "an object");
    return v && Object(*v, Child(tPath, tName)) ? v : nullptr;
}

void JsonReader::Read(const Json& tObject, const std::string& tPath, const char* tName, int32_t& tOut, IntRange tRange) {
    if (const Json* v = Field(tObject, tPath, tName)) ReadValue(*v, Child(tPath, tName), tOut, tRange);
}

void JsonReader::Read(const Json& tObject, const std::string& tPath, const char* tName, float& tOut, FloatRange tRange) {
    if (const Json* v = Field(tObject, tPath, tName)) ReadValue(*v, Child(tPath, tName), tOut, tRange);
}

bool JsonReader::Text(const Json& tObject, const std::string& tPath, const char* tName, std::string& tOut,
                      bool tMayBeEmpty, std::string_view tWhat) {
    if (Failed()) return false;
    const std::string kind = tMayBeEmpty ? "a string" : "a non-empty string";
    const std::string what = tWhat.empty() ? std::string() : std::string(tWhat) + "; ";
    const auto it = tObject.find(tName);
    if (it == tObject.end()) {
        Fail(Child(tPath, tName), kind + " (" + what + "the field is missing)");
        return false;
    }
    // The string test must come first: get_ref throws on a value of another type.
    if (!it->is_string() || (!tMayBeEmpty && it->get_ref<const std::string&>().empty())) {
        Fail(Child(tPath, tName), kind + (tWhat.empty() ? "" : " (" + std::string(tWhat) + ")") + ", got " + KindName(*it));
        return false;
    }
    tOut = it->get<std::string>();
    return true;
}

const char* JsonReader::KindName(const Json& tValue) {
    switch (tValue.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        // Told apart so that a refusal by Text reads "a non-empty string, got an empty string".
        case Json::value_t::string: return tValue.get_ref<const std::string&>().empty() ? "an empty string" : "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        case Json::value_t::number_float: return "a fractional number";
        default: return "a number";
    }
}

std::string JsonReader::NumberText(double tValue) {
    std::ostringstream s;
    // Without std::fixed the precision counts significant digits and trailing zeros are dropped:
    // 0.5 prints as "0.5", where std::to_string would give "0.500000".
    s << std::setprecision(10) << tValue;
    return s.str();
}

void JsonReader::ReadValue(const Json& tValue, const std::string& tPath, int32_t& tOut, IntRange tRange) {
    if (Failed()) return;
    // The parser stores 3.0 as a fractional number, so it is refused here even though its value is
    // whole.
    if (!tValue.is_number_integer()) {
        Fail(tPath, std::string("a whole number, got ") + KindName(tValue));
        return;
    }
    // Read wide first: a value beyond int32 is reported as out of range, not wrapped.
    const int64_t i = tValue.is_number_unsigned()
                          ? static_cast<int64_t>(std::min<uint64_t>(tValue.get<uint64_t>(), uint64_t(INT64_MAX)))
                          : tValue.get<int64_t>();
    if (i < tRange.min || i > tRange.max) {
        Fail(tPath, "a whole number from " + std::to_string(tRange.min) + " to " + std::to_string(tRange.max) +
                        ", got " + tValue.dump());
        return;
    }
    tOut = static_cast<int32_t>(i);
}

void JsonReader::ReadValue(const Json& tValue, const std::string& tPath, float& tOut, FloatRange tRange) {
    if (Failed()) return;
    if (!tValue.is_number()) {
        Fail(tPath, std::string("a number, got ") + KindName(tValue));
        return;
    }
    const double d = tValue.get<double>();
    // Compared as a double, before narrowing to float. The negated form also refuses NaN, for
    // which both comparisons are false.
    if (!(d >= tRange.min && d <= tRange.max)) {
        Fail(tPath, "a number from " + NumberText(tRange.min) + " to " + NumberText(tRange.max) + ", got " +
                        tValue.dump());
        return;
    }
    tOut = static_cast<float>(d);
}
