#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The written form of an answer, shared by both methods' checks: JOB-MACHINE
// pairs in any order, separated by blanks, commas or semicolons, optionally
// followed by "= TOTAL". What a total may be is the caller's (a whole number
// for the window's run, a decimal for the textbook method).

enum class AnswerFault {
    None,
    Empty,               // nothing but blanks
    NoPairs,             // "= 48" alone
    UnexpectedCharacter, // a character that has no place in an answer
    MissingDash,         // "1 2": a job without "-" and its machine
    MissingMachine,      // "1-" at the end or before a separator
    NumberOutOfRange,    // a job or machine beyond the problem's numbers
    MissingTotal,        // "=" with nothing after it
    InvalidTotal,        // a total the caller cannot read
    TextAfterTotal,      // "= 48 49"
};

struct AnswerPair {
    int job = 0;     // the matrix column, from 1
    int machine = 0; // the matrix row, from 1
};

// Whether a comma between two digits of the total is its decimal comma
// (otherwise every comma separates).
enum class TotalComma { Separates, DecimalBetweenDigits };

struct AnswerText {
    AnswerFault fault = AnswerFault::None;
    std::size_t position = 0; // character index of the fault in the answer, from 0
    std::string found;        // the offending text
    std::vector<AnswerPair> pairs;
    bool hasTotal = false; // "= TOTAL" was given, and readTotal took it
};

// Reads the answer with jobs and machines numbered 1 to `largest`; the total
// as written goes to readTotal, which keeps its value and says whether it is
// one (false: InvalidTotal).
AnswerText ReadAnswerText(std::string_view answer, int largest, TotalComma comma,
                          const std::function<bool(std::string_view)>& readTotal);
