/*
 * Runs the matrix parser and the row formatter on literal lines and compares what comes back with
 * values written out by hand. ParseLines presents a vector of strings as the line-fetching
 * callback that the parser takes; Parse goes through it, checks the status and passes on the
 * matrix alone. The stop table uses ParseLines directly, because it needs the status, the quoted
 * text and the zero-based position as well. The last test joins both halves by parsing what the
 * formatter wrote.
 */
#include "IntegerText.h"
#include "MatrixText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ParsedMatrix ParseLines(const std::vector<std::string>& lines)
{
    // The callback hands out views into the caller's strings without copying them, so the vector
    // has to outlive the parse. An index past the end gives an empty view instead of an
    // out-of-range read.
    return ParseMatrixLines(lines.size(), [&lines](std::size_t index) {
        return index < lines.size() ? std::string_view(lines[index]) : std::string_view{};
    });
}

IntMatrix Parse(const std::vector<std::string>& lines, ParseStatus expected = ParseStatus::Filled)
{
    // A wrong status is reported but does not stop the test, so the caller still gets the matrix
    // and its own comparison can show which cells differ.
    const ParsedMatrix parsed = ParseLines(lines);
    EXPECT_EQ(parsed.status, expected);
    return parsed.matrix;
}

struct ParseCase {
    std::string name;
    std::vector<std::string> lines;
    IntMatrix matrix;
};

TEST(ParseMatrixLines, FillsBothMatricesCellByCell)
{
    // Rows written as {} are all zeros, so these cases also require that cells and lines the input
    // leaves out come back as zero. In the limits case $FFFFFFFF is -1, the 32-bit pattern read as
    // a signed number, and a leading zero in front of it changes nothing.
    const ParseCase cases[] = {
        {"sample",
         {"10;14;15;13;", "12;13;16;12;", "8;12;12;11;", "13;16;18;13;"},
         {{{10, 14, 15, 13}, {12, 13, 16, 12}, {8, 12, 12, 11}, {13, 16, 18, 13}}}},
        {"blanks and signs", {" 10;  14;+15;-13;"}, {{{10, 14, 15, -13}, {}, {}, {}}}},
        {"hexadecimal", {"$A;0x0E;x0f;0X0D;"}, {{{10, 14, 15, 13}, {}, {}, {}}}},
        {"leading zeros", {"007;-0;+0;0;"}, {{{7, 0, 0, 0}, {}, {}, {}}}},
        {"32-bit limits",
         {"-2147483648;2147483647;$FFFFFFFF;$0FFFFFFFF;"},
         {{{-2147483648LL, 2147483647, -1, -1}, {}, {}, {}}}},
        {"short lines", {"5;7;", "3;"}, {{{5, 7, 0, 0}, {3, 0, 0, 0}, {}, {}}}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Parse(c.lines), c.matrix);
    }
}

// Line and cell count from zero and default to zero, so a case that stops at the very first cell
// leaves them out.
struct StopCase {
    std::string name;
    std::vector<std::string> lines;
    ParseStatus status;
    std::string cellText; // InvalidCell only
    std::size_t line = 0;
    std::size_t cell = 0;
};

// Where the reading stops: at the first invalid cell, which it quotes, or at
// the first valid cell beyond four by four; either way it says where.
TEST(ParseMatrixLines, StopsAtTheFirstInvalidCellOrBeyondFourByFourAndSaysWhere)
{
    constexpr ParseStatus Invalid = ParseStatus::InvalidCell;
    constexpr ParseStatus TooLarge = ParseStatus::TooLarge;
    // A value counts only once its semicolon closes it: in "10;14;15;13" cells 0 to 2 are read and
    // the stop is at cell 3, although 13 itself is a number.
    const StopCase cases[] = {
        {"last value not closed", {"10;14;15;13"}, Invalid, "", 0, 3},
        {"blank after the last semicolon", {"10;14;15;13; "}, Invalid, "", 0, 4},
        {"blank after the number", {"10 ;14;15;13;"}, Invalid, "10 "},
        {"decimal comma", {"1,5;2;3;4;"}, Invalid, "1,5"},
        {"sign before hexadecimal", {"-$A;2;3;4;"}, Invalid, "-$A"},
        {"beyond 32 bits", {"2147483648;1;1;1;"}, Invalid, "2147483648"},
        {"nine hexadecimal digits", {"$100000000;1;1;1;"}, Invalid, "$100000000"},
        {"letter", {"1;2;a;4;"}, Invalid, "a", 0, 2},
        {"tab before the number", {"\t1;2;3;4;"}, Invalid, "\t1"},
        {"empty first value", {";1;2;3;"}, Invalid, ""},
        {"empty value inside", {"1;;2;3;"}, Invalid, "", 0, 1},
        {"no lines", {}, Invalid, ""},
        {"one empty line", {""}, Invalid, ""},
        {"empty line between rows", {"1;2;3;4;", "", "1;2;3;4;"}, Invalid, "", 1, 0},
        {"invalid second line", {"1;2;3;4;", "x;y;"}, Invalid, "x", 1, 0},
        // Conversion comes first, even beyond the fourth line or column.
        {"invalid fifth value", {"1;2;3;4;x;"}, Invalid, "x", 0, 4},
        {"unclosed fifth value", {"1;2;3;4;5"}, Invalid, "", 0, 4},
        {"invalid fifth line", {"1;", "2;", "3;", "4;", "?;"}, Invalid, "?", 4, 0},
        // A valid cell beyond four by four stops it, whatever follows.
        {"fifth value", {"1;2;3;4;5;"}, TooLarge, "", 0, 4},
        {"fifth value, sixth unclosed", {"1;2;3;4;5;6"}, TooLarge, "", 0, 4},
        {"fifth value of the second line", {"1;2;3;4;", "1;2;3;4;0;x;"}, TooLarge, "", 1, 4},
        {"fifth line", {"1;", "2;", "3;", "4;", "5;"}, TooLarge, "", 4, 0},
        {"fifth line, sixth invalid", {"1;", "2;", "3;", "4;", "0;", "x"}, TooLarge, "", 4, 0},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name + ": " + ::testing::PrintToString(c.lines));
        const ParsedMatrix parsed = ParseLines(c.lines);
        EXPECT_EQ(parsed.status, c.status);
        // The quoted text is compared for invalid cells alone, so the empty text in the TooLarge
        // cases is only a placeholder and promises nothing about that field.
        if (c.status == Invalid) {
            EXPECT_EQ(parsed.cellText, c.cellText);
        }
        EXPECT_EQ(parsed.line, c.line);
        EXPECT_EQ(parsed.cell, c.cell);
    }
}

TEST(ParseMatrixLines, FetchesNoLineAfterItStops)
{
    // A pasted text of a million lines is refused at its fifth line, and the
    // lines after it are never asked for.
    std::size_t fetched = 0;
    const ParsedMatrix parsed = ParseMatrixLines(1000000, [&fetched](std::size_t) {
        ++fetched;
        return std::string_view("1;2;3;4;");
    });
    EXPECT_EQ(parsed.status, ParseStatus::TooLarge);
    EXPECT_EQ(fetched, 5U);
}

TEST(ConvertErrorMessage, QuotesTheCellTextAsItStood)
{
    // The length passed with "1\0" keeps the zero byte in the string; without it the constructor
    // would stop at the "1". The last text is a non-breaking space, two bytes in UTF-8.
    for (const std::string& text : {std::string(), std::string(" 1x\t"), std::string("1\0", 2), std::string("\xC2\xA0")}) {
        SCOPED_TRACE(::testing::PrintToString(text));
        const std::string message = ConvertErrorMessage(text);
        EXPECT_EQ(message.substr(0, text.size() + 2), "'" + text + "'");
        // Whatever follows the quotes must have the same length for every text: the message for
        // the four bytes " 1x\t" is exactly four bytes longer than the one for an empty text.
        EXPECT_EQ(message.size(), text.size() + ConvertErrorMessage("").size());
    }
}

TEST(FormatMatrixRow, WritesEachValueFollowedBySemicolon)
{
    EXPECT_EQ(FormatMatrixRow({0, -1, 2147483647, -2147483648LL}), "0;-1;2147483647;-2147483648;");
    EXPECT_EQ(FormatMatrixRow({0, 0, 0, 0}), "0;0;0;0;");
    // The formatter is not held to the parser's decimal limit of 2147483647, since reduced
    // matrices can hold differences up to 4294967295. Such a row would not read back, so it has no
    // place in the test below.
    EXPECT_EQ(FormatMatrixRow({4294967295LL, 1, 2, 3}), "4294967295;1;2;3;");
}

TEST(FormatMatrixRow, EveryRowTextReadsBackAsTheSameValues)
{
    const MatrixRow rows[] = {{0, -1, 2147483647, -2147483648LL}, {10, 14, 15, 13}, {0, 0, 0, 0}, {-7, 99, 100000, -5}};
    for (const MatrixRow& row : rows) {
        SCOPED_TRACE(FormatMatrixRow(row));
        // Parse also checks that one line is enough for the status Filled; only row 0 is compared,
        // as the text holds no other.
        EXPECT_EQ(Parse({FormatMatrixRow(row)})[0], row);
    }
}

} // namespace
