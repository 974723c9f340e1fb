#pragma once

#include "IntMatrix.h"
#include "SolveView.h"

// Covers every zero of the matrix with whole rows and columns by the greedy
// rule taught with the method, visiting the zeros row by row: a zero covers
// its column when the column holds more uncovered zeros than its row, its row
// when the row holds more, and on a tie (of a non-zero count) the line with
// fewer uncovered cells, the row when both have as many. Already covered zeros
// are visited too, so the rule can draw more lines than needed, up to covering
// every cell. Marks: MarkFree (uncovered), CoveredOnce, CoveredTwice.
void CoverZeros(const IntMatrix& workMatrix, IntMatrix& markMatrix);

// Covers every zero with as few lines as possible; among the covers of that
// size it takes the one whose line set, read as bits (rows 0..3 as bits 0..3,
// columns 0..3 as bits 4..7), is the smallest number. Same marks as CoverZeros.
// When the zeros admit no full assignment it leaves a cell uncovered.
void CoverZerosMinimally(const IntMatrix& workMatrix, IntMatrix& markMatrix);

// True when the cover left at least one cell uncovered.
bool HasUncoveredCell(const IntMatrix& markMatrix);

// Shows the smallest uncovered value m ("en küçük eleman= m"), then takes m
// from every uncovered cell, adds it where a covered row crosses a covered
// column, and appends the matrix to Memo6. The cover must leave a cell
// uncovered.
void AdjustMatrix(IntMatrix& workMatrix, const IntMatrix& markMatrix, SolveView& view);
