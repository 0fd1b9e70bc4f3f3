// The loading screen (UIWindowLoading) under the loading scene object: a deep-sea
// backdrop with a word that the game is loading. Nothing opens it; it starts closed.
#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class CanvasScaler;
}  // namespace engine
class UIWindowLoading;

struct LoadingScreen {
    engine::Ref<UIWindowLoading> window;
    engine::Ref<engine::CanvasScaler> scaler;
};

class LoadingBuilder {
public:
    static LoadingScreen Build(engine::Transform& tParent);
};
