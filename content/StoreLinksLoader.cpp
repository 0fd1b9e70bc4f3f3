/*
 * Turns a JSON text into a set of web links, all or nothing. Loading reads the file into memory
 * and hands the text to the parser, which walks the fields in a fixed order with one JsonReader.
 * The small readers below return false at the first mismatch, and that reader keeps the message
 * the caller gets. Values gather in a local StoreLinks that reaches the caller only when every
 * field has passed.
 */
#include "content/StoreLinksLoader.h"

#include "content/ContentFolder.h"
#include "content/JsonReader.h"

namespace {

using Json = JsonReader::Json;

// Worded to finish an "expected ..." message, so a missing field and a value of the wrong form are
// described alike.
constexpr const char* kLink = "an http(s) address";

// A link is a web address: the game hands it to the browser.
bool ReadLink(JsonReader& tReader, const Json& tValue, const std::string& tPath, std::string& tOut) {
    const bool web = tValue.is_string() && (tValue.get_ref<const std::string&>().starts_with("https://") ||
                                            tValue.get_ref<const std::string&>().starts_with("http://"));
    if (!web) {
        tReader.Fail(tPath, std::string(kLink) + ", got " + JsonReader::KindName(tValue));
        return false;
    }
    tOut = tValue.get<std::string>();
    return true;
}

bool ReadLinkField(JsonReader& tReader, const Json& tRoot, const char* tName, std::string& tOut) {
    const Json* v = tReader.Field(tRoot, "", tName, kLink);
    return v && ReadLink(tReader, *v, JsonReader::Child("", tName), tOut);
}

// N arrays of two links each.
template <size_t N>
bool ReadPairs(JsonReader& tReader, const Json& tRoot, const char* tName, std::array<std::array<std::string, 2>, N>& tOut) {
    const std::string path = JsonReader::Child("", tName);
    // N comes from the array being filled, so the length the file must have follows the field in
    // StoreLinks. With N = 3, a bad second link in the last pair is reported under
    // "/house_ad/2/1".
    const Json* v = tReader.Field(tRoot, "", tName, "an array of " + std::to_string(N) + " pairs of links");
    if (!v || !tReader.Array(*v, path, N, "pairs of links")) return false;
    for (size_t i = 0; i < N; ++i) {
        const Json& pair = (*v)[i];
        const std::string pairPath = path + "/" + std::to_string(i);
        if (!tReader.Array(pair, pairPath, 2, "links")) return false;
        for (size_t b = 0; b < 2; ++b)
            if (!ReadLink(tReader, pair[b], pairPath + "/" + std::to_string(b), tOut[i][b])) return false;
    }
    return true;
}

}  // namespace

bool ParseStoreLinks(std::string_view tText, const std::string& tFileName, StoreLinks& tOut, std::string& tError) {
    JsonReader reader(tFileName);
    Json root;
    StoreLinks links;
    // The && chain stops at the first failure, so later readers neither touch a root that is not
    // an object nor run after an error is set.
    const bool read = reader.Parse(tText, root) && reader.Object(root, "") &&
                      ReadLinkField(reader, root, "app", links.app) &&
                      ReadLinkField(reader, root, "maker", links.maker) &&
                      ReadPairs(reader, root, "house_ad", links.houseAd);
    if (!read) {
        tError = reader.Error();
        return false;
    }
    tOut = std::move(links);
    return true;
}

bool LoadStoreLinks(const std::string& tFilePath, StoreLinks& tOut, std::string& tError) {
    std::string text;
    return JsonReader::ReadFile(tFilePath, "file of store links", text, tError) &&
           ParseStoreLinks(text, tFilePath, tOut, tError);
}

std::string DefaultStoreLinksPath() { return ContentFile("data/links.json"); }
