/*
 * Applies the row step and then the column step to small matrices, checking the matrix after each
 * and the values each returns. In minimum mode the row step subtracts a row's smallest value from
 * its cells; in maximum mode it subtracts the cells from the row's largest. Either way small now
 * means good, so the column step needs no mode and just subtracts each column's smallest value.
 * Both steps change the matrix in place.
 */
#include "MatrixRows.h"
#include "Reduction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ReductionCase {
    std::string name;
    IntMatrix input;
    ObjectiveMode mode;
    std::vector<std::string> afterRows;
    std::vector<std::string> afterColumns;
};

TEST(Reduction, RowThenColumnStep)
{
    const IntMatrix sample{{{10, 14, 15, 13}, {12, 13, 16, 12}, {8, 12, 12, 11}, {13, 16, 18, 13}}};
    // In the first case column 1 holds 4, 1, 4, 3 after the row step; taking off its smallest
    // value, 1, leaves 3, 0, 3, 2.
    const ReductionCase cases[] = {
        {"sample, minimum", sample, ObjectiveMode::Minimum,
         {"0;4;5;3;", "0;1;4;0;", "0;4;4;3;", "0;3;5;0;"},
         {"0;3;1;3;", "0;0;0;0;", "0;3;0;3;", "0;2;1;0;"}},
        {"sample, maximum", sample, ObjectiveMode::Maximum,
         {"5;1;0;2;", "4;3;0;4;", "4;0;0;1;", "5;2;0;5;"},
         {"1;1;0;1;", "0;3;0;3;", "0;0;0;0;", "1;2;0;4;"}},
        {"negative values, minimum", {{{-5, 3, 0, -2}, {7, 7, 7, 7}, {}, {}}}, ObjectiveMode::Minimum,
         {"0;8;5;3;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"},
         {"0;8;5;3;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"}},
        {"negative values, maximum", {{{-5, 3, 0, -2}, {7, 7, 7, 7}, {}, {}}}, ObjectiveMode::Maximum,
         {"8;0;3;5;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"},
         {"8;0;3;5;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"}},
        {"zero in every row and column passes unchanged", {{{0, 3, 1, 3}, {0, 0, 0, 0}, {0, 3, 0, 3}, {0, 2, 1, 0}}},
         ObjectiveMode::Minimum,
         {"0;3;1;3;", "0;0;0;0;", "0;3;0;3;", "0;2;1;0;"},
         {"0;3;1;3;", "0;0;0;0;", "0;3;0;3;", "0;2;1;0;"}},
        // Exact arithmetic: differences beyond 32 bits do not wrap.
        {"full 32-bit range, minimum", {{{-2147483648LL, 2147483647, 0, 0}, {}, {}, {}}}, ObjectiveMode::Minimum,
         {"0;4294967295;2147483648;2147483648;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"},
         {"0;4294967295;2147483648;2147483648;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"}},
        {"full 32-bit range, maximum", {{{-2147483648LL, 2147483647, 0, 0}, {}, {}, {}}}, ObjectiveMode::Maximum,
         {"4294967295;0;2147483647;2147483647;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"},
         {"4294967295;0;2147483647;2147483647;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"}},
        {"column without a zero loses its smallest value", {{{1, 5, 0, 9}, {2, 6, 0, 9}, {3, 7, 9, 0}, {4, 8, 0, 9}}},
         ObjectiveMode::Minimum,
         {"1;5;0;9;", "2;6;0;9;", "3;7;9;0;", "4;8;0;9;"},
         {"0;0;0;9;", "1;1;0;9;", "2;2;9;0;", "3;3;0;9;"}},
    };
    for (const ReductionCase& c : cases) {
        SCOPED_TRACE(c.name);
        IntMatrix work = c.input;
        ReduceRows(work, c.mode);
        // The row result must be compared before the next call, which overwrites the same matrix.
        EXPECT_EQ(Rows(work), c.afterRows);
        ReduceColumns(work);
        EXPECT_EQ(Rows(work), c.afterColumns);
    }
}

TEST(Reduction, ReturnsTheValueTakenFromEachLine)
{
    const IntMatrix sample{{{10, 14, 15, 13}, {12, 13, 16, 12}, {8, 12, 12, 11}, {13, 16, 18, 13}}};
    {
        SCOPED_TRACE("minimum: each row's smallest value");
        IntMatrix work = sample;
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into several macro arguments.
        EXPECT_EQ(ReduceRows(work, ObjectiveMode::Minimum), (MatrixRow{10, 12, 8, 13}));
        // The values taken add up to 43 + 5 = 48, which no assignment can undercut; the zeros left
        // on the diagonal show that 48 is reached.
        EXPECT_EQ(ReduceColumns(work), (MatrixRow{0, 1, 4, 0}));
    }
    {
        SCOPED_TRACE("maximum: each row's largest value");
        IntMatrix work = sample;
        EXPECT_EQ(ReduceRows(work, ObjectiveMode::Maximum), (MatrixRow{15, 16, 12, 18}));
        // Here the bound is 61 - 5 = 56, which no assignment can exceed. The zeros left do not
        // allow a full assignment, so the best total is lower.
        EXPECT_EQ(ReduceColumns(work), (MatrixRow{4, 0, 0, 1}));
    }
}

} // namespace
