#pragma once

#include "Decimal.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A student's answer as written, whichever method solved the problem: the
// worksheets' pairs, JOB-MACHINE, the job being the matrix column and the
// machine its row, separated by blanks, commas or semicolons, optionally
// followed by "= TOTAL":
//   1-2 2-1 3-4 4-3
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

enum class AnswerFault {
    None,
    Empty,               // nothing but blanks
    NoPairs,             // "= 48" alone
    UnexpectedCharacter, // a character that has no place in an answer
    MissingDash,         // "1 2": a job without "-" and its machine
    MissingMachine,      // "1-" at the end or before a separator
    NumberOutOfRange,    // a job or machine not from 1 to the side
    MissingTotal,        // "=" with nothing after it
    InvalidTotal,        // not a total as above, or one whose units would not fit 64 bits
    TextAfterTotal,      // "= 48 49"
};

struct AnswerPair {
    int job = 0;     // the matrix column, from 1
    int machine = 0; // the matrix row, from 1
};

struct ParsedAnswer {
    AnswerFault fault = AnswerFault::None;
    std::size_t position = 0;      // character index of the fault in the answer, from 0
    std::string found;             // the offending text
    std::vector<AnswerPair> pairs; // numbers from 1, dummies included
    std::optional<Decimal> statedTotal;
    std::string statedTotalText; // the total as written, with its sign
};

// side: the largest number a job or a machine may have, the balanced
// problem's side (1 to MaxProblemSide).
ParsedAnswer ParseAnswer(std::string_view answer, std::size_t side);
