#include "IntegerText.h"
#include "MatrixText.h"
#include "RecordingView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

IntMatrix Parse(const std::vector<std::string>& lines, ParseOutcome expected = ParseOutcome::Filled)
{
    RecordingView view(lines, ObjectiveMode::Minimum);
    IntMatrix work{};
    IntMatrix cost{};
    EXPECT_EQ(ParseMatrixLines(view, work, cost), expected);
    EXPECT_EQ(work, cost);
    EXPECT_TRUE(view.events.empty()) << "parsing shows nothing";
    return work;
}

struct ParseCase {
    std::string name;
    std::vector<std::string> lines;
    IntMatrix matrix;
};

TEST(ParseMatrixLines, FillsBothMatricesCellByCell)
{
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

struct ErrorCase {
    std::vector<std::string> lines;
    std::string cellText;
};

TEST(ParseMatrixLines, RaisesTheConversionErrorAtTheFirstInvalidCell)
{
    const ErrorCase cases[] = {
        {{"10;14;15;13"}, ""},
        {{"10;14;15;13; "}, ""},
        {{"10 ;14;15;13;"}, "10 "},
        {{"1,5;2;3;4;"}, "1,5"},
        {{"-$A;2;3;4;"}, "-$A"},
        {{"2147483648;1;1;1;"}, "2147483648"},
        {{"$100000000;1;1;1;"}, "$100000000"},
        {{"1;2;a;4;"}, "a"},
        {{"\t1;2;3;4;"}, "\t1"},
        {{";1;2;3;"}, ""},
        {{"1;;2;3;"}, ""},
        {{}, ""},
        {{""}, ""},
        {{"1;2;3;4;", "", "1;2;3;4;"}, ""},
        {{"1;2;3;4;", "x;y;"}, "x"},
        // Conversion comes first, even beyond the fourth line or column.
        {{"1;2;3;4;x;"}, "x"},
        {{"1;2;3;4;5"}, ""},
        {{"1;", "2;", "3;", "4;", "?;"}, "?"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.cellText);
        RecordingView view(c.lines, ObjectiveMode::Minimum);
        IntMatrix work{};
        IntMatrix cost{};
        try {
            ParseMatrixLines(view, work, cost);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), "'" + c.cellText + "' is not a valid integer value");
        }
    }
}

TEST(ParseMatrixLines, StopsAtAValidCellBeyondFourByFour)
{
    const std::vector<std::string> fifthColumn[] = {
        {"1;2;3;4;5;"},
        {"1;2;3;4;5;6"},
        {"1;2;3;4;", "1;2;3;4;0;x;"},
    };
    for (const auto& lines : fifthColumn) Parse(lines, ParseOutcome::TooLarge);
    Parse({"1;", "2;", "3;", "4;", "5;"}, ParseOutcome::TooLarge);
    Parse({"1;", "2;", "3;", "4;", "0;", "x"}, ParseOutcome::TooLarge);
}

TEST(FormatMatrixRow, WritesEachValueFollowedBySemicolon)
{
    EXPECT_EQ(FormatMatrixRow({0, -1, 2147483647, -2147483648LL}), "0;-1;2147483647;-2147483648;");
    EXPECT_EQ(FormatMatrixRow({0, 0, 0, 0}), "0;0;0;0;");
    EXPECT_EQ(FormatMatrixRow({4294967295LL, 1, 2, 3}), "4294967295;1;2;3;");
}

TEST(FormatMatrixRow, EveryRowTextReadsBackAsTheSameValues)
{
    const MatrixRow rows[] = {{0, -1, 2147483647, -2147483648LL}, {10, 14, 15, 13}, {0, 0, 0, 0}, {-7, 99, 100000, -5}};
    for (const MatrixRow& row : rows) {
        EXPECT_EQ(Parse({FormatMatrixRow(row)})[0], row);
    }
}

TEST(AddMatrixLines, AppendsFourRowsAndKeepsWhatThePaneHeld)
{
    RecordingView view({}, ObjectiveMode::Minimum);
    view.AddPaneLine(OutputPane::Memo6, "typed");
    AddMatrixLines(view, OutputPane::Memo6, {{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}});
    EXPECT_EQ(view.Pane(OutputPane::Memo6),
              (std::vector<std::string>{"typed", "1;2;3;4;", "5;6;7;8;", "9;10;11;12;", "13;14;15;16;"}));
}

} // namespace
