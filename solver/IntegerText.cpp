#include "IntegerText.h"

#include <cstddef>

namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Length of a hexadecimal prefix at the start of text, 0 when there is none.
std::size_t HexPrefixLength(std::string_view text)
{
    if (text.empty()) return 0;
    if (text[0] == '$' || text[0] == 'x' || text[0] == 'X') return 1;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) return 2;
    return 0;
}

bool ReadHex(std::string_view digits, std::int32_t& value)
{
    if (digits.empty()) return false;
    std::uint32_t bits = 0;
    int significant = 0;
    for (char c : digits) {
        int digit = HexDigitValue(c);
        if (digit < 0) return false;
        if (significant == 0 && digit == 0) continue;
        if (++significant > 8) return false;
        bits = (bits << 4) | static_cast<std::uint32_t>(digit);
    }
    value = static_cast<std::int32_t>(bits);
    return true;
}

bool ReadDecimal(std::string_view text, std::int32_t& value)
{
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    // Accumulate the magnitude and stop as soon as it leaves the 32-bit range,
    // so that any number of digits is safe.
    std::int64_t magnitude = 0;
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    for (char c : text) {
        if (!IsDecimalDigit(c)) return false;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) return false;
    }
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

} // namespace

EConvertError::EConvertError(std::string_view cellText)
    : std::runtime_error(ConvertErrorMessage(cellText)), message_(ConvertErrorMessage(cellText))
{
}

bool TryStrToInt(std::string_view text, std::int32_t& value)
{
    std::size_t blanks = 0;
    while (blanks < text.size() && text[blanks] == ' ') ++blanks;
    text.remove_prefix(blanks);
    if (std::size_t prefix = HexPrefixLength(text); prefix != 0) {
        return ReadHex(text.substr(prefix), value);
    }
    return ReadDecimal(text, value);
}

std::int32_t StrToInt(std::string_view text)
{
    std::int32_t value = 0;
    if (!TryStrToInt(text, value)) throw EConvertError(text);
    return value;
}

std::string ConvertErrorMessage(std::string_view cellText)
{
    std::string message(ConvertErrorStart);
    message += cellText;
    message += ConvertErrorEnd;
    return message;
}

std::string IntToStr(std::int64_t value)
{
    return std::to_string(value);
}

std::string ErrorDisplayText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}
