// Every sprite of the game by its stable name ("flight/user/3/2", "fx/bomb/4", "ui/panel/window").
// Filled once at start-up by the art forge (content/art/ArtForge.h, which lists the names);
// read by the templates and the scene builder. A name that is not in the book gives an invalid
// sprite, so a caller can simply draw nothing.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class SpriteBook {
public:
    // The named sprite; invalid (no texture) when the book has no such name.
    engine::Sprite Sprite(std::string_view tName) const;
    bool Contains(std::string_view tName) const { return entries_.find(tName) != entries_.end(); }
    // The frames of an animation: "<prefix>/0", "<prefix>/1", ... for as long as they exist.
    std::vector<engine::Sprite> Frames(std::string_view tPrefix) const;
    // The same, at most tMax frames.
    std::vector<engine::Sprite> Frames(std::string_view tPrefix, size_t tMax) const {
        std::vector<engine::Sprite> out = Frames(tPrefix);
        if (out.size() > tMax) out.resize(tMax);
        return out;
    }
    // The nine-slice border of a stretchable UI frame (panels, buttons, bars); empty otherwise.
    engine::SliceBorder Border(std::string_view tName) const;
    // Every name, in alphabetical order.
    std::vector<std::string> Names() const;
    size_t Size() const { return entries_.size(); }

    void Add(std::string tName, const engine::Sprite& tSprite, engine::SliceBorder tBorder = {});
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        engine::Sprite sprite;
        engine::SliceBorder border;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};
