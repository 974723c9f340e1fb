#pragma once

#include "SheetTexts.h"
#include "StepCheck.h"

#include <string>

// The step check as JSON for the page: rows and columns count from 1 (row r
// is machine r, column c job c), values are exact decimal texts with a point
// ("12.5"), a forbidden cell is null, a matrix an array of rows, as in the
// textbook run's JSON. Steps and faults are named in lowerCamelCase
// ("rowStep", "zeroUncovered"). A fault of too many lines also has "rows" and
// "columns": the lines that can go, each on its own.

// Raised whenever a field changes its meaning or goes away.
inline constexpr int StepJsonSchema = 1;

// Where the student stands: the matrix, the dummies, the step due, the round,
// the accepted boxing and cover of the round. A document ending with a line
// break.
std::string PracticeStateJson(const PracticeState& state);

// A verdict with each fault's data and its text in the language, the marks,
// and on a right step the state that follows.
std::string StepVerdictJson(const StepVerdict& verdict, const PracticeState& state, SheetLanguage language);

// A hint, with its text in the language.
std::string StepHintJson(const StepHint& hint, SheetLanguage language);

std::string_view StepName(PracticeStepKind step);
std::string_view StepFaultName(StepFaultKind kind);
