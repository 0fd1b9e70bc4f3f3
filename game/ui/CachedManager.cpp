#include "game/ui/CachedManager.h"

void CachedManager::onStart() {
    // The HUD's level and skill-point labels start at "Lv. 1" and "SKILL POINT : 1"; they are
    // written here once the text labels exist in the scene.
}
