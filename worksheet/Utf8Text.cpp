/*
 * Decodes UTF-8 by hand and lays text out by terminal columns. DecodeCodePoint checks one
 * sequence, ForEachCodePoint in the header walks a text with it, and DisplayWidth counts what that
 * walk visits. Pad and WrapWords measure with DisplayWidth, so accented letters and combining
 * marks line up where byte counts would not.
 */
#include "Utf8Text.h"

// The first byte is read without a bounds check, so at must be below text.size(). A malformed
// sequence gives length 1, which lets a caller step past the bad byte and resume at the next one.
std::size_t DecodeCodePoint(std::string_view text, std::size_t at, long& codePoint)
{
    // char may be signed; without the cast, bytes from 0x80 up would compare as negative and miss
    // the ranges below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    std::size_t length = 0;
    long value = 0;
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
    if (at + length > text.size()) {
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
    // Rejects overlong forms, surrogates and values past Unicode's end. E0 80 80, for example,
    // decodes to 0, below the 0x800 that a three-byte form must reach.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        codePoint = -1;
        return 1;
    }
    codePoint = value;
    return length;
}

std::size_t DisplayWidth(std::string_view text)
{
    std::size_t width = 0;
    ForEachCodePoint(text, [&](long codePoint, std::string_view) {
        // A malformed byte arrives as -1, so it still counts as one column.
        const bool combining = codePoint >= 0x300 && codePoint <= 0x36F;
        if (!combining) ++width;
    });
    return width;
}

std::string Pad(std::string_view text, std::size_t width, bool rightAlign)
{
    const std::size_t have = DisplayWidth(text);
    const std::string fill(have < width ? width - have : 0, ' ');
    return rightAlign ? fill + std::string(text) : std::string(text) + fill;
}

std::vector<std::string> WrapWords(std::string_view text, std::size_t width)
{
    // Split at every blank, so that a run of blanks inside a line (the two
    // blanks of the program's pair lines) stays as it was.
    std::vector<std::string> lines;
    std::string line;
    std::size_t lineWidth = 0;
    std::size_t at = 0;
    // The bound is inclusive so that the empty word after a final blank, or of an empty text, is
    // handled too.
    while (at <= text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(at, end - at);
        const std::size_t wordWidth = DisplayWidth(word);
        at = end + 1;
        if (!line.empty() && lineWidth + 1 + wordWidth > width) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            lines.push_back(line);
            line.clear();
            lineWidth = 0;
        }
        if (line.empty() && word.empty()) continue; // no line starts with a blank
        if (!line.empty() || lineWidth > 0) {
            line += ' ';
            ++lineWidth;
        }
        line += word;
        lineWidth += wordWidth;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    // An empty or all-blank text still yields one empty line.
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}
