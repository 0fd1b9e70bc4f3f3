/*
 * Decodes UTF-8 one code point at a time, and filters or escapes text on top of that. Both text
 * loops let decode advance their index, then copy accepted characters as their original bytes
 * instead of encoding them again. Every pass consumes at least one byte, so malformed input cannot
 * stall them.
 */
#include "engine/ui/Utf8.h"

#include <cstdio>

namespace engine::utf8 {
namespace {

bool isControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

}  // namespace

// Needs i < text.size(): the lead byte is read unchecked.
char32_t decode(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0, least = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, least = 0x10000;
    } else {
        return kInvalid;
    }
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence stays unread: E2 41 gives kInvalid, then 'A'.
        if (i >= text.size() || !isContinuation(static_cast<unsigned char>(text[i]))) return kInvalid;
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    // C0 80 would decode to 0, below its least of 0x80, so it is rejected as overlong.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kInvalid;
    return cp;
}

bool isPrintable(char32_t cp) {
    if (cp == kInvalid || isControl(cp)) return false;
    return cp != 0x2028 && cp != 0x2029;
}

size_t appendPrintable(std::string& out, std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        if (!isPrintable(decode(text, i))) continue;
        out.append(text.substr(start, i - start));
        ++count;
    }
    return count;
}

std::string escaped(std::string_view text, size_t maxBytes) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        // Tested before each character, so the result may pass maxBytes by one character or
        // escape, plus the dots.
        if (out.size() >= maxBytes) return out + "...";
        const size_t start = i;
        const char32_t cp = decode(text, i);
        if (cp != kInvalid && !isControl(cp)) {
            out.append(text.substr(start, i - start));
            continue;
        }
        // Each byte of a malformed or control sequence on its own, and the next look starts
        // right after the first: a cut-off sequence may be followed by a good character.
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(text[start]));
        out += hex;
        i = start + 1;
    }
    return out;
}

}  // namespace engine::utf8
