// An orthographic camera looking along +z at the play plane (z = 0). It sees a window of world
// `orthographicSize` units tall above and below its centre, as wide as the screen's aspect allows.
// Its view follows its object's transform: world x/y and rotation about z move and turn the view;
// a tilt about x or y (the camera shake) slides the view by distance x tan(angle), where the
// distance is how far the camera sits in front of the plane (a negative world z).
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera final : public Component {
public:
    explicit Camera(SceneObject& owner);
    ~Camera() override;

    float orthographicSize = 5.0f;               // half the visible world height, world units
    Color backgroundColor = Color::rgb(0x1d5f8a);
    bool enabled = true;

    // The camera the scene is drawn through: the first active, enabled one in creation order.
    static Camera* main(Scene& scene);

    // World points on the play plane <-> window pixels (origin lower-left, y up).
    Vec2 worldToScreen(Vec2 world) const { return worldToScreenMatrix().apply(world); }
    Vec2 screenToWorld(Vec2 screen) const { return worldToScreenMatrix().inverse().apply(screen); }
    Affine2 worldToScreenMatrix() const;
    // Window pixels per world unit.
    float pixelsPerUnit() const;
    // The axis-aligned world rectangle that covers everything on screen.
    Rect visibleWorldRect() const;
    Vec2 screenSize() const;

private:
    friend class RenderWorld;
    uint32_t serial_ = 0;  // creation order among cameras
};

}  // namespace engine
