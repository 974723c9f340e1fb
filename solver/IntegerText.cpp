/*
 * Turns cell texts into 32-bit integers and words the errors for those that fail.
 * IntegerTextPartsOf only marks where sign, prefix and digits lie; TryStrToInt judges those marks
 * and hands the digits to the hexadecimal or the decimal reader. StrToInt adds nothing but the
 * exception, so both accept the same texts.
 */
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

bool ReadHex(std::string_view digits, std::int32_t& value)
{
    if (digits.empty()) return false;
    std::uint32_t bits = 0;
    int significant = 0;
    for (char c : digits) {
        int digit = HexDigitValue(c);
        if (digit < 0) return false;
        // Leading zeros are skipped before the count, so "$00000000FF" is 255 while nine
        // significant digits are refused.
        if (significant == 0 && digit == 0) continue;
        if (++significant > 8) return false;
        bits = (bits << 4) | static_cast<std::uint32_t>(digit);
    }
    // Eight digits fill all 32 bits, so "$FFFFFFFF" becomes -1.
    value = static_cast<std::int32_t>(bits);
    return true;
}

bool ReadDecimal(bool negative, std::string_view text, std::int32_t& value)
{
    if (text.empty()) return false;
    // Accumulate the magnitude and stop as soon as it leaves the 32-bit range,
    // so that any number of digits is safe.
    std::int64_t magnitude = 0;
    // The negative side reaches one further: "-2147483648" is read, "2147483648" is refused.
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

IntegerTextParts IntegerTextPartsOf(std::string_view text)
{
    IntegerTextParts parts;
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    parts.signAt = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    parts.prefixAt = at;
    const std::string_view rest = text.substr(at);
    // Without this test "0x1F" would be taken as decimal and stop after its 0.
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        at += 2;
    } else if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        at += 1;
    }
    parts.digitsAt = at;
    if (parts.Hexadecimal()) {
        while (at < text.size() && HexDigitValue(text[at]) >= 0) ++at;
    } else {
        while (at < text.size() && IsDecimalDigit(text[at])) ++at;
    }
    parts.digitsEnd = at;
    return parts;
}

bool TryStrToInt(std::string_view text, std::int32_t& value)
{
    const IntegerTextParts parts = IntegerTextPartsOf(text);
    // Anything after the digits is refused here, a trailing blank included. A text without digits,
    // such as "" or "-", gets past this line and fails on the readers' test for empty digits.
    if (parts.digitsEnd != text.size()) return false;
    const std::string_view digits = text.substr(parts.digitsAt);
    if (parts.Hexadecimal()) return !parts.Signed() && ReadHex(digits, value);
    return ReadDecimal(parts.Signed() && text[parts.signAt] == '-', digits, value);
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
    // The cast makes the last byte of a non-ASCII letter compare as above "." even where char is
    // signed. A message ending in "." or "!" stays as it is.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}
