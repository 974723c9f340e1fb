#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The one reading of UTF-8 text that every part of the program shares: the
// run's cells, the console's escapes, the worksheet's diagnosis and layout
// all walk a text by these characters, so that a position or a width one of
// them gives means the same to all the others. A byte that belongs to no
// well-formed sequence (a stray continuation byte, an overlong form, a
// surrogate, a value past U+10FFFF, a cut-off sequence) is one character of
// its own, with the code point -1.

// Decodes the character at text[at] (at < text.size()); gives its length in
// bytes and its code point, or length 1 and -1 for a malformed byte.
std::size_t DecodeCodePoint(std::string_view text, std::size_t at, long& codePoint);

// Calls visit(codePoint, bytes) for each character in turn.
template <typename Visit>
void ForEachCodePoint(std::string_view text, Visit visit)
{
    std::size_t at = 0;
    while (at < text.size()) {
        long codePoint = 0;
        const std::size_t length = DecodeCodePoint(text, at, codePoint);
        visit(codePoint, text.substr(at, length));
        at += length;
    }
}

// How many characters start before byteOffset (combining ones included), so
// that a position counts as a character-by-character walk counts it.
std::size_t CharacterIndex(std::string_view text, std::size_t byteOffset);

// The columns the text takes in a terminal: one per character, none for a
// combining mark (U+0300..U+036F). The program's texts hold no wide
// characters.
std::size_t DisplayWidth(std::string_view text);

// The UTF-8 bytes of a code point (0..U+10FFFF, no surrogate).
std::string EncodeCodePoint(char32_t codePoint);

// The value in hexadecimal, at least digits long with leading zeros, in
// capitals or small letters: how a code point or a byte is named ("00A0").
std::string HexDigits(unsigned long value, std::size_t digits, bool capitals = true);
