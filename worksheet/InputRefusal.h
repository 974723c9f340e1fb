#pragma once

#include "Document.h"
#include "ProblemText.h"
#include "RunRecord.h"
#include "SheetTexts.h"

#include <string>

// Why an input was refused, told to a learner: the fault in the learner's
// words, the line with its invisible characters named and "^" under the
// place, and how to mend it; in every format the document goes to.

// Input the window's run refused: the problem as typed, the program's own
// message, and why.
void AddRunRefusal(SheetDocument& document, const RunRecord& record, const SheetTexts& texts, int level);

// A textbook problem's text that ReadProblem refused, told as a refused run
// is; AddProblemRefusal starts its section at the given heading level.
SheetDocument ProblemRefusalOf(const ProblemDiagnosis& diagnosis, SheetLanguage language);
void AddProblemRefusal(SheetDocument& document, const ProblemDiagnosis& diagnosis, const SheetTexts& texts, int level);
// The refusal's first sentence alone: what is wrong, and where.
std::string ProblemFaultText(const ProblemDiagnosis& diagnosis, const SheetTexts& texts);
