#pragma once

#include "SheetTexts.h"

#include <string>
#include <vector>

// Every text of the textbook method's worked solution, one table per
// language, built from SheetText like the worksheet's own tables: a field
// left out or left blank does not build. "{1}", "{2}", ... stand for values
// (Fill in SheetTexts.h).
struct TextbookTexts {
    SheetText languageCode;
    SheetText decimalPoint; // the decimal mark of every number the sheets write: one character
    SheetText title;
    SheetText jobLabel;          // a column: "İş {1}"
    SheetText machineLabel;      // a row: "Makina {1}"
    SheetText dummyJobLabel;     // a dummy column
    SheetText dummyMachineLabel; // a dummy row
    SheetText shortJobLabel;     // a column of a wide matrix, where "İş 12" would not fit
    SheetText shortDummyJobLabel;
    SheetText shortCorner; // the corner of a wide matrix: says what its numbers are
    SheetText cellName;    // {1} the job's label, {2} the machine's
    SheetText listSeparator;
    SheetText lastSeparator;
    SheetText blocked;   // a blocked cell
    SheetText tickMark;  // a ticked row or column, in the matrix's margin
    SheetText noneShort; // an empty list

    SheetText problemHeading;
    SheetText problemShape; // {1} machines, {2} jobs
    SheetText goalMinimum;
    SheetText goalMaximum;
    SheetText blockedNote;
    SheetText thousandsNote; // {1} a value as typed, {2} its cell, {3} how it was read, {4} it without its separator
    SheetText thousandsMore; // {1} the other such values, each with its cell
    // How the problem's rows were read, when not by ";" or tabs.
    SheetText separationBlanks;
    SheetText separationCommaBlank;
    SheetText separationDecimalComma;
    SheetText pairConvention;

    SheetText balancingHeading;
    SheetText balancingDummyRows;    // {1} jobs, {2} machines, {3} dummies
    SheetText balancingDummyRow;     // {1} jobs, {2} machines, one dummy
    SheetText balancingDummyColumns; // {1} machines, {2} jobs, {3} dummies
    SheetText balancingDummyColumn;  // {1} machines, {2} jobs, one dummy

    SheetText infeasibleHeading;
    SheetText infeasibleText;
    SheetText infeasibleWhy; // {1} the machines, {2} their count, {3} the columns' count, {4} the columns
    SheetText infeasibleWhyOneColumn; // {1} the machines, {2} their count, {3} the column
    SheetText infeasibleWhyColumns; // {1} the jobs, {2} their count, {3} the rows' count, {4} the rows
    SheetText infeasibleWhyOneRow; // {1} the jobs, {2} their count, {3} the row
    SheetText infeasibleRowAlone; // {1} the machine
    SheetText infeasibleColumnAlone; // {1} the job
    SheetText infeasibleOpenOne; // {1} the cell
    SheetText infeasibleOpenAny; // {1} the cells
    SheetText infeasibleLeaveOne; // {1} the machine or job
    SheetText infeasibleLeaveAny; // {1} the machines or jobs
    SheetText infeasibleFarOff; // {1} the fewest changes, 2 or more

    SheetText conversionHeading;
    SheetText conversionText; // {1} the largest value
    SheetText rowStepHeading;
    SheetText rowStepText;
    SheetText columnStepHeading;
    SheetText columnStepText;
    SheetText smallestMargin;
    SheetText boundRowStep;    // {1} the row minima as a sum, {2} their total
    SheetText boundColumnStep; // {1} the bound before, {2} the column minima as a sum, {3} the bound

    SheetText roundHeading; // {1} the round
    SheetText finalTestHeading; // the last round: only the test, no adjustment
    SheetText zerosHeading;
    SheetText boxingRule;
    SheetText decisionSingleInRow;    // {1} the cell
    SheetText decisionSingleInColumn; // {1} the cell
    SheetText decisionTie;            // {1} the cell
    SheetText decisionCrossed;        // {1} the crossed cells
    SheetText improvementIntro;
    SheetText improvement; // {1} the path, {2} the zeros boxed, {3} the zeros unboxed
    SheetText afterImprovements;
    SheetText optimalityTest; // {1} boxed zeros, {2} n
    SheetText optimal;
    SheetText notOptimal;

    SheetText coverHeading;
    SheetText coverRule;
    SheetText tickNoBoxedZero;            // {1} the row
    SheetText tickZeroInTickedRow;        // {1} the column, {2} the row
    SheetText tickBoxedZeroInTickedColumn; // {1} the row, {2} the column
    SheetText lineRows;                   // {1} the rows
    SheetText lineColumns;                // {1} the columns
    SheetText lineCount;                  // {1} lines, {2} n
    SheetText theta;                      // {1} θ, {2} its cell
    SheetText adjustHeading;
    SheetText adjustText; // {1} θ
    SheetText adjustPrices;
    SheetText boundAdjustment; // {1} θ, {2} n, {3} lines, {4} the rise, {5} the bound before, {6} the bound

    SheetText resultHeading;
    SheetText resultMachine;
    SheetText resultJob;
    SheetText resultCost;
    SheetText resultValue; // where the total is maximised
    SheetText noJob;
    SheetText jobsWithoutMachine; // {1} the jobs
    SheetText resultTotal;        // {1} the sum, {2} the total
    SheetText resultMinimum;
    SheetText resultMaximum;
    SheetText roundsNone;
    SheetText roundsOne;
    SheetText roundsMany; // {1} rounds

    SheetText optimaHeading;
    SheetText optimaWhy;
    SheetText optimaWhyMaximum;
    SheetText optimaDummies;
    SheetText optimaOne;
    SheetText optimaMany; // {1} the count
    SheetText optimaMore; // {1} how many are not listed
    SheetText optimaAssignment;
    SheetText optimaTotal;
    SheetText runsOwn;

    SheetText whyHeading;
    SheetText whyPrices;
    SheetText whyConverted;
    SheetText rowPrice;    // the margin of the rows' prices
    SheetText columnPrice; // the margin of the columns' prices
    SheetText whyEquality; // {1} the rows' prices as a sum, {2} the columns', {3} Σu + Σv, {4} the assignment's cells as a sum
    SheetText whyEqualityLong; // beyond six rows, without the sums: {1} Σu, {2} Σv, {3} Σu + Σv
    SheetText whyMaximum;  // {1} the real pairs, {2} the largest value, {3} Σu + Σv, {4} the total
    SheetText whyKonig;        // {1} n
    SheetText whyKonigEarlier; // {1} the round, {2} its lines, {3} n

    SheetText legendHeading;
    SheetText legendBoxed;
    SheetText legendStruck;
    SheetText legendCovered;
    SheetText legendCoveredLabel; // where only the labels are marked (text, Markdown)
    SheetText legendTick;
    SheetText legendLost;
    SheetText legendGained;
    SheetText legendBlocked;
    SheetText legendDummy;
    SheetText legendMargins;

    // The answer check; what it says as the worksheet's check does comes from
    // that table (SheetTexts.h).
    SheetText checkOutOfRange;     // {1} the character, {2} the number, {3} the largest allowed
    SheetText checkInvalidTotal;   // {1} the character, {2} the total as written
    SheetText checkForm;
    SheetText checkDummyJobs;      // {1} the dummy jobs' numbers
    SheetText checkDummyMachines;  // {1} the dummy machines' numbers
    SheetText checkNotValid;
    SheetText checkMissingJob;      // {1} the job
    SheetText checkIdleMachine;     // {1} the machine
    SheetText checkRepeatedJob;     // {1} the job
    SheetText checkRepeatedMachine; // {1} the machine
    SheetText checkBlockedPair;     // {1} the pair, {2} the job, {3} the machine
    SheetText checkFullSquare;
    SheetText checkFullIdle;     // {1} the machines without a job
    SheetText checkFullJobsLeft; // {1} the jobs without a machine
    SheetText checkOptimalOther; // {1} how many optimal assignments
    SheetText checkInfeasible;
    // Exercise sheets and their keys (TextbookExercises.h); the texts they
    // share with the window's exercises come from SheetTexts.
    SheetText exercisesTitle;
    SheetText exercisesIntro;
    SheetText exercisesSettings; // {1} machines, {2} jobs, {3} lowest, {4} highest value, {5} the goal
    SheetText exercisesBlocked;  // {1} forbidden cells per problem
    SheetText exercisesWorkingSpace;
    SheetText keySettings; // {1} machines, {2} jobs, {3} forbidden cells, {4} lowest, {5} highest value, {6} rounds,
                           // {7} the goal, {8} "; " and the optima asked for, or nothing, {9} the seed
    SheetText keyOptimaIntro;
    SheetText keyOptimaOf; // {1} the exercise, {2} how many optima
    SheetText keySameRounds; // {1} the rounds asked for, when every cover of fewest lines gives them alike
    SheetText keyStepsHeading;
    SheetText keyStepsIntro;
    SheetText keyRowMinima;
    SheetText keyColumnMinima;
    SheetText keyRoundsLines;
    SheetText keyRoundLines;    // {1} the round's lines, {2} its θ
    SheetText keyRoundsRange;   // {1} the exercise, {2} rounds by ticking, {3} fewest, {4} most with other covers
    SheetText keyRoundsUnknown; // {1} the exercise, {2} rounds by ticking
    SheetText keyPricesHeading;
    SheetText keyPricesIntro;
    SheetText keyPricesMaximum;
    SheetText keyPricesOf; // {1} the exercise, {2} the rows' prices, {3} the columns', {4} Σu + Σv
};

const TextbookTexts& TextbookTextsFor(SheetLanguage language);

// The decimal mark of the language's sheets.
inline char DecimalPoint(const TextbookTexts& texts) { return texts.decimalPoint[0]; }

// Items in a sentence: "a, b and c"; noneShort when there are none.
std::string JoinedList(const std::vector<std::string>& items, const TextbookTexts& texts);
