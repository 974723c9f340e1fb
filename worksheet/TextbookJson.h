#pragma once

#include "ProblemText.h"
#include "TextbookRecord.h"

#include <string>

// A textbook run as JSON, for the page and for scripts: the whole record,
// every step as it is kept. Rows, columns, machines and jobs count from 1
// (row r is machine r, column c job c), as in the run's own JSON; values are
// exact decimal texts with a point ("12.5", "-0.25"), a forbidden cell is
// null; a matrix is an array of rows.
// The row step, the column step and each adjustment add their "prices"
// (TextbookPrices.h): "rows" u and "columns" v, dummies included, "bound"
// Σu + Σv and "raised", what the step added to it.

// Raised whenever a field changes its meaning or goes away; new fields may
// come without it.
inline constexpr int TextbookJsonSchema = 1;

// A document ending with a line break.
std::string TextbookJson(const TextbookRun& run);

// A problem text the textbook method refuses, as JSON of the same schema:
// "outcome": "refused" and the diagnosis (its fault, and where: line, value
// and character, counted from 1).
std::string ProblemRefusalJson(const ProblemDiagnosis& diagnosis, ObjectiveMode mode);

// An input longer than the textbook method reads, as JSON of the same schema:
// "outcome": "refused", and the diagnosis "inputTooLong" with the limit,
// "maxBytes" (there is no line to point at: the input was not read to its end).
std::string InputTooLongJson(std::size_t maxBytes, ObjectiveMode mode);
