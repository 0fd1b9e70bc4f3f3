// The content loaders' JSON reading: parses a data file's text, then walks the document keeping
// the JSON path of what it reads. The first problem is kept as one line naming the file, the path
// and what was expected, e.g. "balance.json: /FlightStats/2/MaxHP: expected an array of 8
// integers, got 7"; everything read after a problem is skipped.
#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

// The values a whole number or a fractional number may take.
struct IntRange {
    int32_t min;
    int32_t max;
};
struct FloatRange {
    double min;
    double max;
};

class JsonReader {
public:
    using Json = nlohmann::json;

    explicit JsonReader(std::string tFileName) : mFile(std::move(tFileName)) {}

    // A data file's text; false with tError "PATH: /: expected a readable WHAT" when it cannot be
    // read.
    static bool ReadFile(const std::string& tPath, std::string_view tWhat, std::string& tText, std::string& tError);

    // Parses tText (comments allowed). False, with the error set, for text that is not JSON or
    // holds a number no double can hold (1e999).
    bool Parse(std::string_view tText, Json& tOut);

    bool Failed() const { return !mError.empty(); }
    const std::string& Error() const { return mError; }
    // Keeps the first problem: "FILE: PATH: expected WHAT" (the root's path is "/").
    void Fail(const std::string& tPath, const std::string& tExpected);

    // The path of tObject's field tName in a message: control characters escaped, a long
    // name shortened, so that the message stays one readable line.
    static std::string Child(const std::string& tPath, std::string_view tName);

    // tObject's field tName, or nullptr after failing with "WHAT (the field is missing)".
    const Json* Field(const Json& tObject, const std::string& tPath, const char* tName,
                      std::string_view tWhat = "a value");
    // Whether tValue is an object / an array of exactly tCount elements (named tOf in the message).
    bool Object(const Json& tValue, const std::string& tPath);
    bool Array(const Json& tValue, const std::string& tPath, size_t tCount, const char* tOf);
    // tParent's field tName when it is an object, else nullptr (failed).
    const Json* ObjectField(const Json& tParent, const std::string& tPath, const char* tName);

    // One numeric field: a single number, or an array of exactly N of them (std::array<T, N>),
    // each within tRange. Whole numbers (int32_t) must be written without a fraction.
    template <size_t N>
    void Read(const Json& tObject, const std::string& tPath, const char* tName, std::array<int32_t, N>& tOut,
              IntRange tRange) {
        ReadArray(tObject, tPath, tName, tOut, "integers", tRange);
    }
    template <size_t N>
    void Read(const Json& tObject, const std::string& tPath, const char* tName, std::array<float, N>& tOut,
              FloatRange tRange) {
        ReadArray(tObject, tPath, tName, tOut, "numbers", tRange);
    }
    void Read(const Json& tObject, const std::string& tPath, const char* tName, int32_t& tOut, IntRange tRange);
    void Read(const Json& tObject, const std::string& tPath, const char* tName, float& tOut, FloatRange tRange);

    // A string field, refused when empty unless tMayBeEmpty. tWhat, when given, says what the
    // string is in the message: "a non-empty string (an ad id), got a number".
    bool Text(const Json& tObject, const std::string& tPath, const char* tName, std::string& tOut,
              bool tMayBeEmpty = false, std::string_view tWhat = {});

    // Fails on the first field of tObject whose name is not one of tNames.
    template <class Names>
    void OnlyNames(const Json& tObject, const std::string& tPath, const Names& tNames) {
        for (const auto& item : tObject.items()) {
            bool known = false;
            for (const char* name : tNames) known = known || item.key() == name;
            if (!known) Fail(Child(tPath, item.key()), "one of the game's keys (this one is unknown)");
        }
    }

    // A number in a message, with up to 10 significant digits.
    static std::string NumberText(double tValue);

    // How a value is named in a message: "a string", "an array", "a fractional number"...
    static const char* KindName(const Json& tValue);

private:
    template <class T, size_t N, class Range>
    void ReadArray(const Json& tObject, const std::string& tPath, const char* tName, std::array<T, N>& tOut,
                   const char* tPlural, Range tRange) {
        const Json* v = Field(tObject, tPath, tName);
        const std::string here = Child(tPath, tName);
        if (!v || !Array(*v, here, N, tPlural)) return;
        for (size_t i = 0; i < N && !Failed(); ++i) ReadValue((*v)[i], here + "/" + std::to_string(i), tOut[i], tRange);
    }
    void ReadValue(const Json& tValue, const std::string& tPath, int32_t& tOut, IntRange tRange);
    void ReadValue(const Json& tValue, const std::string& tPath, float& tOut, FloatRange tRange);

    std::string mFile;
    std::string mError;
};
