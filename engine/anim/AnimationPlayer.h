// Plays named clips on its object.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class AnimationPlayer : public Component {
public:
    using Component::Component;
};

}  // namespace engine
