// The games service: sign-in, achievements and the best-score leaderboard.
#pragma once

#include <string>

#include "game/core/Singleton.h"

class GoogleManager : public Singleton<GoogleManager> {
public:
    using Singleton::Singleton;

    // Reports the achievement Id as fully complete; the outcome is only logged.
    void Active_Achievements(const std::string& Id);
};
