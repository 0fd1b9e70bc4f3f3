/*
 * Builds a chain of nested objects, follow, shake and camera, so that following and shaking work
 * on separate transforms. The finished camera is then handed to the cached manager and to the UI
 * world, whose projection calls back into it through the two functions below.
 */
#include "content/CameraRigBuilder.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiWorld.h"
#include "game/presentation/CameraFollowObject.h"
#include "game/presentation/CameraShake.h"
#include "game/ui/CachedManager.h"

namespace {

// The open sea, cleared to before anything is drawn: the mid tone of the water, under the
// arena's wave crests, islands and clouds. Clearing costs a fraction of drawing a textured
// quad over the screen.
constexpr engine::Color kOpenSea = engine::Color::rgb(0x1f6594);

// The camera arrives as an untyped pointer, so the one given to setProjection must point to an
// engine::Camera.
engine::Vec2 WorldToScreen(const void* tCamera, engine::Vec2 tWorld) {
    return static_cast<const engine::Camera*>(tCamera)->worldToScreen(tWorld);
}
engine::Vec2 ScreenToWorld(const void* tCamera, engine::Vec2 tPixels) {
    return static_cast<const engine::Camera*>(tCamera)->screenToWorld(tPixels);
}

}  // namespace

CameraRig CameraRigBuilder::Build(engine::Scene& tScene, engine::Transform* tParent, CachedManager& tCached,
                                  bool tWithShake) {
    CameraRig rig;
    engine::SceneObject& root = tScene.createObject("CameraRig", tParent);
    CameraFollowObject& follow = root.addComponent<CameraFollowObject>();
    follow.mOffset = {0, 0, -kCameraDistance};
    rig.root = &root;
    rig.follow = &follow;

    // Created even without the shake component, so the hierarchy stays the same while rig.shake
    // stays empty.
    engine::SceneObject& shaken = tScene.createObject("CameraShake", &root.transform());
    if (tWithShake) rig.shake = &shaken.addComponent<CameraShake>();

    engine::SceneObject& holder = tScene.createObject("IngameCamera", &shaken.transform());
    engine::Camera& camera = holder.addComponent<engine::Camera>();
    camera.orthographicSize = kOrthographicSize;
    camera.backgroundColor = kOpenSea;
    engine::AudioListener& listener = holder.addComponent<engine::AudioListener>();
    rig.camera = &camera;
    rig.listener = &listener;
    // Matches mOffset, so the rig already stands at its distance before the follow object first
    // runs. At distance 10, a tilt of 1 degree slides the view about 0.17 units.
    root.transform().setLocalPosition({0, 0, -kCameraDistance});

    tCached.IngameCamera = &camera;
    tCached.Camera_AudioListener = &listener;
    tScene.service<engine::UiWorld>().setProjection({&WorldToScreen, &ScreenToWorld, &camera, camera.id()});
    return rig;
}
