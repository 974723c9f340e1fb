/*
 * Feeds short literal texts to ReadProblem and checks the whole reading: the problem, the
 * separation it noticed, the diagnosis and the values that look like thousands. Each test walks a
 * table, and SCOPED_TRACE names the failing case. Accepted values are compared as whole units,
 * refused ones by fault and place, with lines, cells and positions counted from zero. Accepted
 * problems also go through FormatProblem and back.
 */
#include "ProblemText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Kept apart from zero: "-" alone must give M, while "-0" must give 0 units.
constexpr std::optional<std::int64_t> M = std::nullopt; // a blocked cell

struct AcceptedCase {
    std::string name;
    std::string text;
    std::size_t rows;
    std::size_t columns;
    // A unit is a ten-thousandth, so "12,5" is expected as 125000 and "-0,0001" as -1; comparing
    // integers keeps rounding out of the tests.
    std::vector<std::optional<std::int64_t>> units; // row by row, in 1/DecimalScale
};

// The piece is repeated with its own separator, so Repeat("1;", 13) is thirteen values closed by a
// final ";". Zero times gives an empty text.
std::string Repeat(const std::string& piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(ReadProblem, ReadsEveryWayAValueMayBeWritten)
{
    // Twelve values closed by a final separator, then the line break. Twelve such rows give the
    // 144 cells of 90000 units below, the largest size the tables accept: thirteen rows or
    // thirteen values are refused in SaysWhereAndWhyItRefuses.
    const std::string row12 = Repeat("9;", 12) + "\n";
    // Where a digit follows a byte escape the literal is split in two, because a hex escape takes
    // in every hex digit after it: "\xBF5" would be one oversized escape, not a byte and a 5. The
    // later tables split theirs for the same reason.
    const AcceptedCase cases[] = {
        {"integers, a final separator or none", "1;2;\n3;4", 2, 2, {10000, 20000, 30000, 40000}},
        {"decimal comma and point", "12,5;-0,0001;0.25", 1, 3, {125000, -1, 2500}},
        {"blocked cells in either case", "M;m;X;x;-;∞", 1, 6, {M, M, M, M, M, M}},
        {"tabs as a spreadsheet pastes them, CRLF breaks", "7\t∞\r\n-3\t8\r\n", 2, 2, {70000, M, -30000, 80000}},
        {"blanks around values and after the last separator", " 1 ;  2 ; \n3;4", 2, 2, {10000, 20000, 30000, 40000}},
        {"empty lines at the start and end", "\n \n1;2\n\n\n", 1, 2, {10000, 20000}},
        {"byte-order mark at the very start", "\xEF\xBB\xBF" "5", 1, 1, {50000}},
        {"leading zeros and a negative zero", "007;-0;0,5000", 1, 3, {70000, 0, 5000}},
        {"typographic minus", "\xE2\x88\x92" "5;\xE2\x88\x92", 1, 2, {-50000, M}},
        {"the largest magnitudes", "1000000000;-1000000000", 1, 2, {10'000'000'000'000, -10'000'000'000'000}},
        {"twelve by twelve", Repeat(row12, 12), 12, 12, std::vector<std::optional<std::int64_t>>(144, 90000)},
    };
    for (const AcceptedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is not written in the text, so it has to arrive in problem.mode from this
        // argument.
        const ProblemReading reading = ReadProblem(c.text, ObjectiveMode::Maximum);
        // ASSERT, since the lines below dereference the problem; a failure leaves the test, skips
        // the remaining cases and prints the fault's number.
        ASSERT_TRUE(reading.problem.has_value()) << static_cast<int>(reading.diagnosis.fault);
        EXPECT_EQ(reading.diagnosis.fault, ProblemFault::None);
        const Problem& problem = *reading.problem;
        EXPECT_EQ(problem.rows, c.rows);
        EXPECT_EQ(problem.columns, c.columns);
        EXPECT_EQ(problem.mode, ObjectiveMode::Maximum);
        std::vector<std::optional<std::int64_t>> units;
        // Wrapping the units in an optional gives both branches one type, and a blocked cell
        // becomes M instead of a number.
        for (const ProblemCell& cell : problem.cells) units.push_back(cell ? std::optional(cell->Units()) : M);
        EXPECT_EQ(units, c.units);
        // The problems are compared, not the texts, so FormatProblem need not repeat the input's
        // spelling, such as "007". If its text were refused, the empty problem would differ from
        // the first and fail here too.
        const ProblemReading again = ReadProblem(FormatProblem(problem), ObjectiveMode::Maximum);
        EXPECT_EQ(again.problem, reading.problem) << FormatProblem(problem);
    }
}

// The ways one row may be written, and the reading each takes: ";" and
// tabs as always, blanks or a comma and blanks where no ";" or tab stands.
TEST(ReadProblem, ReadsARowWrittenAnyWayThatLeavesNoDoubt)
{
    // A comma followed by blanks separates, a comma between digits belongs to the value: "8,  7,5,
    // 6, M" splits into 8, 7,5, 6 and M.
    const struct {
        const char* text;
        std::vector<std::optional<std::int64_t>> units;
        bool blanks;
        bool commaBlank;
        // Expected only along with blanks or commaBlank: "8;7,5;6;M" and "1,5" hold a decimal
        // comma too, yet expect false.
        bool decimalComma;
    } cases[] = {
        {"8;7,5;6;M", {80000, 75000, 60000, M}, false, false, false},
        {"8\t7.5\t6\tM", {80000, 75000, 60000, M}, false, false, false},
        {"8 7,5 6 M", {80000, 75000, 60000, M}, true, false, true},
        {"8 7.5 6 M", {80000, 75000, 60000, M}, true, false, false},
        {"  8   7.5 6  M  ", {80000, 75000, 60000, M}, true, false, false},
        {"8, 7.5, 6, M", {80000, 75000, 60000, M}, false, true, false},
        {"8,  7,5,   6, M", {80000, 75000, 60000, M}, false, true, true},
        {"1,5 2,5 3", {15000, 25000, 30000}, true, false, true}, // a comma between digits is a decimal comma
        {"-1 \xE2\x88\x92" "2 x", {-10000, -20000, M}, true, false, false},
        {"7", {70000}, false, false, false},
        {"1,5", {15000}, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ProblemReading reading = ReadProblem(c.text);
        ASSERT_TRUE(reading.problem) << static_cast<int>(reading.diagnosis.fault);
        std::vector<std::optional<std::int64_t>> units;
        for (const ProblemCell& cell : reading.problem->cells) units.push_back(cell ? std::optional(cell->Units()) : M);
        EXPECT_EQ(units, c.units);
        EXPECT_EQ(reading.separation.blanks, c.blanks);
        EXPECT_EQ(reading.separation.commaBlank, c.commaBlank);
        EXPECT_EQ(reading.separation.decimalComma, c.decimalComma);
    }
    // Rows may be written each its own way; the reading says both.
    const ProblemReading both = ReadProblem("1 2\n3, 4\n5;6");
    ASSERT_TRUE(both.problem);
    // The flags add up over the rows: the first sets blanks, the second commaBlank, the third
    // neither. The comma in "3, 4" is a separator, so decimalComma stays false.
    EXPECT_TRUE(both.separation.blanks && both.separation.commaBlank && !both.separation.decimalComma);
    // A row of blanks that falls short is told at the end of the row.
    const ProblemReading shorter = ReadProblem("1 2 3\n4 5");
    EXPECT_EQ(shorter.diagnosis.fault, ProblemFault::RowLength);
    // "4 5" has three characters, so index 3 is one past its last.
    EXPECT_EQ(shorter.diagnosis.position, 3u);
}

struct RefusedCase {
    std::string name;
    std::string text;
    ProblemFault fault;
    std::size_t line;
    std::size_t cell;
    std::size_t position; // character index in the line
    // The code point, not a byte: ş is 0x15F. It is -1 where the fault names no character, and
    // also for a byte that is not UTF-8.
    long character = -1;
    // Values found in the faulty row, against the first row's number in expected: "1;2\n3;4;5"
    // gives 3 and 2, with cell 2 the first one too many.
    std::size_t count = 0;    // RowLength
    std::size_t expected = 0; // RowLength
};

TEST(ReadProblem, SaysWhereAndWhyItRefuses)
{
    using F = ProblemFault;
    // The position depends on the fault. "1,23456" points at the fifth decimal, index 6, but a
    // value out of range is marked at its start. One final separator is allowed, so in "3;4;;" the
    // second one, at index 4, closes the empty cell 2.
    const RefusedCase cases[] = {
        {"nothing", "", F::EmptyInput, 0, 0, 0},
        {"only empty lines and blanks", "\n  \n", F::EmptyInput, 0, 0, 0},
        {"empty line between rows", "1;2\n\n3;4", F::EmptyLine, 1, 0, 0},
        {"two separators", "1;;2", F::EmptyCell, 0, 1, 2},
        {"a line that starts with one", ";1", F::EmptyCell, 0, 0, 0},
        {"two final separators", "1;2;\n3;4;;", F::EmptyCell, 1, 2, 4},
        {"blanks alone between tabs", "1\t \t2", F::EmptyCell, 0, 1, 2},
        {"letter", "1;a", F::NotANumber, 0, 1, 2, 'a'},
        {"exponent", "1e3", F::NotANumber, 0, 0, 1, 'e'},
        {"point with no digit after it", "1.", F::NotANumber, 0, 0, 1, '.'},
        {"point with no digit before it", ",5", F::NotANumber, 0, 0, 0, ','},
        {"two signs", "--5", F::NotANumber, 0, 0, 1, '-'},
        {"Turkish letter after an empty line at the start", "\n1;ş", F::NotANumber, 1, 1, 2, 0x15F},
        {"five decimal places", "1,23456", F::TooManyDecimals, 0, 0, 6},
        {"just over the limit", "1000000000,0001", F::OutOfRange, 0, 0, 0},
        {"far over the limit", "7;-99999999999999999999", F::OutOfRange, 0, 1, 2},
        {"a shorter row", "1;2;3\n4;5", F::RowLength, 1, 2, 3, -1, 2, 3},
        {"a longer row", "1;2\n3;4;5", F::RowLength, 1, 2, 4, -1, 3, 2},
        {"thirteen rows", Repeat("1\n", 13), F::TooManyRows, 12, 0, 0},
        {"thirteen values", Repeat("1;", 13), F::TooManyColumns, 0, 12, 24},
        {"values separated by blanks among semicolons", "1 2;3", F::BlankSeparated, 0, 0, 1, ' '},
        // Blanks and commas-with-blanks in one row: neither reading holds.
        {"a comma-blank row with a blank alone", "1, 2 3", F::NotANumber, 0, 0, 1, ','},
        {"a blank row with a comma-blank", "1 2, 3", F::NotANumber, 0, 0, 3, ','},
        {"two commas between digits", "1,5,2 3", F::NotANumber, 0, 0, 3, ','},
        {"a comma before the blank after the last value", "1, 2,", F::NotANumber, 0, 0, 1, ','},
        {"a blank row with a piece that is no value", "1 2 a", F::NotANumber, 0, 0, 4, 'a'},
        {"a blank inside that leaves no value", "1 a", F::NotANumber, 0, 0, 2, 'a'},
        {"a tab among semicolons", "1;2\t3", F::MixedSeparators, 0, 1, 3, '\t'},
        {"a non-breaking space", "1;\xC2\xA0" "2", F::InvisibleCharacter, 0, 1, 2, 0xA0},
        {"a carriage return without a line feed", "1;2\r3", F::InvisibleCharacter, 0, 1, 3, '\r'},
        {"a byte that is not UTF-8", "1;\xFF", F::InvisibleCharacter, 0, 1, 2, -1},
        {"a byte-order mark after the start", "1;2\xEF\xBB\xBF", F::ByteOrderMark, 0, 1, 3, 0xFEFF},
        {"a byte-order mark starting a later line", "1\n\xEF\xBB\xBF" "2", F::ByteOrderMark, 1, 0, 0, 0xFEFF},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ProblemReading reading = ReadProblem(c.text);
        // No part of the problem may come back, even when earlier rows were fine. EXPECT is enough
        // here, as the diagnosis can be read either way.
        EXPECT_FALSE(reading.problem.has_value());
        const ProblemDiagnosis& d = reading.diagnosis;
        EXPECT_EQ(d.fault, c.fault);
        EXPECT_EQ(d.line, c.line);
        EXPECT_EQ(d.cell, c.cell);
        EXPECT_EQ(d.position, c.position);
        EXPECT_EQ(d.character, c.character);
        EXPECT_EQ(d.count, c.count);
        EXPECT_EQ(d.expected, c.expected);
    }
}

} // namespace

namespace {

struct ThousandsCase {
    std::string name;
    std::string text;
    // In reading order, since the test compares by index; empty when nothing should be pointed at.
    std::vector<ThousandsLikeValue> found;
};

} // namespace

// The decimal rule reads "1.200" as 1.2 whatever was meant; the reading only
// points at the values a reader may have written as thousands, and reads them
// as the rule says.
TEST(ReadProblem, PointsAtValuesWrittenLikeThousands)
{
    // The cases pin the pattern: an optional minus, one to three digits that are not all zero, one
    // point or comma, then exactly three digits. So "999.999" is found, "1234.567" and "00.500"
    // are not. The text keeps its sign but loses the blanks around it.
    const ThousandsCase cases[] = {
        {"a point and three digits", "1.200;2", {{0, 0, "1.200"}}},
        {"a comma and three digits, blanks around it", "1; 12,500 ", {{0, 1, "12,500"}}},
        {"three digits before the separator", "999.999", {{0, 0, "999.999"}}},
        {"two or four digits after it are decimals", "1.20;1,2000;1.2", {}},
        {"four digits before it are no thousands grouping", "1234.567", {}},
        {"a negative value, either minus", "-1.000;\xE2\x88\x92" "2,500", {{0, 0, "-1.000"}, {0, 1, "\xE2\x88\x92" "2,500"}}},
        {"several cells, row by row", "1;2.000\n3,000;4\n5;6.500", {{0, 1, "2.000"}, {1, 0, "3,000"}, {2, 1, "6.500"}}},
        // Nobody groups the thousands of a number below a thousand.
        {"a whole part of zero", "0,500;0.250;00.500;-0,500", {}},
        {"tabs and blocked cells", "M\t1.500\nx\t2", {{0, 1, "1.500"}}},
    };
    for (const ThousandsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ProblemReading reading = ReadProblem(c.text);
        ASSERT_TRUE(reading.problem);
        // ASSERT, because the loop indexes the reading by the expected size and would run past the
        // end of a shorter list.
        ASSERT_EQ(reading.thousandsLike.size(), c.found.size());
        for (std::size_t i = 0; i < c.found.size(); ++i) {
            EXPECT_EQ(reading.thousandsLike[i].row, c.found[i].row);
            EXPECT_EQ(reading.thousandsLike[i].column, c.found[i].column);
            EXPECT_EQ(reading.thousandsLike[i].text, c.found[i].text);
        }
    }
    // Still read as the decimal rule says.
    EXPECT_EQ(ReadProblem("1.200;1,200").problem->cells, (std::vector<ProblemCell>{Decimal::FromUnits(12000), Decimal::FromUnits(12000)}));
    // Here the comma is dropped and the sign kept, giving the other meaning of the text: -12500,
    // where the decimal rule reads -12.5.
    EXPECT_EQ(WithoutThousandsSeparator("-12,500"), "-12500");
    // A refused text reports none.
    EXPECT_TRUE(ReadProblem("1.200;2\nx y").thousandsLike.empty());
}
