/*
 * Turns a camera's transform and orthographic size into an affine map from the play plane to
 * window pixels, and inverts that map to find the world area on screen. The constructor enters the
 * camera in the scene's RenderWorld service and the destructor takes it out, so the service must
 * be reachable at both moments. Nothing is cached here: each matrix request walks the parent chain
 * again.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Mat3 {
    float m[3][3];
    Vec3 column(int c) const { return {m[0][c], m[1][c], m[2][c]}; }
    Mat3 operator*(const Mat3& o) const {
        Mat3 r{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        return r;
    }
};

// Euler degrees applied z first, then x, then y (so a tilt acts on the already-turned view).
Mat3 rotationOf(Vec3 euler) {
    float cx = std::cos(euler.x * kDegToRad), sx = std::sin(euler.x * kDegToRad);
    float cy = std::cos(euler.y * kDegToRad), sy = std::sin(euler.y * kDegToRad);
    float cz = std::cos(euler.z * kDegToRad), sz = std::sin(euler.z * kDegToRad);
    Mat3 rx{{{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}}};
    Mat3 ry{{{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}}};
    Mat3 rz{{{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}}};
    return ry * rx * rz;
}

float dot3(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

Camera::Camera(SceneObject& owner) : Component(owner) { scene().service<RenderWorld>().add(*this); }

Camera::~Camera() { scene().service<RenderWorld>().remove(*this); }

Camera* Camera::main(Scene& scene) { return scene.service<RenderWorld>().mainCamera(); }

Vec2 Camera::screenSize() const { return scene().screenSize(); }

float Camera::pixelsPerUnit() const {
    // The height spans twice orthographicSize: 720 pixels at size 5 give 72 per unit. The floor
    // keeps a zero or negative size from dividing by zero or mirroring the view.
    return screenSize().y / (2.0f * std::max(orthographicSize, 1e-4f));
}

Affine2 Camera::worldToScreenMatrix() const {
    Mat3 r = rotationOf(transform().localEulerAngles());
    // Going from the nearest parent to the root, each rotation multiplies on the left, because a
    // child's own turn applies before its parent's.
    for (const Transform* t = transform().parent(); t; t = t->parent()) r = rotationOf(t->localEulerAngles()) * r;
    const Vec3 right = r.column(0), up = r.column(1);
    const Vec3 eye = transform().position();
    const float scale = pixelsPerUnit();
    const Vec2 half = screenSize() * 0.5f;
    // Orthographic projection of a plane point p: screen = half + scale * (dot(p - eye, right), dot(p - eye, up)).
    Affine2 m;
    m.a = scale * right.x;
    m.c = scale * right.y;
    // Plane points have z = 0, so right.z counts only here, times eye.z; that product is what
    // slides the view under a tilt.
    m.tx = half.x - scale * dot3(eye, right);
    m.b = scale * up.x;
    m.d = scale * up.y;
    m.ty = half.y - scale * dot3(eye, up);
    return m;
}

Rect Camera::visibleWorldRect() const {
    const Affine2 inv = worldToScreenMatrix().inverse();
    const Vec2 size = screenSize();
    const Vec2 corners[] = {inv.apply({0, 0}), inv.apply({size.x, 0}), inv.apply({0, size.y}), inv.apply(size)};
    Vec2 lo = corners[0], hi = corners[0];
    // In a turned view any corner can hold an extreme, so all four are compared.
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
