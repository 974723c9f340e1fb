/*
 * Builds the worksheet of a textbook run as a sequence of document blocks: headings, paragraphs,
 * lists, tables and labelled matrices. AddTextbookSheet sets the order: the problem and its
 * balancing, then either the reason an infeasible run has no solution, or the reductions, the
 * rounds, the result, the list of optima, the proof and the legend. The Add functions append to
 * the same document, so the order of calls is the order on the page. One Names object, made from
 * the run and the texts of a language, gives them the same labels and number format. The prices
 * are computed once and indexed by step: 0 after the row step, 1 after the column step, i + 2
 * after the adjustment of round i.
 */
#include "TextbookSheet.h"

#include "Optima.h"
#include "TextbookPrices.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The names of the rows and columns of a run's square matrices, and how its
// values are written.
class Names {
public:
    // Keeps a reference to the texts, so they must outlive this object. The labels are chosen once
    // from the balanced side, so all matrices of a run get the same style, the smaller problem
    // matrix included.
    Names(const TextbookRun& run, const TextbookTexts& texts)
        : texts_(texts), realRows_(run.balancing.realRows), realColumns_(run.balancing.realColumns),
          shortLabels_(run.balancing.Side() >= ShortLabelSide),
          point_(DecimalPoint(texts))
    {
    }

    const TextbookTexts& Texts() const { return texts_; }

    // In sentences, always in full.
    std::string Row(std::size_t row) const
    {
        // Dummies follow the real rows and share their numbering: with 3 real rows, index 2 is
        // machine 3 and index 3 is the dummy with number 4.
        return Fill(row < realRows_ ? texts_.machineLabel : texts_.dummyMachineLabel, {NumberText(row + 1)});
    }
    std::string Column(std::size_t column) const
    {
        return Fill(column < realColumns_ ? texts_.jobLabel : texts_.dummyJobLabel, {NumberText(column + 1)});
    }
    // The column goes in before the row, so the text's first placeholder is the job and its second
    // the machine.
    std::string Cell(CellPosition cell) const { return Fill(texts_.cellName, {Column(cell.column), Row(cell.row)}); }

    std::string Value(const ProblemCell& cell) const { return cell ? cell->ToText(point_) : std::string(texts_.blocked); }
    // A value inside a sum: a negative one in parentheses.
    std::string Term(Decimal value) const
    {
        // Zero gets no parentheses, as the test is strictly below zero. Use Text where a value
        // stands alone and Term where an operator stands beside it.
        return value < Decimal() ? "(" + value.ToText(point_) + ")" : value.ToText(point_);
    }
    std::string Text(Decimal value) const { return value.ToText(point_); }
    // Values as a sum: "1 + (-2) + 3".
    std::string Sum(const std::vector<Decimal>& values) const
    {
        // An empty list gives an empty text. The first term is recognised by the text still being
        // empty, which works because a written value is not.
        std::string text;
        for (const Decimal value : values) text += (text.empty() ? "" : " + ") + Term(value);
        return text;
    }

    // An empty block of the given shape, labelled.
    MatrixBlock Frame(std::size_t rows, std::size_t columns) const
    {
        // Takes the shape from the caller, so it serves both the problem as given and the square
        // matrices. Just the column heads are shortened on a large matrix, since they set its
        // width; row labels stay in full. The corner text is set together with the short heads.
        MatrixBlock block(rows, columns);
        if (shortLabels_) block.corner = std::string(texts_.shortCorner);
        for (std::size_t r = 0; r < rows; ++r) block.rowLabels[r] = Row(r);
        for (std::size_t c = 0; c < columns; ++c) {
            if (!shortLabels_) {
                block.columnLabels[c] = Column(c);
            } else {
                block.columnLabels[c] = Fill(c < realColumns_ ? texts_.shortJobLabel : texts_.shortDummyJobLabel, {NumberText(c + 1)});
            }
        }
        return block;
    }

    MatrixBlock Matrix(const TextbookMatrix& matrix) const
    {
        // Includes the dummy rows and columns and shows values alone. Boxes, lines, margins and
        // changes are added by the caller to the returned block.
        MatrixBlock block = Frame(matrix.side, matrix.side);
        for (std::size_t r = 0; r < matrix.side; ++r) {
            for (std::size_t c = 0; c < matrix.side; ++c) block.cells[r][c].text = Value(matrix.At(r, c));
        }
        return block;
    }

    std::string Joined(const std::vector<std::string>& items) const { return JoinedList(items, texts_); }
    std::string Cells(const std::vector<CellPosition>& cells) const
    {
        std::vector<std::string> names;
        for (const CellPosition& cell : cells) names.push_back(Cell(cell));
        return Joined(names);
    }

private:
    const TextbookTexts& texts_;
    std::size_t realRows_;
    std::size_t realColumns_;
    // Decided by the balanced side reaching ShortLabelSide, not by the size of the matrix at hand.
    bool shortLabels_;
    char point_;
};

// Every zero the decisions marked stays marked: boxed, or crossed once it is
// not (a path may box a crossed zero and take the box of a decided one).
void MarkZeros(MatrixBlock& block, const TextbookMatrix& matrix, const std::vector<std::optional<std::size_t>>& boxed,
               const std::vector<BoxDecision>& decisions)
{
    // The boxes must be set before the crosses, because crossing reads them to tell which zeros
    // are boxed now. A box counts here even if no decision named its cell.
    for (std::size_t r = 0; r < matrix.side; ++r) {
        if (boxed[r]) block.cells[r][*boxed[r]].boxed = true;
    }
    const auto cross = [&](const CellPosition& cell) {
        SheetCell& shown = block.cells[cell.row][cell.column];
        // Example: a decision boxed A and crossed B, then a path moved the box from A to B. A is
        // no longer boxed and is struck, B is boxed and is not. A zero crossed by two decisions
        // ends the same way, so the order of decisions does not matter.
        shown.struck = !shown.boxed;
    };
    for (const BoxDecision& decision : decisions) {
        cross(decision.cell);
        for (const CellPosition& cell : decision.crossed) cross(cell);
    }
}

void AddProblem(SheetDocument& document, const TextbookRun& run, const Names& names, int level)
{
    const TextbookTexts& texts = names.Texts();
    const Problem& problem = run.problem;
    document.Add(HeadingBlock{level, std::string(texts.problemHeading)});
    document.Add(ParagraphBlock{Fill(texts.problemShape, {NumberText(problem.rows), NumberText(problem.columns)})});
    document.Add(ParagraphBlock{std::string(problem.mode == ObjectiveMode::Minimum ? texts.goalMinimum : texts.goalMaximum)});
    // The block has the shape of the problem as given, without dummies; those first appear in the
    // balanced matrix below.
    MatrixBlock block = names.Frame(problem.rows, problem.columns);
    for (std::size_t r = 0; r < problem.rows; ++r) {
        for (std::size_t c = 0; c < problem.columns; ++c) block.cells[r][c].text = names.Value(problem.At(r, c));
    }
    document.Add(block);
    // The explanation of the forbidden mark is printed just for problems that have such a cell.
    // The next two notes follow the same pattern and depend on how the input was written.
    const bool anyBlocked = std::any_of(problem.cells.begin(), problem.cells.end(), [](const ProblemCell& cell) { return !cell; });
    if (anyBlocked) document.Add(ParagraphBlock{std::string(texts.blockedNote)});
    if (!run.thousandsLike.empty()) document.Add(ParagraphBlock{ThousandsLikeNote(run, texts)});
    if (run.separation.Loose()) document.Add(ParagraphBlock{SeparationNote(run.separation, texts)});
    document.Add(ParagraphBlock{std::string(texts.pairConvention)});

    const BalancingStep& balancing = run.balancing;
    // A square problem needs no dummies, so the section ends here without a balancing heading.
    if (balancing.realRows == balancing.realColumns) return;
    document.Add(HeadingBlock{level, std::string(texts.balancingHeading)});
    // The smaller side is filled up to the square: with side 5 and 3 real rows, 5 − 3 = 2 dummy
    // rows.
    const std::size_t dummies = balancing.Side() - std::min(balancing.realRows, balancing.realColumns);
    const bool one = dummies == 1;
    // The larger count comes first in both directions, so the row and the column texts expect
    // their numbers in matching order. The singular texts get the count too.
    document.Add(ParagraphBlock{balancing.realRows < balancing.realColumns
                                    ? Fill(one ? texts.balancingDummyRow : texts.balancingDummyRows,
                                           {NumberText(balancing.realColumns), NumberText(balancing.realRows), NumberText(dummies)})
                                    : Fill(one ? texts.balancingDummyColumn : texts.balancingDummyColumns,
                                           {NumberText(balancing.realRows), NumberText(balancing.realColumns), NumberText(dummies)})});
    document.Add(names.Matrix(balancing.matrix));
}

// Explains the failure by a set of lines that together have too few allowed partners. Without a
// violator the heading and the general text are all that is shown.
void AddInfeasible(SheetDocument& document, const TextbookRun& run, const Names& names, int level)
{
    const TextbookTexts& texts = names.Texts();
    document.Add(HeadingBlock{level, std::string(texts.infeasibleHeading)});
    document.Add(ParagraphBlock{std::string(texts.infeasibleText)});
    if (!run.violator) return;
    const HallViolator& violator = *run.violator;
    const bool onRows = violator.side == HallSide::Rows;
    // The flag says which side the numbers belong to. Members and removals lie on the violator's
    // own side, partners on the opposite one, hence the negated flag for them.
    const auto named = [&](const std::vector<std::size_t>& lines, bool rows) {
        std::vector<std::string> list;
        for (const std::size_t line : lines) list.push_back(rows ? names.Row(line) : names.Column(line));
        return list;
    };
    const std::vector<std::string> members = named(violator.Members(), onRows);
    const std::vector<std::string> partners = named(violator.Partners(), !onRows);
    const std::string count = NumberText(members.size());
    // A smallest violating set of several members always has allowed cells,
    // one line fewer than its members.
    std::string why;
    // The order of the tests matters: a single member has its own text whatever its partners are,
    // and after that a single partner needs the singular. The last case also prints the number of
    // partners.
    if (members.size() == 1) {
        why = Fill(onRows ? texts.infeasibleRowAlone : texts.infeasibleColumnAlone, {members.front()});
    } else if (partners.size() == 1) {
        why = Fill(onRows ? texts.infeasibleWhyOneColumn : texts.infeasibleWhyOneRow, {names.Joined(members), count, partners.front()});
    } else {
        why = Fill(onRows ? texts.infeasibleWhy : texts.infeasibleWhyColumns,
                   {names.Joined(members), count, NumberText(partners.size()), names.Joined(partners)});
    }
    document.Add(ParagraphBlock{why});

    // With no cell whose opening would help, the sheet states the shortfall and stops, so no
    // removals are suggested either.
    if (violator.openings.empty()) {
        document.Add(ParagraphBlock{Fill(texts.infeasibleFarOff, {NumberText(violator.shortfall)})});
        return;
    }
    std::string fix = violator.openings.size() == 1 ? Fill(texts.infeasibleOpenOne, {names.Cell(violator.openings.front())})
                                                    : Fill(texts.infeasibleOpenAny, {names.Cells(violator.openings)});
    // Removals are an addition to the openings, joined to the same paragraph by a blank. When
    // there are none, the paragraph ends with the openings.
    const std::vector<std::string> removals = named(violator.removals, onRows);
    if (removals.size() == 1) fix += " " + Fill(texts.infeasibleLeaveOne, {removals.front()});
    if (removals.size() > 1) fix += " " + Fill(texts.infeasibleLeaveAny, {names.Joined(removals)});
    document.Add(ParagraphBlock{fix});
}

void AddReductions(SheetDocument& document, const TextbookRun& run, const std::vector<TextbookPriceState>& prices,
                   const Names& names, int level)
{
    const TextbookTexts& texts = names.Texts();
    // Present where the values were converted before the reductions. The steps below then work on
    // the converted matrix, and AddWhy carries the bound back at the end.
    if (run.conversion) {
        document.Add(HeadingBlock{level, std::string(texts.conversionHeading)});
        document.Add(ParagraphBlock{Fill(texts.conversionText, {names.Text(run.conversion->largest)})});
        document.Add(names.Matrix(run.conversion->matrix));
    }
    document.Add(HeadingBlock{level, std::string(texts.rowStepHeading)});
    document.Add(ParagraphBlock{std::string(texts.rowStepText)});
    MatrixBlock rows = names.Matrix(run.rowReduction.matrix);
    rows.rowMarginTitle = std::string(texts.smallestMargin);
    // One minimum per row of the square matrix, dummies included, so the vector must be as long as
    // the side. The matrix beside them is already reduced.
    for (std::size_t r = 0; r < rows.Rows(); ++r) rows.rowMargin[r] = names.Text(run.rowReduction.minima[r]);
    document.Add(rows);
    // After the row step the bound is just the sum of the minima: 2, 0 and 3 read as "2 + 0 + 3"
    // with the bound 5.
    document.Add(ParagraphBlock{Fill(texts.boundRowStep, {names.Sum(run.rowReduction.minima), names.Text(prices[0].bound)})});

    document.Add(HeadingBlock{level, std::string(texts.columnStepHeading)});
    document.Add(ParagraphBlock{std::string(texts.columnStepText)});
    MatrixBlock columns = names.Matrix(run.columnReduction.matrix);
    columns.columnMarginTitle = std::string(texts.smallestMargin);
    for (std::size_t c = 0; c < columns.Columns(); ++c) columns.columnMargin[c] = names.Text(run.columnReduction.minima[c]);
    document.Add(columns);
    // The old bound is the first term here and goes through Term since it can be negative. From a
    // bound of 5, column minima 0, 1 and 0 lead to 6.
    document.Add(ParagraphBlock{Fill(texts.boundColumnStep, {names.Term(prices[0].bound), names.Sum(run.columnReduction.minima),
                                                             names.Text(prices[1].bound)})});
}

std::string DecisionText(const BoxDecision& decision, const Names& names)
{
    const TextbookTexts& texts = names.Texts();
    const std::string cell = names.Cell(decision.cell);
    std::string text;
    switch (decision.reason) {
    case BoxReason::SingleInRow: text = Fill(texts.decisionSingleInRow, {cell}); break;
    case BoxReason::SingleInColumn: text = Fill(texts.decisionSingleInColumn, {cell}); break;
    case BoxReason::ChosenByTie: text = Fill(texts.decisionTie, {cell}); break;
    }
    // Appended with no blank between, so the text for crossed zeros has to begin with its own
    // separator. A decision that crossed nothing leaves the sentence as it is.
    if (!decision.crossed.empty()) text += Fill(texts.decisionCrossed, {names.Cells(decision.crossed)});
    return text;
}

std::string ImprovementText(const PathImprovement& improvement, const Names& names)
{
    std::string path;
    std::vector<CellPosition> gain;
    std::vector<CellPosition> lose;
    // Cells alternate along a path: those at even indexes gain a box, those at odd ones lose it. A
    // path of three cells gains two and loses one, so the number of boxes grows by one.
    for (std::size_t i = 0; i < improvement.path.size(); ++i) {
        path += (i == 0 ? "" : " → ") + names.Cell(improvement.path[i]);
        (i % 2 == 0 ? gain : lose).push_back(improvement.path[i]);
    }
    return Fill(names.Texts().improvement, {path, names.Cells(gain), names.Cells(lose)});
}

std::string TickText(const Tick& tick, const Names& names)
{
    const TextbookTexts& texts = names.Texts();
    // The first reason has no cause and does not use this value, so the 0 is a mere filler there.
    // The other two name the cause on the opposite side from the tick.
    const std::size_t cause = tick.cause.value_or(0);
    switch (tick.reason) {
    case TickReason::NoBoxedZero: return Fill(texts.tickNoBoxedZero, {names.Row(tick.index)});
    case TickReason::ZeroInTickedRow: return Fill(texts.tickZeroInTickedRow, {names.Column(tick.index), names.Row(cause)});
    case TickReason::BoxedZeroInTickedColumn:
        return Fill(texts.tickBoxedZeroInTickedColumn, {names.Row(tick.index), names.Column(cause)});
    }
    return {};
}

// before and after: the prices around this round's adjustment.
void AddCover(SheetDocument& document, const TextbookRound& round, const TextbookPriceState& before,
              const TextbookPriceState& after, const Names& names, bool first, int level)
{
    // Reads both the cover and the adjustment without a test, so the caller must make sure that
    // the round has both, as AddRound does.
    const TextbookTexts& texts = names.Texts();
    const CoverStep& cover = *round.cover;
    const std::size_t side = round.matrix.side;
    document.Add(HeadingBlock{level, std::string(texts.coverHeading)});
    // The rule is explained in the first round and left out later, to keep the sheet short. The
    // sentence on prices at the end of this function is treated the same way.
    if (first) document.Add(ParagraphBlock{std::string(texts.coverRule)});
    ListBlock ticks;
    for (const Tick& tick : cover.ticks) ticks.items.push_back(TickText(tick, names));
    document.Add(ticks);

    MatrixBlock lines = names.Matrix(round.matrix);
    // Uses the boxes after all improvements, because the ticks start from rows that are still
    // without a boxed zero at that point.
    MarkZeros(lines, round.matrix, round.assignment.boxed, round.assignment.decisions);
    lines.coveredRows = cover.rowLines;
    lines.coveredColumns = cover.columnLines;
    lines.rowMarginTitle = std::string(texts.tickMark);
    lines.columnMarginTitle = std::string(texts.tickMark);
    // The index alone does not say which margin is meant; the kind of the tick picks the row or
    // the column margin.
    for (const Tick& tick : cover.ticks) {
        (tick.kind == TickKind::Row ? lines.rowMargin : lines.columnMargin)[tick.index] = std::string(texts.tickMark);
    }
    document.Add(lines);
    std::vector<std::string> rows;
    std::vector<std::string> columns;
    // One loop serves both sides because the balanced matrix is square, so both flag vectors have
    // the same length.
    for (std::size_t i = 0; i < side; ++i) {
        if (cover.rowLines[i]) rows.push_back(names.Row(i));
        if (cover.columnLines[i]) columns.push_back(names.Column(i));
    }
    document.Add(ListBlock{{Fill(texts.lineRows, {names.Joined(rows)}), Fill(texts.lineColumns, {names.Joined(columns)}),
                            Fill(texts.lineCount, {NumberText(cover.LineCount()), NumberText(side)})}});

    const AdjustmentStep& adjustment = *round.adjustment;
    const std::string theta = names.Text(adjustment.theta);
    document.Add(ParagraphBlock{Fill(texts.theta, {theta, names.Cell(adjustment.thetaAt)})});
    document.Add(HeadingBlock{level, std::string(texts.adjustHeading)});
    document.Add(ParagraphBlock{Fill(texts.adjustText, {theta})});
    MatrixBlock adjusted = names.Matrix(adjustment.matrix);
    adjusted.coveredRows = cover.rowLines;
    adjusted.coveredColumns = cover.columnLines;
    for (std::size_t r = 0; r < side; ++r) {
        for (std::size_t c = 0; c < side; ++c) {
            if (!adjustment.matrix.At(r, c)) continue; // forbidden cells never change
            // Theta leaves the uncovered rows and returns to the covered columns. A cell under no
            // line therefore loses it, a cell under two gains it, and a cell under one line keeps
            // its value. With theta 2, a 7 becomes 5, 9 or stays 7.
            if (!cover.Covers(r, c)) adjusted.cells[r][c].change = CellChange::Lost;
            if (cover.CoveredTwice(r, c)) adjusted.cells[r][c].change = CellChange::Gained;
        }
    }
    document.Add(adjusted);
    // The bound rises by theta times the side less the number of lines: theta 2, side 5 and 4
    // lines give 2 * (5 − 4) = 2. It grows because fewer lines than the side were enough to cover
    // the zeros.
    const std::string bound = Fill(texts.boundAdjustment, {theta, NumberText(side), NumberText(cover.LineCount()), names.Text(after.raised),
                                                           names.Term(before.bound), names.Text(after.bound)});
    document.Add(ParagraphBlock{first ? std::string(texts.adjustPrices) + " " + bound : bound});
}

// prices: the run's, TextbookPrices.
void AddRound(SheetDocument& document, const TextbookRound& round, std::size_t index,
              const std::vector<TextbookPriceState>& prices, const Names& names, int level)
{
    const TextbookTexts& texts = names.Texts();
    const AssignmentStep& step = round.assignment;
    const bool first = index == 0;
    // A round ends in an adjustment; what follows the last one is only the test.
    const bool finalTest = !(round.cover && round.adjustment);
    // A round with an adjustment is numbered from 1; the closing test gets a heading of its own
    // and no number. The parts of a round sit one level deeper.
    document.Add(HeadingBlock{level, finalTest ? std::string(texts.finalTestHeading) : Fill(texts.roundHeading, {NumberText(index + 1)})});
    document.Add(HeadingBlock{level + 1, std::string(texts.zerosHeading)});
    if (first) document.Add(ParagraphBlock{std::string(texts.boxingRule)});
    ListBlock decisions;
    for (const BoxDecision& decision : step.decisions) decisions.items.push_back(DecisionText(decision, names));
    // A matrix without a zero to decide on would leave an empty list, so the block is skipped
    // then.
    if (!decisions.items.empty()) document.Add(decisions);
    MatrixBlock boxed = names.Matrix(round.matrix);
    // Shows the state before the paths, so that the improvements described next start from the
    // boxes the reader sees here. The matrix after them is drawn again from step.boxed.
    MarkZeros(boxed, round.matrix, step.boxedAfterDecisions, step.decisions);
    document.Add(boxed);
    if (!step.improvements.empty()) {
        document.Add(ParagraphBlock{std::string(texts.improvementIntro)});
        ListBlock paths;
        for (const PathImprovement& improvement : step.improvements) paths.items.push_back(ImprovementText(improvement, names));
        document.Add(paths);
        document.Add(ParagraphBlock{std::string(texts.afterImprovements)});
        MatrixBlock improved = names.Matrix(round.matrix);
        MarkZeros(improved, round.matrix, step.boxed, step.decisions);
        document.Add(improved);
    }
    // The test compares the number of boxed zeros with the side: the assignment is complete when
    // they are equal. It uses the count after the improvements.
    document.Add(ParagraphBlock{Fill(texts.optimalityTest, {NumberText(step.BoxedCount()), NumberText(round.matrix.side)}) + " " +
                                std::string(round.Optimal() ? texts.optimal : texts.notOptimal)});
    // The adjustment of round i lies between states i + 1 and i + 2. For round 0 these are the
    // prices after the column step and after its own adjustment.
    if (round.cover && round.adjustment) AddCover(document, round, prices[index + 1], prices[index + 2], names, first, level + 1);
}

std::string AddTerm(const std::string& sum, const ProblemCell& cell, const Names& names)
{
    // A forbidden cell enters the sum as its mark, not as a number, so the text still has one term
    // per pair.
    return sum + (sum.empty() ? "" : " + ") + (cell ? names.Term(*cell) : names.Value(cell));
}

// The costs of an assignment's real pairs, job by job, as a sum: in the order
// of a list of job-machine pairs.
std::string SumText(const RealAssignment& assignment, const Problem& problem, const Names& names)
{
    std::string text;
    // Columns form the outer loop to get the order of jobs. A row without a job holds an empty
    // optional, which equals no column and is passed over. If machine 1 does job 2 at cost 4 and
    // machine 2 does job 1 at cost 7, this gives "7 + 4".
    for (std::size_t c = 0; c < problem.columns; ++c) {
        for (std::size_t r = 0; r < assignment.size(); ++r) {
            if (assignment[r] == c) text = AddTerm(text, problem.At(r, c), names);
        }
    }
    return text;
}

// The same sum machine by machine, in the order of the result's table.
std::string SumByMachine(const RealAssignment& assignment, const Problem& problem, const Names& names)
{
    std::string text;
    // For the example of costs 4 and 7 above, this order gives "4 + 7", matching the table rows
    // from top to bottom.
    for (std::size_t r = 0; r < assignment.size(); ++r) {
        if (assignment[r]) text = AddTerm(text, problem.At(r, *assignment[r]), names);
    }
    return text;
}

void AddResult(SheetDocument& document, const TextbookRun& run, const Names& names, int level)
{
    const TextbookTexts& texts = names.Texts();
    const Problem& problem = run.problem;
    document.Add(HeadingBlock{level, std::string(texts.resultHeading)});
    TableBlock pairs;
    const bool minimum = problem.mode == ObjectiveMode::Minimum;
    // The last heading follows the goal, a cost when minimising and a value when maximising. The
    // numbers below it are those of the problem as given, not converted ones.
    pairs.header = {std::string(texts.resultMachine), std::string(texts.resultJob), std::string(minimum ? texts.resultCost : texts.resultValue)};
    pairs.numeric = {false, false, true};
    for (std::size_t r = 0; r < problem.rows; ++r) {
        const std::optional<std::size_t>& column = run.columnOfRow[r];
        if (column) {
            pairs.rows.push_back({names.Row(r), names.Column(*column), names.Value(problem.At(r, *column))});
        } else {
            // A machine without a job keeps its line in the table, so the rows still count through
            // all machines.
            pairs.rows.push_back({names.Row(r), std::string(texts.noJob), "—"});
        }
    }
    document.Add(pairs);
    std::vector<std::string> idle;
    // Jobs without a machine have no line in the table, which goes by machines, so they are named
    // in a sentence of their own.
    for (std::size_t c = 0; c < problem.columns; ++c) {
        if (!run.rowOfColumn[c]) idle.push_back(names.Column(c));
    }
    if (!idle.empty()) document.Add(ParagraphBlock{Fill(texts.jobsWithoutMachine, {names.Joined(idle)})});
    // The terms are written machine by machine, so a reader can add up the table's last column in
    // the same order.
    document.Add(ParagraphBlock{Fill(texts.resultTotal, {SumByMachine(run.columnOfRow, problem, names), names.Text(run.total)}) + ". " +
                                std::string(problem.mode == ObjectiveMode::Minimum ? texts.resultMinimum : texts.resultMaximum)});
    const std::size_t rounds = run.AdjustmentRounds();
    // Zero and one have their own texts because the general one takes a number and a plural.
    document.Add(ParagraphBlock{rounds == 0   ? std::string(texts.roundsNone)
                                : rounds == 1 ? std::string(texts.roundsOne)
                                              : Fill(texts.roundsMany, {NumberText(rounds)})});
}

std::size_t PairCount(const RealAssignment& assignment)
{
    // Rows without a job do not count. The cast is needed because count_if returns a signed type.
    return static_cast<std::size_t>(std::count_if(assignment.begin(), assignment.end(), [](const auto& column) { return column.has_value(); }));
}

// The sheet tells the student why the optima are the full assignments on the
// zeros of the last matrix, and they are: each step only takes a constant
// from a whole row or a whole column (θ is taken from the uncovered rows and
// added back to the covered columns), so the last matrix is
// cost(r, c) − u(r) − v(c) with no negative value, and every full assignment
// costs Σu + Σv plus the sum of its cells there, Σu + Σv exactly where it
// lies on zeros, as the method's own does. Dummy cells cost 0, so dropping
// the dummy pairs keeps an optimum one. The list itself is the problem's
// (Optima.h), whichever method solved it.
void AddOptima(SheetDocument& document, const TextbookRun& run, const Names& names, int level)
{
    const TextbookTexts& texts = names.Texts();
    // The limit bounds the listed assignments and not the count, so the count can be larger than
    // the list.
    const Optima optima = FindOptima(run.problem, ListedOptima);
    document.Add(HeadingBlock{level, std::string(texts.optimaHeading)});
    const bool dummies = run.balancing.realRows != run.balancing.realColumns;
    const std::string_view why = run.problem.mode == ObjectiveMode::Minimum ? texts.optimaWhy : texts.optimaWhyMaximum;
    document.Add(ParagraphBlock{std::string(why) + (dummies ? " " + std::string(texts.optimaDummies) : "")});
    // Decided by the full count, so the singular text means that the optimum is unique and not
    // that one was listed.
    document.Add(ParagraphBlock{optima.count == 1 ? std::string(texts.optimaOne) : Fill(texts.optimaMany, {std::to_string(optima.count)})});
    std::vector<RealAssignment> shown = optima.listed;
    // The method's own always shows, after the listed ones when it is not among them.
    if (std::find(shown.begin(), shown.end(), run.columnOfRow) == shown.end()) shown.push_back(run.columnOfRow);
    TableBlock table;
    table.header = {"", std::string(texts.optimaAssignment), std::string(texts.optimaTotal)};
    table.numeric = {false, false, true};
    for (const RealAssignment& assignment : shown) {
        // Compares whole assignments, so it marks the method's own line whether it came from the
        // list or was added after it.
        const bool own = assignment == run.columnOfRow;
        // The costs as a sum while it is short; twelve terms beside twelve
        // pairs would run off an A4 page.
        const std::string total = PairCount(assignment) <= 6 ? SumText(assignment, run.problem, names) + " = " + names.Text(run.total)
                                                              : names.Text(run.total);
        table.rows.push_back({own ? std::string(texts.runsOwn) : "", AssignmentPairsText(assignment, run.problem.columns), total});
        table.highlighted.push_back(own);
    }
    document.Add(table);
    // The method's own assignment is part of the count even when it was added by hand. With 30
    // optima, 10 listed and the own one added, 30 − 11 = 19 remain. The test also keeps the
    // unsigned difference from wrapping.
    if (optima.count > shown.size()) {
        document.Add(ParagraphBlock{Fill(texts.optimaMore, {std::to_string(optima.count - shown.size())})});
    }
}

// The certificate: the last matrix is the priced one less u + v, nowhere
// negative, so Σu + Σv bounds every assignment from below, and the one found
// costs exactly that.
void AddWhy(SheetDocument& document, const TextbookRun& run, const TextbookPriceState& prices, const Names& names, int level)
{
    const TextbookTexts& texts = names.Texts();
    // Needs at least one round, and the last one must have a boxed zero in every row; both hold
    // for a run that ended with a complete assignment. The prices must be the final ones, since
    // they are set beside the final matrix.
    const TextbookRound& last = run.rounds.back();
    const std::size_t side = last.matrix.side;
    document.Add(HeadingBlock{level, std::string(texts.whyHeading)});
    if (run.conversion) document.Add(ParagraphBlock{std::string(texts.whyConverted)});
    document.Add(ParagraphBlock{std::string(texts.whyPrices)});
    MatrixBlock block = names.Matrix(last.matrix);
    for (std::size_t r = 0; r < side; ++r) block.cells[r][*last.assignment.boxed[r]].boxed = true;
    block.rowMarginTitle = std::string(texts.rowPrice);
    block.columnMarginTitle = std::string(texts.columnPrice);
    // The margins hold u for the rows and v for the columns, dummies included. Adding both to a
    // cell gives back its value in the priced matrix.
    for (std::size_t i = 0; i < side; ++i) {
        block.rowMargin[i] = names.Text(prices.rows[i]);
        block.columnMargin[i] = names.Text(prices.columns[i]);
    }
    document.Add(block);
    // The sums written out while they are short, as in the list of optima:
    // three sums of twelve long values leave a paragraph LaTeX cannot break.
    std::vector<Decimal> costs;
    // Takes the costs from the priced matrix at the boxed cells, dummy pairs included, because the
    // equality is about the square matrix. Costs of the problem as given would not match after a
    // conversion.
    for (std::size_t r = 0; r < side; ++r) costs.push_back(*PricedMatrix(run).At(r, *last.assignment.boxed[r]));
    Decimal rows;
    Decimal columns;
    for (std::size_t i = 0; i < side; ++i) {
        rows += prices.rows[i];
        columns += prices.columns[i];
    }
    // Up to a side of 6 both sums and the costs are written term by term; above that just the two
    // totals and the bound. For row prices 2, 0, 3 and column prices 0, 1, 0 the sums are 5 and 1
    // and the bound is 6.
    document.Add(ParagraphBlock{side <= 6 ? Fill(texts.whyEquality, {names.Sum(prices.rows), names.Sum(prices.columns),
                                                                     names.Text(prices.bound), names.Sum(costs)})
                                          : Fill(texts.whyEqualityLong, {names.Text(rows), names.Term(columns), names.Text(prices.bound)})});
    if (run.conversion) {
        // Dummy pairs are not counted, as they are no pairs of the given problem: 3 machines and 5
        // jobs make 3 pairs. The bound on the converted values is then carried back to a total in
        // the original ones.
        const std::size_t pairs = std::min(run.balancing.realRows, run.balancing.realColumns);
        document.Add(ParagraphBlock{Fill(texts.whyMaximum, {NumberText(pairs), names.Term(run.conversion->largest),
                                                           names.Term(prices.bound), names.Text(OriginalTotalOf(run, prices.bound))})});
    }
    std::string konig = Fill(texts.whyKonig, {NumberText(side)});
    // Looks back at the last round that needed an adjustment, where fewer lines than the side were
    // enough. The test keeps 0 − 1 from wrapping, and the index relies on adjustment rounds coming
    // first in the run.
    if (run.AdjustmentRounds() > 0) {
        const std::size_t round = run.AdjustmentRounds() - 1;
        konig += " " + Fill(texts.whyKonigEarlier, {NumberText(round + 1), NumberText(run.rounds[round].cover->LineCount()), NumberText(side)});
    }
    document.Add(ParagraphBlock{konig});
}

void AddLegend(SheetDocument& document, const TextbookTexts& texts, int level)
{
    document.Add(HeadingBlock{level, std::string(texts.legendHeading)});
    LegendBlock legend;
    // The samples are ordinary sheet cells with the same marks as in the matrices: text, boxed,
    // struck, change. The flag after the cell says whether it is shown under a line.
    legend.entries.push_back({SheetCell{"0", true, false, CellChange::None}, false, std::string(texts.legendBoxed), {}});
    legend.entries.push_back({SheetCell{"0", false, true, CellChange::None}, false, std::string(texts.legendStruck), {}});
    // A line is a property of a whole row or column, so this entry has no value in its cell and
    // brings a label to show instead.
    legend.entries.push_back({SheetCell{}, true, std::string(texts.legendCovered), std::string(texts.legendCoveredLabel)});
    legend.entries.push_back({SheetCell{std::string(texts.tickMark)}, false, std::string(texts.legendTick), {}});
    legend.entries.push_back({SheetCell{"5", false, false, CellChange::Lost}, false, std::string(texts.legendLost), {}});
    legend.entries.push_back({SheetCell{"5", false, false, CellChange::Gained}, false, std::string(texts.legendGained), {}});
    legend.entries.push_back({SheetCell{std::string(texts.blocked)}, false, std::string(texts.legendBlocked), {}});
    legend.entries.push_back({SheetCell{"0"}, false, std::string(texts.legendDummy), {}});
    document.Add(legend);
    document.Add(ParagraphBlock{std::string(texts.legendMargins)});
}

} // namespace

// Collects one sentence for each loose way in which the input separated its values, in a fixed
// order and with a blank between two. It is empty for an input that was not loose, so callers test
// that before adding a paragraph.
std::string SeparationNote(const ValueSeparation& separation, const TextbookTexts& texts)
{
    std::string note;
    if (!separation.Loose()) return note;
    const auto add = [&](bool when, SheetText text) {
        if (!when) return;
        if (!note.empty()) note += ' ';
        note += text;
    };
    add(separation.blanks, texts.separationBlanks);
    add(separation.commaBlank, texts.separationCommaBlank);
    add(separation.decimalComma, texts.separationDecimalComma);
    return note;
}

std::string ThousandsLikeNote(const TextbookRun& run, const TextbookTexts& texts)
{
    if (run.thousandsLike.empty()) return {};
    // The decimal rule stands; the note only says what it made of a value
    // that reads as a thousand to most eyes.
    const Names names(run, texts);
    // The first such value is explained in full, with its cell, the value it was read as and its
    // text without the separator. The rest are just listed with their cells: of three values, one
    // is explained and two are listed.
    const ThousandsLikeValue& first = run.thousandsLike.front();
    std::string note = Fill(texts.thousandsNote, {first.text, names.Cell({first.row, first.column}),
                                                  names.Value(run.problem.At(first.row, first.column)),
                                                  WithoutThousandsSeparator(first.text)});
    if (run.thousandsLike.size() > 1) {
        std::vector<std::string> others;
        for (std::size_t i = 1; i < run.thousandsLike.size(); ++i) {
            const ThousandsLikeValue& value = run.thousandsLike[i];
            others.push_back(value.text + " " + names.Cell({value.row, value.column}));
        }
        note += " " + Fill(texts.thousandsMore, {names.Joined(others)});
    }
    return note;
}

// Appends to a document that may already have content, and takes the heading level from the caller
// so that the sections fit under it. Parts of a round use one level more.
void AddTextbookSheet(SheetDocument& document, const TextbookRun& run, const TextbookTexts& texts, int level)
{
    const Names names(run, texts);
    AddProblem(document, run, names, level);
    // The prices are computed after this exit, because an infeasible run has no steps to price.
    // Its sheet ends without a result, a proof or a legend.
    if (run.outcome == TextbookOutcome::Infeasible) {
        AddInfeasible(document, run, names, level);
        return;
    }
    const std::vector<TextbookPriceState> prices = TextbookPrices(run);
    AddReductions(document, run, prices, names, level);
    for (std::size_t i = 0; i < run.rounds.size(); ++i) AddRound(document, run.rounds[i], i, prices, names, level);
    AddResult(document, run, names, level);
    AddOptima(document, run, names, level);
    // The last state belongs to the last adjustment, or to the column step when no round needed
    // one. Either way it fits the matrix of the final test.
    AddWhy(document, run, prices.back(), names, level);
    AddLegend(document, texts, level);
}

SheetDocument TextbookSheetOf(const TextbookRun& run, SheetLanguage language)
{
    const TextbookTexts& texts = TextbookTextsFor(language);
    SheetDocument document = TitledDocument(texts.title, texts.languageCode);
    // Sections start at level 2, below the document's title, which puts the parts of a round at
    // level 3.
    AddTextbookSheet(document, run, texts, 2);
    return document;
}
