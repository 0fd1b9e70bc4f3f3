#include "game/match/FreeCoinTimerManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app/DateTime.h"
#include "engine/ui/TextLabel.h"
#include "game/match/GameManager.h"

void FreeCoinTimerManager::onStart() { ShowDisplay(); }

// The countdown is time the player waits through, so it runs on the frame's real delta time.
void FreeCoinTimerManager::onUpdate() { CountdownStep(scene().deltaTime()); }

void FreeCoinTimerManager::LoadSetTimer() {
    ShowDisplay();
    CountdownStep(scene().deltaTime());
}

void FreeCoinTimerManager::ShowDisplay() {
    if (GameManager::mIsReadyFreeCoin == 1) {
        SetReadyDisplay(true);
        return;
    }
    GameManager::mIsReadyFreeCoin = 0;
    SetReadyDisplay(false);
}

void FreeCoinTimerManager::CountdownStep(float tDeltaTime) {
    if (mIsRunTimer) {
        CalculateTimer(tDeltaTime);
    } else if (GameManager::mIsReadyFreeCoin == 0 && CheckUnReady_FreeCoinCoolTime()) {
        mIsRunTimer = true;
        CalculateTimer(tDeltaTime);
    }
    if (GameManager::mIsReadyFreeCoin != 0) {
        mIsRunTimer = false;
        return;
    }
    if (engine::TextLabel* label = mFreeCoinTimer_Txt.get()) label->text = TimerText(GameManager::mFreeCoinExtraTimer);
}

bool FreeCoinTimerManager::CheckUnReady_FreeCoinCoolTime() {
    // A reference time never set reads as the smallest date-time: the cooldown starts now.
    if (GameManager::mExitDataTime == engine::DateTime::minValue().toString())
        GameManager::mExitDataTime = engine::DateTime::now().toString();
    // A reference time ahead of the clock (the clock was set back) means no time away, not less.
    const double elapsed = std::max(0.0, GameManager::ElapsedSinceExitDataTime());
    if (elapsed > mFreeCoinCoolTime) {
        SetReady();
        return false;
    }
    CalculateTimer(elapsed);
    return true;
}

void FreeCoinTimerManager::CalculateTimer(double tDuration) {
    const double duration = std::max(0.0, tDuration);
    if (duration >= GameManager::mFreeCoinExtraTimer) {
        SetReady();
        return;
    }
    // Never more than a full cooldown, whatever the store held.
    const float left = GameManager::mFreeCoinExtraTimer - static_cast<float>(duration);
    GameManager::mFreeCoinExtraTimer = std::min(left, mFreeCoinCoolTime);
}

void FreeCoinTimerManager::SetReady() {
    GameManager::mIsReadyFreeCoin = 1;
    GameManager::mFreeCoinExtraTimer = mFreeCoinCoolTime;
    SetReadyDisplay(true);
    mIsRunTimer = false;
}

void FreeCoinTimerManager::SetReadyDisplay(bool tReady) {
    if (engine::SceneObject* timer = mFreeCoinTimer_Object.get()) timer->setActive(!tReady);
    if (engine::SceneObject* button = mFreeCoinBtn_Object.get()) button->setActive(tReady);
}

std::string FreeCoinTimerManager::TimerText(float tSeconds) {
    const float minutes = std::floor(tSeconds / 60.0f);
    const float seconds = std::floor(tSeconds - minutes * 60.0f);
    char text[32];
    std::snprintf(text, sizeof text, "%02.0f:%02.0f", minutes, seconds);
    return text;
}
