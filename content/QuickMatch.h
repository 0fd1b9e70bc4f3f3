// What stands in for the main menu's start while the game has none: a nickname rolled as the
// menu rolls one when none is stored, and straight into a match past the intro (--quick-match TYPE). After a
// death the continue and result windows take the player on.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"

class QuickMatch final : public engine::Behaviour {
public:
    // tStartType: the fighter type to start a match with at once; empty: only the nickname.
    QuickMatch(engine::SceneObject& tOwner, std::optional<int32_t> tStartType);

    void onStart() override;

private:
    static void StartMatch();
    static void RollNickName();

    std::optional<int32_t> mStartType;
};
