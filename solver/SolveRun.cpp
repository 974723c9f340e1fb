#include "SolveRun.h"

#include "Adjustment.h"
#include "AssignmentSearch.h"
#include "IntMatrix.h"
#include "MatrixText.h"
#include "Reduction.h"
#include "Report.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view MaximumMessage = "maximum";
constexpr std::string_view MinimumMessage = "minimum";
constexpr std::string_view FailedSearchMessage = "hatalı sonuç:)";
constexpr std::string_view NoProgressMessage = "ilerleme yok, kesin aramaya geçiliyor";
constexpr std::string_view TooLargeMessage = "en fazla 4 satır ve satır başına 4 değer girilebilir";

} // namespace

void RunSolve(SolveView& view)
{
    IntMatrix workMatrix{};
    IntMatrix costMatrix{};
    IntMatrix markMatrix{};

    ObjectiveMode mode = ObjectiveMode::Minimum;
    if (view.MaximumChecked()) {
        mode = ObjectiveMode::Maximum;
        view.ShowModalMessage(MaximumMessage);
    }
    if (view.MinimumChecked()) {
        mode = ObjectiveMode::Minimum;
        view.ShowModalMessage(MinimumMessage);
    }

    for (OutputPane pane : {OutputPane::Memo2, OutputPane::Memo3, OutputPane::Memo4, OutputPane::Memo5}) {
        view.ClearPane(pane);
    }

    if (ParseMatrixLines(view, workMatrix, costMatrix) == ParseOutcome::TooLarge) {
        view.ShowModalMessage(TooLargeMessage);
        return;
    }

    ReduceRows(workMatrix, mode);
    AddMatrixLines(view, OutputPane::Memo2, workMatrix);
    ReduceColumns(workMatrix);

    // The greedy search can miss an assignment that exists, and the greedy
    // cover can draw more lines than needed, even every line; then the plain
    // cycle may repeat a matrix, or find nothing to adjust by, forever. A run
    // that stalls so switches to the exhaustive search and the minimal cover.
    // With those, every failed search is followed by an adjustment that raises
    // the lower bound on the optimum by at least 1, so the run ends. Runs that
    // never stall see only the greedy steps.
    bool exact = false;
    // Left uninitialised on purpose: only the first failedSearches entries are
    // ever read, each written first, and clearing 2 KiB would cost every run.
    std::array<IntMatrix, GreedySearchCap> searched;
    int failedSearches = 0;
    auto switchToExact = [&] {
        view.ShowModalMessage(NoProgressMessage);
        exact = true;
    };

    for (;;) {
        AddMatrixLines(view, OutputPane::Memo3, workMatrix);
        const bool found = exact ? SearchAllAssignments(workMatrix, markMatrix)
                                 : SearchAssignment(workMatrix, markMatrix);
        if (found) break;
        view.ShowModalMessage(FailedSearchMessage);

        if (exact) {
            CoverZerosMinimally(workMatrix, markMatrix);
            AdjustMatrix(workMatrix, markMatrix, view);
            continue;
        }

        // Below the cap, so there is room for this matrix.
        searched[static_cast<std::size_t>(failedSearches++)] = workMatrix;
        CoverZeros(workMatrix, markMatrix);
        if (!HasUncoveredCell(markMatrix)) {
            switchToExact(); // and search the same matrix again, exhaustively
            continue;
        }
        AdjustMatrix(workMatrix, markMatrix, view);
        const auto searchedEnd = searched.begin() + failedSearches;
        if (failedSearches >= GreedySearchCap || std::find(searched.begin(), searchedEnd, workMatrix) != searchedEnd) {
            switchToExact();
        }
    }

    ReportAssignment(markMatrix, costMatrix, view);
}
