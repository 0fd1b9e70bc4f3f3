/*
 * Keeps the input state that the backend's calls build up and the game reads. beginFrame() clears
 * what lasts one frame, while held keys, hidden keys and the pad's stick carry over until changed.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

const Touch* Input::touch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::beginFrame() {
    // Ended touches go before the rest turn Stationary, or a lifted finger would stay in the list
    // as resting.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) t.phase = TouchPhase::Stationary;
    pressed_.fill(false);
    padPressed_.fill(false);
    textEvents_.clear();
    blocked_ = false;
}

void Input::blockForFrame() {
    blocked_ = true;
    // A key held under the cover must not steer or fire the moment it goes.
    for (size_t k = 0; k < held_.size(); ++k)
        if (held_[k]) typedKeys_[k] = true;
}

void Input::touchDown(int fingerId, Vec2 pos) {
    // A finger already listed starts over in place, so an id never appears twice.
    if (Touch* t = const_cast<Touch*>(touch(fingerId))) {
        *t = {fingerId, pos, TouchPhase::Began};
        return;
    }
    touches_.push_back({fingerId, pos, TouchPhase::Began});
}

void Input::touchMove(int fingerId, Vec2 pos) {
    Touch* t = const_cast<Touch*>(touch(fingerId));
    if (!t) return;
    t->position = pos;
    // A finger that lands and moves within one frame still reads as Began, so the press is not
    // lost.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::touchUp(int fingerId, Vec2 pos) {
    Touch* t = const_cast<Touch*>(touch(fingerId));
    if (!t) return;
    t->position = pos;
    t->phase = TouchPhase::Ended;
}

void Input::keyDown(Key k) {
    // A repeated keyDown for a held key is not a new press.
    if (!held_[idx(k)]) pressed_[idx(k)] = true;
    held_[idx(k)] = true;
    if (textInputActive_) typedKeys_[idx(k)] = true;
}

void Input::keyUp(Key k) {
    held_[idx(k)] = false;
    typedKeys_[idx(k)] = false;
}

void Input::setPad(bool connected, Vec2 stick) {
    padConnected_ = connected;
    padStick_ = stick;
}

void Input::padDown(PadButton b) { padPressed_[static_cast<size_t>(b)] = true; }

void Input::setTextInput(bool active, Rect fieldRect) {
    textInputActive_ = active;
    textInputRect_ = active ? fieldRect : Rect{};
}

}  // namespace engine
