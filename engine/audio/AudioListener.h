// The ears of the scene, carried by the camera. While no listener is enabled and active nothing
// is heard: music and effects keep their place in time but are silent.
#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

class AudioListener final : public Component {
public:
    explicit AudioListener(SceneObject& owner);
    ~AudioListener() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    void engineActivated() override;
    void engineDeactivated() override;

private:
    bool enabled_ = true;
};

}  // namespace engine
