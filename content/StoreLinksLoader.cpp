#include "content/StoreLinksLoader.h"

#include <nlohmann/json.hpp>

#include "content/ContentFolder.h"
#include "engine/app/Files.h"

namespace {

using Json = nlohmann::json;

const char* KindName(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::string: return "another string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        default: return "a number";
    }
}

bool IsWebAddress(const Json& v) {
    if (!v.is_string()) return false;
    const std::string& s = v.get_ref<const std::string&>();
    return s.starts_with("https://") || s.starts_with("http://");
}

// Reads the links; stops at the first problem.
class LinkReader {
public:
    LinkReader(const std::string& file, std::string& error) : file_(file), error_(error) {}

    bool Link(const Json* value, const std::string& path, std::string& out) {
        if (!value) return Fail(path, "an http(s) address (the field is missing)");
        if (!IsWebAddress(*value)) return Fail(path, std::string("an http(s) address, got ") + KindName(*value));
        out = value->get<std::string>();
        return true;
    }

    bool Field(const Json& object, const char* name, std::string& out) {
        const auto it = object.find(name);
        return Link(it == object.end() ? nullptr : &*it, std::string("/") + name, out);
    }

    // n arrays of two links each under name.
    template <size_t N>
    bool Pairs(const Json& object, const char* name, std::array<std::array<std::string, 2>, N>& out) {
        const std::string path = std::string("/") + name;
        const auto it = object.find(name);
        if (it == object.end() || !it->is_array() || it->size() != N)
            return Fail(path, "an array of " + std::to_string(N) + " pairs of links");
        for (size_t i = 0; i < N; ++i) {
            const Json& pair = (*it)[i];
            const std::string pairPath = path + "/" + std::to_string(i);
            if (!pair.is_array() || pair.size() != 2) return Fail(pairPath, "an array of two links");
            for (size_t b = 0; b < 2; ++b)
                if (!Link(&pair[b], pairPath + "/" + std::to_string(b), out[i][b])) return false;
        }
        return true;
    }

private:
    bool Fail(const std::string& path, const std::string& expected) {
        error_ = file_ + ": " + path + ": expected " + expected;
        return false;
    }

    const std::string& file_;
    std::string& error_;
};

}  // namespace

bool ParseStoreLinks(std::string_view tText, const std::string& tFileName, StoreLinks& tOut, std::string& tError) {
    const Json root = Json::parse(tText, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (root.is_discarded() || !root.is_object()) {
        tError = tFileName + ": /: expected a JSON object";
        return false;
    }
    LinkReader reader(tFileName, tError);
    StoreLinks links;
    if (!reader.Field(root, "app", links.app) || !reader.Field(root, "maker", links.maker) ||
        !reader.Pairs(root, "house_ad", links.houseAd))
        return false;
    tOut = std::move(links);
    return true;
}

bool LoadStoreLinks(const std::string& tFilePath, StoreLinks& tOut, std::string& tError) {
    std::string text;
    if (!engine::readWholeFile(tFilePath, text)) {
        tError = tFilePath + ": /: expected a readable file of store links";
        return false;
    }
    return ParseStoreLinks(text, tFilePath, tOut, tError);
}

std::string DefaultStoreLinksPath() { return ContentFile("data/links.json"); }
