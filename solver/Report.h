#pragma once

#include "IntMatrix.h"
#include "SolveView.h"

// Appends to Memo5 one line per chosen cell, column by column
// ("<column + 1> numaralı iş  <row + 1> numaralı makina"), then the summary
// with the number of pairs and the exact total of their costs; then appends
// the marks themselves to Memo4.
void ReportAssignment(const IntMatrix& markMatrix, const IntMatrix& costMatrix, SolveView& view);
