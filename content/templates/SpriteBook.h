// Sprites by name: what the art forge draws at start-up and what the templates, the arena and the
// scene builder look up. A name that is not in the book gives an invalid sprite, which draws
// nothing, so a missing picture never stops the game.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

class SpriteBook {
public:
    void add(std::string tName, const engine::Sprite& tSprite) { mSprites.insert_or_assign(std::move(tName), tSprite); }

    // The named sprite, or an invalid one.
    engine::Sprite sprite(std::string_view tName) const {
        auto it = mSprites.find(tName);
        return it == mSprites.end() ? engine::Sprite{} : it->second;
    }
    bool contains(std::string_view tName) const { return mSprites.find(tName) != mSprites.end(); }

    // A frame sequence: tPrefix/0, tPrefix/1, ... up to the first missing index, at most tMax.
    std::vector<engine::Sprite> frames(std::string_view tPrefix, size_t tMax = 64) const {
        std::vector<engine::Sprite> out;
        for (size_t i = 0; i < tMax; ++i) {
            auto it = mSprites.find(std::string(tPrefix) + "/" + std::to_string(i));
            if (it == mSprites.end()) break;
            out.push_back(it->second);
        }
        return out;
    }

    size_t size() const { return mSprites.size(); }

private:
    std::map<std::string, engine::Sprite, std::less<>> mSprites;
};
