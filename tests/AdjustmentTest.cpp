#include "Adjustment.h"
#include "MatrixRows.h"
#include "RecordingView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CoverCase {
    std::string name;
    std::vector<std::string> work;
    std::vector<std::string> marks;
    std::string message;
    std::vector<std::string> adjusted;
};

TEST(CoverZerosAndAdjustMatrix, GreedyCoverThenAdjustment)
{
    const CoverCase cases[] = {
        {"covered zero still covers its row", {"1;1;0;1;", "0;3;0;3;", "0;0;0;0;", "1;2;0;4;"},
         {"1;0;1;0;", "1;0;1;0;", "2;1;2;1;", "1;0;1;0;"}, "en küçük eleman= 1",
         {"1;0;0;0;", "0;2;0;2;", "1;0;1;0;", "1;1;0;3;"}},
        {"tie covers the row", {"0;7;7;3;", "2;0;4;0;", "5;4;0;1;", "0;5;5;3;"},
         {"1;0;0;0;", "2;1;1;1;", "2;1;1;1;", "1;0;0;0;"}, "en küçük eleman= 3",
         {"0;4;4;0;", "5;0;4;0;", "8;4;0;1;", "0;2;2;0;"}},
        {"tie covers the column", {"2;0;1;0;", "5;3;0;2;", "0;2;8;2;", "0;1;6;1;"},
         {"2;1;2;1;", "1;0;1;0;", "1;0;1;0;", "1;0;1;0;"}, "en küçük eleman= 1",
         {"3;0;2;0;", "5;2;0;1;", "0;1;8;1;", "0;0;6;0;"}},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        IntMatrix work = MatrixFromRows(c.work);
        IntMatrix marks{{{-1, -1, -1, -1}, {-2, 3, 2, 1}, {}, {}}}; // left over from a search
        CoverZeros(work, marks);
        EXPECT_EQ(Rows(marks), c.marks);

        RecordingView view({}, ObjectiveMode::Minimum);
        view.AddPaneLine(OutputPane::Memo6, "earlier");
        view.events.clear();
        AdjustMatrix(work, marks, view);
        std::vector<std::string> expectedEvents{"message\t" + c.message};
        for (const std::string& row : c.adjusted) expectedEvents.push_back("add\tMemo6\t" + row);
        EXPECT_EQ(view.events, expectedEvents);
        EXPECT_EQ(Rows(work), c.adjusted);
    }
}

TEST(CoverZeros, CanCoverEveryCell)
{
    IntMatrix marks{};
    CoverZeros(MatrixFromRows({"0;0;0;0;", "0;3;1;2;", "2;0;0;0;", "0;1;1;1;"}), marks);
    EXPECT_FALSE(HasUncoveredCell(marks));
    EXPECT_EQ(Rows(marks), (std::vector<std::string>{"2;2;2;2;", "1;1;1;1;", "1;1;1;1;", "1;1;1;1;"}));
}

TEST(CoverZerosMinimally, FewestLinesThenSmallestLineSet)
{
    struct Case {
        std::vector<std::string> work;
        std::vector<std::string> marks;
    };
    const Case cases[] = {
        // Where the greedy cover takes every line, three suffice: rows 0 and 2, column 0.
        {{"0;0;0;0;", "0;3;1;2;", "2;0;0;0;", "0;1;1;1;"}, {"2;1;1;1;", "1;0;0;0;", "2;1;1;1;", "1;0;0;0;"}},
        // Two lines either way (rows 0 and 1, or columns 0 and 1): rows have the smaller bits.
        {{"0;0;5;5;", "0;0;5;5;", "5;5;5;5;", "5;5;5;5;"}, {"1;1;1;1;", "1;1;1;1;", "0;0;0;0;", "0;0;0;0;"}},
        // A single zero: its row (bit 1) before its column (bit 6).
        {{"5;5;5;5;", "5;5;0;5;", "5;5;5;5;", "5;5;5;5;"}, {"0;0;0;0;", "1;1;1;1;", "0;0;0;0;", "0;0;0;0;"}},
        {{"1;1;1;1;", "1;1;1;1;", "1;1;1;1;", "1;1;1;1;"}, {"0;0;0;0;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"}},
        // The sample in maximum mode: rows 1 and 2 and column 2 (bits 1, 2, 6)
        // before rows 2 and columns 0 and 2 (bits 2, 4, 6).
        {{"1;1;0;1;", "0;3;0;3;", "0;0;0;0;", "1;2;0;4;"}, {"0;0;1;0;", "1;1;2;1;", "1;1;2;1;", "0;0;1;0;"}},
    };
    for (const Case& c : cases) {
        IntMatrix marks{};
        CoverZerosMinimally(MatrixFromRows(c.work), marks);
        EXPECT_EQ(Rows(marks), c.marks);
    }
}

} // namespace
