/*
 * Looks up, lists and stores entries in one ordered map that all these methods share; the lookups
 * return copies and never insert, so asking for a missing name leaves the book unchanged.
 */
#include "content/art/SpriteBook.h"

engine::Sprite SpriteBook::Sprite(std::string_view tName) const {
    auto it = entries_.find(tName);
    return it == entries_.end() ? engine::Sprite{} : it->second.sprite;
}

std::vector<engine::Sprite> SpriteBook::Frames(std::string_view tPrefix) const {
    std::vector<engine::Sprite> out;
    std::string name(tPrefix);
    name += '/';
    const size_t base = name.size();
    for (int i = 0;; ++i) {
        // Cut back to the prefix and slash first, or index 1 would be looked up as "prefix/01".
        name.resize(base);
        name += std::to_string(i);
        auto it = entries_.find(name);
        if (it == entries_.end()) return out;
        out.push_back(it->second.sprite);
    }
}

engine::SliceBorder SpriteBook::Border(std::string_view tName) const {
    auto it = entries_.find(tName);
    return it == entries_.end() ? engine::SliceBorder{} : it->second.border;
}

std::vector<std::string> SpriteBook::Names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

void SpriteBook::Add(std::string tName, const engine::Sprite& tSprite, engine::SliceBorder tBorder) {
    // A name that is already present gets its sprite and border replaced.
    entries_[std::move(tName)] = {tSprite, tBorder};
}
