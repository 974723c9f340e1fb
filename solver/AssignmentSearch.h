#pragma once

#include "IntMatrix.h"

#include <array>
#include <vector>

enum class SearchMarkKind {
    Free,     // neither chosen nor ruled out
    Assigned, // the zero chosen for its row
    Rejected, // a zero whose choice was withdrawn; not chosen again in this search
    Blocked,  // lies in the row or column of the current choice of BlockingRow()
};

// The mark a search leaves on one cell.
class SearchMark {
public:
    constexpr SearchMark() = default;
    static constexpr SearchMark Assigned() { return SearchMark(SearchMarkKind::Assigned, 0); }
    static constexpr SearchMark Rejected() { return SearchMark(SearchMarkKind::Rejected, 0); }
    static constexpr SearchMark BlockedBy(int row) { return SearchMark(SearchMarkKind::Blocked, row); }

    constexpr SearchMarkKind Kind() const { return kind_; }
    // The row whose choice blocks the cell; 0 for the other kinds.
    constexpr int BlockingRow() const { return blockingRow_; }

    // The number the final-marks pane (Memo4) shows: 0 free, -2 assigned,
    // -1 rejected, r + 1 blocked by row r.
    constexpr MatrixCell Number() const
    {
        switch (kind_) {
        case SearchMarkKind::Free: return 0;
        case SearchMarkKind::Assigned: return -2;
        case SearchMarkKind::Rejected: return -1;
        case SearchMarkKind::Blocked: return blockingRow_ + 1;
        }
        return 0;
    }

    friend constexpr bool operator==(SearchMark, SearchMark) = default;

private:
    constexpr SearchMark(SearchMarkKind kind, int blockingRow) : kind_(kind), blockingRow_(blockingRow) {}

    SearchMarkKind kind_ = SearchMarkKind::Free;
    int blockingRow_ = 0;
};

using SearchMarks = std::array<std::array<SearchMark, MatrixSize>, MatrixSize>;

// The marks as the final-marks pane shows them.
IntMatrix MarkNumbers(const SearchMarks& marks);

// One move of a search, in the order the search makes them, so that a
// worked solution can retell a search and not only show where it ended.
struct SearchMove {
    enum class Kind {
        Choose,   // the row takes the zero at (row, column)
        Withdraw, // the row below has no free zero, so the row gives up its zero at (row, column)
        GiveUp,   // the first row has no free zero and nothing above it to withdraw: the search fails
    };
    Kind kind = Kind::Choose;
    int row = 0;
    int column = 0; // GiveUp: 0

    friend bool operator==(const SearchMove&, const SearchMove&) = default;
};

struct SearchResult {
    bool success = false;
    std::vector<SearchMove> moves;
    // On success four Assigned cells, one in every row and column, and the
    // Blocked cells of the last choices; on failure only Rejected and Free.
    SearchMarks marks{};
};

// Looks for one zero in every row, no two in one column, by the method taught
// on paper: each row takes its first free zero from the left and blocks the
// rest of its row and column for the rows below; a row without a free zero
// withdraws the choice of the row above, which becomes Rejected and is never
// chosen again in this search. Because a rejection outlives later changes
// above it, the search can fail although a full assignment exists.
SearchResult SearchAssignment(const IntMatrix& workMatrix);

// The same search, except that withdrawing a row's choice also frees every
// rejection in the rows below it, since those were made under the withdrawn
// choice. That makes it a complete depth-first search: it succeeds exactly
// when the zeros admit a full assignment, and then finds the first one in
// column order.
SearchResult SearchAllAssignments(const IntMatrix& workMatrix);
