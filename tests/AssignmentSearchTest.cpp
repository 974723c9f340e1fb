#include "AssignmentSearch.h"
#include "MatrixRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct SearchCase {
    std::string name;
    Lines work;
    bool success;
    Lines marks; // as the final-marks pane shows them
};

TEST(SearchAssignment, ChoosesWithdrawsAndRejectsAsTaught)
{
    const Lines zeros{"0;0;0;0;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"};
    const Lines diagonal{"-2;1;1;1;", "1;-2;2;2;", "1;2;-2;3;", "1;2;3;-2;"};
    const Lines untouched{"0;0;0;0;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"};
    const SearchCase cases[] = {
        {"sample, minimum", {"0;3;1;3;", "0;0;0;0;", "0;3;0;3;", "0;2;1;0;"}, true, diagonal},
        {"sixteen zeros", zeros, true, diagonal},
        {"sample, maximum: no full assignment", {"1;1;0;1;", "0;3;0;3;", "0;0;0;0;", "1;2;0;4;"}, false,
         {"0;0;-1;0;", "-1;0;0;0;", "0;-1;0;-1;", "0;0;0;0;"}},
        {"backtracking, then success", {"1;1;0;0;", "1;1;0;1;", "1;0;1;1;", "0;1;1;1;"}, true,
         {"1;1;-1;-2;", "2;2;-2;1;", "3;-2;2;1;", "-2;3;2;1;"}},
        {"fails although an assignment exists", {"1;0;0;1;", "0;1;1;1;", "1;1;1;0;", "1;0;1;1;"}, false,
         {"0;-1;-1;0;", "-1;0;0;0;", "0;0;0;-1;", "0;0;0;0;"}},
        {"backtracking on a cost matrix", {"5;0;4;0;", "6;0;3;1;", "0;5;3;1;", "5;3;0;0;"}, true,
         {"1;-1;1;-2;", "2;-2;2;1;", "-2;2;3;1;", "3;2;-2;1;"}},
        {"a negative value is not a zero", {"-1;0;0;0;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"}, true,
         {"1;-2;1;1;", "-2;1;2;2;", "2;1;-2;3;", "2;1;3;-2;"}},
        {"first row without a zero", {"1;1;1;1;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"}, false, untouched},
        // Every choice of the rows above is tried and rejected in turn.
        {"three rows of zeros above a row without", {"0;0;0;0;", "0;0;0;0;", "0;0;0;0;", "1;1;1;1;"}, false,
         {"-1;-1;-1;-1;", "-1;-1;-1;-1;", "0;-1;-1;-1;", "0;0;0;0;"}},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SearchResult result = SearchAssignment(MatrixFromRows(c.work));
        EXPECT_EQ(result.success, c.success);
        EXPECT_EQ(Rows(MarkNumbers(result.marks)), c.marks);
    }
}

TEST(SearchAssignment, MarksAreTypedAndNumberedOnlyForThePane)
{
    const SearchResult result = SearchAssignment(MatrixFromRows({"1;1;0;0;", "1;1;0;1;", "1;0;1;1;", "0;1;1;1;"}));
    ASSERT_TRUE(result.success);
    EXPECT_EQ(result.marks[0][2], SearchMark::Rejected());
    EXPECT_EQ(result.marks[0][3], SearchMark::Assigned());
    EXPECT_EQ(result.marks[0][0], SearchMark::BlockedBy(0));
    EXPECT_EQ(result.marks[2][0], SearchMark::BlockedBy(2));
    EXPECT_EQ(result.marks[2][0].Kind(), SearchMarkKind::Blocked);
    EXPECT_EQ(result.marks[2][0].BlockingRow(), 2);
    EXPECT_EQ(SearchMark().Number(), 0);
    EXPECT_EQ(SearchMark::Assigned().Number(), -2);
    EXPECT_EQ(SearchMark::Rejected().Number(), -1);
    EXPECT_EQ(SearchMark::BlockedBy(2).Number(), 3);
}

TEST(SearchAllAssignments, FindsTheAssignmentThatTheGreedySearchMisses)
{
    const SearchResult result = SearchAllAssignments(MatrixFromRows({"1;0;0;1;", "0;1;1;1;", "1;1;1;0;", "1;0;1;1;"}));
    EXPECT_TRUE(result.success);
    // Row 0 moves on to column 2 once column 1 is exhausted, and the rows
    // below it then choose afresh, (1, 0) and (2, 3) included.
    EXPECT_EQ(Rows(MarkNumbers(result.marks)), (Lines{"1;-1;-2;1;", "-2;2;1;2;", "2;3;1;-2;", "2;-2;1;3;"}));
}

// A work matrix whose zeros are the cells of the pattern (bit 4 * row + column).
IntMatrix ZeroPattern(unsigned pattern)
{
    IntMatrix work{};
    for (int cell = 0; cell < 16; ++cell) work[cell / 4][cell % 4] = ((pattern >> cell) & 1U) ? 0 : 1;
    return work;
}

// Whether the zero cells of a pattern admit a full assignment, by trying all
// 24 permutations.
bool AdmitsFullAssignment(unsigned pattern)
{
    std::array<int, 4> columns{0, 1, 2, 3};
    do {
        bool all = true;
        for (int row = 0; row < 4; ++row) all = all && ((pattern >> (4 * row + columns[row])) & 1U);
        if (all) return true;
    } while (std::next_permutation(columns.begin(), columns.end()));
    return false;
}

bool IsFullAssignmentOnZeros(const IntMatrix& work, const SearchMarks& marks)
{
    std::array<int, 4> perColumn{};
    for (int row = 0; row < 4; ++row) {
        int chosen = 0;
        for (int column = 0; column < 4; ++column) {
            if (marks[row][column] != SearchMark::Assigned()) continue;
            if (work[row][column] != 0) return false;
            ++chosen;
            ++perColumn[static_cast<std::size_t>(column)];
        }
        if (chosen != 1) return false;
    }
    return perColumn == std::array<int, 4>{1, 1, 1, 1};
}

// Plays a search's moves from the start, as a person would, checking that each
// is the move the method prescribes: a row takes its leftmost zero that is
// neither rejected nor in a column taken above; a row without one makes the
// row above give up its zero (rejected from then on; the exhaustive search
// also forgets the rejections below); the first row without one ends the
// search. Gives the marks the moves leave, or a description of the first
// wrong move.
std::string ReplayMoves(const IntMatrix& work, const SearchResult& result, bool exhaustive)
{
    std::vector<int> chosen; // the column taken by each row above the current one
    std::array<std::array<bool, 4>, 4> rejected{};
    const auto expectedColumn = [&](int row) {
        for (int column = 0; column < 4; ++column) {
            const bool taken = std::find(chosen.begin(), chosen.end(), column) != chosen.end();
            if (work[row][column] == 0 && !rejected[row][column] && !taken) return column;
        }
        return -1;
    };
    for (std::size_t i = 0; i < result.moves.size(); ++i) {
        const SearchMove& move = result.moves[i];
        const int row = static_cast<int>(chosen.size());
        const int column = row < 4 ? expectedColumn(row) : -1;
        const std::string at = "move " + std::to_string(i) + ": ";
        switch (move.kind) {
        case SearchMove::Kind::Choose:
            if (move.row != row || move.column != column) return at + "not the leftmost free zero of the next row";
            chosen.push_back(column);
            break;
        case SearchMove::Kind::Withdraw:
            if (column != -1 || row == 0 || move.row != row - 1 || move.column != chosen.back()) {
                return at + "a withdrawal where none was due";
            }
            chosen.pop_back();
            rejected[move.row][move.column] = true;
            if (exhaustive) {
                for (int below = row; below < 4; ++below) rejected[below].fill(false);
            }
            break;
        case SearchMove::Kind::GiveUp:
            if (column != -1 || row != 0 || i + 1 != result.moves.size()) return at + "gave up too soon";
            break;
        }
    }
    if (result.success != (chosen.size() == 4)) return "the moves end elsewhere than the result";
    if (!result.success && (result.moves.empty() || result.moves.back().kind != SearchMove::Kind::GiveUp)) {
        return "a failed search ends without giving up";
    }
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const bool assigned = row < static_cast<int>(chosen.size()) && chosen[static_cast<std::size_t>(row)] == column;
            if (assigned != (result.marks[row][column] == SearchMark::Assigned())) return "assigned cells differ";
            if (rejected[row][column] != (result.marks[row][column] == SearchMark::Rejected())) return "rejections differ";
        }
    }
    return {};
}

// Over every pattern of zeros: each search's moves are the method's, the
// exhaustive search succeeds exactly where an assignment exists, and whatever
// either search reports as success is a full assignment on zeros.
TEST(SearchAssignment, OverAllZeroPatterns)
{
    for (unsigned pattern = 0; pattern < 0x10000; ++pattern) {
        const IntMatrix work = ZeroPattern(pattern);
        const bool admits = AdmitsFullAssignment(pattern);

        const SearchResult greedy = SearchAssignment(work);
        ASSERT_EQ(ReplayMoves(work, greedy, false), "") << pattern;
        if (greedy.success) {
            ASSERT_TRUE(admits) << pattern;
            ASSERT_TRUE(IsFullAssignmentOnZeros(work, greedy.marks)) << pattern;
        }
        const SearchResult exhaustive = SearchAllAssignments(work);
        ASSERT_EQ(ReplayMoves(work, exhaustive, true), "") << pattern;
        ASSERT_EQ(exhaustive.success, admits) << pattern;
        if (exhaustive.success) {
            ASSERT_TRUE(IsFullAssignmentOnZeros(work, exhaustive.marks)) << pattern;
        }
    }
}

// Patterns that show where the two searches part, named by what they are.
TEST(SearchAssignment, NamedZeroPatterns)
{
    struct PatternCase {
        std::string name;
        Lines work;
        bool admits; // an assignment exists
        bool greedy; // the greedy search finds one
    };
    const PatternCase cases[] = {
        {"the diagonal", {"0;1;1;1;", "1;0;1;1;", "1;1;0;1;", "1;1;1;0;"}, true, true},
        {"the anti-diagonal", {"1;1;1;0;", "1;1;0;1;", "1;0;1;1;", "0;1;1;1;"}, true, true},
        // A zero in every row and column, yet rows 0 and 1 share their only
        // column: an assignment needs four independent zeros, not four lines.
        {"zeros in every line but no assignment", {"0;1;1;1;", "0;1;1;1;", "1;0;0;0;", "1;0;0;0;"}, false, false},
        {"a row without a zero", {"0;0;0;0;", "0;0;0;0;", "0;0;0;0;", "1;1;1;1;"}, false, false},
        // Row 0 takes column 1, rejected when row 3 has nothing left; the
        // rejection outlives the change of row 0's choice, which hides the
        // assignment (0,2) (1,0) (2,3) (3,1).
        {"a rejection hides the only assignment", {"1;0;0;1;", "0;1;1;1;", "1;1;1;0;", "1;0;1;1;"}, true, false},
        {"withdrawing once finds it", {"1;1;0;0;", "1;1;0;1;", "1;0;1;1;", "0;1;1;1;"}, true, true},
        {"every cell a zero", {"0;0;0;0;", "0;0;0;0;", "0;0;0;0;", "0;0;0;0;"}, true, true},
        {"no zero", {"1;1;1;1;", "1;1;1;1;", "1;1;1;1;", "1;1;1;1;"}, false, false},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.name);
        const IntMatrix work = MatrixFromRows(c.work);
        EXPECT_EQ(SearchAllAssignments(work).success, c.admits);
        EXPECT_EQ(SearchAssignment(work).success, c.greedy);
    }
}

} // namespace
