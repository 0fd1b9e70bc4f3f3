// What the keyboard gives a focused text field, in the order it came: committed text (typed
// keys, or what the IME finished composing), the IME's composition while it is being built, and
// editing keys (held keys repeat). The backends fill a frame's queue; the focused field reads it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class EditKey : uint8_t {
    Backspace, Delete, Left, Right, Home, End,
    SelectAll, Copy, Cut, Paste,
    Submit,  // Enter
    Cancel,  // Esc: the edit is undone
};

struct TextEvent {
    enum class Kind : uint8_t { Text, Composition, Key };
    Kind kind = Kind::Text;
    EditKey key = EditKey::Backspace;  // Key
    bool extend = false;               // Key: Shift was held, so a caret move extends the selection
    std::string_view text;             // Text: what was typed; Composition: the IME's text, "" once it ends
    size_t cursor = 0;                 // Composition: the IME's cursor, in code points into text

    static TextEvent typed(std::string_view utf8) { return {Kind::Text, {}, false, utf8, 0}; }
    static TextEvent composing(std::string_view utf8, size_t cursor) {
        return {Kind::Composition, {}, false, utf8, cursor};
    }
    static TextEvent pressed(EditKey key, bool extend = false) { return {Kind::Key, key, extend, {}, 0}; }
};

// A frame's events; the buffers keep their capacity, so a warm frame allocates nothing.
class TextEventQueue {
public:
    void add(const TextEvent& event);
    void append(const TextEventQueue& other);
    void clear();
    size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    // Its text stays valid until the queue next changes.
    TextEvent operator[](size_t i) const;

private:
    struct Record {
        TextEvent::Kind kind;
        EditKey key;
        bool extend;
        uint32_t offset, length;  // of its text in bytes_
        uint32_t cursor;
    };
    std::vector<Record> records_;
    std::string bytes_;
};

}  // namespace engine
