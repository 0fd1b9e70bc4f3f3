// UTF-8 text measured and edited by code point (a Korean syllable is one code point, three bytes),
// for the input field's character limit and backspace.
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

// Removes the last code point, with all its bytes.
inline void popBack(std::string& text) {
    while (!text.empty() && isContinuation(static_cast<unsigned char>(text.back()))) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace engine::utf8
