#pragma once

#include "AnswerText.h"
#include "Decimal.h"
#include "InputRefusal.h"
#include "Document.h"
#include "ObjectiveMode.h"
#include "Optima.h"
#include "Problem.h"
#include "SheetTexts.h"
#include "TextbookRecord.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The check of a student's answer (AnswerText.h) against a problem, the same
// whichever method solved it: the window's 4 × 4 run is checked as the
// problem it is.

struct AnswerVerdict {
    ParsedAnswer answer;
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

    // Of the problem, whenever it is feasible:
    Decimal best;
    std::uint64_t optimaCount = 0;
    RealAssignment example; // an optimum: the method's own when given, else the first (Optima.h)
};

// Checks the answer against the problem. own, when given, is the optimum the
// method found, shown as the example.
AnswerVerdict CheckAnswer(const Problem& problem, std::string_view answer, const std::optional<RealAssignment>& own = std::nullopt);

// Right: a full assignment without forbidden pairs, optimal, and its stated
// total (if any) right.
bool AnswerIsRight(const AnswerVerdict& verdict);

// What the check of an answer comes to.
enum class CheckVerdict {
    Right,          // a full assignment, optimal, and its stated total (if any) right
    Wrong,          // readable, but not right (and not TotalWrong)
    TotalWrong,     // a full assignment, optimal, but its stated total wrong
    Unreadable,     // the answer cannot be read
    ProblemRefused, // the problem's input was refused, or no assignment solves it: there is nothing to check against
};

CheckVerdict VerdictOf(const AnswerVerdict& verdict);

// The check written out for the student: the problem, the answer as read and
// the verdict in the language's words. Only why there may be nothing to check
// is the method's, told as its worked solution tells it.
struct AnswerCheckResult {
    SheetDocument document;
    CheckVerdict verdict = CheckVerdict::ProblemRefused;
};

// The window's run: input it refused gets the worksheet's explanation.
struct RunRecord;
AnswerCheckResult AnswerCheckSheet(const RunRecord& record, std::string_view answer, SheetLanguage language);

// A run of the textbook method: for a problem without any assignment, the
// rows that cannot all be served.
AnswerCheckResult AnswerCheckSheet(const TextbookRun& run, std::string_view answer, SheetLanguage language);

// A problem's text (ProblemText.h), solved by the textbook method: a text the
// reader refuses gets its diagnosis instead, and the verdict ProblemRefused.
AnswerCheckResult AnswerCheckOfText(std::string_view problemText, ObjectiveMode mode, std::string_view answer,
                                    SheetLanguage language);

// An input refused for one of the tool's limits before it was read: the
// check says which, and the verdict is ProblemRefused.
AnswerCheckResult AnswerCheckOfLimit(const InputLimit& limit, SheetLanguage language);
