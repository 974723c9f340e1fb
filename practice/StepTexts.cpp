/*
 * Turns faults, hints and input fields into sentences in the student's language. The public
 * functions fetch the language's table, prepare the numbers and cell lists as text, then choose a
 * template by kind or step and let Fill put the parts in. Indices arrive counted from 0 and are
 * raised by one on their way into text. Several templates depend on more than the kind: the step
 * due in the state, the level of the hint or which optional parts are present.
 */
#include "StepTexts.h"

#include "TextbookTexts.h"

#include <vector>

namespace {

// StepTextsIn: the table in each language (po/, cmake/Texts.cmake).
#include "StepTexts.inc"

// Taken from the textbook texts, so that a value in a fault or hint has the same decimal mark as
// in the textbook run's own texts.
char PointOf(SheetLanguage language) { return DecimalPoint(TextbookTextsFor(language)); }

std::string Number(std::size_t value) { return NumberText(value); }

// Joins cells into one phrase for a template. The cells (0, 1) and (2, 0) become the cell text
// filled with 1 and 2, the separator, then the cell text filled with 3 and 1. An empty list gives
// the language's word for none, so the sentence around it has no gap.
std::string Cells(const std::vector<CellPosition>& cells, const StepTexts& texts)
{
    if (cells.empty()) return std::string(texts.none);
    std::string out;
    for (const CellPosition& cell : cells) {
        if (!out.empty()) out += texts.listSeparator;
        out += Fill(texts.cell, {Number(cell.row + 1), Number(cell.column + 1)});
    }
    return out;
}

// The counterpart of Cells for bare line numbers: {0, 2} gives 1 and 3 with the separator between
// them.
std::string Numbers(const std::vector<std::size_t>& indices, const StepTexts& texts)
{
    if (indices.empty()) return std::string(texts.none);
    std::string out;
    for (std::size_t index : indices) {
        if (!out.empty()) out += texts.listSeparator;
        out += Number(index + 1);
    }
    return out;
}

// The text of a step serves twice: inside the WrongStep message, to say which step is due, and
// alone as the first level of a hint.
SheetText StepText(PracticeStepKind step, const StepTexts& texts)
{
    switch (step) {
    case PracticeStepKind::Conversion: return texts.stepConversion;
    case PracticeStepKind::RowStep: return texts.stepRow;
    case PracticeStepKind::ColumnStep: return texts.stepColumn;
    case PracticeStepKind::Boxing: return texts.stepBoxing;
    case PracticeStepKind::Decision: return texts.stepDecision;
    case PracticeStepKind::Cover: return texts.stepCover;
    case PracticeStepKind::Theta: return texts.stepTheta;
    case PracticeStepKind::Adjusted: return texts.stepAdjusted;
    case PracticeStepKind::Assignment: return texts.stepAssignment;
    case PracticeStepKind::Total: return texts.stepTotal;
    case PracticeStepKind::Finished: return texts.stepFinished;
    }
    return texts.stepFinished;
}

} // namespace

const StepTexts& StepTextsFor(SheetLanguage language) { return TableIn(StepTextsIn, language); }

// The state is the one the step was checked against. Its next chooses between wordings for the
// same kind of fault, so passing the state that follows could name a row where a column is meant.
std::string StepFaultText(const StepFault& fault, const PracticeState& state, SheetLanguage language)
{
    const StepTexts& texts = StepTextsFor(language);
    const char point = PointOf(language);
    // An absent value becomes empty text instead of being dereferenced, so a fault without given
    // or expected still yields a sentence.
    const auto value = [&](const std::optional<Decimal>& decimal) { return decimal ? decimal->ToText(point) : std::string(); };
    const std::string cells = Cells(fault.cells, texts);
    // With no line set this falls back to 0 and would read as 1. That does no harm as long as the
    // kinds whose text names a line are created with one.
    const std::size_t line = fault.line.value_or(0);
    const std::string row = Number(line + 1);
    // A fault has a single line number; whether it is a row or a column follows from its kind, so
    // both names hold the same text and serve to make the cases below readable.
    const std::string column = row;
    const std::string side = Number(state.Side());
    switch (fault.kind) {
    case StepFaultKind::WrongStep: return Fill(texts.wrongStep, {StepText(fault.step, texts)});
    case StepFaultKind::MatrixShape: return Fill(texts.matrixShape, {side});
    case StepFaultKind::ValueOutOfRange: return Fill(texts.valueOutOfRange, {cells});
    case StepFaultKind::ForbiddenChanged: return Fill(texts.forbiddenChanged, {cells});
    case StepFaultKind::NegativeValue: return Fill(texts.negativeValue, {cells});
    case StepFaultKind::NotLargestMinus: return Fill(texts.notLargestMinus, {value(fault.expected), cells});
    case StepFaultKind::NotRowLargestMinus: return Fill(texts.notRowLargestMinus, {cells});
    case StepFaultKind::NotColumnLargestMinus: return Fill(texts.notColumnLargestMinus, {cells});
    case StepFaultKind::NotNegated: return Fill(texts.notNegated, {cells});
    case StepFaultKind::DummyCells:
        // The same fault can arise at the conversion and at a later reduction, and the step due
        // tells which explanation fits.
        return Fill(state.next == PracticeStepKind::Conversion ? texts.dummyConversion : texts.dummyReduction, {cells});
    case StepFaultKind::ColumnStepFirst: return std::string(texts.columnStepFirst);
    case StepFaultKind::BothReductions: return std::string(texts.bothReductions);
    case StepFaultKind::LineNotByMinimum:
        return state.next == PracticeStepKind::ColumnStep
                   ? Fill(texts.columnNotByMinimum, {column, value(fault.given), value(fault.expected)})
                   : Fill(texts.rowNotByMinimum, {row, value(fault.given), value(fault.expected)});
    case StepFaultKind::WrongCells: return Fill(texts.wrongCells, {cells});
    case StepFaultKind::CellOutOfRange: return Fill(texts.cellOutOfRange, {cells, side});
    case StepFaultKind::BoxedNotZero: return Fill(texts.boxedNotZero, {cells});
    case StepFaultKind::TwoBoxedInRow: return Fill(texts.twoBoxedInRow, {row, cells});
    case StepFaultKind::TwoBoxedInColumn: return Fill(texts.twoBoxedInColumn, {column, cells});
    case StepFaultKind::NotLargestSet: {
        // The cells form an alternating path, and the text names the row it starts from. The check
        // for an empty list is needed because front() on an empty vector is undefined; row 0 then
        // stands in.
        const std::size_t start = fault.cells.empty() ? 0 : fault.cells.front().row;
        return Fill(texts.notLargestSet, {Number(fault.givenCount), Number(fault.expectedCount),
                                          Number(start + 1), cells});
    }
    case StepFaultKind::CountWrong: return Fill(texts.countWrong, {Number(fault.givenCount), Number(fault.expectedCount)});
    case StepFaultKind::OptimalTooFew: return Fill(texts.optimalTooFew, {Number(fault.givenCount), Number(fault.expectedCount)});
    case StepFaultKind::NotOptimalClaimed: return Fill(texts.notOptimalClaimed, {Number(fault.expectedCount)});
    case StepFaultKind::LineOutOfRange: return Fill(texts.lineOutOfRange, {Number(line + 1), side});
    case StepFaultKind::ZeroUncovered: return Fill(texts.zeroUncovered, {cells});
    case StepFaultKind::TooManyLines: {
        // Without particular lines to point at, the two counts have to do. Otherwise the lines
        // that can go are listed as well.
        if (fault.rows.empty() && fault.columns.empty()) {
            return Fill(texts.tooManyLines, {Number(fault.givenCount), Number(fault.expectedCount)});
        }
        std::string lines;
        // Rows come first, then columns, each with its own wording: rows {0} and columns {2} give
        // the row text with 1, the separator and the column text with 3. The pairs hold pointers,
        // so the vectors are not copied, and the shared string places separators correctly across
        // both lists.
        for (const auto& [indices, text] : {std::pair{&fault.rows, texts.lineRow}, std::pair{&fault.columns, texts.lineColumn}}) {
            for (std::size_t index : *indices) {
                if (!lines.empty()) lines += texts.listSeparator;
                lines += Fill(text, {Number(index + 1)});
            }
        }
        return Fill(texts.tooManyLinesRedundant, {Number(fault.givenCount), Number(fault.expectedCount), lines});
    }
    case StepFaultKind::ThetaNotSmallest: return Fill(texts.thetaNotSmallest, {value(fault.given), value(fault.expected), cells});
    case StepFaultKind::ThetaFromCovered: return Fill(texts.thetaFromCovered, {value(fault.given), cells});
    case StepFaultKind::ThetaRule: return Fill(texts.thetaRule, {value(fault.given), cells});
    case StepFaultKind::UncoveredNotReduced: return Fill(texts.uncoveredNotReduced, {value(fault.expected), cells});
    case StepFaultKind::CrossingNotIncreased: return Fill(texts.crossingNotIncreased, {value(fault.expected), cells});
    case StepFaultKind::CoveredChanged: return Fill(texts.coveredChanged, {cells});
    case StepFaultKind::CoveredReduced: return Fill(texts.coveredReduced, {value(fault.expected), cells});
    // The position counts characters from 0 in the fault and from 1 in the sentence.
    case StepFaultKind::AnswerUnreadable: return Fill(texts.answerUnreadable, {Number(fault.position + 1), fault.found});
    case StepFaultKind::MissingJob: return Fill(texts.missingJob, {Number(line + 1)});
    case StepFaultKind::IdleMachine: return Fill(texts.idleMachine, {Number(line + 1)});
    case StepFaultKind::RepeatedJob: return Fill(texts.repeatedJob, {Number(line + 1)});
    case StepFaultKind::RepeatedMachine: return Fill(texts.repeatedMachine, {Number(line + 1)});
    case StepFaultKind::ForbiddenPair: return Fill(texts.forbiddenPair, {cells});
    case StepFaultKind::PairNotOnZero: return Fill(texts.pairNotOnZero, {cells});
    case StepFaultKind::PairsReversed: return Fill(texts.pairsReversed, {cells});
    case StepFaultKind::NotOptimal: return Fill(texts.notOptimal, {value(fault.given), value(fault.expected)});
    case StepFaultKind::TotalWrong: return Fill(texts.totalWrong, {value(fault.given), value(fault.expected)});
    case StepFaultKind::TotalRule: return Fill(texts.totalRule, {value(fault.given), cells});
    case StepFaultKind::TotalOfConverted: return Fill(texts.totalOfConverted, {value(fault.given), cells});
    }
    return {};
}

// Names a field of the student's input for a message. The optional numbers lead into it, counted
// from 0: for "matrix" they are row and column, so 1 and 2 give the text for row 2, column 3.
// Leaving out the second, or both, names the larger part. An unknown field gives empty text, which
// the caller has to expect.
std::string StepFieldName(PracticeStepKind step, std::string_view field, std::optional<std::size_t> first,
                          std::optional<std::size_t> second, SheetLanguage language)
{
    const StepTexts& texts = StepTextsFor(language);
    const std::string one = first ? Number(*first + 1) : std::string();
    const std::string two = second ? Number(*second + 1) : std::string();
    if (field == "count") return std::string(texts.fieldCount);
    if (field == "optimal") return std::string(texts.fieldOptimal);
    // Two steps share this field, so the step decides whether it is called θ or the total; every
    // step other than Theta gets the total.
    if (field == "value") return std::string(step == PracticeStepKind::Theta ? texts.fieldTheta : texts.fieldTotal);
    if (field == "answer") return std::string(texts.fieldAnswer);
    if (field == "cells") {
        // Here the first number is the place in the list of boxed zeros, not a row. The second
        // picks a half of that pair: 0 its row, anything else its column. So first 2 and second 0
        // mean the row of the third boxed zero.
        if (!first) return std::string(texts.fieldBoxed);
        if (!second) return Fill(texts.fieldBoxedZero, {one});
        return Fill(*second == 0 ? texts.fieldBoxedRow : texts.fieldBoxedColumn, {one});
    }
    if (field == "rows") return first ? std::string(texts.fieldLineRow) : std::string(texts.fieldLineRows);
    if (field == "columns") return first ? std::string(texts.fieldLineColumn) : std::string(texts.fieldLineColumns);
    if (field == "matrix") {
        if (!first) return std::string(texts.fieldMatrix);
        if (!second) return Fill(texts.fieldMatrixRow, {one});
        return Fill(texts.fieldMatrixValue, {one, two});
    }
    return {};
}

// Chooses the wording by step and level. For a matrix step the third level gives a fixed sentence,
// since the matrix itself travels beside the text in the hint.
std::string StepHintText(const StepHint& hint, SheetLanguage language)
{
    const StepTexts& texts = StepTextsFor(language);
    const char point = PointOf(language);
    const std::string cells = Cells(hint.cells, texts);
    // Handled before the switch because the first level reads the same way for every step, and a
    // finished practice has nothing further to reveal at any level.
    if (hint.level == 1 || hint.step == PracticeStepKind::Finished) return std::string(StepText(hint.step, texts));
    // Level 1 has returned already, so what is not 3 is treated as level 2, where to look.
    const bool answer = hint.level == 3;
    const std::string value = hint.value ? hint.value->ToText(point) : std::string();
    switch (hint.step) {
    case PracticeStepKind::Conversion:
        return answer ? std::string(texts.answerMatrix) : Fill(texts.whereConversion, {value});
    case PracticeStepKind::RowStep:
    case PracticeStepKind::ColumnStep: return answer ? std::string(texts.answerMatrix) : Fill(texts.whereMinima, {cells});
    case PracticeStepKind::Boxing: return Fill(answer ? texts.answerBoxed : texts.whereZeros, {cells});
    case PracticeStepKind::Decision: {
        // The second level gives the number of boxed zeros and leaves the comparison to the
        // student. The third adds the side: 3 boxed on a side of 4 gives the text for not optimal.
        if (!answer) return Fill(texts.whereBoxed, {Number(hint.count)});
        return Fill(hint.optimal ? texts.answerDecision : texts.answerNotOptimal, {Number(hint.count), Number(hint.side)});
    }
    case PracticeStepKind::Cover:
        // A cover may consist of rows alone or columns alone; Numbers then puts the word for none
        // in the other place.
        return answer ? Fill(texts.answerCover, {Numbers(hint.rows, texts), Numbers(hint.columns, texts)})
                      : Fill(texts.whereZeros, {cells});
    case PracticeStepKind::Theta: return answer ? Fill(texts.answerValue, {value}) : Fill(texts.whereUncovered, {cells});
    case PracticeStepKind::Adjusted: return answer ? std::string(texts.answerMatrix) : Fill(texts.whereAdjusted, {cells});
    case PracticeStepKind::Assignment: return answer ? Fill(texts.answerPairs, {hint.answer}) : Fill(texts.whereZeros, {cells});
    case PracticeStepKind::Total: return answer ? Fill(texts.answerValue, {value}) : Fill(texts.whereAssigned, {cells});
    case PracticeStepKind::Finished: break;
    }
    return std::string(StepText(hint.step, texts));
}
