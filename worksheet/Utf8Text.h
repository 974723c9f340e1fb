#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The columns a UTF-8 text takes in a terminal: one per character, none for
// combining marks. The texts of a sheet hold no wide characters.
std::size_t DisplayWidth(std::string_view text);

// The text padded with blanks to the width, on the left (rightAlign) or right.
std::string Pad(std::string_view text, std::size_t width, bool rightAlign);

// Breaks the text at blanks into lines of at most width columns (a word
// longer than that stands alone on its line).
std::vector<std::string> WrapWords(std::string_view text, std::size_t width);

// Calls visit(codePoint, bytes) for each character; a byte that does not
// start a well-formed UTF-8 sequence comes as code point -1 with that byte.
template <typename Visit>
void ForEachCodePoint(std::string_view text, Visit visit);

// Decodes one character at text[at]; gives its length and code point, or
// length 1 and -1 for a malformed sequence.
std::size_t DecodeCodePoint(std::string_view text, std::size_t at, long& codePoint);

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
