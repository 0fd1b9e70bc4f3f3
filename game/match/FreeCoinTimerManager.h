// The free-coin cooldown of the main menu: counts down on the frame time while the app is in
// front, catches up with the real time elapsed since GameManager.mExitDataTime whenever it is
// idle (after a claim, after the background, at start-up; a clock set back gives no time, and
// the cooldown never grows past its full length), and switches between the free-coin
// button (ready) and the countdown label (waiting). Its state lives in GameManager and is saved
// with the player state.
#pragma once

#include <string>

#include "game/core/Singleton.h"

namespace engine {
class TextLabel;
}  // namespace engine

class FreeCoinTimerManager : public Singleton<FreeCoinTimerManager> {
public:
    using Singleton::Singleton;

    float mFreeCoinCoolTime = 0.0f;  // seconds of a full cooldown (scene data)
    bool mIsRunTimer = false;        // the countdown advances each frame
    engine::Ref<engine::SceneObject> mFreeCoinBtn_Object;    // shown when a coin is ready
    engine::Ref<engine::SceneObject> mFreeCoinTimer_Object;  // shown while waiting
    engine::Ref<engine::TextLabel> mFreeCoinTimer_Txt;

    // Sets the display from the ready flag.
    void onStart() override;
    // One countdown step.
    void onUpdate() override;

    // The start-up load's step: the display, then one countdown step.
    void LoadSetTimer();
    // Takes the real time since mExitDataTime off an idle cooldown (none when that time lies
    // ahead of the clock); true while it goes on (also when this very call made the coin
    // ready), false when it had long run out.
    bool CheckUnReady_FreeCoinCoolTime();
    // Takes tDuration seconds (a negative one counts as none) off the cooldown, or makes the
    // coin ready. What is left is never more than mFreeCoinCoolTime.
    void CalculateTimer(double tDuration);

    // The countdown as minutes and seconds, each at least two digits: "04:30", "120:00".
    static std::string TimerText(float tSeconds);

private:
    void ShowDisplay();
    void CountdownStep(float tDeltaTime);
    void SetReady();
    void SetReadyDisplay(bool tReady);
};
