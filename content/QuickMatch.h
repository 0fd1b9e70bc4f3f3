// Straight into a match past the intro (--quick-match TYPE), through the main menu's start: the
// type is picked and started as a player would on the menu; a locked one is flown for that match
// and stays locked. Without a menu (scenes built without one) a nickname is rolled as the menu
// rolls one and the match starts directly. After a death the continue and result windows take
// the player on.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"

class QuickMatch final : public engine::Behaviour {
public:
    // tStartType: the fighter type to start a match with at once; empty: only the nickname.
    QuickMatch(engine::SceneObject& tOwner, std::optional<int32_t> tStartType);

    void onStart() override;

    // A match with fighter type tFlightType, started the way the menu's start button starts one
    // with that type picked (straight away in a scene without a menu). Scripts start theirs so.
    static void StartWith(int32_t tFlightType);

private:
    static void StartMatch();
    static void RollNickName();

    std::optional<int32_t> mStartType;
};
