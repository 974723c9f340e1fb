#pragma once

#include "ObjectiveMode.h"
#include "Problem.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of a textbook problem, as a teacher types it or a spreadsheet
// pastes it:
//   - one row per line, 1 to MaxProblemSide rows, each with the same number
//     of values, 1 to MaxProblemSide;
//   - the values of a line separated by ";" or by tabs, one kind per line (a
//     line that holds both is refused: a tab among ";" is almost always an
//     accident nobody can see); a separator after the last value is allowed;
//     blanks around a value are allowed;
//   - or, in a line without either, by blanks ("8 7,5 6 M") or by a comma
//     followed by blanks ("8, 7.5, 6, M"), one of the two throughout the
//     line, when every piece is a value: a comma between two digits is a
//     decimal comma, a comma before a blank a separator; such a line mixing
//     the two ("1, 2 3") is refused as it would be without this reading;
//   - a value: digits, optionally a decimal point "." or a decimal comma ","
//     and 1 to DecimalPlaces digits, after an optional minus sign ("-", or the
//     typographic minus U+2212 that a copy from a printed page brings); its
//     magnitude at most MaxInputMagnitude ("12", "-3", "12,5", "0.0025");
//   - a blocked cell, where the pairing is forbidden: "M", "x", "-" or "∞", in
//     either case (the typographic minus alone too);
//   - empty lines (or lines of blanks) at the very start and end are ignored,
//     "\r\n" breaks like "\n" ones; a byte-order mark is dropped at the very
//     start of the text and refused anywhere else.
// Anything else is refused with a diagnosis that says where.

enum class ProblemFault {
    None,
    EmptyInput,         // no line with anything in it
    EmptyLine,          // an empty line between rows
    EmptyCell,          // nothing between two separators, or before the first
    NotANumber,         // a character that belongs to no value (character)
    TooManyDecimals,    // a digit past the DecimalPlaces-th after the point
    OutOfRange,         // a magnitude above MaxInputMagnitude
    RowLength,          // a row with another number of values than the first (count, expected)
    TooManyRows,        // a row past the MaxProblemSide-th
    TooManyColumns,     // a value past the MaxProblemSide-th of a row
    BlankSeparated,     // values separated by blanks only: "1 2 3"
    MixedSeparators,    // ";" and a tab in one line (character: the separator that differs)
    InvisibleCharacter, // a character nobody can see (character; -1 for a byte that is not UTF-8)
    ByteOrderMark,      // a byte-order mark anywhere but the very start
};

struct ProblemDiagnosis {
    ProblemFault fault = ProblemFault::None;
    std::size_t line = 0;     // from 0, every line of the text counted
    std::size_t cell = 0;     // from 0, the value within the line
    std::size_t position = 0; // character index in the line of what is wrong, from 0
    long character = -1;      // the offending character, when there is one
    std::size_t count = 0;    // RowLength: the values of this row
    std::size_t expected = 0; // RowLength: the values of the first row
    std::string lineText;     // the line as it stands
    std::string cellText;     // the value as it stands, blanks included
};

// A value the decimal rule reads as a decimal while it looks like a whole
// number written with a thousands separator: 1 to 3 digits, the first not 0,
// then one "." or "," and exactly three digits ("1.200", "12,500", "-1.000").
// It is read as the rule says; the sheets only say so. "0,500" is no such
// value: nobody groups the thousands of a number below one thousand.
struct ThousandsLikeValue {
    std::size_t row = 0;    // from 0
    std::size_t column = 0; // from 0
    std::string text;       // the value as typed, without the blanks around it
};

// Whether a value's text, without blanks around it, is written as above.
bool LooksLikeThousands(std::string_view value);

// The value as it would have been written without the separator ("1200").
std::string WithoutThousandsSeparator(std::string_view value);

// How the values of a problem's rows were told apart, beyond ";" and tabs:
// what a reader of the text may be told, since a row of blanks or of commas
// could have been meant otherwise.
struct ValueSeparation {
    bool blanks = false;       // some row's values stand apart by blanks
    bool commaBlank = false;   // some row's by a comma and blanks
    bool decimalComma = false; // such a row holds a value with a decimal comma

    bool Loose() const { return blanks || commaBlank; }
};

struct ProblemReading {
    std::optional<Problem> problem; // the problem, when the text is one
    ProblemDiagnosis diagnosis;     // otherwise why not
    // With a problem: its values written as above, row by row.
    std::vector<ThousandsLikeValue> thousandsLike;
    // With a problem: which readings its rows took (all false: ";" and tabs).
    ValueSeparation separation;
};

ProblemReading ReadProblem(std::string_view text, ObjectiveMode mode = ObjectiveMode::Minimum);

// The problem as text ReadProblem reads back to the same problem: one row per
// line, values closed by ";", a decimal point, "M" for a blocked cell.
std::string FormatProblem(const Problem& problem);
