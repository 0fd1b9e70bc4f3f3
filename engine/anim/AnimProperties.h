// The properties animation tracks drive. World sprite renderers take part through the templates
// at the bottom: any component type with a public `Color color` and `Sprite sprite` (or
// setColor/setSprite) can be tinted, faded and given frame sequences.
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/scene/SceneObject.h"

namespace engine::anim {

const AnimProperty& localPosition();     // the transform's local position (x, y, z)
const AnimProperty& localScale();        // the transform's local scale (x, y, z)
const AnimProperty& localRotation();     // rotation about the play plane's normal, degrees (x)
const AnimProperty& active();            // the object's own active flag (x > 0.5), held per key
const AnimProperty& anchoredPosition();  // a UI rectangle's anchored position (x, y)
const AnimProperty& sizeDelta();         // a UI rectangle's size delta (x, y)
const AnimProperty& graphicColor();      // an Image's or TextLabel's colour (r, g, b, a)
const AnimProperty& graphicAlpha();      // an Image's or TextLabel's colour alpha (x)
const AnimProperty& groupAlpha();        // a CanvasGroup's alpha (x)
const AnimProperty& imageFill();         // an Image's fill amount (x)
const AnimProperty& imageSprite();       // an Image's sprite (frame sequences)

template <class T>
const AnimProperty& colorOf();
template <class T>
const AnimProperty& colorAlphaOf();
template <class T>
const AnimProperty& spriteOf();

// ---------------------------------------------------------------------------------------------

namespace detail {
template <class T>
Component* findComponent(SceneObject& o) {
    return o.getComponent<T>();
}
template <class T>
Color colorOfTarget(T& t) {
    if constexpr (requires { t.color(); }) return t.color();
    else return t.color;
}
template <class T>
void setColorOfTarget(T& t, Color c) {
    if constexpr (requires { t.setColor(c); }) t.setColor(c);
    else t.color = c;
}
}  // namespace detail

template <class T>
const AnimProperty& colorOf() {
    static const AnimProperty p{AnimProperty::Kind::Linear, &detail::findComponent<T>,
                                [](Component& c, const AnimValue& v) { detail::setColorOfTarget(static_cast<T&>(c), v.color()); },
                                nullptr};
    return p;
}

template <class T>
const AnimProperty& colorAlphaOf() {
    static const AnimProperty p{AnimProperty::Kind::Linear, &detail::findComponent<T>,
                                [](Component& c, const AnimValue& v) {
                                    T& t = static_cast<T&>(c);
                                    detail::setColorOfTarget(t, detail::colorOfTarget(t).withAlpha(v.x));
                                },
                                nullptr};
    return p;
}

template <class T>
const AnimProperty& spriteOf() {
    static const AnimProperty p{AnimProperty::Kind::Sprite, &detail::findComponent<T>, nullptr,
                                [](Component& c, const Sprite& s) {
                                    T& t = static_cast<T&>(c);
                                    if constexpr (requires { t.setSprite(s); }) t.setSprite(s);
                                    else t.sprite = s;
                                }};
    return p;
}

}  // namespace engine::anim
