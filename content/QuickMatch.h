// What stands in for the main menu and the death windows while the game has none: a nickname
// rolled as the menu rolls one when none is stored, straight into a match past the intro
// (--quick-match TYPE), and the way back into the next match: when the player's fighter is
// destroyed and neither the continue nor the result window exists to open, the match is left as
// the result window leaves it and a new one of the same type starts.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class QuickMatch final : public engine::Behaviour {
public:
    // tStartType: the fighter type to start a match with at once; empty: only the way back.
    QuickMatch(engine::SceneObject& tOwner, std::optional<int32_t> tStartType);

    void onStart() override;
    void onUpdate() override;

    // How long the destroyed fighter is seen before the match is left.
    static constexpr float kLeaveDelay = 1.5f;

private:
    engine::Routine LeaveAndStartAgain();
    static void StartMatch();
    static void CloseHudAndStartMatch();
    static void RollNickName();

    std::optional<int32_t> mStartType;
    engine::RoutineHandle mLeaving;
};

