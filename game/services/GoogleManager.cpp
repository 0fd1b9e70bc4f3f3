#include "game/services/GoogleManager.h"

void GoogleManager::Active_Achievements(const std::string& /*Id*/) {
    // filled in with the games service
}
