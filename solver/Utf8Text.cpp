/*
 * Turns UTF-8 bytes into code points and back, and measures text in characters. CharacterIndex and
 * DisplayWidth both rest on DecodeCodePoint, so they agree on where a character ends. A malformed
 * byte advances the walk by one, which keeps it moving and lets it pick up again at the next good
 * character.
 */
#include "Utf8Text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

std::size_t DecodeCodePoint(std::string_view text, std::size_t at, long& codePoint)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    std::size_t length = 0;
    long value = 0;
    // The least value that needs this length; anything below it is an overlong form.
    long smallest = 0;
    if (first < 0x80) {
        codePoint = first;
        return 1;
    } else if (first >= 0xC2 && first <= 0xDF) {
        length = 2, value = first & 0x1F, smallest = 0x80;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3, value = first & 0x0F, smallest = 0x800;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4, value = first & 0x07, smallest = 0x10000;
    } else {
        codePoint = -1;
        return 1;
    }
    // Cannot wrap, since at < text.size(). A cut-off E2 82 counts as two malformed characters, one
    // per byte.
    if (text.size() - at < length) {
        codePoint = -1;
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80) {
            codePoint = -1;
            return 1;
        }
        value = (value << 6) | (next & 0x3F);
    }
    // Lead and continuation bytes alone don't rule these out: E0 80 80 gives 0, below 0x800; ED A0
    // 80 gives the surrogate D800; F4 90 80 80 gives 0x110000.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        codePoint = -1;
        return 1;
    }
    codePoint = value;
    return length;
}

std::size_t CharacterIndex(std::string_view text, std::size_t byteOffset)
{
    const std::size_t end = std::min(byteOffset, text.size());
    std::size_t count = 0;
    std::size_t at = 0;
    while (at < end) {
        // Most text is ASCII: step over it eight bytes at a time, undecoded.
        if (end - at >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + at, sizeof word);
            // A clear top bit in all eight bytes means eight one-byte characters. The mask is the
            // same for every byte, so byte order doesn't matter.
            if ((word & 0x8080808080808080u) == 0) {
                at += 8;
                count += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
        } else {
            long ignored = 0;
            // May step past end when the offset falls inside a character, which still counts
            // because it started before it: offset 1 in a two-byte character gives 1.
            at += DecodeCodePoint(text, at, ignored);
        }
        ++count;
    }
    return count;
}

std::size_t DisplayWidth(std::string_view text)
{
    std::size_t width = 0;
    ForEachCodePoint(text, [&](long codePoint, std::string_view) {
        const bool combining = codePoint >= 0x300 && codePoint <= 0x36F;
        if (!combining) ++width;
    });
    return width;
}

// U+00E9 takes two bytes: 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
std::string EncodeCodePoint(char32_t c)
{
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (c < 0x80) return std::string(1, byte(c));
    if (c < 0x800) return {byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F))};
    if (c < 0x10000) return {byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))};
    return {byte(0xF0 | (c >> 18)), byte(0x80 | ((c >> 12) & 0x3F)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))};
}

std::string HexDigits(unsigned long value, std::size_t digits, bool capitals)
{
    const char* const alphabet = capitals ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    // Runs at least once, so zero gives "0" even when digits is 0.
    do {
        text.insert(text.begin(), alphabet[value % 16]);
        value /= 16;
    } while (value != 0);
    // Pads but never cuts: 0xA0 with four digits gives "00A0", while a longer value keeps all its
    // digits.
    if (text.size() < digits) text.insert(0, digits - text.size(), '0');
    return text;
}
