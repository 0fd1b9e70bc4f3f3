// UTF-8 text measured and edited by code point (a Korean syllable is one code point, three bytes),
// for the input field's caret, character limit, deletion and the text it accepts, and outside text
// made safe to quote in a message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

constexpr bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Number of code points.
inline size_t length(std::string_view text) {
    size_t n = 0;
    for (unsigned char c : text) n += !isContinuation(c);
    return n;
}

// The first `codePoints` code points of text (all of it when shorter).
inline std::string_view prefix(std::string_view text, size_t codePoints) {
    size_t i = 0;
    for (; i < text.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(text[i]))) continue;
        if (codePoints == 0) break;
        --codePoints;
    }
    return text.substr(0, i);
}

// The byte offset of the code point before / after the one starting at `at` (a code point
// boundary); 0 and text.size() at the ends.
inline size_t previous(std::string_view text, size_t at) {
    while (at > 0 && isContinuation(static_cast<unsigned char>(text[--at]))) {
    }
    return at;
}
inline size_t next(std::string_view text, size_t at) {
    if (at >= text.size()) return text.size();
    while (++at < text.size() && isContinuation(static_cast<unsigned char>(text[at]))) {
    }
    return at;
}

// What decode gives for a malformed sequence.
inline constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes the code point starting at text[i] and moves i past it. Overlong forms, surrogates,
// values past U+10FFFF and cut-off sequences are malformed: kInvalid, with i past the bad bytes
// (never past a byte that could start a good character).
char32_t decode(std::string_view text, size_t& i);

// Whether a decoded code point belongs on one line of typed text: no control character (C0, DEL,
// C1), no line or paragraph separator, nothing malformed.
bool isPrintable(char32_t cp);

// Appends the characters of `text` that belong on one line of typed text: control characters
// (line breaks, tabs, C1 controls), the line and paragraph separators and malformed bytes are
// dropped. Returns the number of code points appended.
size_t appendPrintable(std::string& out, std::string_view text);

// Outside text (a file's word, a field's name) as a one-line message may quote it: every control
// character and every malformed byte written as \xNN, so nothing in it breaks the line or drives
// the terminal, and cut after about maxBytes (at a code point) with "..." marking the cut.
std::string escaped(std::string_view text, size_t maxBytes = 64);

}  // namespace engine::utf8
