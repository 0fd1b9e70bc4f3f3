// What the game reads of the player's input, filled each frame by the backend (SDL events or a
// script). The mouse is finger 0; touchscreens give their own finger ids. Positions are in
// window pixels with the origin at the lower-left corner (y up), like the UI.
//
// While a text field is focused the keyboard is the field's: no key reads as held or pressed
// (F11, which the window handles itself, aside), and a key that went down meanwhile stays hidden
// until it is released. So typing "w", a digit or Esc into a field neither steers, upgrades nor
// counts as the back key.
//
// While something covers the whole screen and takes the player's input (a full-screen ad), the
// game's readers are held off for the frame in the same way: blockForFrame() at the start of the
// frame; the cover itself reads the back key with backPressedUnderCover().
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/input/Clipboard.h"
#include "engine/input/TextEvents.h"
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

    bool keyHeld(Key k) const { return held_[idx(k)] && !hidden(k); }
    bool keyPressed(Key k) const { return pressed_[idx(k)] && !hidden(k); }  // went down this frame
    bool backPressed() const { return keyPressed(Key::Escape) || padPressed(PadButton::B); }

    bool padConnected() const { return padConnected_; }
    // left stick, each axis -1..1, dead zone applied
    Vec2 padStick() const { return blocked_ ? Vec2{} : padStick_; }
    bool padPressed(PadButton b) const { return !blocked_ && padPressed_[static_cast<size_t>(b)]; }

    // For the rest of this frame no key (F11 aside), pad button or stick reads, and every key
    // held now stays hidden until it is released. Touches stay: the UI that covers the screen
    // takes them.
    void blockForFrame();
    bool blocked() const { return blocked_; }
    // The back key this frame, blocked or not: for what covers the screen, whose close it is.
    bool backPressedUnderCover() const {
        return pressed_[idx(Key::Escape)] || padPressed_[static_cast<size_t>(PadButton::B)];
    }

    // A text field has the keyboard (see above).
    bool textInputActive() const { return textInputActive_; }
    // The focused field in window pixels: where the IME puts its candidate window.
    const Rect& textInputRect() const { return textInputRect_; }
    // This frame's typing, for the focused field.
    const TextEventQueue& textEvents() const { return textEvents_; }
    Clipboard& clipboard() { return clipboard_ ? *clipboard_ : ownClipboard_; }

    // --- Backend side ---
    void beginFrame();  // ages touches (ended ones removed, began/moved become stationary), unblocks
    void touchDown(int fingerId, Vec2 pos);
    void touchMove(int fingerId, Vec2 pos);
    void touchUp(int fingerId, Vec2 pos);
    void keyDown(Key k);
    void keyUp(Key k);
    void setPad(bool connected, Vec2 stick);
    void padDown(PadButton b);
    TextEventQueue& textEvents() { return textEvents_; }
    // The system clipboard, which outlives this Input; nullptr: a clipboard of this Input's own.
    void setClipboard(Clipboard* clipboard) { clipboard_ = clipboard; }

    // --- UI side: a field took or gave up the keyboard ---
    void setTextInput(bool active, Rect fieldRect = {});

private:
    static size_t idx(Key k) { return static_cast<size_t>(k); }
    // F11 is the window's own (fullscreen), not the game's: a field does not take it.
    bool hidden(Key k) const { return k != Key::F11 && (textInputActive_ || blocked_ || typedKeys_[idx(k)]); }
    std::vector<Touch> touches_;
    std::array<bool, static_cast<size_t>(Key::Count)> held_{};
    std::array<bool, static_cast<size_t>(Key::Count)> pressed_{};
    // Went down while a field had the keyboard, or were held under a cover.
    std::array<bool, static_cast<size_t>(Key::Count)> typedKeys_{};
    std::array<bool, static_cast<size_t>(PadButton::Count)> padPressed_{};
    bool padConnected_ = false;
    Vec2 padStick_{};
    bool textInputActive_ = false;
    bool blocked_ = false;
    Rect textInputRect_{};
    TextEventQueue textEvents_;
    Clipboard* clipboard_ = nullptr;
    MemoryClipboard ownClipboard_;
};

}  // namespace engine
