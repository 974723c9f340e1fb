#include "IntegerText.h"

#include <charconv>
#include <cstddef>

namespace {

std::string ConvertErrorMessage(std::string_view cellText)
{
    std::string message;
    message.reserve(cellText.size() + 32);
    message += '\'';
    message += cellText;
    message += "' is not a valid integer value";
    return message;
}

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

char* WriteIntText(char* out, std::int64_t value)
{
    // Nearly every value a run shows has one or two digits, and std::to_chars
    // spends more on sizing a 64-bit value than on writing such a short one.
    // Both digits are always stored (there is room for 20), so that which of
    // the two lengths a value has costs no mispredicted branch.
    if (value >= 0 && value < 100) {
        const auto small = static_cast<unsigned>(value);
        const bool twoDigits = small >= 10;
        const char units = static_cast<char>('0' + small % 10);
        out[0] = twoDigits ? static_cast<char>('0' + small / 10) : units;
        out[1] = units;
        return out + 1 + twoDigits;
    }
    return std::to_chars(out, out + 20, value).ptr;
}

std::string IntToStr(std::int64_t value)
{
    char buffer[20];
    return std::string(buffer, WriteIntText(buffer, value));
}

std::string ErrorDisplayText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}
