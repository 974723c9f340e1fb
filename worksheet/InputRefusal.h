#pragma once

#include "Document.h"
#include "ProblemText.h"
#include "RunRecord.h"
#include "SheetTexts.h"

#include <cstddef>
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

// Input refused for one of the tool's limits, before any of it is read as a
// matrix or a problem: the whole of it longer than the textbook method reads,
// or a cell longer than the run reads. Nothing past the limit was read, so
// there is no line to show, only the limit.
enum class InputLimitKind { WholeInput, Cell };
struct InputLimit {
    InputLimitKind kind = InputLimitKind::WholeInput;
    std::size_t maxBytes = 0;
    std::size_t line = 0; // Cell: where, from 0
    std::size_t cell = 0;
};

// The limit's sentence alone; the document that says it, titled as a refused
// problem's; and its section, at the given heading level.
std::string InputLimitText(const InputLimit& limit, const SheetTexts& texts);
SheetDocument InputLimitRefusalOf(const InputLimit& limit, SheetLanguage language);
void AddInputLimitRefusal(SheetDocument& document, const InputLimit& limit, const SheetTexts& texts, int level);
