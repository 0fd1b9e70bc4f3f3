// Group alpha: multiplies the alpha of every UI element in this object's subtree (fades of
// windows and the full-screen cover), and can make the subtree non-interactive or let pointers
// pass through it.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    explicit CanvasGroup(SceneObject& owner);
    ~CanvasGroup() override;

    float alpha = 1.0f;
    bool interactable = true;    // false: buttons and fields below take no clicks and look disabled
    bool blocksRaycasts = true;  // false: pointers pass through every element below
};

}  // namespace engine
