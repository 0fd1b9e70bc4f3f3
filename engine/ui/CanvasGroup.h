// Group alpha: multiplies the alpha of every UI element in this object's subtree.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    using Component::Component;

    float alpha = 1.0f;
};

}  // namespace engine
