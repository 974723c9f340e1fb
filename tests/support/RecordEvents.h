#pragma once

#include "MatrixText.h"
#include "RunRecord.h"
#include "SolveView.h"
#include "Texts.h"

#include <string>
#include <vector>

// What a run with this record shows, as RecordingView's event lines: the
// record rendered by the rules in RunRecord.h, independently of RunSolve.
inline std::vector<std::string> RecordEvents(const RunRecord& record)
{
    std::vector<std::string> events;
    auto message = [&](std::string_view text) { events.push_back("message\t" + std::string(text)); };
    auto add = [&](OutputPane pane, const std::string& text) {
        events.push_back("add\t" + std::string(PaneName(pane)) + "\t" + text);
    };
    auto addMatrix = [&](OutputPane pane, const IntMatrix& matrix) {
        for (const MatrixRow& row : matrix) add(pane, FormatMatrixRow(row));
    };

    message(record.mode == ObjectiveMode::Maximum ? MaximumMessage : MinimumMessage);
    for (const char* pane : {"Memo2", "Memo3", "Memo4", "Memo5"}) events.push_back("clear\t" + std::string(pane));
    if (record.outcome == RunOutcome::InvalidCell) return events;
    if (record.outcome == RunOutcome::TooLarge) {
        message(TooLargeMessage);
        return events;
    }
    addMatrix(OutputPane::Memo2, record.afterRows);
    for (const SearchRecord& search : record.searches) {
        addMatrix(OutputPane::Memo3, search.matrix);
        if (search.success) break;
        message(FailedSearchMessage);
        if (search.adjustment) {
            message(SmallestUncoveredMessage(search.adjustment->smallestUncovered));
            addMatrix(OutputPane::Memo6, search.adjustment->matrix);
        }
        if (search.switchAfter != SwitchReason::None) message(NoProgressMessage);
    }
    for (const AssignedPair& pair : record.assignment.pairs) add(OutputPane::Memo5, PairLine(pair.column + 1, pair.row + 1));
    add(OutputPane::Memo5, SummaryLine(record.assignment.pairs.size(), record.assignment.total));
    if (!record.searches.empty()) addMatrix(OutputPane::Memo4, MarkNumbers(record.searches.back().marks));
    return events;
}
