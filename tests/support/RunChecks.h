#pragma once

#include "BruteForce.h"
#include "IntegerText.h"
#include "MatrixRows.h"
#include "MessageBound.h"
#include "RecordingView.h"
#include "RunRecord.h"
#include "SolveRun.h"
#include "StoredInputView.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

// The oracle of a solved run, on its record: the first property that does not
// hold, in words, or the empty text when all hold. Used by the property tests
// and the fuzz target alike.
//
// - The searches form the run: the first searches the matrix of the column
//   step, each later one the matrix that the failure before it left (the
//   adjusted matrix, or the same matrix after a full cover).
// - The run switches to the exhaustive search at most once, for a reason that
//   holds, and exactly when one holds: a greedy cover that leaves no cell
//   uncovered; an adjustment that gives back a matrix some greedy search
//   already failed on (any of them, not only the first); the GreedySearchCap-th
//   failed greedy search. Greedy and minimal covers are used before and after.
// - Every cover covers every zero, and every adjustment is by a positive value.
// - After the switch at most MaxExactAdjustments exhaustive searches fail.
// - The report gives four pairs, one per column in order and one per row, on
//   zeros of the last searched matrix, with their costs, their exact total,
//   and that total is the best of all 24 assignments.
inline std::string RunFault(const RunRecord& record)
{
    if (record.outcome != RunOutcome::Solved) return "the run did not solve";
    const std::vector<SearchRecord>& searches = record.searches;
    if (searches.empty() || !searches.back().success) return "the last search succeeded";
    if (searches.front().matrix != record.afterColumns) return "the first search works on the column step's matrix";

    std::vector<IntMatrix> greedyFailed;
    int exactFailures = 0;
    bool exhaustive = false;
    for (std::size_t i = 0; i + 1 < searches.size(); ++i) {
        const SearchRecord& search = searches[i];
        if (search.success) return "only the last search succeeded";
        if (search.exhaustive != exhaustive || search.minimalCover != exhaustive) {
            return "the greedy steps run before the switch, the exhaustive ones after it";
        }
        for (int row = 0; row < MatrixSize; ++row) {
            for (int column = 0; column < MatrixSize; ++column) {
                if (search.matrix[row][column] == 0 && !search.cover.Covers(row, column)) {
                    return "every cover covers every zero";
                }
            }
        }
        const bool fullCover = !search.cover.LeavesCellUncovered();
        if (fullCover != !search.adjustment.has_value()) return "a failed search is adjusted exactly when a cell is uncovered";
        if (search.adjustment && search.adjustment->smallestUncovered < 1) return "every adjustment is by a positive value";
        const IntMatrix& next = search.adjustment ? search.adjustment->matrix : search.matrix;
        if (searches[i + 1].matrix != next) return "each search works on the matrix the one before it left";

        if (exhaustive) {
            if (search.switchAfter != SwitchReason::None) return "a run switches at most once";
            if (fullCover) return "the minimal cover of a failed exhaustive search leaves a cell uncovered";
            if (++exactFailures > MaxExactAdjustments) return "at most MaxExactAdjustments exhaustive searches fail";
            continue;
        }
        greedyFailed.push_back(search.matrix);
        SwitchReason due = SwitchReason::None;
        if (fullCover) {
            due = SwitchReason::FullCover;
        } else if (std::find(greedyFailed.begin(), greedyFailed.end(), next) != greedyFailed.end()) {
            due = SwitchReason::RepeatedMatrix;
        } else if (greedyFailed.size() == static_cast<std::size_t>(GreedySearchCap)) {
            due = SwitchReason::SearchCap;
        }
        if (greedyFailed.size() > static_cast<std::size_t>(GreedySearchCap)) {
            return "the run switches once GreedySearchCap greedy searches have failed";
        }
        if (search.switchAfter != due) {
            switch (due) {
            case SwitchReason::None: return "the run switches only when the greedy steps stall";
            case SwitchReason::FullCover: return "the run switches when the greedy cover leaves no cell uncovered";
            case SwitchReason::RepeatedMatrix: return "the run switches when an adjusted matrix repeats any searched one";
            case SwitchReason::SearchCap: return "the run switches after exactly GreedySearchCap failed greedy searches";
            }
        }
        exhaustive = due != SwitchReason::None;
    }
    if (searches.back().exhaustive != exhaustive) return "the last search is exhaustive exactly when the run switched";

    const Assignment& assignment = record.assignment;
    if (assignment.pairs.size() != 4) return "the report has four pairs";
    std::array<bool, 4> rowTaken{};
    MatrixCell total = 0;
    const SearchRecord& last = searches.back();
    for (int column = 0; column < MatrixSize; ++column) {
        const AssignedPair& pair = assignment.pairs[static_cast<std::size_t>(column)];
        if (pair.column != column) return "the pairs follow the columns";
        if (pair.row < 0 || pair.row >= MatrixSize || rowTaken[static_cast<std::size_t>(pair.row)]) {
            return "the pairs are an assignment";
        }
        rowTaken[static_cast<std::size_t>(pair.row)] = true;
        if (last.matrix[pair.row][column] != 0) return "every pair lies on a zero of the last search";
        if (last.marks[pair.row][column] != SearchMark::Assigned()) return "the final marks assign the reported pairs";
        if (pair.cost != record.costMatrix[pair.row][column]) return "each pair's cost comes from the cost matrix";
        total += pair.cost;
    }
    if (assignment.total != total) return "the total is the exact sum of the pairs' costs";
    if (total != BruteForceOptimum(record.costMatrix, record.mode)) return "the total is the best of all 24 assignments";
    return {};
}
