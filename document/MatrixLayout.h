#pragma once

#include "Document.h"

#include <vector>

// What a matrix block shows, worked out once so that every format shows the
// same: which text stands in which cell, with which marks, under how many
// covering lines. A format only writes this in its own syntax.

enum class LayoutPart {
    Label,  // the corner, a row's or a column's label
    Value,  // a value of the matrix
    Margin, // a margin's title or a value taken from a row or a column
    Blank,  // where the margin row meets the margin column: nothing to say
};

struct LayoutCell {
    LayoutPart part = LayoutPart::Label;
    SheetCell content; // its text; marks (boxed, struck, arrows) only on values
    int coveringLines = 0; // 0, 1 or 2: a value where a covered row and column cross has 2
    bool numeric = false;  // right-aligned: every column but the labels'
    // The covering lines drawn through a value: its row's and its column's.
    bool rowLine = false;
    bool columnLine = false;
};

struct MatrixLayout {
    std::vector<LayoutCell> header;            // the corner, the column labels, the margin column's title
    std::vector<std::vector<LayoutCell>> body; // a row's label, its values, its margin
    std::vector<LayoutCell> marginRow;         // empty: the block has no margin row
    bool marginColumn = false;
};

MatrixLayout LayOutMatrix(const MatrixBlock& block);
