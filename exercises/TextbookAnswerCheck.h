#pragma once

#include "AnswerCheck.h"
#include "Decimal.h"
#include "Document.h"
#include "ObjectiveMode.h"
#include "SheetTexts.h"
#include "TextbookOptima.h"
#include "TextbookRecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A student's answer to a problem of the textbook method, written as the
// worksheet writes its pairs: JOB-MACHINE, the job being the matrix column
// and the machine its row, separated by blanks, commas or semicolons,
// optionally followed by "= TOTAL":
//   1-2 2-1 3-3
//   3-2, 1-5; 2-4 = 21,5
// Jobs and machines are numbered from 1 up to the side of the balanced
// (square) problem: in a problem of 5 machines and 3 jobs, jobs 4 and 5 are
// its dummy jobs. A pair with a dummy may be written or left out; either way
// its real partner stays without one.
//
// The total is a decimal, with at most one sign before its digits ("21",
// "-3", "+21,5", "21.5"), at most DecimalPlaces places after the point once
// trailing zeros are dropped. Its decimal separator is a point, or a comma
// standing between two digits: after "=", "21,5" is twenty-one and a half,
// while in "21, 5" and "21,,5" the comma separates as it does between pairs
// (and "5" is then text after the total).

struct TextbookParsedAnswer {
    AnswerFault fault = AnswerFault::None; // NumberOutOfRange: not 1 to the side
    std::size_t position = 0;              // character index of the fault in the answer, from 0
    std::string found;                     // the offending text
    std::vector<AnswerPair> pairs;         // numbers from 1, dummies included
    std::optional<Decimal> statedTotal;
};

// side: the largest number a job or a machine may have, the balanced
// problem's side (1 to MaxProblemSide).
TextbookParsedAnswer ParseTextbookAnswer(std::string_view answer, std::size_t side);

struct TextbookAnswerVerdict {
    TextbookParsedAnswer answer;
    bool feasible = true; // false: no assignment avoids the forbidden cells, nothing is judged

    // Readable answers to a feasible problem only; numbers from 1.
    // The side that must be fully served is the smaller one (both when the
    // problem is square): with more machines than jobs every job needs a
    // machine and machines may stay idle; with more jobs, every machine needs
    // a job and jobs may stay without one.
    std::vector<int> missingJobs;          // real jobs that need a machine and have none
    std::vector<int> idleMachines;         // real machines that need a job and have none
    std::vector<int> repeatedJobs;         // given more than once, dummies included
    std::vector<int> repeatedMachines;     // given more than one job, dummies included
    std::vector<AnswerPair> blockedPairs;  // pairs on forbidden cells, in the answer's order
    bool fullAssignment = false;           // nothing missing, nothing twice

    // When the answer is a full assignment without forbidden pairs:
    RealAssignment assignment; // per real machine, its real job
    Decimal total;             // on the problem's own values
    bool totalRight = true;    // false when a stated total differs from total
    bool optimal = false;
    Decimal miss; // how far total is from the optimum, 0 or more

    // Of the run, whenever it is solved:
    Decimal best;
    std::uint64_t optimaCount = 0;
    RealAssignment example; // the run's own optimum
};

// Checks the answer against a run of the problem (SolveTextbook).
TextbookAnswerVerdict CheckTextbookAnswer(const TextbookRun& run, std::string_view answer);

// Right: a full assignment without forbidden pairs, optimal, and its stated
// total (if any) right. An infeasible problem gives ProblemRefused.
bool AnswerIsRight(const TextbookAnswerVerdict& verdict);
CheckVerdict VerdictOf(const TextbookAnswerVerdict& verdict);

// The check written out for the student: the problem, the answer as read and
// the verdict in the language's words; for a problem without any assignment,
// the rows that cannot all be served, as the worked solution shows them.
AnswerCheckResult TextbookAnswerCheckSheet(const TextbookRun& run, std::string_view answer, SheetLanguage language);

// The same from the problem's text: a text the reader refuses gets its
// diagnosis instead, and the verdict ProblemRefused.
AnswerCheckResult TextbookAnswerCheckOfText(std::string_view problemText, ObjectiveMode mode, std::string_view answer,
                                            SheetLanguage language);
