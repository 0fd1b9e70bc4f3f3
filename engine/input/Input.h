// What the game reads of the player's input, filled each frame by the backend (SDL events or a
// script). The mouse is finger 0; touchscreens give their own finger ids. Positions are in
// window pixels with the origin at the lower-left corner (y up), like the UI.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position{};
    TouchPhase phase = TouchPhase::Began;
};

enum class Key : uint8_t {
    Up, Down, Left, Right, W, A, S, D, Space, Escape, Enter, Backspace, F3, F11, F12,
    Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Count
};

enum class PadButton : uint8_t { A, B, X, Y, Start, Count };

class Input {
public:
    // Touches of this frame (began, moved, held, or ended this frame).
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* touch(int fingerId) const;

    bool keyHeld(Key k) const { return held_[idx(k)]; }
    bool keyPressed(Key k) const { return pressed_[idx(k)]; }  // went down this frame
    bool backPressed() const { return keyPressed(Key::Escape) || padPressed(PadButton::B); }

    bool padConnected() const { return padConnected_; }
    Vec2 padStick() const { return padStick_; }  // left stick, each axis -1..1, dead zone applied
    bool padPressed(PadButton b) const { return padPressed_[static_cast<size_t>(b)]; }

    // Typed text of this frame (UTF-8), for the focused input field.
    const std::string& textTyped() const { return text_; }

    // --- Backend side ---
    void beginFrame();  // ages touches (ended ones removed, began/moved become stationary)
    void touchDown(int fingerId, Vec2 pos);
    void touchMove(int fingerId, Vec2 pos);
    void touchUp(int fingerId, Vec2 pos);
    void keyDown(Key k);
    void keyUp(Key k);
    void setPad(bool connected, Vec2 stick);
    void padDown(PadButton b);
    void addText(std::string_view utf8) { text_.append(utf8); }

private:
    static size_t idx(Key k) { return static_cast<size_t>(k); }
    std::vector<Touch> touches_;
    std::array<bool, static_cast<size_t>(Key::Count)> held_{};
    std::array<bool, static_cast<size_t>(Key::Count)> pressed_{};
    std::array<bool, static_cast<size_t>(PadButton::Count)> padPressed_{};
    bool padConnected_ = false;
    Vec2 padStick_{};
    std::string text_;
};

}  // namespace engine
