/*
 * Checks that malformed matrix text is diagnosed at the right line, cell and character, that the
 * diagnosis agrees with what a run refuses, and that characters which cannot be seen get a
 * readable form. A table of hand-made inputs pins each fault to its place, and then random inputs
 * go through both RecordRun and DiagnoseInput for comparison. The remaining tests build characters
 * from code points with Utf8 and set the console's form, from EscapeControlCharacters, against the
 * worksheet's, from VisibleText and InvisibleName.
 */
#include "DisplayText.h"
#include "InputDiagnosis.h"
#include "RunRecord.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// The views point into the strings passed in, so that vector must stay alive and unchanged while
// the result is in use. The callers here pass a named vector or a member of the case table.
std::vector<std::string_view> Views(const std::vector<std::string>& lines)
{
    return std::vector<std::string_view>(lines.begin(), lines.end());
}

// All indices count from 0. For InputFault::None only the fault itself is compared, so the other
// numbers are then mere filler.
struct FaultCase {
    std::string name;
    std::vector<std::string> lines;
    InputFault fault;
    std::size_t line;
    std::size_t cell;
    std::size_t position; // character index in the line
    // The code point found at position, or -1 where the case names none. A byte that is not UTF-8
    // has no code point, so there -1 is itself the expected result.
    long character;
};

// A valid line of four cells and 12 characters, so anything put after it stands at position 12;
// four copies make a full matrix.
const std::string Row = "10;14;15;13;";

TEST(DiagnoseInput, NamesTheFaultTheLineTheCellAndTheCharacter)
{
    // A missing character is placed where it should have stood: "10;14;15;13" has 11 characters,
    // so its final semicolon is missed at position 11, in cell 3. Literals such as "\xC2\xA0" "2"
    // are split because a hexadecimal escape would otherwise take in the digits that follow it.
    const FaultCase cases[] = {
        {"sample", {Row, Row, Row, Row}, InputFault::None, 0, 0, 0, -1},
        {"empty input", {}, InputFault::EmptyInput, 0, 0, 0, -1},
        {"only empty lines", {"", ""}, InputFault::EmptyInput, 0, 0, 0, -1},
        {"empty line between rows", {Row, "", Row}, InputFault::EmptyLine, 1, 0, 0, -1},
        {"empty line after the matrix", {Row, Row, Row, Row, ""}, InputFault::EmptyLineAtEnd, 4, 0, 0, -1},
        {"no final semicolon", {"10;14;15;13"}, InputFault::MissingFinalSemicolon, 0, 3, 11, -1},
        {"no semicolon at all", {"10 14 15 13"}, InputFault::NoSemicolon, 0, 0, 0, -1},
        {"blank after the last semicolon", {"10;14;15;13; "}, InputFault::AfterLastSemicolon, 0, 4, 12, ' '},
        {"carriage return after the last semicolon", {Row, "1;2;3;4;\r"}, InputFault::AfterLastSemicolon, 1, 4, 8, '\r'},
        {"tab after the last semicolon", {"1;2;3;4;\t"}, InputFault::AfterLastSemicolon, 0, 4, 8, '\t'},
        {"empty cell", {"1;;3;4;"}, InputFault::EmptyCell, 0, 1, 2, -1},
        {"line starting with a semicolon", {";1;2;3;"}, InputFault::EmptyCell, 0, 0, 0, -1},
        {"non-breaking space before a value", {"1;\xC2\xA0" "2;3;4;"}, InputFault::InvisibleCharacter, 0, 1, 2, 0xA0},
        {"non-breaking space after a value", {Row, "1;2;3\xC2\xA0;4;"}, InputFault::InvisibleCharacter, 1, 2, 5, 0xA0},
        {"tab before a value", {"1;\t2;3;4;"}, InputFault::InvisibleCharacter, 0, 1, 2, '\t'},
        {"carriage return inside a line", {"1;2\r;3;4;"}, InputFault::InvisibleCharacter, 0, 1, 3, '\r'},
        {"zero-width space", {"1;2;\xE2\x80\x8B" "3;4;"}, InputFault::InvisibleCharacter, 0, 2, 4, 0x200B},
        {"byte-order mark at the start", {"\xEF\xBB\xBF" "1;2;3;4;"}, InputFault::ByteOrderMark, 0, 0, 0, 0xFEFF},
        {"byte-order mark later", {Row, "\xEF\xBB\xBF" "1;2;3;4;"}, InputFault::InvisibleCharacter, 1, 0, 0, 0xFEFF},
        {"byte that is not UTF-8", {"1;2;\xFF;4;"}, InputFault::InvisibleCharacter, 0, 2, 4, -1},
        {"blank after a number", {"10 ;14;15;13;"}, InputFault::BlankAfterNumber, 0, 0, 2, ' '},
        {"blank inside a number", {"1 0;14;15;13;"}, InputFault::BlankInsideNumber, 0, 0, 1, ' '},
        {"decimal comma", {"1,5;2;3;4;"}, InputFault::DecimalNumber, 0, 0, 1, ','},
        {"decimal point", {"1;2.5;3;4;"}, InputFault::DecimalNumber, 0, 1, 3, '.'},
        {"typographic minus", {"1;\xE2\x88\x92" "2;3;4;"}, InputFault::UnicodeMinus, 0, 1, 2, 0x2212},
        {"sign before hexadecimal", {"-$A;2;3;4;"}, InputFault::SignBeforeHex, 0, 0, 0, '-'},
        {"out of range", {"2147483648;1;1;1;"}, InputFault::OutOfRange, 0, 0, 0, -1},
        {"too many hexadecimal digits", {"$100000000;1;1;1;"}, InputFault::HexTooLong, 0, 0, 0, -1},
        {"letter", {"1;2;a;4;"}, InputFault::NotANumber, 0, 2, 4, 'a'},
        {"letter after digits", {"1;2x;3;4;"}, InputFault::NotANumber, 0, 1, 3, 'x'},
        {"hexadecimal prefix alone", {"$;1;1;1;"}, InputFault::NotANumber, 0, 0, 0, '$'},
        {"sign alone", {"-;1;1;1;"}, InputFault::NotANumber, 0, 0, 0, '-'},
        {"blanks alone", {"  ;1;1;1;"}, InputFault::NotANumber, 0, 0, 0, ' '},
        {"Turkish letter", {"1;ş;3;4;"}, InputFault::NotANumber, 0, 1, 2, 0x15F},
        {"Turkish letter after hexadecimal digits", {"$Aş;1;1;1;"}, InputFault::NotANumber, 0, 0, 2, 0x15F},
        {"a fifth line", {Row, Row, Row, Row, Row}, InputFault::TooManyRows, 4, 0, 0, -1},
        {"a fifth value", {"1;2;3;4;5;"}, InputFault::TooManyValues, 0, 4, 8, -1},
        // The first fault is the one named, as the run stops there.
        {"first fault wins", {"1;a;", "1;;"}, InputFault::NotANumber, 0, 1, 2, 'a'},
        {"invalid fifth value", {"1;2;3;4;x;"}, InputFault::NotANumber, 0, 4, 8, 'x'},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        const InputDiagnosis diagnosis = DiagnoseInput(Views(c.lines));
        EXPECT_EQ(diagnosis.fault, c.fault);
        if (c.fault == InputFault::None) continue;
        EXPECT_EQ(diagnosis.line, c.line);
        EXPECT_EQ(diagnosis.cell, c.cell);
        EXPECT_EQ(diagnosis.position, c.position);
        // In the table -1 mostly means that the character is left unchecked. Invisible characters
        // are compared even then, which covers the byte that is not UTF-8.
        if (c.character != -1 || c.fault == InputFault::InvisibleCharacter) {
            EXPECT_EQ(diagnosis.character, c.character);
        }
    }
}

// The diagnosis reads exactly as the run does: it finds a fault exactly when
// the run refuses the input, in the same line and cell, and quotes the same
// cell text as the conversion error.
TEST(DiagnoseInput, AgreesWithTheRunOnRandomInput)
{
    // Mostly valid cells, so that faults turn up in every line and cell.
    const std::vector<std::string> valid{"1", "-23", " 7", "$A", "0x1F", "+0", "2147483647"};
    const std::vector<std::string> junk{"", " ", "-", "$", "x", "a", "1,5", "\t", "\r", "\xC2\xA0", "\xEF\xBB\xBF",
                                        "\xFF", "9999999999", "1 0", "7 ", "\xE2\x88\x92" "2"};
    // The fixed seed and the plain remainders give the same inputs on each platform; the
    // standard's distributions may differ between libraries.
    std::mt19937 random(12345);
    for (int trial = 0; trial < 20000; ++trial) {
        // Zero to six lines of zero to six cells reach both sides of the limit of four, and also
        // give empty input and empty lines.
        std::vector<std::string> lines(random() % 7);
        for (std::string& line : lines) {
            const int cells = static_cast<int>(random() % 7);
            for (int i = 0; i < cells; ++i) {
                line += random() % 8 == 0 ? junk[random() % junk.size()] : valid[random() % valid.size()];
                // One semicolon in twenty is left out, which joins two cells or leaves the line
                // unfinished: "1" and "$A" become "1$A", found in neither list, while "1" and "1"
                // become the valid 11 and the line has one cell fewer.
                if (random() % 20 != 0) line += ';';
            }
        }
        const RunRecord record = RecordRun(lines, ObjectiveMode::Minimum);
        const InputDiagnosis diagnosis = DiagnoseInput(Views(lines));
        SCOPED_TRACE(::testing::PrintToString(lines));
        // Each outcome stands for a group of faults: Solved for none, TooLarge for the two size
        // faults, InvalidCell for the rest. A new RunOutcome needs a case of its own here, since
        // an outcome without one is compared with nothing.
        switch (record.outcome) {
        case RunOutcome::Solved: EXPECT_EQ(diagnosis.fault, InputFault::None); break;
        case RunOutcome::InvalidCell:
            EXPECT_NE(diagnosis.fault, InputFault::None);
            EXPECT_NE(diagnosis.fault, InputFault::TooManyRows);
            EXPECT_NE(diagnosis.fault, InputFault::TooManyValues);
            EXPECT_EQ(diagnosis.cellText, record.invalidCellText);
            EXPECT_EQ(diagnosis.line, record.stopLine);
            EXPECT_EQ(diagnosis.cell, record.stopCell);
            break;
        case RunOutcome::TooLarge:
            EXPECT_TRUE(diagnosis.fault == InputFault::TooManyRows || diagnosis.fault == InputFault::TooManyValues);
            EXPECT_EQ(diagnosis.line, record.stopLine);
            EXPECT_EQ(diagnosis.cell, record.stopCell);
            break;
        }
        // The expectations let a failing trial finish, so all its differences are reported with
        // its lines; stopping afterwards keeps the later trials from flooding the output.
        if (HasFailure()) return;
    }
}

TEST(VisibleText, NamesEveryInvisibleCharacterAndMarksThePosition)
{
    std::size_t column = 0;
    // The position counts characters of the input, while column counts characters of the output,
    // where ⟨TAB⟩ takes five places instead of one.
    EXPECT_EQ(VisibleText("1;\t2;\xC2\xA0;\r;\xEF\xBB\xBF;\xE2\x80\x8B;\xFF;ş", 9, &column),
              "1;⟨TAB⟩2;⟨NBSP⟩;⟨CR⟩;⟨BOM⟩;⟨ZWSP⟩;⟨0xFF⟩;ş");
    EXPECT_EQ(column, 21u); // where the byte-order mark, the 10th character, starts: after "1;⟨TAB⟩2;⟨NBSP⟩;⟨CR⟩;"
    // A position past the end is not cut back to the text's length: column comes out as 5, not 2.
    EXPECT_EQ(VisibleText("ab", 5, &column), "ab");
    EXPECT_EQ(column, 5u);
}

// The first byte holds the highest bits and each later byte six more: 0xA0 gives 0xC0 | 2 and 0x80
// | 0x20, the bytes C2 A0. Surrogates and values above 0x10FFFF are not refused, so callers must
// leave them out.
std::string Utf8(char32_t c)
{
    // The cast is needed because the braced lists below do not accept a narrowing conversion to
    // char.
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    // Parentheses select the constructor taking a count; braces would make a string of two
    // characters. Code point 0 gives one NUL byte.
    if (c < 0x80) return std::string(1, byte(c));
    if (c < 0x800) return {byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F))};
    if (c < 0x10000) return {byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))};
    return {byte(0xF0 | (c >> 18)), byte(0x80 | ((c >> 12) & 0x3F)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))};
}

// Characters that show as nothing: Unicode 15's default-ignorable code points
// (the bidirectional controls among them), the C1 controls and the line and
// paragraph separators. The console escapes each, the worksheet names each.
struct CodePointRange {
    // Both ends belong to the range, so a single character has first equal to last.
    char32_t first;
    char32_t last;
};
const CodePointRange UnseenRanges[] = {
    {0x0080, 0x009F}, {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160},
    {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x200B, 0x200F}, {0x2028, 0x2029}, {0x202A, 0x202E},
    {0x2060, 0x206F}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

TEST(InvisibleCharacters, TheConsoleAndTheWorksheetBothShowEveryUnseenCharacter)
{
    // The code points tried here that VisibleText writes by a short name instead of their number.
    const std::map<char32_t, std::string> shortNames{{0x200B, "ZWSP"}, {0xFEFF, "BOM"}};
    for (const CodePointRange& range : UnseenRanges) {
        // 0x200B to 0x200F gives 0x200D. The cast restores char32_t after the promoted arithmetic,
        // as the list in the loop below needs elements of one type.
        const auto middle = static_cast<char32_t>(range.first + (range.last - range.first) / 2);
        for (const char32_t c : {range.first, middle, range.last}) {
            char hex[16];
            std::snprintf(hex, sizeof hex, c > 0xFFFF ? "%08x" : "%04x", static_cast<unsigned>(c));
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
            SCOPED_TRACE(name);
            // The digit makes the cell valid but for the character under test and puts that
            // character at position 1. U+FEFF is therefore reported as invisible, not as a
            // byte-order mark at the start.
            const std::string cell = "5" + Utf8(c);
            EXPECT_EQ(EscapeControlCharacters(cell), std::string(c > 0xFFFF ? "5\\U" : "5\\u") + hex);
            const auto named = shortNames.find(c);
            EXPECT_EQ(VisibleText(cell), "5⟨" + (named != shortNames.end() ? named->second : std::string(name)) + "⟩");

            const std::vector<std::string> lines{cell + ";1;1;1;", Row, Row, Row};
            const InputDiagnosis diagnosis = DiagnoseInput(Views(lines));
            EXPECT_EQ(diagnosis.fault, InputFault::InvisibleCharacter);
            EXPECT_EQ(diagnosis.position, 1u);
            EXPECT_EQ(diagnosis.character, static_cast<long>(c));
        }
    }
}

// Whatever the console hides behind an escape, the worksheet names too; the
// only characters that one names and the other keeps are the spaces, which a
// terminal draws as blanks.
TEST(InvisibleCharacters, TheWorksheetNamesWhatTheConsoleEscapes)
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c == 0xD800) c = 0xE000; // surrogates are no characters
        if (c == '\\') continue;   // escaped only so that an escape reads one way
        const std::string text = Utf8(c);
        const bool escaped = EscapeControlCharacters(text) != text;
        const bool named = !InvisibleName(static_cast<long>(c)).empty();
        // Agreement needs no further check. A difference passes only for a named space, and the
        // null check must come before kind is read.
        if (escaped != named) {
            const InvisibleCharacter* const entry = FindInvisibleCharacter(c);
            ASSERT_TRUE(named && entry != nullptr && entry->kind == InvisibleKind::Space) << "U+" << std::hex << static_cast<unsigned>(c);
        }
    }
}

} // namespace
