#pragma once

#include "Document.h"
#include "Optima.h"
#include "ExerciseRequest.h"
#include "SheetTexts.h"
#include "TextbookRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Exercises for the textbook method (TextbookMethod.h): problems of any shape
// up to 12 × 12, with forbidden cells, made and verified the way ProgramExercises.h
// makes the window's 4 × 4 ones.

// What kind of problem to make.
struct TextbookExerciseKind {
    std::size_t rows = 4;    // machines
    std::size_t columns = 4; // jobs
    std::size_t blocked = 0; // forbidden cells in every problem
    ObjectiveMode mode = ObjectiveMode::Minimum;
    std::int64_t low = 1; // whole values, both ends included
    std::int64_t high = 20;
    int minRounds = 0;  // adjustment rounds of the textbook run, from minRounds
    int maxRounds = -1; // to maxRounds; -1: no upper limit
    OptimumCount optima = OptimumCount::Any;
    // Only problems whose rounds come out the same whichever cover of fewest
    // lines a student draws in each round, worked out in full (for exams).
    bool sameRounds = false;
};

// The most forbidden cells a problem of this shape can hold and still have an
// assignment that avoids them all: every cell but those of one assignment.
constexpr std::size_t MaxBlockedCells(std::size_t rows, std::size_t columns)
{
    return rows * columns - (rows < columns ? rows : columns);
}

struct TextbookExercise {
    Problem problem;
    TextbookRun run;       // the run on it, which verified it
    Optima optima;         // counted, and listed up to ListedOptima
};

// What a run and its optima cost in draws, on the scale of DrawsPerRun:
// growing with the cells of the square, DrawsPerRun up to 5 × 5 and nine
// times that for 12 × 12, whose run and optima take up to about eight times
// a run of the window's method (on values 0 and 1, where zeros abound), so
// that the slowest request takes no longer than the window's method's.
std::size_t TextbookRunWork(std::size_t side);

// What a search found and what it spent, as ExerciseSearch.
struct TextbookExerciseSearch {
    std::vector<TextbookExercise> exercises;
    std::size_t draws = 0;
    std::size_t runs = 0;
    std::size_t runWork = 0; // the runs, in draws

    std::size_t Work() const { return draws + runWork; }
};

// For a number of rounds that plain draws rarely give (six in 6 × 6 problems
// of values 1 to 20 come about once in 30,000 draws), how many plain draws
// are taken for one exercise before every other draw takes its values with the structure
// that makes the method adjust often: a product of a random number for each
// row and one for each column (in Maximum mode, taken from the highest
// value), plus a little noise.
inline constexpr std::size_t PlainDrawsBeforeShaping = 200;

// Up to count problems of the kind, all different, from the seed, with the
// promises of SearchExercises: the same kind, count and seed give the same
// problems everywhere, the first ones do not depend on the count, and a kind
// too rare for the budget stops early with what it found. Every problem has
// exactly `blocked` forbidden cells, placed so that some assignment avoids
// them, and its run is solved. Finds nothing for a kind outside the method's
// limits (a side of 0 or over 12, more forbidden cells than fit, values
// beyond the method's magnitude, low above high). Several optima, where they
// are too rare, are planted after PlainDrawsBeforePlanting plain draws, and
// rounds shaped after PlainDrawsBeforeShaping.
TextbookExerciseSearch SearchTextbookExercises(const TextbookExerciseKind& kind, std::size_t count, std::uint64_t seed,
                                               const ExerciseBudget& budget = {});

// The students' sheet: every problem, its forbidden cells written M, with
// square ruled grids to work in and lines for the answer; nothing of the
// answer's shape (rounds, how many optima), nor the seed, from which anyone
// could make the key again. Every page is headed by a line for the student's
// name and number, and every problem kept on a page of its own where it fits
// on one. The grids are as many as gridRounds adjustment rounds need, the
// same for every problem (-1: TextbookGridRounds). With the address of the
// page, each problem has a link that opens it in the page's practice view,
// and the link's QR code where the build makes them.
SheetDocument TextbookExerciseSheet(const std::vector<TextbookExercise>& exercises, const TextbookExerciseKind& kind,
                                    std::uint64_t seed, SheetLanguage language, std::string_view practicePage = {},
                                    int gridRounds = -1);

// The rounds a sheet's grids leave room for: the kind's most, or where it
// sets none, the most that a problem of the sheet needs (its fewest at
// least), so that the grids tell nothing of one problem's rounds.
int TextbookGridRounds(const std::vector<TextbookExercise>& exercises, const TextbookExerciseKind& kind);

// The teacher's key: per problem an optimal assignment as JOB-MACHINE pairs,
// its total on the problem's values, the rounds, how many assignments are
// optimal, and every optimum of the problems with several (up to
// ListedOptima each); with worksheets, the worked solution of each.
SheetDocument TextbookAnswerKey(const std::vector<TextbookExercise>& exercises, const TextbookExerciseKind& kind,
                                std::uint64_t seed, SheetLanguage language, bool withWorksheets);

// The key's pieces as TextbookAnswerKey writes them, for a key that puts
// several lists of problems together: its beginning (the title, the kind and
// the seed, how pairs are written); the table of some problems (numbered
// from 1) and the optima of those with several, under a heading of the
// level; and each problem's worked solution on a page of its own, its
// heading begun with namePrefix.
SheetDocument TextbookKeyHeader(const TextbookExerciseKind& kind, std::uint64_t seed, SheetLanguage language);
void AddTextbookKeyTable(SheetDocument& document, const std::vector<TextbookExercise>& exercises, SheetLanguage language,
                         int headingLevel);
// For partial credit: per problem the row and column minima, each round's
// lines and θ as the ticking draws them, and the total; and where other
// covers of fewest lines give other round counts, their fewest and most.
void AddTextbookKeySteps(SheetDocument& document, const std::vector<TextbookExercise>& exercises, SheetLanguage language,
                         int headingLevel);
void AddTextbookKeySolutions(SheetDocument& document, const std::vector<TextbookExercise>& exercises,
                             SheetLanguage language, std::string_view namePrefix);
// Why each answer of the key is optimal: the prices of each run's last
// matrix and their sum, under a heading of the given level.
void AddTextbookKeyPrices(SheetDocument& document, const std::vector<TextbookExercise>& exercises, SheetLanguage language,
                          int headingLevel);

