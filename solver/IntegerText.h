#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The message of the conversion error, in the platform's English wording:
// "'<cell text>' is not a valid integer value".
inline constexpr std::string_view ConvertErrorStart = "'";
inline constexpr std::string_view ConvertErrorEnd = "' is not a valid integer value";

// The cell text is quoted exactly as it stood, blanks and NULs included.
std::string ConvertErrorMessage(std::string_view cellText);

// The conversion error of an input cell, with ConvertErrorMessage as its
// message.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(std::string_view cellText);

    // The whole message; unlike what(), it keeps a NUL that the cell held.
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// The parts of an integer text as the reading below sees them: leading
// blanks (spaces only), a sign ("+" or "-"), a hexadecimal prefix ("$", "0x",
// "0X", "x" or "X"), then the digits of the base the prefix gives. Each part
// is taken as far as it goes, whether or not the whole makes an integer, so
// that a text that is not one still shows where it stops being one.
struct IntegerTextParts {
    std::size_t signAt = 0;    // after the leading blanks
    std::size_t prefixAt = 0;  // after the sign; signAt when there is none
    std::size_t digitsAt = 0;  // after the hexadecimal prefix; prefixAt when there is none
    std::size_t digitsEnd = 0; // after the last digit of the base

    bool Signed() const { return prefixAt > signAt; }
    bool Hexadecimal() const { return digitsAt > prefixAt; }
};
IntegerTextParts IntegerTextPartsOf(std::string_view text);

// Reads an integer text: leading blanks (spaces only), then either a decimal
// number with at most one sign, or one of the prefixes "$", "0x", "0X", "x",
// "X" followed by hexadecimal digits (no sign, at most eight significant
// digits, read as 32 bits two's complement). Nothing may follow the digits.
// Throws EConvertError for anything else.
std::int32_t StrToInt(std::string_view text);

// The same rules without the exception: false when the text is not valid.
bool TryStrToInt(std::string_view text, std::int32_t& value);

// Decimal text: "-" for negatives, no "+", no leading zeros, "0" for zero.
std::string IntToStr(std::int64_t value);

// The text of an error as the error box shows it: a "." is appended when the
// message is not empty and its last character's code is above that of ".".
std::string ErrorDisplayText(std::string_view message);
