/*
 * Lays out the record of a run as a worksheet: the costs, the row and column steps, each search
 * for zeros with its cover and adjustment, the result, the optima and a legend. The steps are not
 * solved again here: their numbers come from the record, and blocks are appended in reading order.
 * Only the optima are worked out afresh, which checks the run's total. AddProgramSheet leads
 * through the sections and hands an unsolved run to AddRunRefusal before any matrix is used. Rows
 * are machines and columns are jobs, counted from 0 in the code and from 1 on the sheet.
 */
#include "ProgramSheet.h"

#include "InputRefusal.h"
#include "IntegerText.h"
#include "MatrixText.h"
#include "MatrixTokens.h"
#include "ProblemText.h"
#include "Texts.h"
#include "Utf8Text.h"

#include <algorithm>

namespace {

std::string Label(std::string_view pattern, int index) { return Fill(pattern, {NumberText(index + 1)}); }

// The matrices of the sheet start from this block, which has labels and numbers only. Callers then
// add what their step needs: boxes, struck zeros, cover lines, margins or changed cells.
MatrixBlock Frame(const IntMatrix& matrix, const SheetTexts& texts)
{
    MatrixBlock block(MatrixSize, MatrixSize);
    for (int i = 0; i < MatrixSize; ++i) {
        block.columnLabels[i] = Label(texts.jobLabel, i);
        block.rowLabels[i] = Label(texts.machineLabel, i);
    }
    for (int r = 0; r < MatrixSize; ++r) {
        for (int c = 0; c < MatrixSize; ++c) block.cells[r][c].text = NumberText(matrix[r][c]);
    }
    return block;
}

// The parameters come row first, but the text is filled job first, as in the pairs of an
// assignment: row 0, column 2 fills {1} with 3 and {2} with 1.
std::string CellName(int row, int column, const SheetTexts& texts)
{
    return Fill(texts.cellName, {NumberText(column + 1), NumberText(row + 1)});
}

std::string Joined(const std::vector<std::string>& items, const SheetTexts& texts)
{
    std::string out;
    for (const std::string& item : items) {
        if (!out.empty()) out += texts.listSeparator;
        out += item;
    }
    return out;
}

// The cells of the matrix that no value of the input lines fills: those
// beyond a line's last ";" and every cell of a line not given.
std::vector<std::string> CellsNotGiven(const std::vector<std::string>& lines, const SheetTexts& texts)
{
    std::vector<std::string> missing;
    for (int row = 0; row < MatrixSize; ++row) {
        int given = 0;
        if (static_cast<std::size_t>(row) < lines.size()) {
            // The size is tested before the cursor moves, so cells beyond the matrix are never
            // counted. A line "9;2;" closes two cells, so given ends at 2 and naming starts with
            // the third column. A line that is absent leaves given at 0, and its whole row is
            // named.
            CellCursor cells(lines[static_cast<std::size_t>(row)], RunSeparators);
            while (given < MatrixSize && cells.NextClosed()) ++given;
        }
        for (int column = given; column < MatrixSize; ++column) missing.push_back(CellName(row, column, texts));
    }
    return missing;
}

// The flags may be those of rows or of columns; the pattern decides which word the names carry, so
// it must match the array passed. With no flag set, the text for "none" stands in place of an
// empty list.
std::string LineNames(const std::array<bool, MatrixSize>& lines, std::string_view pattern, const SheetTexts& texts)
{
    std::vector<std::string> names;
    for (int i = 0; i < MatrixSize; ++i) {
        if (lines[i]) names.push_back(Label(pattern, i));
    }
    return names.empty() ? std::string(texts.coveredNone) : Joined(names, texts);
}

MatrixBlock SearchBlock(const SearchRecord& search, const SheetTexts& texts)
{
    MatrixBlock block = Frame(search.matrix, texts);
    for (int r = 0; r < MatrixSize; ++r) {
        for (int c = 0; c < MatrixSize; ++c) {
            // Marks belong to zeros alone, so other cells keep their plain number whatever their
            // mark holds.
            if (search.matrix[r][c] != 0) continue;
            const SearchMarkKind kind = search.marks[r][c].Kind();
            block.cells[r][c].boxed = kind == SearchMarkKind::Assigned;
            // Two different kinds of mark look the same on the sheet; a zero of a kind not named
            // here stays plain.
            block.cells[r][c].struck = kind == SearchMarkKind::Blocked || kind == SearchMarkKind::Rejected;
        }
    }
    return block;
}

std::vector<std::string> SearchMoveTexts(const std::vector<SearchMove>& moves, const SheetTexts& texts)
{
    std::vector<std::string> items;
    for (const SearchMove& move : moves) {
        switch (move.kind) {
        case SearchMove::Kind::Choose:
            items.push_back(Fill(texts.moveChoose, {Label(texts.machineLabel, move.row), Label(texts.jobLabel, move.column)}));
            break;
        case SearchMove::Kind::Withdraw:
            // A withdrawal names two machines, the one after move.row first and move.row itself
            // second. With row 1 and column 2 the text gets machine 3, machine 2 and job 3.
            items.push_back(Fill(texts.moveWithdraw, {Label(texts.machineLabel, move.row + 1), Label(texts.machineLabel, move.row),
                                                      Label(texts.jobLabel, move.column)}));
            break;
        case SearchMove::Kind::GiveUp: items.push_back(Fill(texts.moveGiveUp, {Label(texts.machineLabel, move.row)})); break;
        }
    }
    return items;
}

std::string_view SwitchReasonText(SwitchReason reason, const SheetTexts& texts)
{
    switch (reason) {
    case SwitchReason::FullCover: return texts.switchFullCover;
    case SwitchReason::RepeatedMatrix: return texts.switchRepeated;
    case SwitchReason::SearchCap: return texts.switchTooMany;
    // AddSearch asks for a text only when there is a reason, so None falls through to the empty
    // one.
    case SwitchReason::None: break;
    }
    return {};
}

// Adds one search: heading, rule, marked matrix and verdict, and after a failure its cover,
// adjustment and change of method where the record has them. The three references carry state from
// one search to the next: adjustments numbers the adjustments through the whole sheet, and the two
// flags let each search rule be explained once, at the first search of its kind. The caller must
// therefore pass the same variables for all searches of a run, in order.
void AddSearch(SheetDocument& document, const SearchRecord& search, std::size_t index, int& adjustments,
               bool& greedyRuleShown, bool& exhaustiveRuleShown, const SheetTexts& texts, int level)
{
    const std::string number = NumberText(static_cast<MatrixCell>(index + 1));
    document.Add(HeadingBlock{level, Fill(search.exhaustive ? texts.exhaustiveSearchHeading : texts.searchHeading, {number})});
    bool& ruleShown = search.exhaustive ? exhaustiveRuleShown : greedyRuleShown;
    if (!ruleShown) document.Add(ParagraphBlock{std::string(search.exhaustive ? texts.exhaustiveSearchRule : texts.searchRule)});
    ruleShown = true;
    document.Add(SearchBlock(search, texts));
    document.Add(ParagraphBlock{search.success ? std::string(texts.searchSucceeded) : Fill(texts.searchFailed, {FailedSearchMessage})});
    // Nothing is left to cover after a success, so the cover in the record is not read.
    if (search.success) return;
    // A greedy search fails although zeros may admit an assignment; its moves
    // show the learner where it went wrong. (The exhaustive search never fails
    // on a matrix a run searches, and would list hundreds of moves.)
    if (!search.exhaustive) {
        document.Add(ParagraphBlock{std::string(texts.searchMoves)});
        document.Add(ListBlock{SearchMoveTexts(search.moves, texts)});
    }

    document.Add(HeadingBlock{level + 1, std::string(texts.coverHeading)});
    document.Add(ParagraphBlock{std::string(search.minimalCover ? texts.minimalCoverRule : texts.coverRule)});
    MatrixBlock covered = Frame(search.matrix, texts);
    covered.coveredRows.assign(search.cover.rows.begin(), search.cover.rows.end());
    covered.coveredColumns.assign(search.cover.columns.begin(), search.cover.columns.end());
    document.Add(covered);
    document.Add(ListBlock{{Fill(texts.coveredRows, {LineNames(search.cover.rows, texts.machineLabel, texts)}),
                            Fill(texts.coveredColumns, {LineNames(search.cover.columns, texts.jobLabel, texts)})}});

    // The adjustment and the change of method are tested separately, because the record holds them
    // separately: a failed search may show either one without the other.
    if (search.adjustment) {
        const AdjustmentRecord& adjustment = *search.adjustment;
        const std::string m = NumberText(adjustment.smallestUncovered);
        document.Add(ParagraphBlock{Fill(texts.smallestValue, {m, SmallestUncoveredMessage(adjustment.smallestUncovered)})});
        // Raised only when an adjustment is shown, so its number can lag behind the search's. If
        // searches 1 and 3 adjust and search 2 does not, the heading after search 3 says 2.
        document.Add(HeadingBlock{level + 1, Fill(texts.adjustHeading, {NumberText(++adjustments)})});
        MatrixBlock adjusted = Frame(adjustment.matrix, texts);
        // The cover lines are repeated on the new matrix, so that a learner can see why each cell
        // changed or stayed.
        adjusted.coveredRows = covered.coveredRows;
        adjusted.coveredColumns = covered.coveredColumns;
        std::vector<std::string> lost;
        std::vector<std::string> gained;
        for (int r = 0; r < MatrixSize; ++r) {
            for (int c = 0; c < MatrixSize; ++c) {
                // The numbers shown are the record's; only the marks are derived here, from the
                // cover. An uncovered cell loses m, one under two lines gains m, and one under a
                // single line keeps its value. With m = 2, an uncovered 5 becomes 3 and a
                // twice-covered 4 becomes 6.
                if (!search.cover.Covers(r, c)) {
                    adjusted.cells[r][c].change = CellChange::Lost;
                    lost.push_back(CellName(r, c, texts));
                } else if (search.cover.CoversTwice(r, c)) {
                    adjusted.cells[r][c].change = CellChange::Gained;
                    gained.push_back(CellName(r, c, texts));
                }
            }
        }
        document.Add(adjusted);
        std::vector<std::string> items{Fill(texts.adjustLost, {m, Joined(lost, texts)})};
        // Lines in one direction only never cross, so no cell is covered twice and gained can be
        // empty. lost has no such case, since a smallest uncovered value needs an uncovered cell.
        items.push_back(gained.empty() ? std::string(texts.adjustNoneGained) : Fill(texts.adjustGained, {m, Joined(gained, texts)}));
        items.emplace_back(texts.adjustKept);
        document.Add(ListBlock{items});
        document.Add(ParagraphBlock{Fill(texts.adjustShown, {Memo6Label})});
    }
    if (search.switchAfter != SwitchReason::None) {
        document.Add(HeadingBlock{level + 1, std::string(texts.switchHeading)});
        document.Add(ParagraphBlock{Fill(texts.switchText, {SwitchReasonText(search.switchAfter, texts), NoProgressMessage})});
    }
}

void AddResult(SheetDocument& document, const RunRecord& record, const SheetTexts& texts, int level)
{
    // The table below follows the order of the run's pairs, while SumText adds job by job; the
    // matching gives it the machine of each job.
    const Matching matching = MatchingOf(record.assignment);
    document.Add(HeadingBlock{level, std::string(texts.resultHeading)});
    TableBlock pairs;
    pairs.header = {std::string(texts.resultJob), std::string(texts.resultMachine),
                    std::string(record.mode == ObjectiveMode::Minimum ? texts.resultCost : texts.resultValue)};
    pairs.numeric = {true, true, true};
    for (const AssignedPair& pair : record.assignment.pairs) {
        pairs.rows.push_back({NumberText(pair.column + 1), NumberText(pair.row + 1), NumberText(pair.cost)});
    }
    document.Add(pairs);
    document.Add(ParagraphBlock{Fill(texts.resultTotal, {SumText(record.costMatrix, matching), NumberText(record.assignment.total)})});
    document.Add(ParagraphBlock{std::string(record.mode == ObjectiveMode::Minimum ? texts.resultBestMinimum : texts.resultBestMaximum)});
    document.Add(ParagraphBlock{Fill(texts.reportIntro, {Memo5Label})});
    VerbatimBlock report;
    for (const AssignedPair& pair : record.assignment.pairs) report.lines.push_back(PairLine(pair.column + 1, pair.row + 1));
    report.lines.push_back(SummaryLine(record.assignment.pairs.size(), record.assignment.total));
    document.Add(report);
    if (record.mode == ObjectiveMode::Maximum) {
        document.Add(ParagraphBlock{Fill(texts.reportMaximumNote, {SummaryEnd.substr(1)})});
    }
    document.Add(ParagraphBlock{Fill(texts.marksIntro, {Memo4Label})});
    VerbatimBlock marks;
    // The marks shown with the result are those of the last search. back() needs at least one
    // search in the record, so this section is only for a run that has searched.
    for (const MatrixRow& row : MarkNumbers(record.searches.back().marks)) marks.lines.push_back(FormatMatrixRow(row));
    document.Add(marks);
}

// Every optimum, in the order of the machine of job 1, then of job 2, ...
void AddOptima(SheetDocument& document, const RunRecord& record, const SheetTexts& texts, int level)
{
    // MatchingCount limits how many assignments are listed, not how many are counted.
    const Optima optima = FindOptima(ProblemOf(record.costMatrix, record.mode), MatchingCount);
    const std::string best = optima.best.ToText();
    const Matching own = MatchingOf(record.assignment);
    document.Add(HeadingBlock{level, std::string(texts.optimaHeading)});
    // The run's total is turned into a Decimal, so the comparison is exact. A difference is told
    // on the sheet, with both totals, rather than passed over.
    document.Add(ParagraphBlock{optima.best == Decimal::FromInteger(record.assignment.total)
                                    ? Fill(texts.optimaConfirmed, {best})
                                    : Fill(texts.optimaDisagree, {best, NumberText(record.assignment.total)})});
    document.Add(ParagraphBlock{optima.count == 1 ? std::string(texts.optimaOne)
                                                  : Fill(texts.optimaMany, {NumberText(static_cast<MatrixCell>(optima.count))})});
    TableBlock table;
    table.header = {"", std::string(texts.optimaAssignment), std::string(texts.optimaTotal)};
    table.numeric = {false, false, true};
    for (const RealAssignment& assignment : optima.listed) {
        // The run's assignment and the listed ones have different types, so both are brought to
        // the same form, the machine of each job, before they are compared.
        const Matching matching = MatchingOf(assignment);
        const bool isOwn = matching == own;
        // Every listed assignment reaches the best total, so that total closes each sum without
        // being added up again. highlighted gets one entry per row and must stay in step with
        // rows.
        table.rows.push_back({isOwn ? std::string(texts.runsOwn) : "", MatchingText(matching), SumText(record.costMatrix, matching) + " = " + best});
        table.highlighted.push_back(isOwn);
    }
    document.Add(table);
}

void AddLegend(SheetDocument& document, const SheetTexts& texts, int level)
{
    document.Add(HeadingBlock{level, std::string(texts.legendHeading)});
    document.Add(ParagraphBlock{Fill(texts.conventionNote, {PairLine(1, 2)})});
    LegendBlock legend;
    // The entries are made-up samples, not cells of the run. They must show the same marks that
    // SearchBlock and AddSearch set, so a new kind of mark there needs an entry here.
    legend.entries.push_back({SheetCell{"0", true, false, CellChange::None}, false, std::string(texts.legendBoxed), {}});
    legend.entries.push_back({SheetCell{"0", false, true, CellChange::None}, false, std::string(texts.legendStruck), {}});
    legend.entries.push_back({SheetCell{}, true, std::string(texts.legendCovered), std::string(texts.legendCoveredLabel)});
    legend.entries.push_back({SheetCell{"5", false, false, CellChange::Lost}, false, std::string(texts.legendLost), {}});
    legend.entries.push_back({SheetCell{"5", false, false, CellChange::Gained}, false, std::string(texts.legendGained), {}});
    document.Add(legend);
    document.Add(ParagraphBlock{std::string(texts.legendMargins)});
}

} // namespace

MatrixBlock CostMatrixBlock(const IntMatrix& cost, const SheetTexts& texts) { return Frame(cost, texts); }

// Each column is used as an index without a check, so it must lie below MatrixSize. Were a job to
// appear in two pairs, the later pair would win.
Matching MatchingOf(const Assignment& assignment)
{
    Matching matching;
    for (const AssignedPair& pair : assignment.pairs) matching.machineOf[pair.column] = pair.row;
    return matching;
}

// Turns the job of each machine into the machine of each job; a machine without a job is skipped.
// For four machines with columns 2, 0, 1, 3 the result is 1, 2, 0, 3, which MatchingText writes as
// "1-2 2-3 3-1 4-4".
Matching MatchingOf(const RealAssignment& assignment)
{
    Matching matching;
    for (std::size_t row = 0; row < assignment.size(); ++row) {
        if (assignment[row]) matching.machineOf[*assignment[row]] = static_cast<int>(row);
    }
    return matching;
}

std::string MatchingText(const Matching& matching)
{
    std::string text;
    for (int column = 0; column < MatrixSize; ++column) {
        if (column > 0) text += ' ';
        text += NumberText(column + 1) + "-" + NumberText(matching.machineOf[column] + 1);
    }
    return text;
}

// Takes the costs in job order, whatever order the run paired them in. A negative cost is put in
// parentheses so that its sign does not run into the plus, as in 5 + (-2) + 3. Each job needs a
// valid machine, as the row index is not checked.
std::string SumText(const IntMatrix& cost, const Matching& matching)
{
    std::string text;
    for (int column = 0; column < MatrixSize; ++column) {
        const MatrixCell value = cost[matching.machineOf[column]][column];
        if (column > 0) text += " + ";
        text += value < 0 ? "(" + NumberText(value) + ")" : NumberText(value);
    }
    return text;
}

void AddProgramSheet(SheetDocument& document, const RunRecord& record, const SheetTexts& texts, int level)
{
    // The sections below rely on the matrices, searches and assignment of a solved run, so any
    // other outcome must leave here.
    if (record.outcome != RunOutcome::Solved) {
        AddRunRefusal(document, record, texts, level);
        return;
    }
    document.Add(HeadingBlock{level, std::string(texts.problemHeading)});
    document.Add(ParagraphBlock{std::string(texts.problemIntro)});
    document.Add(ParagraphBlock{std::string(ModeText(record.mode, texts))});
    document.Add(CostMatrixBlock(record.costMatrix, texts));
    // A short row or a missing one is not refused: the run counts what it
    // lacks as 0, which a learner should not have to discover.
    if (const std::vector<std::string> missing = CellsNotGiven(record.inputLines, texts); !missing.empty()) {
        document.Add(ParagraphBlock{Fill(texts.zeroFilled, {NumberText(static_cast<MatrixCell>(missing.size())), Joined(missing, texts)})});
    }
    document.Add(ParagraphBlock{Fill(texts.conventionNote, {PairLine(1, 2)})});

    const bool minimum = record.mode == ObjectiveMode::Minimum;
    document.Add(HeadingBlock{level, std::string(texts.rowStepHeading)});
    document.Add(ParagraphBlock{std::string(minimum ? texts.rowStepMinimum : texts.rowStepMaximum)});
    // The margin sets the value found for each row beside the matrix that the row step left, so
    // the two can be read together.
    MatrixBlock rows = Frame(record.afterRows, texts);
    rows.rowMarginTitle = std::string(minimum ? texts.rowMarginMinimum : texts.rowMarginMaximum);
    for (int r = 0; r < MatrixSize; ++r) rows.rowMargin[r] = NumberText(record.rowValues[r]);
    document.Add(rows);
    document.Add(ParagraphBlock{Fill(texts.rowStepShown, {Memo2Label})});

    document.Add(HeadingBlock{level, std::string(texts.columnStepHeading)});
    // Unlike the row step, this one has the same wording for a minimum and a maximum.
    document.Add(ParagraphBlock{std::string(texts.columnStepText)});
    MatrixBlock columns = Frame(record.afterColumns, texts);
    columns.columnMarginTitle = std::string(texts.columnMargin);
    for (int c = 0; c < MatrixSize; ++c) columns.columnMargin[c] = NumberText(record.columnValues[c]);
    document.Add(columns);
    document.Add(ParagraphBlock{Fill(texts.columnStepShown, {Memo3Label})});

    // These three live outside the loop because AddSearch updates them from one search to the
    // next.
    int adjustments = 0;
    bool greedyRuleShown = false;
    bool exhaustiveRuleShown = false;
    for (std::size_t i = 0; i < record.searches.size(); ++i) {
        AddSearch(document, record.searches[i], i, adjustments, greedyRuleShown, exhaustiveRuleShown, texts, level);
    }
    AddResult(document, record, texts, level);
    AddOptima(document, record, texts, level);
    AddLegend(document, texts, level);
}

SheetDocument ProgramSheetOf(const RunRecord& record, SheetLanguage language)
{
    const SheetTexts& texts = TextsFor(language);
    // The title is set before the outcome is looked at, so a refused run gets the same title.
    // Sections start at level 2, and the cover, adjustment and method headings inside a search
    // come out at 3.
    SheetDocument document = TitledDocument(texts.worksheetTitle, texts.languageCode);
    AddProgramSheet(document, record, texts, 2);
    return document;
}
