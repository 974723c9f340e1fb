/*
 * Works a matrix block out into header, body rows and margin row, cell by cell, before any output
 * syntax is involved. The block's labels, covered flags and cells are indexed without checks, so
 * they must reach Columns() and Rows(). A margin's values are read only when its title is not
 * empty.
 */
#include "MatrixLayout.h"

namespace {

LayoutCell Label(const std::string& text, bool covered, bool numeric)
{
    return {LayoutPart::Label, SheetCell{text}, covered ? 1 : 0, numeric};
}

LayoutCell Margin(const std::string& text, bool numeric)
{
    return {LayoutPart::Margin, SheetCell{text}, 0, numeric};
}

} // namespace

MatrixLayout LayOutMatrix(const MatrixBlock& block)
{
    MatrixLayout layout;
    layout.marginColumn = !block.rowMarginTitle.empty();
    layout.header.push_back(Label(block.corner, false, false));
    for (std::size_t c = 0; c < block.Columns(); ++c) layout.header.push_back(Label(block.columnLabels[c], block.coveredColumns[c], true));
    if (layout.marginColumn) layout.header.push_back(Margin(block.rowMarginTitle, true));
    for (std::size_t r = 0; r < block.Rows(); ++r) {
        std::vector<LayoutCell> row{Label(block.rowLabels[r], block.coveredRows[r], false)};
        for (std::size_t c = 0; c < block.Columns(); ++c) {
            const bool rowLine = block.coveredRows[r];
            const bool columnLine = block.coveredColumns[c];
            // Covered row and covered column together count 2, one of them alone 1; the two flags
            // keep which line it is.
            row.push_back({LayoutPart::Value, block.cells[r][c], (rowLine ? 1 : 0) + (columnLine ? 1 : 0), true,
                           rowLine, columnLine});
        }
        if (layout.marginColumn) row.push_back(Margin(block.rowMargin[r], true));
        layout.body.push_back(std::move(row));
    }
    if (!block.columnMarginTitle.empty()) {
        layout.marginRow.push_back(Margin(block.columnMarginTitle, false));
        for (std::size_t c = 0; c < block.Columns(); ++c) layout.marginRow.push_back(Margin(block.columnMargin[c], true));
        // Keeps the margin row as long as the header: with 3 columns both have 5 cells.
        if (layout.marginColumn) layout.marginRow.push_back({LayoutPart::Blank, {}, 0, false});
    }
    return layout;
}
