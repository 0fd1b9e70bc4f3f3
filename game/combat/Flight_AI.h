// A computer-controlled fighter: flies a heading that changes at random every 4 s, turns back
// from the arena border, fires and uses its skill whenever it can, chases or watches the player
// for a while when it comes near, levels up from its own EXP spending its points at random, and
// comes back 5 s after its destroy animation ends.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "game/combat/FlightObjectControl.h"

class Flight_AI : public FlightObjectControl {
public:
    using FlightObjectControl::FlightObjectControl;

    // --- Virtual operations, in slot order ---
    // EXP for something this fighter destroyed, with its level-ups; ignored while destroyed.
    void GetScore(int32_t tExp, bool tIsFlight, const std::string& tName) override;
    // Start from scratch as type tFlightType_Num; the side number becomes tAllyNum + 1. A
    // destroyed fighter flies again at once: its pending comeback is called off.
    void InitFlight(int32_t tFlightType_Num, int32_t tAllyNum) override;
    // The shared stat computation, then the AI body sprite.
    void SetStat() override;
    // The comeback: 70% keep most of their EXP, 30% start over; the side number stays.
    void Continue_InitFlight() override;
    // The destroy animation has ended: come back 5 s later.
    void Dead_To_ReStart() override;
    // The crash shape touched the arena border: head back inside.
    void ContactWall() override;
    // The crash shape touched the player's contact area: look at or follow the player.
    void TracingUser() override;

    // --- Steps of the rules above and of the frame update ---
    void StopTracingUser();  // ends the look-at or follow, if any
    void AI_SkillUP();       // spends the skill points at random
    void ChangeDirection();  // a new random heading, 4 s more on the heading timer
    void AI_MoveUpdate();    // turn, border clamp, move

    bool mIsChangeDir() const { return mCurrentChangeDirTimer <= 0; }

    void onUpdate() override;

    // --- Routines ---
    engine::Routine ChangeDirectionTimer();  // counts mCurrentChangeDirTimer down
    engine::Routine LookAtUser();            // aims every 2 s, goes on with probability 1/2
    engine::Routine FollowUser();            // aims every 0.5 s, 21 times

    // --- Fields, in declaration order ---
    engine::Vec3 mLastMoveVector{};   // unit direction of travel, after the border clamp
    engine::Vec3 mLastDirection{};    // unit heading the body turns toward (z stays 0)
    engine::Wait mLookAtTimer{2.0f};
    engine::Wait mFollowTimer{0.5f};
    engine::RoutineHandle mTracingUserRoutine;  // the running look-at or follow
    int32_t mRandomNum = 0;           // the last draw of the tracing logic
    int32_t mFollowCount = 0;         // aims taken in the current follow
    float mCurrentChangeDirTimer = 0; // seconds until the next random heading
    engine::RoutineHandle ChangeDirectionRoutine;
    engine::RoutineHandle mReStartRoutine;  // the pending comeback, empty when none

private:
    // A look-at or follow that runs on past its first step becomes the tracing routine.
    void StartTracing(engine::Routine tRoutine);
    // Heading toward the player's body; false (and tracing over) when there is no player.
    bool AimAtUser();
    // A random point of the arena, 2 units inside the border.
    void PlaceAtRandomPoint();
    void ShowNickName();
    void ShowExp();
};
