#pragma once

#include "Document.h"
#include "Optima.h"
#include "ProblemText.h"
#include "RunRecord.h"
#include "InputRefusal.h"
#include "SheetTexts.h"

#include <array>
#include <string_view>

// The worked solution of a run: the problem, every step with its matrix and
// what was done to it, the result, every optimal assignment and a legend of
// the marks; for refused input, where and why it was refused. Everything
// shown comes from the run's record: nothing of the method is done again here.
SheetDocument ProgramSheetOf(const RunRecord& record, SheetLanguage language);

// The same blocks, appended to a document (an answer key holds one per
// exercise); sections start at the given heading level (2 for a document of
// its own).
void AddProgramSheet(SheetDocument& document, const RunRecord& record, const SheetTexts& texts, int level);

// One of the 24 ways of giving every job of the window's problem its own
// machine, in the convention of the report: jobs are the matrix columns,
// machines its rows. machineOf[column] is the row chosen in that column, both
// counted from 0.
struct Matching {
    std::array<int, 4> machineOf{};

    friend bool operator==(const Matching&, const Matching&) = default;
};

inline constexpr std::size_t MatchingCount = 24; // 4!

// Helpers shared by the exercise sheets and the key.
MatrixBlock CostMatrixBlock(const IntMatrix& cost, const SheetTexts& texts);
std::string MatchingText(const Matching& matching);   // "1-2 2-1 3-4 4-3", job first
Matching MatchingOf(const Assignment& assignment);
Matching MatchingOf(const RealAssignment& assignment); // an optimum of the window's problem (Optima.h)
std::string SumText(const IntMatrix& cost, const Matching& matching); // "13 + 12 + 12 + 11"
