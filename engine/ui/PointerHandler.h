// Pointer events the UI delivers to the component under a finger. The raycast finds the top-most
// raycast target under the finger; the first component implementing PointerHandler on that
// object or its ancestors receives the events. A behaviour (a joystick base, say) takes part
// by deriving from PointerHandler as well.
#pragma once

#include "engine/math/Math.h"

namespace engine {

struct PointerEvent {
    int fingerId = 0;    // the mouse is finger 0; -1 for a scripted press
    Vec2 position;       // window pixels, y up
    Vec2 pressPosition;  // where this finger went down
    Vec2 delta;          // movement since this finger's previous event
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void onPointerDown(const PointerEvent&) {}
    // To the handler that received the down, wherever the finger is when it lifts.
    virtual void onPointerUp(const PointerEvent&) {}
    // After the up, when the finger went down and up on this same handler.
    virtual void onPointerClick(const PointerEvent&) {}
    // The pressed finger moved this frame.
    virtual void onDrag(const PointerEvent&) {}
};

}  // namespace engine
