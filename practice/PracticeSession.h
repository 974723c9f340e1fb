#pragma once

#include "JsonReader.h"
#include "SheetTexts.h"
#include "StepCheck.h"

#include <cstddef>
#include <string>
#include <string_view>

// The page's "solve it yourself" view asks here, one request at a time, and
// keeps nothing in between: the page holds the problem and the student's
// accepted steps on the device and sends them with every request, and each
// answer starts again from StartPractice and replays them. Replaying costs
// microseconds a step, and nothing the page keeps can drift from what the
// checker would say, since the checker says it again each time.
//
// The request, a JSON object:
//   "language": "tr" | "en" (the default "tr");
//   exactly one of
//     "problem": a problem's text as ReadProblem reads it, with "maximum": bool,
//     "link": the fragment of a practice link (PracticeLink.h), "#" optional,
//     "generate": {"rows", "columns", "rounds" (optional: any), "blocked",
//                  "maximum", "seed"}, one exercise (TextbookExercises.h):
//                  the first of the console tool's sheet for the same kind
//                  and seed, searched with the same budget, so that a kind
//                  too rare to find costs up to a few seconds before it is
//                  refused (better made off the page's main thread);
//   "steps": the student's accepted steps, in order (optional);
//   "check": a step to check (optional);
//   "tries": how many wrong answers the student has already given to the
//     step being checked (optional, 0 to MaxPracticeSteps, the default 0): a
//     first wrong θ or total is answered with the rule and the cells to look
//     at, the right value only from the next wrong try on;
//   "hint": 1, 2 or 3, a hint for the step due (optional).
// A student step: {"kind": StepName, ...}; matrices as arrays of rows of
// values (decimal texts or numbers, null or "M" for a forbidden cell),
// "cells" as [row, column] pairs, "rows" and "columns" of a cover, "optimal"
// and "count" of the decision, "value" of θ and the total, "answer" of the
// assignment. Rows and columns count from 1, as in StepJson.h.
//
// The answer, a JSON object with "schema": StepJsonSchema and either
//   "error": a sentence, when the request is not one (not JSON, a wrong type,
//     an unknown kind, a number out of range, a value that is not a number;
//     "at" then names the field, as "steps[2].matrix[1][3]", indices from 0,
//     while the sentence names a field the student fills in as the view
//     does, "the number of boxed zeros"); a request that is not JSON or is
//     too long is answered in the language its bytes ask for, when a
//     "language": "<code>" can be found in them. A number may be written
//     with an exponent ("1e2"), taken exactly;
// or "refusal": {"message", and for a problem's text "line", "value",
//   "position" (from 1) and "lineText"}, when the problem cannot be read, the
//   link is bad or no exercise of the kind can be made;
// or "problem": {"text" (FormatProblem), "maximum", "rows", "columns",
//   "studentSteps" (the link's, else null)}, for a typed problem with values
//   that look like thousands (ThousandsLikeValue) or rows whose values stand
//   apart by blanks or by commas (ValueSeparation) "notice": {"message"}, how
//   they were read, "state" (PracticeStateJson after
//   the replayed steps; its "prices": {"rows": [u of each row], "columns":
//   [v of each column], dummies included, "bound": Σu + Σv, "raised": what
//   the last step added to it, null before any step} are what the student's
//   steps have taken from each line, so that the state's matrix is the
//   balanced one, a maximum's converted one, less u + v and no assignment
//   costs less there than "bound"; null before a maximum's conversion and for
//   a problem without an assignment), "replayFailed": {"index" (from 0), "verdict"} when a
//   replayed step is not right (the state is then the one before it, and no
//   "check" is made: it was meant for a later state), "verdict" of "check",
//   "hint", and "worked": the rest of the way from the state to the end,
//   each step as a student step (the page plays all but the last few to show
//   a worked example that fades) with one more field, "explanation": what
//   the step does and why, in the request's language, in the worked
//   solution's own sentences (TextbookTexts: the row, column and conversion
//   steps' texts, the boxing and cover rules, the optimality test, θ and
//   its cell, the adjustment, the cost) with this problem's numbers. A
//   request's steps may carry it too; it is not read.

// The most bytes a request may have, and the most steps it may replay (a
// 12 × 12 walk-through takes far fewer).
inline constexpr std::size_t MaxPracticeRequestBytes = 1 << 20;
inline constexpr std::size_t MaxPracticeSteps = 1000;

std::string AnswerPracticeRequest(std::string_view request);

// A student step from its JSON (the request's form), or the sentence that
// says why it is not one and the field at fault below `at`.
struct StudentStepReading {
    std::optional<StudentStep> step;
    std::string error;
    std::string at;
};
StudentStepReading ReadStudentStep(const JsonValue& value, std::string_view at, SheetLanguage language);

// A student step as the request writes it, on one line.
std::string StudentStepJson(const StudentStep& step);
