#include "DisplayText.h"

#include "IntegerText.h"
#include "Utf8Text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {

// The length of the character at text[pos]: its UTF-8 sequence, or 1 byte.
std::size_t CharacterLength(std::string_view text, std::size_t pos)
{
    long ignored = 0;
    return DecodeCodePoint(text, pos, ignored);
}

// Sorted by code point, ranges apart, so that a lookup can halve it. The
// default-ignorable ranges are those of Unicode 15 (DerivedCoreProperties).
constexpr InvisibleCharacter InvisibleCharacters[] = {
    {0x00, 0x00, InvisibleKind::Control, '0', {}},
    {0x01, 0x06, InvisibleKind::Control, 0, {}},
    {0x07, 0x07, InvisibleKind::Control, 'a', {}},
    {0x08, 0x08, InvisibleKind::Control, 'b', {}},
    {0x09, 0x09, InvisibleKind::Control, 't', "TAB"},
    {0x0A, 0x0A, InvisibleKind::Control, 'n', "LF"},
    {0x0B, 0x0B, InvisibleKind::Control, 'v', {}},
    {0x0C, 0x0C, InvisibleKind::Control, 'f', {}},
    {0x0D, 0x0D, InvisibleKind::Control, 'r', "CR"},
    {0x0E, 0x1A, InvisibleKind::Control, 0, {}},
    {0x1B, 0x1B, InvisibleKind::Control, 'e', {}},
    {0x1C, 0x1F, InvisibleKind::Control, 0, {}},
    {0x7F, 0x9F, InvisibleKind::Control, 0, {}},
    {0xA0, 0xA0, InvisibleKind::Space, 0, "NBSP"},
    {0xAD, 0xAD, InvisibleKind::Ignorable, 0, {}},
    {0x034F, 0x034F, InvisibleKind::Ignorable, 0, {}},
    {0x061C, 0x061C, InvisibleKind::Ignorable, 0, {}},
    {0x115F, 0x1160, InvisibleKind::Ignorable, 0, {}},
    {0x1680, 0x1680, InvisibleKind::Space, 0, {}},
    {0x17B4, 0x17B5, InvisibleKind::Ignorable, 0, {}},
    {0x180B, 0x180F, InvisibleKind::Ignorable, 0, {}},
    {0x2000, 0x200A, InvisibleKind::Space, 0, {}},
    {0x200B, 0x200B, InvisibleKind::Ignorable, 0, "ZWSP"},
    {0x200C, 0x200F, InvisibleKind::Ignorable, 0, {}},
    {0x2028, 0x2029, InvisibleKind::Control, 0, {}},
    {0x202A, 0x202E, InvisibleKind::Ignorable, 0, {}},
    {0x202F, 0x202F, InvisibleKind::Space, 0, {}},
    {0x205F, 0x205F, InvisibleKind::Space, 0, {}},
    {0x2060, 0x206F, InvisibleKind::Ignorable, 0, {}},
    {0x3000, 0x3000, InvisibleKind::Space, 0, {}},
    {0x3164, 0x3164, InvisibleKind::Ignorable, 0, {}},
    {0xFE00, 0xFE0F, InvisibleKind::Ignorable, 0, {}},
    {0xFEFF, 0xFEFF, InvisibleKind::Ignorable, 0, "BOM"},
    {0xFFA0, 0xFFA0, InvisibleKind::Ignorable, 0, {}},
    {0xFFF0, 0xFFF8, InvisibleKind::Ignorable, 0, {}},
    {0x1BCA0, 0x1BCA3, InvisibleKind::Ignorable, 0, {}},
    {0x1D173, 0x1D17A, InvisibleKind::Ignorable, 0, {}},
    {0xE0000, 0xE0FFF, InvisibleKind::Ignorable, 0, {}},
};

constexpr bool SortedApart()
{
    for (std::size_t i = 0; i < std::size(InvisibleCharacters); ++i) {
        if (InvisibleCharacters[i].first > InvisibleCharacters[i].last) return false;
        if (i > 0 && InvisibleCharacters[i - 1].last >= InvisibleCharacters[i].first) return false;
    }
    return true;
}
static_assert(SortedApart(), "the lookup halves the list, so it must stay sorted and its ranges apart");

void AppendHex(std::string& out, std::string_view prefix, std::uint32_t value, int digits)
{
    constexpr std::string_view Digits = "0123456789abcdef";
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += Digits[(value >> shift) & 0xFu];
}

} // namespace

const InvisibleCharacter* FindInvisibleCharacter(char32_t codePoint)
{
    // Most characters of a text are printable ASCII: answer them at once.
    if (codePoint >= 0x20 && codePoint < 0x7F) return nullptr;
    const auto* const end = std::end(InvisibleCharacters);
    const auto* const entry = std::upper_bound(std::begin(InvisibleCharacters), end, codePoint,
                                               [](char32_t c, const InvisibleCharacter& e) { return c < e.first; });
    if (entry == std::begin(InvisibleCharacters)) return nullptr;
    const InvisibleCharacter* const candidate = entry - 1;
    return codePoint <= candidate->last ? candidate : nullptr;
}

std::string ShortenMiddle(std::string_view text)
{
    // Where each character starts, as far as the decision needs: a text that
    // stays whole is walked once, a long one only at its two ends.
    constexpr std::size_t Limit = 2 * ShortenedEndLength + 1;
    std::size_t headEnd = 0;
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size() && count <= Limit; ++count) {
        if (count == ShortenedEndLength) headEnd = pos;
        pos += CharacterLength(text, pos);
    }
    if (count <= Limit) return std::string(text);

    // The last ShortenedEndLength characters lie within the last
    // 4 * ShortenedEndLength bytes. Decoding from a byte a few bytes before
    // them may start inside a sequence, whose continuation bytes then count as
    // characters of their own; but the first byte that is no continuation byte
    // starts a character either way, so from there on the walk is the true one.
    std::size_t from = headEnd;
    if (text.size() - headEnd > 4 * ShortenedEndLength + 4) from = text.size() - (4 * ShortenedEndLength + 4);
    std::vector<std::size_t> starts;
    for (std::size_t pos = from; pos < text.size(); pos += CharacterLength(text, pos)) starts.push_back(pos);
    const std::size_t tailStart = starts[starts.size() - ShortenedEndLength];

    std::string result(text.substr(0, headEnd));
    result += ShortenedMark;
    result += text.substr(tailStart);
    return result;
}

std::string ShortenQuoted(std::string_view message)
{
    const std::size_t open = message.find('\'');
    const std::size_t close = message.rfind('\'');
    if (open == std::string_view::npos || close == open) return ShortenMiddle(message);
    std::string result(message.substr(0, open + 1));
    result += ShortenMiddle(message.substr(open + 1, close - open - 1));
    result += message.substr(close);
    return result;
}

std::string EscapeControlCharacters(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        long decoded = 0;
        const std::size_t length = DecodeCodePoint(text, pos, decoded);
        if (decoded < 0) {
            AppendHex(out, "\\x", static_cast<std::uint8_t>(text[pos]), 2);
            ++pos;
            continue;
        }
        const auto c = static_cast<char32_t>(decoded);
        const InvisibleCharacter* const invisible = FindInvisibleCharacter(c);
        if (c == U'\\') {
            out += "\\\\";
        } else if (invisible == nullptr || invisible->kind == InvisibleKind::Space) {
            // A space is drawn as a blank: seen, only not told from the blank.
            out += text.substr(pos, length);
        } else if (invisible->escape != 0) {
            out += '\\';
            out += invisible->escape;
        } else if (c < 0x80) {
            AppendHex(out, "\\x", c, 2);
        } else if (c <= 0xFFFF) {
            AppendHex(out, "\\u", c, 4);
        } else {
            AppendHex(out, "\\U", c, 8);
        }
        pos += length;
    }
    return out;
}

std::string ReadableErrorText(std::string_view message)
{
    return EscapeControlCharacters(ShortenQuoted(ErrorDisplayText(message)));
}
