#include "DisplayText.h"

#include "IntegerText.h"

#include <cstdint>
#include <vector>

namespace {

// The length of the valid UTF-8 sequence that starts at text[pos], with its
// code point in codePoint; 0 when the byte there starts none (a stray
// continuation byte, an overlong form, a surrogate, a value past U+10FFFF, a
// cut-off sequence).
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& codePoint)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[pos + i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - pos < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) return 0;
        value = (value << 6) | (byte(i) & 0x3Fu);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    codePoint = value;
    return length;
}

// The length of the character at text[pos]: its UTF-8 sequence, or 1 byte.
std::size_t CharacterLength(std::string_view text, std::size_t pos)
{
    char32_t ignored = 0;
    const std::size_t length = DecodeUtf8(text, pos, ignored);
    return length == 0 ? 1 : length;
}

bool IsInvisibleFormat(char32_t c)
{
    return (c >= 0x200B && c <= 0x200F) || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E)
        || (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x206F) || c == 0xFEFF;
}

void AppendHex(std::string& out, std::string_view prefix, std::uint32_t value, int digits)
{
    constexpr std::string_view Digits = "0123456789abcdef";
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += Digits[(value >> shift) & 0xFu];
}

} // namespace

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
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, pos, c);
        if (length == 0) {
            AppendHex(out, "\\x", static_cast<std::uint8_t>(text[pos]), 2);
            ++pos;
            continue;
        }
        switch (c) {
        case U'\\': out += "\\\\"; break;
        case 0x00: out += "\\0"; break;
        case 0x07: out += "\\a"; break;
        case 0x08: out += "\\b"; break;
        case 0x09: out += "\\t"; break;
        case 0x0A: out += "\\n"; break;
        case 0x0B: out += "\\v"; break;
        case 0x0C: out += "\\f"; break;
        case 0x0D: out += "\\r"; break;
        case 0x1B: out += "\\e"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                AppendHex(out, "\\x", c, 2);
            } else if ((c >= 0x80 && c <= 0x9F) || IsInvisibleFormat(c)) {
                AppendHex(out, "\\u", c, 4);
            } else {
                out += text.substr(pos, length);
            }
        }
        pos += length;
    }
    return out;
}

std::string ReadableErrorText(std::string_view message)
{
    return EscapeControlCharacters(ShortenQuoted(ErrorDisplayText(message)));
}
