/*
 * Checks SolveTextbook, which solves rectangular assignment problems and records its steps, from
 * several independent directions. Hand-worked cases render the recorded rounds as text through
 * small helpers and compare them literally, so the order of decisions counts as well as the
 * result. Infeasible runs are held against a backtracking search written here, and refused input
 * against the expected fault. Random and exhaustive problems are compared with totals from
 * BestTotalBySubsets or BestTotalByPermutations, and one test compares those two with each other.
 * The random tests start from fixed seeds and draw in loop order, so changing a loop bound or a
 * kind changes the problems that follow.
 */
#include "AssignmentOracle.h"
#include "RandomDraw.h"
#include "TextbookChecks.h"
#include "TextbookMethod.h"
#include "TextbookText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Assignment(const std::vector<std::optional<std::size_t>>& partners)
{
    std::string text;
    for (const std::optional<std::size_t>& partner : partners) {
        text += (text.empty() ? "" : " ") + (partner ? std::to_string(*partner) : std::string("-"));
    }
    return text;
}

// Writes the boxed zeros in the order they were chosen, each with its reason and the zeros it
// crosses out: "2,0 row x1,0 x3,0" boxes cell 2,0 as the single zero of row 2 and crosses two
// others in column 0. A reason other than the two single ones is written as a tie.
std::string Decisions(const AssignmentStep& step)
{
    std::string text;
    for (const BoxDecision& decision : step.decisions) {
        if (!text.empty()) text += "; ";
        text += std::to_string(decision.cell.row) + "," + std::to_string(decision.cell.column);
        text += decision.reason == BoxReason::SingleInRow      ? " row"
                : decision.reason == BoxReason::SingleInColumn ? " column"
                                                               : " tie";
        for (const CellPosition& crossed : decision.crossed) {
            text += " x" + std::to_string(crossed.row) + "," + std::to_string(crossed.column);
        }
    }
    // Improvements follow the decisions. In "path 3,3 1,3 1,4" the cells alternate between gaining
    // and losing their box: row 3 takes column 3, and row 1 gives it up and moves to column 4, so
    // one more row is served.
    for (const PathImprovement& improvement : step.improvements) {
        text += "; path";
        for (const CellPosition& cell : improvement.path) {
            text += " " + std::to_string(cell.row) + "," + std::to_string(cell.column);
        }
    }
    return text;
}

// Writes the ticks in the order they were set. In "R2; C2 by R2; R1 by C2" row 2 starts the chain
// and has no cause, while the others name the line that led to them.
std::string Ticks(const CoverStep& cover)
{
    std::string text;
    for (const Tick& tick : cover.ticks) {
        if (!text.empty()) text += "; ";
        text += (tick.kind == TickKind::Row ? "R" : "C") + std::to_string(tick.index);
        // A cause is a line of the other kind, so only its index is stored and the letter follows
        // from the tick's own kind.
        if (tick.cause) text += (tick.kind == TickKind::Row ? " by C" : " by R") + std::to_string(*tick.cause);
    }
    return text;
}

// What a round that adjusts shows: its ticks, its line count, θ.
struct AdjustedRound {
    std::string ticks;
    // The number of covering lines. It stays below the side of the balanced matrix in a round that
    // adjusts, for example 3 lines on a 4 × 4 matrix.
    std::size_t lines;
    std::string theta;
};

// One worked example with its expected trace. Matrices are written row by row with " / " between
// rows, and x marks a blocked cell. Expected values are kept as text, so a mismatch prints in the
// form used on paper.
struct TextbookCase {
    std::string name;
    ObjectiveMode mode;
    std::string problem;
    std::string largest; // Maximum: the value the conversion subtracts from
    // The minima are listed for the balanced matrix, so a 3 × 4 problem has four row minima, the
    // last one being the 0 of the dummy row.
    std::string rowMinima;
    std::string columnMinima;
    std::string firstBoxing; // the first round's decisions and improvements
    // Holds the rounds before the optimal one, in order. It is empty when the first boxing already
    // serves each row, so a run has one round more than there are entries here.
    std::vector<AdjustedRound> adjusted;
    std::string lastMatrix; // the matrix of the optimal round
    // Has one entry per real row. A row that was given a dummy column shows a dash, and a dummy
    // row is not listed.
    std::string columnOfRow;
    std::string total;
};

// Worked by hand, step by step, as on paper.
TEST(TextbookMethod, TextbookExamplesStepByStep)
{
    // The 3 × 3 maximum case shows the whole path. Subtracting from 9 and then taking off the row
    // minima 6 3 0 and the column minima 2 1 0 leaves 0 0 0 / 2 1 0 / 4 2 0. Two lines cover its
    // zeros and the smallest uncovered value is 1. Rows 1 and 2 lose 1 outside column 2, and cell
    // 0,2, covered twice, gains 1. The diagonal is then free, and its original values 1 + 4 + 9
    // give 14.
    const TextbookCase cases[] = {
        {"4 × 4, optimal after the column step", ObjectiveMode::Minimum, "10 11 4 1 / 4 8 9 8 / 8 15 20 18 / 1 11 4 6", "",
         "1 4 8 1", "0 4 3 0", "2,0 row x1,0 x3,0; 3,2 row x0,2; 1,1 column; 0,3 column", {},
         "9 6 0 0 / 0 0 2 4 / 0 3 9 10 / 0 6 0 5", "3 1 0 2", "21"},
        {"3 × 4, a dummy machine, two rounds", ObjectiveMode::Minimum, "9 2 7 8 / 6 4 3 7 / 5 8 1 8", "", "2 3 1 0",
         "0 0 0 0", "0,1 row x3,1; 1,2 row x2,2 x3,2; 3,0 column x3,3",
         {{"R2; C2 by R2; R1 by C2", 3, "1"}, {"R2; C2 by R2; R1 by C2; C1 by R1; R0 by C1", 3, "2"}},
         "5 0 6 4 / 0 0 0 1 / 1 6 0 4 / 0 2 3 0", "1 0 2", "9"},
        {"5 × 3, two dummy jobs, the tie rule", ObjectiveMode::Minimum, "4 7 3 / 2 6 5 / 8 3 9 / 5 9 2 / 6 4 7", "",
         "0 0 0 0 0", "2 3 2 0 0",
         "1,0 column x1,3 x1,4; 2,1 column x2,3 x2,4; 3,2 column x3,3 x3,4; 0,3 tie x0,4 x4,3; 4,4 row",
         {}, "2 4 1 0 0 / 0 3 3 0 0 / 6 0 7 0 0 / 3 6 0 0 0 / 4 1 5 0 0", "- 0 1 2 -", "7"},
        {"maximum, 3 × 3, one round", ObjectiveMode::Maximum, "1 2 3 / 2 4 6 / 3 6 9", "9", "6 3 0", "2 1 0",
         "1,2 row x0,2 x2,2; 0,0 column x0,1", {{"R2; C2 by R2; R1 by C2", 2, "1"}}, "0 0 1 / 1 0 0 / 3 1 0", "0 1 2", "14"},
        {"maximum, 2 × 3, the dummy row stays 0", ObjectiveMode::Maximum, "5 8 3 / 7 4 6", "8", "0 1 0", "0 0 0",
         "0,1 row x2,1; 1,0 row x2,0; 2,2 row", {}, "3 0 5 / 0 3 1 / 0 0 0", "1 0", "15"},
        {"maximum of negatives, the dummy row is not the largest", ObjectiveMode::Maximum, "-5 -8 -3 / -7 -4 -6", "-3",
         "0 1 0", "0 0 0", "0,2 row x2,2; 1,1 row x2,1; 2,0 row", {}, "2 5 0 / 3 0 2 / 0 0 0", "2 1", "-7"},
        {"decimals and negatives", ObjectiveMode::Minimum, "1 0.75 0.5 / 0.75 0.25 -0.25 / 0.5 -0.25 -1", "",
         "0.5 -0.25 -1", "0.5 0.25 0", "1,2 row x0,2 x2,2; 0,0 column x0,1", {{"R2; C2 by R2; R1 by C2", 2, "0.25"}},
         "0 0 0.25 / 0.25 0 0 / 0.75 0.25 0", "0 1 2", "0.25"},
        {"the boxing misses a zero, an alternating path finds it", ObjectiveMode::Minimum,
         "0 0 0 0 0 / 1 1 1 0 0 / 1 1 0 0 1 / 1 1 0 0 1 / 0 0 1 0 0", "", "0 0 0 0 0", "0 0 0 0 0",
         "1,3 tie x0,3 x1,4 x2,3 x3,3 x4,3; 2,2 row x0,2 x3,2; 0,0 tie x0,1 x0,4 x4,0; 4,1 column x4,4; path 3,3 1,3 1,4",
         {}, "0 0 0 0 0 / 1 1 1 0 0 / 1 1 0 0 1 / 1 1 0 0 1 / 0 0 1 0 0", "0 4 2 3 1", "0"},
        {"blocked cells, the dummy machine takes the job nobody can do", ObjectiveMode::Minimum, "1 2 x / 3 x x", "",
         "1 3 0", "0 0 0", "0,0 row x1,0 x2,0; 2,1 column x2,2", {{"R1; C0 by R1; R0 by C0", 2, "1"}},
         "0 0 x / 0 x x / 1 0 0", "1 0", "5"},
    };
    for (const TextbookCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Problem problem = ProblemFromText(c.mode, c.problem);
        const TextbookRun run = SolveTextbook(problem);
        // Stops here on another outcome, because the checks below read a finished assignment and
        // its total.
        ASSERT_EQ(run.outcome, TextbookOutcome::Solved);
        EXPECT_EQ(TextbookRunFault(run), "");
        // The conversion step must be present exactly in the cases that state a largest value,
        // which are the maximum ones.
        EXPECT_EQ(run.conversion.has_value(), !c.largest.empty());
        if (run.conversion) {
            EXPECT_EQ(run.conversion->largest.ToText(), c.largest);
        }
        EXPECT_EQ(ValuesText(run.rowReduction.minima), c.rowMinima);
        EXPECT_EQ(ValuesText(run.columnReduction.minima), c.columnMinima);
        // Must be an assertion that ends the test: the loop below indexes the rounds by the
        // expected entries and would run past the end if there were fewer.
        ASSERT_EQ(run.rounds.size(), c.adjusted.size() + 1);
        EXPECT_EQ(Decisions(run.rounds.front().assignment), c.firstBoxing);
        for (std::size_t i = 0; i < c.adjusted.size(); ++i) {
            SCOPED_TRACE("round " + std::to_string(i + 1));
            // The cover and the adjustment are optional parts of a round. They are read only for
            // rounds before the last, since the optimal round needs neither.
            EXPECT_EQ(Ticks(*run.rounds[i].cover), c.adjusted[i].ticks);
            EXPECT_EQ(run.rounds[i].cover->LineCount(), c.adjusted[i].lines);
            EXPECT_EQ(run.rounds[i].adjustment->theta.ToText(), c.adjusted[i].theta);
        }
        EXPECT_EQ(MatrixText(run.rounds.back().matrix), c.lastMatrix);
        EXPECT_EQ(Assignment(run.columnOfRow), c.columnOfRow);
        EXPECT_EQ(run.total.ToText(), c.total);
    }
}

TEST(TextbookMethod, TheLastRoundOfTheThreeByFourExample)
{
    // Round three of "3 × 4, a dummy machine": every rule of the boxing in turn.
    const TextbookRun run = SolveTextbook(ProblemFromText(ObjectiveMode::Minimum, "9 2 7 8 / 6 4 3 7 / 5 8 1 8"));
    // The checks below use indexes 0 to 2, so a different number of rounds has to end the test
    // first.
    ASSERT_EQ(run.rounds.size(), 3u);
    // The first adjustment, worked out: the reduced matrix is 7 0 5 6 / 3 1 0 4 / 4 7 0 7 / 0 0 0
    // 0, with rows 1 and 2 and column 2 ticked. The smallest value in the ticked rows outside
    // column 2 is the 1 at 1,1. It is taken off there and added to column 2 in rows 0 and 3.
    EXPECT_EQ(MatrixText(run.rounds[1].matrix), "7 0 6 6 / 2 0 0 3 / 3 6 0 6 / 0 0 1 0");
    // The order shows how the scans run. Row 1 is left with the single zero 1,0 only once 2,2 has
    // crossed out 1,2, when the row scan is already past it. The columns come next and box 3,3,
    // and only then is 1,0 taken as single in its row.
    EXPECT_EQ(Decisions(run.rounds[2].assignment), "0,1 row x1,1; 2,2 row x1,2; 3,3 column x3,0; 1,0 row");
    EXPECT_EQ(run.rounds[0].adjustment->thetaAt, (CellPosition{1, 1}));
    // In the second round rows 0, 1 and 2 and columns 1 and 2 are ticked. The uncovered values are
    // 7 6 / 2 3 / 3 6, so θ is the 2 at 1,0.
    EXPECT_EQ(run.rounds[1].adjustment->thetaAt, (CellPosition{1, 0}));
    // Column 3 is matched with the added row 3, which is no real partner, hence the dash. Row 3 is
    // therefore a dummy, while column 3 is one of the four real columns.
    EXPECT_EQ(Assignment(run.rowOfColumn), "1 0 2 -");
    EXPECT_TRUE(run.balancing.IsDummyRow(3));
    EXPECT_FALSE(run.balancing.IsDummyColumn(3));
}

// Each case fixes which lines are blamed and which single changes are offered as remedies. The
// sets are compared as ordered vectors, so their order is part of what is tested.
TEST(TextbookMethod, InfeasibleProblemsNameTheFewestLinesWithTooFewPartners)
{
    const struct {
        std::string name;
        std::string problem;
        // The side whose lines have too few partners. With Rows, the rows field lists those lines
        // and the columns field the few partners they can reach; with Columns it is the other way
        // round.
        HallSide side;
        std::vector<std::size_t> rows;
        std::vector<std::size_t> columns;
        // Counts what the whole problem lacks, not just the named lines. In "two jobs short"
        // column 1 alone is named and lacks one partner, but column 2 is blocked as well, so the
        // shortfall is 2 and no single opening or removal is offered.
        std::size_t shortfall;
        std::vector<CellPosition> openings;
        // Lines whose removal alone makes the problem solvable. The one-machine case has none,
        // because removing its only row would leave no problem.
        std::vector<std::size_t> removals;
    } cases[] = {
        {"two machines for one job", "1 x x / 2 x x / 3 4 5", HallSide::Rows, {0, 1}, {0}, 1,
         {{0, 1}, {0, 2}, {1, 1}, {1, 2}}, {0, 1}},
        {"a machine blocked everywhere", "1 2 / x x", HallSide::Rows, {1}, {}, 1, {{1, 0}, {1, 1}}, {1}},
        // The machines have dummy jobs to spare; the job has no machine.
        {"a job nobody can do, with machines to spare", "x 1 / x 2 / x 3", HallSide::Columns, {}, {0}, 1,
         {{0, 0}, {1, 0}, {2, 0}}, {0}},
        {"everything blocked, one machine", "x x x", HallSide::Rows, {0}, {}, 1, {{0, 0}, {0, 1}, {0, 2}}, {}},
        {"a machine with no job does not matter when jobs are fewer", "x x x / 1 x x / 2 x x / x 3 4", HallSide::Columns,
         {3}, {1, 2}, 1, {{0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 1}, {2, 2}}, {1, 2}},
        {"two jobs short", "1 x x / 2 x x / 3 x x", HallSide::Columns, {}, {1}, 2, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Whether a problem can be solved depends only on which cells are blocked, so both modes
        // must report the same lines and remedies.
        for (const ObjectiveMode mode : {ObjectiveMode::Minimum, ObjectiveMode::Maximum}) {
            const TextbookRun run = SolveTextbook(ProblemFromText(mode, c.problem));
            ASSERT_EQ(run.outcome, TextbookOutcome::Infeasible);
            EXPECT_EQ(TextbookRunFault(run), "");
            EXPECT_EQ(run.violator->side, c.side);
            EXPECT_EQ(run.violator->rows, c.rows);
            EXPECT_EQ(run.violator->columns, c.columns);
            EXPECT_EQ(run.violator->shortfall, c.shortfall);
            EXPECT_EQ(run.violator->openings, c.openings);
            EXPECT_EQ(run.violator->removals, c.removals);
        }
    }
}

// Everything an unsolvable run claims, checked against a search of its own on
// small problems full of forbidden cells: the named lines break Hall's
// condition and no fewer do, every offered change makes the problem solvable
// and no other single change of that kind does, and the shortfall is the
// fewest changes that can.
TEST(TextbookMethod, WhatAnInfeasibleRunClaimsHoldsOnRandomProblems)
{
    // Can the smaller side (either side of a square) be served in full?
    const auto solvable = [](const Problem& problem) {
        // Only the smaller side has to be served in full, since dummies fill the other. On a
        // square, serving the rows in full serves the columns too, so looking at the rows is
        // enough.
        const bool onRows = problem.rows <= problem.columns;
        const std::size_t members = onRows ? problem.rows : problem.columns;
        const std::size_t others = onRows ? problem.columns : problem.rows;
        std::vector<bool> used(others, false);
        // Plain backtracking: gives this member each free, unblocked partner in turn and tries to
        // serve the rest. The lambda takes itself as a parameter because it cannot name itself
        // inside its own body.
        const auto serve = [&](const auto& self, std::size_t member) -> bool {
            if (member == members) return true;
            for (std::size_t other = 0; other < others; ++other) {
                if (used[other] || !(onRows ? problem.At(member, other) : problem.At(other, member))) continue;
                used[other] = true;
                const bool done = self(self, member + 1);
                // Released before the result is looked at, so used is back to its former state on
                // success as well as on failure.
                used[other] = false;
                if (done) return true;
            }
            return false;
        };
        return serve(serve, 0);
    };
    // Builds a copy without one row or column. The remaining cells are appended in the same
    // row-by-row order, so the smaller problem keeps its layout.
    const auto without = [](const Problem& problem, HallSide side, std::size_t line) {
        Problem rest = problem;
        rest.cells.clear();
        (side == HallSide::Rows ? rest.rows : rest.columns) -= 1;
        for (std::size_t r = 0; r < problem.rows; ++r) {
            for (std::size_t c = 0; c < problem.columns; ++c) {
                if ((side == HallSide::Rows ? r : c) != line) rest.cells.push_back(problem.At(r, c));
            }
        }
        return rest;
    };
    // The fewest changes that make the problem solvable, up to the limit.
    const auto fewestChanges = [&](const Problem& problem, std::size_t limit) {
        // Searches level by level: level k holds the problems reached by k changes, each one an
        // opened cell or a removed line. The first solvable problem met therefore gives the fewest
        // changes, and limit + 1 stands for more than the limit.
        std::vector<Problem> level{problem};
        for (std::size_t changes = 0; changes <= limit; ++changes) {
            std::vector<Problem> next;
            for (const Problem& p : level) {
                if (solvable(p)) return changes;
                for (std::size_t i = 0; i < p.cells.size(); ++i) {
                    if (p.cells[i]) continue;
                    Problem opened = p;
                    opened.cells[i] = Decimal();
                    next.push_back(opened);
                }
                // The last row or column is never removed, which keeps each derived problem at
                // least 1 × 1.
                for (std::size_t r = 0; p.rows > 1 && r < p.rows; ++r) next.push_back(without(p, HallSide::Rows, r));
                for (std::size_t c = 0; p.columns > 1 && c < p.columns; ++c) next.push_back(without(p, HallSide::Columns, c));
            }
            level = std::move(next);
        }
        return limit + 1;
    };

    // The engine's output is fixed by the standard and is reduced with % rather than a
    // distribution, whose results may differ between libraries. The counts checked at the end thus
    // come out of the same draws everywhere.
    std::mt19937 random(20270103);
    std::size_t infeasible = 0;
    std::size_t bySide[2] = {0, 0};
    for (int draw = 0; draw < 1500; ++draw) {
        Problem problem;
        problem.rows = 1 + random() % 4;
        problem.columns = 1 + random() % 4;
        // Between 4 and 8 cells in ten are blocked, so that a good share of these small problems
        // cannot be solved.
        const auto blockedInTen = 4 + random() % 5;
        for (std::size_t i = 0; i < problem.rows * problem.columns; ++i) {
            problem.cells.push_back(random() % 10 < blockedInTen ? ProblemCell() : ProblemCell(Decimal::FromInteger(random() % 9)));
        }
        const TextbookRun run = SolveTextbook(problem);
        // Compares both ways: a solvable problem reported as infeasible fails just as an
        // unsolvable one reported as solved does.
        ASSERT_EQ(run.outcome == TextbookOutcome::Infeasible, !solvable(problem)) << MatrixText(BalanceProblem(problem).matrix);
        if (run.outcome != TextbookOutcome::Infeasible) continue;
        ++infeasible;
        const HallViolator& violator = *run.violator;
        SCOPED_TRACE(MatrixText(BalanceProblem(problem).matrix));
        ASSERT_EQ(TextbookRunFault(run), "");
        ++bySide[violator.side == HallSide::Rows ? 0 : 1];

        // No set of fewer lines on a side that must be served breaks Hall's condition.
        for (const HallSide side : {HallSide::Rows, HallSide::Columns}) {
            const bool onRows = side == HallSide::Rows;
            // Skips the longer side, whose lines may go without a real partner. A square passes
            // for both sides, so both are searched.
            if (onRows ? problem.rows > problem.columns : problem.columns > problem.rows) continue;
            const std::size_t members = onRows ? problem.rows : problem.columns;
            const std::size_t others = onRows ? problem.columns : problem.rows;
            // Each bit stands for one member, and starting at 1 leaves out the empty set. With at
            // most four members there are at most 15 sets.
            for (std::uint32_t set = 1; set < (1u << members); ++set) {
                std::size_t partners = 0;
                for (std::size_t other = 0; other < others; ++other) {
                    bool reached = false;
                    for (std::size_t member = 0; member < members; ++member) {
                        if ((set >> member & 1u) && (onRows ? problem.At(member, other) : problem.At(other, member))) reached = true;
                    }
                    partners += reached ? 1 : 0;
                }
                const auto size = static_cast<std::size_t>(std::popcount(set));
                // More members than reachable partners breaks Hall's condition. Such a set may be
                // as large as the one the run named, but not smaller.
                if (partners < size) {
                    EXPECT_GE(size, violator.Members().size());
                }
            }
        }

        for (std::size_t r = 0; r < problem.rows; ++r) {
            for (std::size_t c = 0; c < problem.columns; ++c) {
                if (problem.At(r, c)) continue;
                Problem opened = problem;
                opened.At(r, c) = Decimal();
                const bool offered = std::find(violator.openings.begin(), violator.openings.end(), CellPosition{r, c}) !=
                                     violator.openings.end();
                // Tested for each blocked cell, offered or not, so both a missing and a
                // superfluous offer are caught.
                EXPECT_EQ(offered, solvable(opened)) << r << "," << c;
            }
        }
        const std::vector<std::size_t>& members = violator.Members();
        const std::size_t sideLines = violator.side == HallSide::Rows ? problem.rows : problem.columns;
        for (const std::size_t member : members) {
            const bool offered = std::find(violator.removals.begin(), violator.removals.end(), member) != violator.removals.end();
            EXPECT_EQ(offered, sideLines > 1 && solvable(without(problem, violator.side, member))) << member;
        }
        // The search stops after two changes and answers 3 for anything beyond. Capping the
        // shortfall at 3 makes the two comparable without the far larger third level.
        EXPECT_EQ(std::min<std::size_t>(violator.shortfall, 3), fewestChanges(problem, 2));
    }
    // The draws reach both sides and plenty of infeasible problems.
    EXPECT_GT(infeasible, 300u);
    EXPECT_GT(bySide[0], 50u);
    EXPECT_GT(bySide[1], 50u);
}

TEST(TextbookMethod, ProblemsOutsideTheLimitsAreRefused)
{
    const Decimal limit = Decimal::FromInteger(MaxInputMagnitude);
    // Fills a problem of the given shape, not necessarily square, with the same value in each
    // cell.
    const auto square = [](std::size_t rows, std::size_t columns, ProblemCell value) {
        return Problem{rows, columns, std::vector<ProblemCell>(rows * columns, value), ObjectiveMode::Minimum};
    };
    Problem shortCells = square(2, 2, Decimal());
    // Leaves three cells for a 2 × 2 shape, so the count no longer matches rows times columns.
    shortCells.cells.pop_back();
    const struct {
        std::string name;
        Problem problem;
        ProblemShapeFault fault;
    } cases[] = {
        {"no rows", square(0, 3, Decimal()), ProblemShapeFault::NoRows},
        {"13 rows", square(13, 1, Decimal()), ProblemShapeFault::TooManyRows},
        {"no columns", square(3, 0, Decimal()), ProblemShapeFault::NoColumns},
        {"13 columns", square(1, 13, Decimal()), ProblemShapeFault::TooManyColumns},
        {"a cell missing", shortCells, ProblemShapeFault::CellCount},
        {"just above the limit", square(1, 1, limit + Decimal::FromUnits(1)), ProblemShapeFault::ValueTooLarge},
        {"just below minus the limit", square(1, 1, -limit - Decimal::FromUnits(1)), ProblemShapeFault::ValueTooLarge},
        {"the most negative units", square(1, 1, Decimal::FromUnits(std::numeric_limits<std::int64_t>::min())),
         ProblemShapeFault::ValueTooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindProblemFault(c.problem), c.fault);
        // The solver must refuse by throwing, with the same fault FindProblemFault names. Reaching
        // the line after the call means nothing was thrown, and that is reported as a failure.
        try {
            SolveTextbook(c.problem);
            ADD_FAILURE() << "no InvalidProblem";
        } catch (const InvalidProblem& refused) {
            EXPECT_EQ(refused.fault, c.fault);
        }
    }
    // The limits themselves are inside, and so are the extremes' sums.
    for (const ObjectiveMode mode : {ObjectiveMode::Minimum, ObjectiveMode::Maximum}) {
        Problem extremes = square(12, 12, limit);
        // Every second cell becomes negative. As a row has 12 cells, whole columns share a sign,
        // so each full assignment takes six of either and totals 0, while the distance between
        // cells is twice the limit.
        for (std::size_t i = 0; i < extremes.cells.size(); i += 2) extremes.cells[i] = -limit;
        extremes.mode = mode;
        const TextbookRun run = SolveTextbook(extremes);
        EXPECT_EQ(TextbookRunFault(run), "");
        EXPECT_EQ(run.total, *BestTotalBySubsets(extremes));
    }
}

// Kinds of random problems: the range of the values in units, whether they
// are whole, and how often (in percent) a cell is blocked. Narrow ranges make
// many ties, zeros and rounds; dense blocking makes infeasible problems.
struct ProblemKind {
    // Both ends are included. They count whole numbers when whole is set and the smallest decimal
    // units otherwise.
    std::int64_t low;
    std::int64_t high;
    bool whole;
    std::int64_t blockedPercent;
};

constexpr ProblemKind Kinds[] = {
    {0, 1, true, 0},
    {0, 9, true, 0},
    {0, 3, true, 25},
    {-50, 50, true, 10},
    {-1'000'000, 1'000'000, false, 15}, // ±100 with four decimals
    {-MaxInputMagnitude * DecimalScale, MaxInputMagnitude* DecimalScale, false, 5},
    {0, 2, true, 60},
};

Problem RandomProblem(std::mt19937_64& engine, std::size_t rows, std::size_t columns, ObjectiveMode mode,
                      const ProblemKind& kind)
{
    Problem problem{rows, columns, {}, mode};
    for (std::size_t i = 0; i < rows * columns; ++i) {
        // The draw runs from 1 to 100, so 0 percent never blocks a cell. A blocked cell uses one
        // draw and an open one two, so changing a percentage shifts the problems that follow in
        // the same test.
        if (Draw(engine, 1, 100) <= kind.blockedPercent) {
            problem.cells.emplace_back();
        } else {
            const std::int64_t value = Draw(engine, kind.low, kind.high);
            problem.cells.push_back(kind.whole ? Decimal::FromInteger(value) : Decimal::FromUnits(value));
        }
    }
    return problem;
}

// Runs a problem and compares it with the independent optimum.
TextbookRun ExpectOptimal(const Problem& problem)
{
    const TextbookRun run = SolveTextbook(problem);
    const std::string fault = TextbookRunFault(run);
    EXPECT_EQ(fault, "") << MatrixText(run.balancing.matrix);
    const std::optional<Decimal> best = BestTotalBySubsets(problem);
    // The reference gives no total when no full assignment exists, so this compares solvability
    // before the totals are compared.
    EXPECT_EQ(run.outcome == TextbookOutcome::Solved, best.has_value()) << MatrixText(run.balancing.matrix);
    if (best) {
        EXPECT_EQ(run.total, *best) << MatrixText(run.balancing.matrix);
    }
    return run;
}

TEST(TextbookMethod, RandomProblemsOfEveryShapeAreSolvedOptimally)
{
    std::mt19937_64 engine(20261216);
    // The draws must reach what is rare: infeasible problems, boxings that an
    // alternating path improves, runs of several rounds.
    bool infeasible = false;
    bool improved = false;
    std::size_t mostRounds = 0;
    for (std::size_t rows = 1; rows <= MaxProblemSide; ++rows) {
        for (std::size_t columns = 1; columns <= MaxProblemSide; ++columns) {
            for (const ObjectiveMode mode : {ObjectiveMode::Minimum, ObjectiveMode::Maximum}) {
                // Each shape gets 56 problems: two modes, seven kinds and four draws.
                for (const ProblemKind& kind : Kinds) {
                    for (int draw = 0; draw < 4; ++draw) {
                        SCOPED_TRACE(std::to_string(rows) + " × " + std::to_string(columns));
                        const TextbookRun run = ExpectOptimal(RandomProblem(engine, rows, columns, mode, kind));
                        // Stops at the first bad problem, so that its matrix is not buried under
                        // thousands of further messages.
                        if (HasFailure()) return;
                        infeasible = infeasible || run.outcome == TextbookOutcome::Infeasible;
                        for (const TextbookRound& round : run.rounds) {
                            improved = improved || !round.assignment.improvements.empty();
                        }
                        mostRounds = std::max(mostRounds, run.AdjustmentRounds());
                    }
                }
            }
        }
    }
    // These three guard the test itself: if changed kinds or seeds no longer produced the rare
    // situations, the loop would still pass while covering less.
    EXPECT_TRUE(infeasible);
    EXPECT_TRUE(improved);
    EXPECT_GE(mostRounds, 4u);
}

TEST(TextbookMethod, TheProductMatrixNeedsManyRoundsWithinTheBound)
{
    // Cells i · j: the zeros of row 0 and column 0 are all the row and column
    // steps leave, and each round gains little. The counts were found once
    // and are kept: the rounds a run needs do not depend on the tie rule
    // (TextbookMethod.cpp says why), so only a change of the method moves them.
    for (std::size_t side = 1; side <= MaxProblemSide; ++side) {
        SCOPED_TRACE(side);
        for (const ObjectiveMode mode : {ObjectiveMode::Minimum, ObjectiveMode::Maximum}) {
            Problem problem{side, side, {}, mode};
            for (std::size_t i = 0; i < side * side; ++i) {
                // i / side is the row and i % side the column. For side 3 this gives 0 0 0 / 0 1 2
                // / 0 2 4.
                problem.cells.push_back(Decimal::FromInteger(static_cast<std::int64_t>((i / side) * (i % side))));
            }
            const TextbookRun run = ExpectOptimal(problem);
            // For side 3 one round with θ = 1 turns that matrix into 1 0 0 / 0 0 1 / 0 1 3, which
            // can be boxed in full, so the bound for 2 has to be 1. Sides 1 and 2 need no round.
            EXPECT_EQ(run.AdjustmentRounds(), MaxAdjustmentRounds(side - 1));
            EXPECT_LE(run.AdjustmentRounds(), MaxAdjustmentRounds(side));
        }
    }
}

// Other tests trust BestTotalBySubsets as their reference, so it is compared here with a second
// calculation. The results are compared as optionals, which means the two must also agree on which
// problems have no solution.
TEST(TextbookMethod, TheTwoIndependentOptimaAgree)
{
    std::mt19937_64 engine(7);
    for (std::size_t rows = 1; rows <= 8; ++rows) {
        for (std::size_t columns = 1; columns <= 8; ++columns) {
            for (const ProblemKind& kind : Kinds) {
                const Problem problem = RandomProblem(engine, rows, columns, ObjectiveMode::Minimum, kind);
                ASSERT_EQ(BestTotalBySubsets(problem), BestTotalByPermutations(problem)) << rows << " × " << columns;
            }
        }
    }
}

TEST(TextbookMethod, EveryThreeByThreeOfZeroToTwo)
{
    // Every matrix of 0, 1 and 2, and every one of 0, 1 and a blocked cell.
    for (const bool blocked : {false, true}) {
        for (const ObjectiveMode mode : {ObjectiveMode::Minimum, ObjectiveMode::Maximum}) {
            // 19683 is 3 to the power 9, one code for each way to fill nine cells with three
            // symbols.
            for (int code = 0; code < 19683; ++code) {
                Problem problem{3, 3, {}, mode};
                // Reads the code as nine base-3 digits, lowest first: code 5 is 2 + 1 · 3, so cell
                // 0 gets 2, cell 1 gets 1 and the rest get 0. In the blocked pass the digit 2
                // becomes a blocked cell.
                for (int i = 0, rest = code; i < 9; ++i, rest /= 3) {
                    const int digit = rest % 3;
                    problem.cells.push_back(blocked && digit == 2 ? ProblemCell() : Decimal::FromInteger(digit));
                }
                const TextbookRun run = SolveTextbook(problem);
                ASSERT_EQ(TextbookRunFault(run), "") << MatrixText(run.balancing.matrix);
                const std::optional<Decimal> best = BestTotalByPermutations(problem);
                ASSERT_EQ(run.outcome == TextbookOutcome::Solved, best.has_value()) << MatrixText(run.balancing.matrix);
                if (best) {
                    ASSERT_EQ(run.total, *best) << MatrixText(run.balancing.matrix);
                }
            }
        }
    }
}

} // namespace
