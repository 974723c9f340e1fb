#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Why the matrix text of a run was refused, found by reading the lines
// exactly as the run reads them (the same cells, the same integer rules), so
// that it names the same cell as the conversion error does.
enum class InputFault {
    None,
    EmptyInput,            // no line at all, or only empty ones
    EmptyLine,             // an empty line between rows
    EmptyLineAtEnd,        // an empty line after the matrix (a second line break)
    NoSemicolon,           // a line without any ";"
    MissingFinalSemicolon, // the last value of the line is not closed by ";"
    AfterLastSemicolon,    // something (often invisible) after the line's last ";"
    EmptyCell,             // ";;" or a line that starts with ";"
    ByteOrderMark,         // the invisible mark some editors put at the start of a file
    InvisibleCharacter,    // a non-breaking space, tab, carriage return, zero-width space, ...
    BlankAfterNumber,      // "10 ;"
    BlankInsideNumber,     // "1 0;"
    DecimalNumber,         // "1,5;" or "2.5;"
    UnicodeMinus,          // a typographic minus sign instead of "-"
    SignBeforeHex,         // "-$A;"
    OutOfRange,            // a decimal value outside the 32-bit range
    HexTooLong,            // more than eight significant hexadecimal digits
    NotANumber,            // letters or other characters
    TooManyRows,           // a valid value on a fifth line
    TooManyValues,         // a fifth valid value in a line
};

struct InputDiagnosis {
    InputFault fault = InputFault::None;
    std::size_t line = 0;     // from 0
    std::size_t cell = 0;     // from 0, the value within the line
    std::string cellText;     // as it stands, for the quoted conversion error
    std::string lineText;     // the whole line
    std::size_t position = 0; // character (not byte) index in the line of what is wrong, from 0
    long character = -1;      // the offending character, when there is one (-1: a byte that is not UTF-8)
    std::string text;         // what stood after the last ";" (AfterLastSemicolon, MissingFinalSemicolon)
};

// The lines as the run sees them (SplitInputLines).
InputDiagnosis DiagnoseInput(const std::vector<std::string_view>& lines);

// The line written so that nothing in it is invisible: a blank stays a blank,
// but every character of the invisible list (FindInvisibleCharacter: a tab, a
// non-breaking space, a carriage return, a byte-order mark, another control,
// space or default-ignorable character) and every byte that is not UTF-8 is
// written as a name in angle brackets (<TAB>, <NBSP>, <CR>, <BOM>, <U+2067>,
// <U+E0020>, <0xFF>).
// positionOut, when given, receives the column at which character index
// position of the line begins in the result.
std::string VisibleText(std::string_view text, std::size_t position = 0, std::size_t* positionOut = nullptr);

// The short name VisibleText uses for a character, or empty for one that is
// shown as it is.
std::string InvisibleName(long character);
