#include "game/ui/CachedManager.h"

#include "engine/ui/TextLabel.h"

namespace {

void SetText(const engine::Ref<engine::TextLabel>& label, const char* text) {
    if (engine::TextLabel* l = label.get()) l->text = text;
}

}  // namespace

void CachedManager::onStart() {
    SetText(mUserLevel_Text, "Lv. 1");
    SetText(mUserLevel_ShadowText, "Lv. 1");
    SetText(mUserSkillPoint_Text, "SKILL POINT : 1");
}
