/*
 * Fills the HUD labels with level 1 and one skill point.
 */
#include "game/ui/CachedManager.h"

#include "game/ui/WidgetSetters.h"

void CachedManager::onStart() {
    SetText(mUserLevel_Text, "Lv. 1");
    SetText(mUserLevel_ShadowText, "Lv. 1");
    SetText(mUserSkillPoint_Text, "SKILL POINT : 1");
}
