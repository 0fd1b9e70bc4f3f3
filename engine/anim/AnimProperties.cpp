/*
 * Defines what a track can drive: each property pairs a function that finds the component on an
 * object with one that writes a value to it. ClipCursor calls the finder as a clip starts and the
 * writer whenever it applies a pose. The properties are function-local statics, so their addresses
 * stay valid for the tracks that keep pointers to them.
 */
#include "engine/anim/AnimProperties.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::anim {
namespace {

Component* findTransform(SceneObject& o) { return &o.transform(); }
Component* findRect(SceneObject& o) { return RectTransform::of(o); }
// These casts are unchecked: they hold only while each property pairs them with the matching
// finder above.
Transform& asTransform(Component& c) { return static_cast<Transform&>(c); }
RectTransform& asRect(Component& c) { return static_cast<RectTransform&>(c); }

}  // namespace

const AnimProperty& localPosition() {
    static const AnimProperty p{AnimProperty::Kind::Linear, &findTransform,
                                [](Component& c, const AnimValue& v) { asTransform(c).setLocalPosition(v.vec3()); }};
    return p;
}

const AnimProperty& localScale() {
    static const AnimProperty p{AnimProperty::Kind::Linear, &findTransform,
                                [](Component& c, const AnimValue& v) { asTransform(c).setLocalScale(v.vec3()); }};
    return p;
}

const AnimProperty& localRotation() {
    // Degrees are blended as plain numbers, without taking the shorter way round: halfway from 350
    // to 10 is 180.
    static const AnimProperty p{AnimProperty::Kind::Linear, &findTransform,
                                [](Component& c, const AnimValue& v) { asTransform(c).setLocalRotation(v.x); }};
    return p;
}

const AnimProperty& active() {
    // Step holds a key's value until the next key, so keys of 0 and 1 switch the flag at the key
    // times with nothing between.
    static const AnimProperty p{AnimProperty::Kind::Step, &findTransform,
                                [](Component& c, const AnimValue& v) { c.sceneObject().setActive(v.x > 0.5f); }};
    return p;
}

const AnimProperty& anchoredPosition() {
    static const AnimProperty p{AnimProperty::Kind::Linear, &findRect,
                                [](Component& c, const AnimValue& v) { asRect(c).anchoredPosition = v.vec2(); }};
    return p;
}

const AnimProperty& sizeDelta() {
    static const AnimProperty p{AnimProperty::Kind::Linear, &findRect,
                                [](Component& c, const AnimValue& v) { asRect(c).sizeDelta = v.vec2(); }};
    return p;
}

const AnimProperty& graphicColor() { return colorOf<Graphic>(); }
// Replaces only the alpha of the current colour. Tracks apply in the order they were added, so on
// one graphic this must follow a graphicColor track, which writes alpha too.
const AnimProperty& graphicAlpha() { return colorAlphaOf<Graphic>(); }

const AnimProperty& groupAlpha() {
    static const AnimProperty p{AnimProperty::Kind::Linear, &detail::findComponent<CanvasGroup>,
                                [](Component& c, const AnimValue& v) { static_cast<CanvasGroup&>(c).alpha = v.x; }};
    return p;
}

const AnimProperty& imageFill() {
    static const AnimProperty p{AnimProperty::Kind::Linear, &detail::findComponent<Image>,
                                [](Component& c, const AnimValue& v) { static_cast<Image&>(c).fillAmount = v.x; }};
    return p;
}

const AnimProperty& imageSprite() { return spriteOf<Image>(); }

}  // namespace engine::anim
