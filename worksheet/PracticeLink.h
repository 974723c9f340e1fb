#pragma once

#include "Problem.h"
#include "ProblemText.h"
#include "SheetTexts.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A link that opens a problem in the page's practice view, carried wholly in
// the address's fragment so that nothing of it ever reaches a server:
//
//   https://teacher.example/atama/#coz?amac=min&p=9,2,7/6,4,3/5,8,1&adim=3
//
// "p" holds the rows separated by "/" and the values of a row by ",", a
// decimal point, "M" for a forbidden cell; "amac" is "min" (the default) or
// "max"; "adim", when present, is how many of the last steps the student
// works (the earlier ones are shown worked). Every character of it may stand
// in a fragment unescaped, so a QR code or a chat program passes it as it is;
// a reader still undoes percent-escapes, which some programs add.

// The most steps "adim" may ask for; a 12 × 12 walk-through has fewer.
inline constexpr std::size_t MaxPracticeLinkSteps = 999;

// The link: the page's address (any fragment of it dropped) and the problem.
std::string PracticeLink(std::string_view pageAddress, const Problem& problem,
                         std::optional<std::size_t> studentSteps = std::nullopt);

enum class PracticeLinkFault {
    None,
    NotPractice,    // the fragment is not "coz?..." (found: what it starts with)
    BadEscape,      // a "%" not followed by two hexadecimal digits, or an escape that is not UTF-8
    NoProblem,      // no "p=" or an empty one
    BadObjective,   // "amac" other than "min" or "max" (found)
    BadSteps,       // "adim" not a whole number from 1 to MaxPracticeLinkSteps (found)
    Repeated,       // a parameter given twice (found: its name)
    ProblemRefused, // the problem cannot be read (diagnosis: line is the row, from 0)
};

struct PracticeLinkReading {
    std::optional<Problem> problem;           // with its mode
    std::optional<std::size_t> studentSteps;  // "adim"
    PracticeLinkFault fault = PracticeLinkFault::None;
    std::string found;
    ProblemDiagnosis diagnosis;               // ProblemRefused
};

// Reads a fragment, with or without its "#". Parameters it does not know are
// passed over, so that a later page's links still open here.
PracticeLinkReading ReadPracticeLink(std::string_view fragment);

// Why a link was refused, in a sentence of the language (empty when it was not).
std::string PracticeLinkRefusalText(const PracticeLinkReading& reading, SheetLanguage language);
