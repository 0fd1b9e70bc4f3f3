// The moments the game reports its achievements and its best score to the games service. Each
// report is made only while the player is signed in (GameManager::mIsGoogleLogin); signed out,
// nothing is reported and nothing is kept for later. The service keeps what is unlocked, so a
// report of something already unlocked changes nothing.
#pragma once

#include <cstdint>

struct Achievements {
    // After the all-time kill total was raised by one kill to tTotalKill: the kill achievement
    // whose number equals it, if any. A total reached while signed out is never reported later.
    static void ReportKill(int32_t tTotalKill);
    // After the player's fighter of type tFlightType gained a level, tLevel being the new one:
    // nothing below 15, else the achievement of that type and column (again at every level of a
    // column; the service ignores the repeats).
    static void ReportLevel(int32_t tFlightType, int32_t tLevel);
    // A fighter type unlocked in the main menu (types 1, 2 and 3 have an achievement).
    static void ReportOpen(int32_t tFlightType);
    // The result window found a new best score.
    static void ReportBestScore(int32_t tBestScore);
};
