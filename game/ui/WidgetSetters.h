// Writes to the HUD's widgets and scene objects through their references: each does nothing while
// its target is absent (not built in this scene, or destroyed), so gameplay code can update the
// HUD without checking every widget first.
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

inline void SetActive(const engine::Ref<engine::SceneObject>& tObject, bool tActive) {
    if (engine::SceneObject* o = tObject.get()) o->setActive(tActive);
}

inline void SetText(const engine::Ref<engine::TextLabel>& tLabel, const std::string& tText) {
    if (engine::TextLabel* label = tLabel.get()) label->text = tText;
}

inline void SetFill(const engine::Ref<engine::Image>& tImage, float tFill) {
    if (engine::Image* image = tImage.get()) image->fillAmount = tFill;
}

inline void SetImageShown(const engine::Ref<engine::Image>& tImage, bool tShown) {
    if (engine::Image* image = tImage.get()) image->enabled = tShown;
}

inline void SetSprite(const engine::Ref<engine::Image>& tImage, const engine::Sprite& tSprite) {
    if (engine::Image* image = tImage.get()) image->sprite = tSprite;
}
