#pragma once

#include "AnswerText.h"
#include "Document.h"
#include "IntMatrix.h"
#include "Optima.h"
#include "SheetTexts.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A student's answer, written as the report writes its pairs: JOB-MACHINE,
// the job being the report's first number (the matrix column) and the
// machine its second (the matrix row). Four pairs in any order, separated by
// blanks, commas or semicolons, optionally followed by "= TOTAL":
//   1-2 2-1 3-4 4-3
//   1-2, 2-1, 3-4, 4-3 = 55

struct ParsedAnswer {
    AnswerFault fault = AnswerFault::None;
    std::size_t position = 0; // character index of the fault in the answer, from 0
    std::string found;        // the offending text
    std::vector<AnswerPair> pairs;
    std::optional<MatrixCell> statedTotal;
};

ParsedAnswer ParseAnswer(std::string_view answer);

struct AnswerVerdict {
    ParsedAnswer answer;
    // Readable answers only:
    std::vector<int> missingJobs;      // jobs without a machine
    std::vector<int> idleMachines;     // machines without a job
    std::vector<int> repeatedJobs;     // jobs given more than once
    std::vector<int> repeatedMachines; // machines given to more than one job
    bool fullAssignment = false;       // each job once, each machine once
    Matching assignment;             // when fullAssignment
    MatrixCell total = 0;              // its total, from the costs
    bool totalRight = true;            // false when a stated total differs from total
    bool optimal = false;
    MatrixCell miss = 0;               // how far the total is from the optimum, 0 or more
    Optima optima;
    Matching example;                // an optimal assignment: the run's own when given, else the first
};

// Checks the answer against the problem. runAssignment, when given, is the
// optimum the run found, shown as the example.
AnswerVerdict CheckAnswer(const IntMatrix& cost, ObjectiveMode mode, std::string_view answer,
                          const std::optional<Matching>& runAssignment = std::nullopt);

// Right means: a full assignment, optimal, and its stated total (if any) right.
bool AnswerIsRight(const AnswerVerdict& verdict);

// What the check of an answer comes to.
enum class CheckVerdict {
    Right,          // a full assignment, optimal, and its stated total (if any) right
    Wrong,          // readable, but not right
    Unreadable,     // the answer cannot be read
    ProblemRefused, // the problem's input was refused: there is nothing to check against
};

// The verdict on a checked answer: Right, Wrong or Unreadable.
CheckVerdict VerdictOf(const AnswerVerdict& verdict);

// The check written out for the student: the problem, the answer as read, and
// the verdict in the language's words. The record is the run on the problem;
// a refused problem gets the worksheet's explanation instead.
struct RunRecord;
struct AnswerCheckResult {
    SheetDocument document;
    CheckVerdict verdict = CheckVerdict::ProblemRefused;
};
AnswerCheckResult AnswerCheckSheet(const RunRecord& record, std::string_view answer, SheetLanguage language);
