#pragma once

#include "SheetTexts.h"
#include "ProblemText.h"
#include "StepCheck.h"

#include <string>

// The words of the step check, one table per language, built from SheetText
// like the worksheet's tables: a field left out or left blank does not
// build. "{1}", "{2}", ... stand for values (Fill in SheetTexts.h). Rows and
// columns are named by their numbers from 1, as the student sees them.
struct StepTexts {
    SheetText cell;          // {1} the row, {2} the column
    SheetText listSeparator;

    // The steps, as a student is told to do them (a hint's first level).
    SheetText stepConversion;
    SheetText stepRow;
    SheetText stepColumn;
    SheetText stepBoxing;
    SheetText stepDecision;
    SheetText stepCover;
    SheetText stepTheta;
    SheetText stepAdjusted;
    SheetText stepAssignment;
    SheetText stepTotal;
    SheetText stepFinished;

    // Where to look (a hint's second level).
    SheetText whereConversion; // {1} the largest value
    SheetText whereMinima;     // {1} the cells
    SheetText whereZeros;      // {1} the cells
    SheetText whereBoxed;      // {1} the count
    SheetText whereUncovered;  // {1} the cells
    SheetText whereAdjusted;   // {1} the cells
    SheetText whereAssigned;   // {1} the cells

    // The answer (a hint's third level).
    SheetText answerMatrix;
    SheetText answerBoxed;      // {1} the cells
    SheetText answerDecision;   // {1} the count, {2} the side
    SheetText answerNotOptimal; // {1} the count, {2} the side
    SheetText answerCover;      // {1} the rows, {2} the columns
    SheetText answerValue;      // {1} the value
    SheetText answerPairs;      // {1} the pairs
    SheetText none;

    SheetText right;
    SheetText wrong;

    // The faults.
    SheetText wrongStep;          // {1} the step due
    SheetText matrixShape;        // {1} the side
    SheetText valueOutOfRange;    // {1} the cells
    SheetText forbiddenChanged;   // {1} the cells
    SheetText negativeValue;      // {1} the cells
    SheetText notLargestMinus;    // {1} the largest, {2} the cells
    SheetText notRowLargestMinus;    // {1} the cells
    SheetText notColumnLargestMinus; // {1} the cells
    SheetText notNegated;            // {1} the cells
    SheetText dummyConversion;       // {1} the cells
    SheetText dummyReduction;        // {1} the cells
    SheetText rowNotByMinimum;    // {1} the row, {2} taken, {3} its smallest
    SheetText columnNotByMinimum; // {1} the column, {2} taken, {3} its smallest
    SheetText columnStepFirst;
    SheetText bothReductions;
    SheetText wrongCells;         // {1} the cells
    SheetText cellOutOfRange;     // {1} the cells, {2} the side
    SheetText boxedNotZero;       // {1} the cells
    SheetText twoBoxedInRow;      // {1} the row, {2} the cells
    SheetText twoBoxedInColumn;   // {1} the column, {2} the cells
    SheetText notLargestSet;      // {1} boxed, {2} possible, {3} the row, {4} the path
    SheetText countWrong;         // {1} said, {2} boxed
    SheetText optimalTooFew;      // {1} boxed, {2} the side
    SheetText notOptimalClaimed;  // {1} the side
    SheetText lineOutOfRange;     // {1} the number, {2} the side
    SheetText zeroUncovered;      // {1} the cells
    SheetText tooManyLines;       // {1} drawn, {2} enough
    SheetText tooManyLinesRedundant; // {1} drawn, {2} enough, {3} the lines that can go
    SheetText lineRow;               // {1} the row
    SheetText lineColumn;            // {1} the column
    SheetText thetaNotSmallest;   // {1} given, {2} θ, {3} its cells
    SheetText thetaFromCovered;   // {1} given, {2} the cells
    SheetText thetaRule;          // {1} given, {2} the uncovered cells
    SheetText uncoveredNotReduced;  // {1} θ, {2} the cells
    SheetText crossingNotIncreased; // {1} θ, {2} the cells
    SheetText coveredChanged;       // {1} the cells
    SheetText coveredReduced;       // {1} θ, {2} the cells
    SheetText answerUnreadable;     // {1} the character's place from 1, {2} the text
    SheetText missingJob;           // {1} the job
    SheetText idleMachine;          // {1} the machine
    SheetText repeatedJob;          // {1} the job
    SheetText repeatedMachine;      // {1} the machine
    SheetText forbiddenPair;        // {1} the cells
    SheetText pairNotOnZero;        // {1} the cells
    SheetText pairsReversed;        // {1} the cells the pairs name, read as written
    SheetText notOptimal;           // {1} the total, {2} the optimum
    SheetText totalWrong;           // {1} given, {2} the total
    SheetText totalRule;            // {1} given, {2} the assigned cells
    SheetText totalOfConverted;     // {1} given, {2} the assigned cells

    // What a student fills in, named as the view names it when it cannot be read.
    SheetText fieldCount;
    SheetText fieldOptimal;
    SheetText fieldTheta;
    SheetText fieldTotal;
    SheetText fieldBoxed;
    SheetText fieldBoxedZero;   // {1} the boxed zero's place in the list, from 1
    SheetText fieldBoxedRow;    // {1} the boxed zero's place in the list, from 1
    SheetText fieldBoxedColumn; // {1} the boxed zero's place in the list, from 1
    SheetText fieldLineRows;
    SheetText fieldLineColumns;
    SheetText fieldLineRow;
    SheetText fieldLineColumn;
    SheetText fieldMatrix;
    SheetText fieldMatrixRow;   // {1} the row
    SheetText fieldMatrixValue; // {1} the row, {2} the value's place in it
    SheetText fieldAnswer;
};

const StepTexts& StepTextsFor(SheetLanguage language);

// A fault in the student's terms.
std::string StepFaultText(const StepFault& fault, const PracticeState& state, SheetLanguage language);

// A field of a student's step as the view names it: `field` the request's
// name ("count", "cells", ...), with up to two indices from 0 after it (as
// "cells[2][1]"). Empty for a field the student does not fill in.
std::string StepFieldName(PracticeStepKind step, std::string_view field, std::optional<std::size_t> first,
                          std::optional<std::size_t> second, SheetLanguage language);

// A hint in the student's terms.
std::string StepHintText(const StepHint& hint, SheetLanguage language);
