// The rig that carries the in-game camera: the follow object trails the player's fighter, the
// shake object under it tilts for hits, and the camera with the audio listener sits at the
// bottom. The in-game UI over the fighters (HP bars, labels) is projected through this camera.
#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class AudioListener;
class Camera;
}  // namespace engine
class CachedManager;
class CameraFollowObject;
class CameraShake;

struct CameraRig {
    engine::Ref<engine::SceneObject> root;  // carries the CameraFollowObject
    engine::Ref<CameraFollowObject> follow;
    engine::Ref<CameraShake> shake;         // empty when the scene already has its shake
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::AudioListener> listener;
};

class CameraRigBuilder {
public:
    // Half the visible world height: about 36 x 20 world units on a 16:9 screen.
    static constexpr float kOrthographicSize = 10.0f;
    // How far the camera sits in front of the play plane; the shake's tilt slides the view by
    // this distance x tan(angle).
    static constexpr float kCameraDistance = 10.0f;

    // Builds the rig under tParent (the scene root when null), registers the camera and its
    // listener in tCached and sets the scene's UI projection to the camera. tWithShake false
    // when another object of the scene already carries the camera shake.
    static CameraRig Build(engine::Scene& tScene, engine::Transform* tParent, CachedManager& tCached,
                           bool tWithShake = true);
};
