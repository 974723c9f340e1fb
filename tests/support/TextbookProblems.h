#pragma once

#include "Problem.h"
#include "TextbookText.h"

#include <string>
#include <vector>

// The problems the textbook sheet's tests and samples share: a 4 × 4
// (optimal after the column step), a 5 × 3 with a forbidden pairing and
// decimals, a 3 × 4 maximum, one without any assignment, and a 12 × 12 that
// needs several rounds, and one whose boxing needs an alternating path.
struct NamedProblem {
    std::string name;
    Problem problem;
};

inline Problem TwelveByTwelve()
{
    std::string text;
    for (int r = 0; r < 12; ++r) {
        if (r > 0) text += " / ";
        for (int c = 0; c < 12; ++c) text += (c > 0 ? " " : "") + std::to_string((r * 7 + c * 5 + r * c * 3) % 19 + 1);
    }
    return ProblemFromText(ObjectiveMode::Minimum, text);
}

inline std::vector<NamedProblem> TextbookProblems()
{
    return {
        {"readme4", ProblemFromText(ObjectiveMode::Minimum, "10 11 4 1 / 4 8 9 8 / 8 15 20 18 / 1 11 4 6")},
        {"wide5x3", ProblemFromText(ObjectiveMode::Minimum, "4 5.5 3 / 2 3 x / 1 2.25 2 / 5 9 2 / 2.5 4 1.5")},
        {"max3x4", ProblemFromText(ObjectiveMode::Maximum, "1 2 3 5 / 2 4 6 7 / 3 6 9 8")},
        {"infeasible", ProblemFromText(ObjectiveMode::Minimum, "1 x x / 2 x x / 3 4 5")},
        {"side12", TwelveByTwelve()},
        // The boxing leaves a zero that only an alternating path reaches.
        {"path5", ProblemFromText(ObjectiveMode::Minimum, "0 0 0 0 0 / 1 1 1 0 0 / 1 1 0 0 1 / 1 1 0 0 1 / 0 0 1 0 0")},
    };
}
