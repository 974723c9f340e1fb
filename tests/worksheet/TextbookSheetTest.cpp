/*
 * Checks the worked solution and the JSON record of the textbook assignment method against the run
 * they are written from. The structural test solves the shared problems, takes the matrices of
 * each sheet in order and compares values, marks, lines, ticks and margins with the record. The
 * other tests look for sentences whose numbers were worked out beforehand, in Turkish and in
 * English, and for wording that must not appear. The last two start from problem text, so notes on
 * how the text was read must be copied from the reading to the run before the sheet is written.
 */
#include "Formats.h"
#include "SheetWords.h"
#include "TextbookJson.h"
#include "TextbookMethod.h"
#include "TextbookPrices.h"
#include "TextbookProblems.h"
#include "TextbookSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// A cell's text read back as the record's value: "M" blocked, a decimal
// comma in Turkish.
ProblemCell ReadBack(std::string text, SheetLanguage language)
{
    // An empty cell stands for a forbidden one, as in the record, so it compares equal only to
    // another forbidden cell and never to a number.
    if (text == "M") return std::nullopt;
    const char point = language == SheetLanguage::Turkish ? ',' : '.';
    // Has to come before the replacement below, which turns the Turkish comma into a point and
    // would hide a point that was there already. "5,5" read as Turkish passes and goes on as
    // "5.5".
    EXPECT_EQ(text.find(point == ',' ? '.' : ','), std::string::npos) << "the other language's decimal point: " << text;
    std::replace(text.begin(), text.end(), point, '.');
    return CellFromText(text);
}

// Turns a matrix of the sheet into the text MatrixText gives for a matrix of the record, so that
// the two can be compared as strings and a failure prints both whole.
std::string Values(const MatrixBlock& block, SheetLanguage language)
{
    TextbookMatrix matrix{block.Rows(), {}};
    // The matrices compared this way come after balancing and are square. The given matrix may
    // have unequal sides, so ExpectFollowsTheRecord compares that one cell by cell.
    EXPECT_EQ(block.Rows(), block.Columns());
    for (const auto& row : block.cells) {
        for (const SheetCell& cell : row) matrix.cells.push_back(ReadBack(cell.text, language));
    }
    return MatrixText(matrix);
}

// What a matrix of the sheet must show of a round: its boxed zeros, crossed
// every other zero the decisions marked (crossed, or boxed and then left by a
// path), and nothing else marked; so every zero is boxed or crossed.
void ExpectZeroMarks(const MatrixBlock& block, const TextbookRound& round, const std::vector<std::optional<std::size_t>>& boxed)
{
    // A set, because the same zero can be crossed by more than one decision, or be boxed by one
    // and named again by another.
    std::set<CellPosition> marked;
    for (const BoxDecision& decision : round.assignment.decisions) {
        marked.insert(decision.cell);
        marked.insert(decision.crossed.begin(), decision.crossed.end());
    }
    for (std::size_t r = 0; r < round.matrix.side; ++r) {
        for (std::size_t c = 0; c < round.matrix.side; ++c) {
            // boxed[r] is optional, and an empty one equals no column, so a row without a box
            // expects no boxed cell at all.
            const bool isBoxed = boxed[r] == c;
            EXPECT_EQ(block.cells[r][c].boxed, isBoxed) << r << "," << c;
            // A zero that was boxed by a decision and then lost its box to a path is still in the
            // set, so it must now show as crossed.
            EXPECT_EQ(block.cells[r][c].struck, !isBoxed && marked.contains({r, c})) << r << "," << c;
            // A forbidden cell is empty and does not equal zero, so it is left out. For a real
            // zero the two marks must differ, which rules out both a zero without a mark and one
            // with both.
            if (round.matrix.At(r, c) == Decimal()) {
                EXPECT_NE(block.cells[r][c].boxed, block.cells[r][c].struck) << "zero " << r << "," << c;
            }
        }
    }
}

// The sheet's matrices, in order, against the record's: values read back,
// every mark, every line, every tick and every margin value.
void ExpectFollowsTheRecord(const TextbookRun& run, SheetLanguage language)
{
    const SheetDocument sheet = TextbookSheetOf(run, language);
    const std::vector<const MatrixBlock*> matrices = Matrices(sheet);
    std::size_t next = 0;
    // Hands out the matrices in the order of the sheet. If they run out, the failure is recorded
    // and an empty matrix is returned; it is static because the caller gets a reference that must
    // outlive the call.
    const auto take = [&]() -> const MatrixBlock& {
        static const MatrixBlock none(0, 0);
        EXPECT_LT(next, matrices.size());
        return next < matrices.size() ? *matrices[next++] : none;
    };
    const char point = language == SheetLanguage::Turkish ? ',' : '.';

    const MatrixBlock& given = take();
    // The sizes are asserted because the loop below indexes the sheet by the record's rows and
    // columns. A failed ASSERT leaves this helper only, so the caller still goes on to its next
    // problem.
    ASSERT_EQ(given.Rows(), run.problem.rows);
    ASSERT_EQ(given.Columns(), run.problem.columns);
    for (std::size_t r = 0; r < run.problem.rows; ++r) {
        for (std::size_t c = 0; c < run.problem.columns; ++c) EXPECT_EQ(ReadBack(given.cells[r][c].text, language), run.problem.At(r, c));
    }
    const BalancingStep& balancing = run.balancing;
    // A square problem needs no dummy rows or columns and shows no second matrix, so nothing may
    // be taken for it.
    if (balancing.realRows != balancing.realColumns) {
        const MatrixBlock& balanced = take();
        EXPECT_EQ(Values(balanced, language), MatrixText(balancing.matrix));
        const std::string dummy = language == SheetLanguage::Turkish ? "Kukla" : "Dummy";
        for (std::size_t i = 0; i < balancing.Side(); ++i) {
            // Checked in both directions: a dummy must be labelled as one, and a real machine or
            // job must not be. With five machines and three jobs, the last two columns are dummies
            // and no row is.
            EXPECT_EQ(balanced.rowLabels[i].find(dummy) != std::string::npos, balancing.IsDummyRow(i)) << balanced.rowLabels[i];
            EXPECT_EQ(balanced.columnLabels[i].find(dummy) != std::string::npos, balancing.IsDummyColumn(i)) << balanced.columnLabels[i];
        }
    }
    // With no full assignment possible the sheet stops at the given matrix and, where the sides
    // differ, the balanced one. Any further matrix would be a mistake.
    if (run.outcome == TextbookOutcome::Infeasible) {
        EXPECT_EQ(next, matrices.size());
        return;
    }
    // The conversion is there for a run that turned a maximum into a minimum; other runs go
    // directly from the balanced matrix to the row step.
    if (run.conversion) {
        EXPECT_EQ(Values(take(), language), MatrixText(run.conversion->matrix));
    }
    const MatrixBlock& rows = take();
    EXPECT_EQ(Values(rows, language), MatrixText(run.rowReduction.matrix));
    // Margins are compared as text in the language's own notation, so a point where Turkish wants
    // a comma fails here too.
    for (std::size_t r = 0; r < rows.Rows(); ++r) EXPECT_EQ(rows.rowMargin[r], run.rowReduction.minima[r].ToText(point));
    const MatrixBlock& columns = take();
    EXPECT_EQ(Values(columns, language), MatrixText(run.columnReduction.matrix));
    for (std::size_t c = 0; c < columns.Columns(); ++c) EXPECT_EQ(columns.columnMargin[c], run.columnReduction.minima[c].ToText(point));

    for (std::size_t i = 0; i < run.rounds.size(); ++i) {
        SCOPED_TRACE("round " + std::to_string(i + 1));
        const TextbookRound& round = run.rounds[i];
        const std::size_t side = round.matrix.side;
        const MatrixBlock& boxed = take();
        EXPECT_EQ(Values(boxed, language), MatrixText(round.matrix));
        // This matrix shows the boxes as the decisions left them, before any path moved one. The
        // final boxes are checked on the matrices that follow.
        ExpectZeroMarks(boxed, round, round.assignment.boxedAfterDecisions);
        // Without improvements both sets of boxes would be the same, and the sheet leaves the
        // second matrix out. Where paths were found the values stay as they were and just the
        // marks move.
        if (!round.assignment.improvements.empty()) {
            const MatrixBlock& improved = take();
            EXPECT_EQ(Values(improved, language), MatrixText(round.matrix));
            ExpectZeroMarks(improved, round, round.assignment.boxed);
        }
        // A round without a cover needs no lines and no adjustment, so the boxed matrix, with its
        // improved form if there is one, is all it shows.
        if (!round.cover) continue;
        const CoverStep& cover = *round.cover;
        const MatrixBlock& lines = take();
        EXPECT_EQ(Values(lines, language), MatrixText(round.matrix));
        ExpectZeroMarks(lines, round, round.assignment.boxed);
        EXPECT_EQ(lines.coveredRows, cover.rowLines);
        EXPECT_EQ(lines.coveredColumns, cover.columnLines);
        for (std::size_t k = 0; k < side; ++k) {
            // Searches the cover's list of ticks for this kind and index. Rows and columns share
            // one list, so the kind must be compared as well as the number.
            const auto ticked = [&](TickKind kind) {
                return std::any_of(cover.ticks.begin(), cover.ticks.end(), [&](const Tick& t) { return t.kind == kind && t.index == k; });
            };
            // The comparison demands a tick where the record has one and also its absence
            // elsewhere.
            EXPECT_EQ(lines.rowMargin[k] == "✓", ticked(TickKind::Row)) << "row " << k;
            EXPECT_EQ(lines.columnMargin[k] == "✓", ticked(TickKind::Column)) << "column " << k;
        }
        const MatrixBlock& adjusted = take();
        // The adjustment is read without a test of its own: each cover in the record is taken to
        // come with one.
        EXPECT_EQ(Values(adjusted, language), MatrixText(round.adjustment->matrix));
        EXPECT_EQ(adjusted.coveredRows, cover.rowLines);
        EXPECT_EQ(adjusted.coveredColumns, cover.columnLines);
        for (std::size_t r = 0; r < side; ++r) {
            for (std::size_t c = 0; c < side; ++c) {
                // A forbidden cell is asked about first because it has no value to change,
                // whatever lines pass through it. After that an uncovered cell loses θ, a crossing
                // gains it, and a cell under one line stays.
                const CellChange expected = !round.matrix.At(r, c) ? CellChange::None
                                            : !cover.Covers(r, c)    ? CellChange::Lost
                                            : cover.CoveredTwice(r, c) ? CellChange::Gained
                                                                       : CellChange::None;
                EXPECT_EQ(adjusted.cells[r][c].change, expected) << r << "," << c;
            }
        }
    }
    // Why it is optimal: the last matrix again, the assignment boxed, the
    // prices in its margins.
    const TextbookRound& last = run.rounds.back();
    // The states follow the steps of the run, so the last one belongs to the last matrix. Each of
    // its cells is the cost less the row's price and the column's price.
    const TextbookPriceState prices = TextbookPrices(run).back();
    const MatrixBlock& why = take();
    EXPECT_EQ(Values(why, language), MatrixText(last.matrix));
    for (std::size_t k = 0; k < last.matrix.side; ++k) {
        EXPECT_EQ(why.rowMargin[k], prices.rows[k].ToText(point)) << "row " << k;
        EXPECT_EQ(why.columnMargin[k], prices.columns[k].ToText(point)) << "column " << k;
        for (std::size_t c = 0; c < last.matrix.side; ++c) {
            EXPECT_EQ(why.cells[k][c].boxed, last.assignment.boxed[k] == c) << k << "," << c;
            // The closing matrix is there for the prices and the assignment alone, so zeros that
            // earlier matrices show as crossed must be plain here.
            EXPECT_FALSE(why.cells[k][c].struck) << k << "," << c;
        }
    }
    // All matrices must have been used up; a surplus one would mean that the sheet shows a step
    // the record does not have.
    EXPECT_EQ(next, matrices.size());
}

TEST(TextbookSheet, EveryMatrixAndMarkComesFromTheRecord)
{
    // Each problem is run in both languages because labels, decimal points and the dummy's name
    // differ, while the matrices and marks must be the same.
    for (const NamedProblem& named : TextbookProblems()) {
        for (SheetLanguage language : {SheetLanguage::Turkish, SheetLanguage::English}) {
            SCOPED_TRACE(named.name + (language == SheetLanguage::Turkish ? " tr" : " en"));
            ExpectFollowsTheRecord(SolveTextbook(named.problem), language);
        }
    }
}

// The name is looked up among the shared problems, so it must match one exactly. Each phrase may
// stand anywhere on the sheet.
struct SheetFacts {
    std::string name;
    SheetLanguage language;
    std::vector<std::string> says;
};

// What a reader learns from the words: the total as a sum on the original
// values, who stays without a partner, the rounds, the optima, why there is
// no solution; and nothing of the window.
TEST(TextbookSheet, SaysTheResultInItsLanguage)
{
    // In readme4, jobs 1 to 4 go to machines 3, 2, 4 and 1 at costs 8, 8, 4 and 1. Read by machine
    // the same pairs give 1 + 8 + 8 + 4, so the two sums of 21 differ in order alone, and both
    // orders are checked.
    const SheetFacts cases[] = {
        {"readme4", SheetLanguage::Turkish,
         // The total machine by machine, as the table lists the pairs; the
         // optima job by job, as their pairs are written.
         {"Toplam (asıl değerlerle): 1 + 8 + 8 + 4 = 21", "Düzeltme gerekmedi", "Optimal atama tektir.", "★  1-3 2-2 3-4 4-1  8 + 8 + 4 + 1 = 21",
          "Son sınama", "Atamalar iş-makina sırasıyla yazılır. 1-2: 1. iş 2. makinaya atanır.",
          "Son matris, maliyetlerden her satır"}},
        {"readme4", SheetLanguage::English,
         {"Total (on the original values): 1 + 8 + 8 + 4 = 21", "No adjustment was needed", "Final test",
          "Assignments are written job-machine. 1-2: job 1 is assigned to machine 2."}},
        {"wide5x3", SheetLanguage::Turkish,
         {"Makina 1  iş yok", "= 5,5", "2 düzeltme turundan sonra", "2 kukla iş (sütun)", "M yazılı hücre", "Tur 1", "Tur 2", "Son sınama",
          "Kukla iş varsayımsaldır: ona atanan makina boşta kalır; böylece 2 makina işsiz kalır.", "Üstü çizilen: ",
          "Çizgi çekilen satırlar (işaretsiz): "}},
        {"wide5x3", SheetLanguage::English,
         {"Machine 1  no job", "= 5.5", "Optimal after 2 adjustment rounds", "Dummy job 4",
          "2 dummy jobs (columns) with every cell 0 are added. A dummy job is fictitious: the machine assigned to it stays idle, "
          "so 2 machines stay without a job.", "until no new row or column can be ticked"}},
        {"max3x4", SheetLanguage::English,
         {"L = 9", "Jobs without a machine: Job ", "= 18. This is the largest total", "θ = ", "ticked: it has no boxed zero",
          "Optimal after 2 adjustment rounds", "Round 2", "Final test",
          "1 dummy machine (row) with every cell 0 is added. A dummy machine is fictitious: the job assigned to it is done by no "
          "machine, so 1 job stays without a machine.",
          "The last matrix is the converted values (L − value) less a constant"}},
        {"max3x4", SheetLanguage::Turkish,
         {"Maksimumdan minimuma", "Bütün hücreleri 0 olan 1 kukla makina (satır) eklenir.", "(Maximum)"}},
        {"infeasible", SheetLanguage::Turkish,
         {"Makina 1 ve Makina 2 satırlarının (2 satır) yasak olmayan hücrelerinin hepsi tek bir sütunda: İş 1."}},
        {"infeasible", SheetLanguage::English, {"The allowed cells of the rows Machine 1 and Machine 2 (2 rows) all lie in one column: Job 1."}},
        {"path5", SheetLanguage::English,
         {"Path: (Job 4, Machine 4) → (Job 4, Machine 2) → (Job 5, Machine 2). Zeros that gain the box: (Job 4, Machine 4) and "
          "(Job 5, Machine 2); zeros that lose it: (Job 4, Machine 2).",
          "boxed by the tie rule"}},
    };
    for (const SheetFacts& c : cases) {
        SCOPED_TRACE(c.name);
        // Kept in a local because the iterator found below points into it; searching a temporary
        // would leave that iterator dangling.
        const auto problems = TextbookProblems();
        const auto found = std::find_if(problems.begin(), problems.end(), [&](const NamedProblem& p) { return p.name == c.name; });
        // A name that matches no problem stops the test here, before the iterator is dereferenced.
        ASSERT_NE(found, problems.end());
        const std::string words = Words(TextbookSheetOf(SolveTextbook(found->problem), c.language));
        for (const std::string& part : c.says) EXPECT_NE(words.find(part), std::string::npos) << "missing: " << part << "\n" << words;
    }
    for (const NamedProblem& named : TextbookProblems()) {
        for (SheetLanguage language : {SheetLanguage::Turkish, SheetLanguage::English}) {
            const std::string text = RenderText(TextbookSheetOf(SolveTextbook(named.problem), language));
            // The list mixes an unfilled placeholder, words that do not belong on this sheet and
            // wrong plurals such as "1 jobs". Since all shared problems are searched, a phrase
            // added here must be absent from each of them in both languages.
            for (const char* never : {"{", "hatalı", "Memo", "bölme", "pane", "demektir", "Maximum'", "Minimum'", "en iyi", "Çizilen", "çizili satır",
                                      "taken from", "does not exist", "1 dummy machines", "1 dummy jobs", "1 jobs", "1 machines"}) {
                EXPECT_EQ(text.find(never), std::string::npos) << named.name << ": " << never;
            }
            // The result's last column: a cost where the total is minimised, a value where it is maximised.
            const SheetDocument sheet = TextbookSheetOf(SolveTextbook(named.problem), language);
            // The result table is recognised by its first heading, so the optima table and others
            // are passed over. An infeasible problem that has no such table is simply not checked.
            const bool minimum = named.problem.mode == ObjectiveMode::Minimum;
            const TextbookTexts& texts = TextbookTextsFor(language);
            for (const SheetBlock& block : sheet.blocks) {
                const auto* table = std::get_if<TableBlock>(&block);
                if (table && table->header.front() == texts.resultMachine) {
                    EXPECT_EQ(table->header.back(), minimum ? texts.resultCost : texts.resultValue) << named.name;
                }
            }
        }
    }
}

// The lower bound after each step, and the section that proves the answer
// optimal: the prices, the equality of the assignment's cost and Σu + Σv
// written out, a maximum's total from the converted one, König with the
// problem's own numbers. The numbers were worked by hand: readme4's last
// matrix is its costs less u = 1 4 8 1 and v = 0 4 3 0; max3x4's is 9 − value
// (0 in the dummy row) less u = 7 5 2 0 and v = 0 0 −2 −3.
TEST(TextbookSheet, SaysWhyTheAnswerIsOptimal)
{
    // In max3x4 the row step gives the bound 6, and two rounds with θ = 1 and θ = 2, each one line
    // short of 4, raise it to 7 and then 9. Three real pairs converted as 9 − value therefore sum
    // to 27 less their total, and the dummy pair adds 0, so the total is 27 − 9 = 18. In wide5x3
    // the bound goes from 4.75 to 5.25 and ends at 5.5, the cost of the assignment.
    const SheetFacts cases[] = {
        {"readme4", SheetLanguage::English,
         {"Lower bound: Σu + Σv = 1 + 4 + 8 + 1 = 14; no assignment costs less.",
          "Lower bound: Σu + Σv = 14 + (0 + 4 + 3 + 0) = 21.",
          "Why is this optimal?",
          "\nThe last matrix below has the price u of each row and the price v of each column in its margins. ",
          "its cost, 1 + 8 + 8 + 4 = 21, is exactly Σu + Σv = (1 + 4 + 8 + 1) + (0 + 4 + 3 + 0) = 21.",
          "The last matrix has k = 4 independent zeros, so its zeros need n = 4 lines.\n"}},
        {"max3x4", SheetLanguage::English,
         {"Lower bound: Σu + Σv = 4 + 2 + 0 + 0 = 6;",
          "In prices: θ is added to u of every row without a line and subtracted from v of every column with a line. "
          "The lower bound rises by θ · (n − lines) = 1 · (4 − 3) = 1: Σu + Σv = 6 + 1 = 7.",
          "\nThe lower bound rises by θ · (n − lines) = 2 · (4 − 3) = 2: Σu + Σv = 7 + 2 = 9.",
          "everything here is on the converted values (largest − value, dummy cells 0)",
          "its cost, 7 + 2 + 0 + 0 = 9, is exactly Σu + Σv = (7 + 5 + 2 + 0) + (0 + 0 + (-2) + (-3)) = 9.",
          "so the largest total is (real pairs) · (largest value) − (Σu + Σv) = 3 · 9 − 9 = 18.",
          "In round 2, 3 lines covered every zero, fewer than n = 4: there were only 3 independent zeros, "
          "so no full assignment could be made on zeros."}},
        {"max3x4", SheetLanguage::Turkish,
         {"Problem en büyük toplamı istediği için buradaki her şey dönüştürülmüş değerlerle yapılır (en büyük değer − "
          "değer, kukla hücreler 0): dönüştürülmüş değerlerde toplamı en küçük olan atama, problemin asıl değerlerinde "
          "toplamı en büyük olan atamadır.",
          "bu yüzden en büyük toplam (gerçek eşleşme sayısı) · (en büyük değer) − (Σu + Σv) = 3 · 9 − 9 = 18 olur."}},
        {"wide5x3", SheetLanguage::Turkish,
         {"Alt sınır: Σu + Σv = 0 + (1 + 2,25 + 1,5 + 0 + 0) = 4,75.",
          "Alt sınır θ · (n − çizgi sayısı) = 0,5 · (5 − 4) = 0,5 artar: Σu + Σv = 4,75 + 0,5 = 5,25.",
          "Neden optimal?",
          "\nAşağıdaki son matrisin kenarlarında her satırın u fiyatı ile her sütunun v fiyatı yazılıdır. ",
          "maliyeti (0 + 3 + 1 + 0 + 1,5 = 5,5) tam olarak Σu + Σv = (0,75 + 0,75 + 0 + 0,75 + 0,25) + "
          "(1 + 2,25 + 1,25 + (-0,75) + (-0,75)) = 5,5 değerine eşittir. Hiçbir atama bundan az tutmadığı için bu "
          "atama optimaldir.",
          "2. turda bütün sıfırlar 4 çizgiyle örtüldü; bu sayı n = 5 değerinden azdır. Demek ki o matriste yalnızca 4 "
          "bağımsız sıfır vardı"}},
        // Beyond six rows the sums stay short enough for a line.
        {"side12", SheetLanguage::English, {"so its cost there is exactly Σu + Σv = "}},
        {"side12", SheetLanguage::Turkish, {"olduğundan buradaki maliyeti tam olarak Σu + Σv = "}},
    };
    const auto problems = TextbookProblems();
    for (const SheetFacts& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = std::find_if(problems.begin(), problems.end(), [&](const NamedProblem& p) { return p.name == c.name; });
        ASSERT_NE(found, problems.end());
        const std::string words = Words(TextbookSheetOf(SolveTextbook(found->problem), c.language));
        for (const std::string& part : c.says) EXPECT_NE(words.find(part), std::string::npos) << "missing: " << part << "\n" << words;
        // A minimum says nothing of a conversion.
        const bool maximum = found->problem.mode == ObjectiveMode::Maximum;
        // The two phrases belong to the step from converted values back to real ones. Comparing
        // with the mode demands one of them for a maximum and forbids both for a minimum, in
        // either language.
        EXPECT_EQ(words.find("real pairs") != std::string::npos || words.find("gerçek eşleşme") != std::string::npos, maximum);
    }
    // Nothing to prove where there is no assignment.
    const auto infeasible = std::find_if(problems.begin(), problems.end(), [](const NamedProblem& p) { return p.name == "infeasible"; });
    for (SheetLanguage language : {SheetLanguage::Turkish, SheetLanguage::English}) {
        const std::string words = Words(TextbookSheetOf(SolveTextbook(infeasible->problem), language));
        // An infeasible sheet must say nothing of prices or bounds. "Σu" is the same in both
        // languages, and the headings are searched in both so that a mix-up of languages shows as
        // well.
        for (const char* never : {"Neden optimal?", "Why is this optimal?", "Σu", "Alt sınır", "Lower bound"}) {
            EXPECT_EQ(words.find(never), std::string::npos) << never;
        }
    }
}

// An unsolvable problem is blamed on what really stands in the way, on the side
// that must be served in full, and only changes that do make it solvable are
// offered.
TEST(TextbookSheet, SaysWhyAProblemHasNoSolution)
{
    // The problem is written as text, with rows split by "/" and "x" for a forbidden cell. The
    // english and turkish members state the same diagnosis, and each must appear as one unbroken
    // passage.
    const struct {
        std::string name;
        std::string problem;
        std::string english;
        std::string turkish;
    } cases[] = {
        {"more machines than jobs, a job no machine can take", "x 1 / x 2 / x 4",
         "Job 1 can be given to no machine: every cell of its column is forbidden. Allowing any one of the forbidden cells "
         "(Job 1, Machine 1), (Job 1, Machine 2) and (Job 1, Machine 3) makes the problem solvable. Leaving out Job 1 also "
         "makes it solvable.",
         "İş 1 hiçbir makinaya verilemez: sütunundaki bütün hücreler yasak. Şu yasak hücrelerden herhangi birini açmak "
         "problemi çözülebilir kılar: (İş 1, Makina 1), (İş 1, Makina 2) ve (İş 1, Makina 3). İş 1 çıkarılırsa da problem "
         "çözülebilir olur."},
        {"square, a machine with no allowed cell", "1 2 / x x",
         "Machine 2 can be given no job: every cell of its row is forbidden. Allowing any one of the forbidden cells "
         "(Job 1, Machine 2) and (Job 2, Machine 2) makes the problem solvable. Leaving out Machine 2 also makes it solvable.",
         "Makina 2 hiçbir iş alamaz: satırındaki bütün hücreler yasak. Şu yasak hücrelerden herhangi birini açmak problemi "
         "çözülebilir kılar: (İş 1, Makina 2) ve (İş 2, Makina 2). Makina 2 çıkarılırsa da problem çözülebilir olur."},
        {"square, two machines for one job", "1 x x / 2 x x / 3 4 5",
         "The allowed cells of the rows Machine 1 and Machine 2 (2 rows) all lie in one column: Job 1. One column is too few "
         "for 2 rows, so these rows cannot each have a column of their own. Allowing any one of the forbidden cells "
         "(Job 2, Machine 1), (Job 3, Machine 1), (Job 2, Machine 2) and (Job 3, Machine 2) makes the problem solvable. "
         "Leaving out any one of Machine 1 and Machine 2 also makes it solvable.",
         "Makina 1 ve Makina 2 satırlarının (2 satır) yasak olmayan hücrelerinin hepsi tek bir sütunda: İş 1. 2 satıra bir "
         "sütun yetmez, bu satırların her birine ayrı bir sütun verilemez. Şu yasak hücrelerden herhangi birini açmak "
         "problemi çözülebilir kılar: (İş 2, Makina 1), (İş 3, Makina 1), (İş 2, Makina 2) ve (İş 3, Makina 2). Şunlardan "
         "herhangi biri çıkarılırsa da problem çözülebilir olur: Makina 1 ve Makina 2."},
        {"more jobs than machines, two machines for one job", "1 x x / 2 x x",
         "The allowed cells of the rows Machine 1 and Machine 2 (2 rows) all lie in one column: Job 1.",
         "Makina 1 ve Makina 2 satırlarının (2 satır) yasak olmayan hücrelerinin hepsi tek bir sütunda: İş 1."},
        {"more machines than jobs, three jobs for two machines", "1 2 3 / 4 5 6 / x x x / x x x",
         "The allowed cells of the columns Job 1, Job 2 and Job 3 (3 columns) lie in only 2 rows: Machine 1 and Machine 2. "
         "2 rows are too few for 3 columns, so these columns cannot each have a row of their own. Allowing any one of the "
         "forbidden cells (Job 1, Machine 3), (Job 2, Machine 3), (Job 3, Machine 3), (Job 1, Machine 4), (Job 2, Machine 4) "
         "and (Job 3, Machine 4) makes the problem solvable. Leaving out any one of Job 1, Job 2 and Job 3 also makes it "
         "solvable.",
         "İş 1, İş 2 ve İş 3 sütunlarının (3 sütun) yasak olmayan hücreleri yalnız 2 satırda: Makina 1 ve Makina 2. 3 "
         "sütuna 2 satır yetmez, bu sütunların her birine ayrı bir satır verilemez. Şu yasak hücrelerden herhangi birini "
         "açmak problemi çözülebilir kılar: (İş 1, Makina 3), (İş 2, Makina 3), (İş 3, Makina 3), (İş 1, Makina 4), "
         "(İş 2, Makina 4) ve (İş 3, Makina 4). Şunlardan herhangi biri çıkarılırsa da problem çözülebilir olur: İş 1, "
         "İş 2 ve İş 3."},
        {"square, two pairs short: no single change helps", "1 x x / 2 x x / 3 x x",
         "Job 2 can be given to no machine: every cell of its column is forbidden. No single change, allowing one forbidden "
         "cell or leaving out one machine or job, makes the problem solvable: it takes at least 2 such changes.",
         "İş 2 hiçbir makinaya verilemez: sütunundaki bütün hücreler yasak. Tek bir değişiklik, yani bir yasak hücreyi açmak "
         "ya da bir makinayı veya işi çıkarmak, problemi çözülebilir kılmaz; bunun için en az 2 değişiklik gerekir."},
        {"the only machine, with no allowed cell, is not left out", "x x x",
         "Machine 1 can be given no job: every cell of its row is forbidden. Allowing any one of the forbidden cells "
         "(Job 1, Machine 1), (Job 2, Machine 1) and (Job 3, Machine 1) makes the problem solvable.",
         "Makina 1 hiçbir iş alamaz: satırındaki bütün hücreler yasak. Şu yasak hücrelerden herhangi birini açmak problemi "
         "çözülebilir kılar: (İş 1, Makina 1), (İş 2, Makina 1) ve (İş 3, Makina 1)."},
        {"one forbidden cell", "x",
         "Machine 1 can be given no job: every cell of its row is forbidden. Allowing the forbidden cell (Job 1, Machine 1) "
         "makes the problem solvable.",
         "Makina 1 hiçbir iş alamaz: satırındaki bütün hücreler yasak. Yasak (İş 1, Makina 1) hücresini açmak problemi "
         "çözülebilir kılar."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One run serves both languages, so a difference between them can come only from the
        // writing of the sheet.
        const TextbookRun run = SolveTextbook(ProblemFromText(ObjectiveMode::Minimum, c.problem));
        for (const SheetLanguage language : {SheetLanguage::English, SheetLanguage::Turkish}) {
            std::string words = Words(TextbookSheetOf(run, language));
            // Line breaks become blanks so that a long sentence matches wherever the sheet breaks
            // its lines.
            std::replace(words.begin(), words.end(), '\n', ' ');
            const std::string& says = language == SheetLanguage::English ? c.english : c.turkish;
            EXPECT_NE(words.find(says), std::string::npos) << "missing: " << says << "\n" << words;
            for (const char* never : {"can make", "kılabilir", "1 columns", "1 rows", "Dummy", "Kukla makina 4", "Kukla iş"}) {
                // The search starts at the heading of the diagnosis, because the balancing section
                // before it may rightly speak of dummies. After it, the blame must name real
                // machines and jobs, and with correct singulars.
                const std::size_t at = words.find(language == SheetLanguage::English ? "No solution" : "Çözüm yok");
                EXPECT_EQ(words.find(never, at), std::string::npos) << never << "\n" << words;
            }
        }
    }
}

// The sheet names how many optima there are and lists at most ListedOptima of
// them, the method's own always among them: after the others when it is not
// one of the first.
TEST(TextbookSheet, ListsABoundedNumberOfOptima)
{
    // The member rows is the number of lines in the table, and ownRow is the place, from 0, of the
    // method's own assignment among them.
    struct Case {
        std::string problem;
        std::string count;
        std::string more;
        std::size_t rows;
        std::size_t ownRow;
    };
    // Five by five with equal values has 5! = 120 optima; 20 are listed, which leaves 100, and the
    // method's own is the first. Of the 36 in the second problem the first 20 do not include the
    // method's own, so it is added as a 21st row at index ListedOptima, and 36 − 21 = 15 remain.
    const Case cases[] = {
        {"1 1 1 1 1 / 1 1 1 1 1 / 1 1 1 1 1 / 1 1 1 1 1 / 1 1 1 1 1", "There are 120 optimal assignments", "… and 100 more.",
         ListedOptima, 0},
        {"0 0 1 1 0 / 0 0 1 0 0 / 0 0 1 0 0 / 0 0 1 1 0 / 0 1 1 1 0", "There are 36 optimal assignments", "… and 15 more.",
         ListedOptima + 1, ListedOptima},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const SheetDocument sheet = TextbookSheetOf(SolveTextbook(ProblemFromText(ObjectiveMode::Minimum, c.problem)), SheetLanguage::English);
        const std::string words = Words(sheet);
        EXPECT_NE(words.find(c.count), std::string::npos) << words;
        EXPECT_NE(words.find(c.more), std::string::npos) << words;
        // Each table overwrites the one before, so the loop ends with the last table of the sheet,
        // which the test takes to be the list of optima.
        const TableBlock* optima = nullptr;
        for (const SheetBlock& block : sheet.blocks) {
            if (const auto* table = std::get_if<TableBlock>(&block)) optima = table;
        }
        ASSERT_NE(optima, nullptr);
        ASSERT_EQ(optima->rows.size(), c.rows);
        // Compares the whole vector of highlights, so the method's own row must be marked and no
        // other one may be.
        std::vector<bool> own(c.rows);
        own[c.ownRow] = true;
        EXPECT_EQ(optima->highlighted, own);
    }
}

// A small reader of JSON values: enough to say that the document is one
// well-formed value and to fetch what the test asks for.
class JsonReader {
public:
    // Keeps a reference and no copy, so the text must outlive the reader. The test passes a named
    // string that lives until the end of the loop body.
    explicit JsonReader(const std::string& text) : text_(text) {}
    // Reads one value and then demands that nothing but blanks is left, so text after the closing
    // brace is an error. The position is not set back, which makes a reader good for a single
    // call.
    bool WellFormed()
    {
        const bool ok = Value();
        Blanks();
        return ok && at_ == text_.size();
    }

private:
    void Blanks()
    {
        while (at_ < text_.size() && std::string_view(" \n\t\r").find(text_[at_]) != std::string_view::npos) ++at_;
    }
    // Moves on only when the word matches. A failed try leaves the position alone, so callers can
    // try one word after another from the same place.
    bool Literal(std::string_view word)
    {
        if (text_.compare(at_, word.size(), word) != 0) return false;
        at_ += word.size();
        return true;
    }
    bool String()
    {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // string. Which escapes are used is not checked.
        if (!Literal("\"")) return false;
        while (at_ < text_.size() && text_[at_] != '"') at_ += text_[at_] == '\\' ? 2 : 1;
        return Literal("\"");
    }
    // Reads one value of any kind by calling itself for nested ones. After a false the position is
    // left where reading stopped; callers pass the failure up and do not try again.
    bool Value()
    {
        Blanks();
        if (at_ >= text_.size()) return false;
        const char c = text_[at_];
        if (c == '"') return String();
        // Objects and arrays share one loop, since they differ only in the closing sign and in the
        // key and colon that an object has before each value.
        if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            ++at_;
            Blanks();
            // The empty container has to be recognised here, because the loop below demands at
            // least one value before it accepts the closing sign.
            if (Literal(std::string(1, close))) return true;
            for (;;) {
                if (c == '{') {
                    Blanks();
                    if (!String()) return false;
                    Blanks();
                    if (!Literal(":")) return false;
                }
                if (!Value()) return false;
                Blanks();
                if (Literal(std::string(1, close))) return true;
                // After a comma the loop demands another value, so "[1,]" fails: the next Value
                // meets "]", reads no digit and returns false.
                if (!Literal(",")) return false;
            }
        }
        if (Literal("true") || Literal("false") || Literal("null")) return true;
        // A number is taken loosely as a run of digits and minus signs. That is enough here
        // because the record writes its decimals as strings, as in "5.5"; a bare fraction would
        // stop at its point and the document would be refused.
        const std::size_t start = at_;
        while (at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '-')) ++at_;
        return at_ > start;
    }

    const std::string& text_;
    // Index of the next character to read. It grows as signs are accepted and is never set back.
    std::size_t at_ = 0;
};

TEST(TextbookJson, HoldsTheWholeRecord)
{
    // The pieces in holds include line breaks and indentation, so they fix the layout of the
    // document as well as its data.
    struct Case {
        std::string problem;
        ObjectiveMode mode;
        std::vector<std::string> holds;
    };
    // In the first problem the row step takes out nothing, because the two dummy columns put a 0
    // in each row, so its bound is 0. The column minima 1, 2.25 and 1.5 then raise the bound by
    // 4.75. In the infeasible cases the shortfall is the difference of the sides: two rows against
    // one column, or one column against no row, both 1.
    const Case cases[] = {
        {"4 5.5 3 / 2 3 x / 1 2.25 2 / 5 9 2 / 2.5 4 1.5", ObjectiveMode::Minimum,
         {"\"schema\": 1", "\"outcome\": \"solved\"", "[\"2\", \"3\", null]", "\"realColumns\": 3", "\"conversion\": null",
          "\"adjustmentRounds\": 2", "\"total\": \"5.5\"", "\"reason\": \"noBoxedZero\"", "\"theta\": \"",
          // The prices after each step; the sheet's certificate, as data.
          "\"prices\": {\n      \"rows\": [\"0\", \"0\", \"0\", \"0\", \"0\"],\n      \"columns\": [\"0\", \"0\", \"0\", \"0\", \"0\"],\n"
          "      \"bound\": \"0\",\n      \"raised\": \"0\"\n    }",
          "\"bound\": \"4.75\",\n      \"raised\": \"4.75\"",
          "\"prices\": {\n          \"rows\": [\"0.75\", \"0.75\", \"0\", \"0.75\", \"0.25\"],\n"
          "          \"columns\": [\"1\", \"2.25\", \"1.25\", \"-0.75\", \"-0.75\"],\n"
          "          \"bound\": \"5.5\",\n          \"raised\": \"0.25\"\n        }"}},
        {"5 8 3 / 7 4 6", ObjectiveMode::Maximum,
         {"\"mode\": \"maximum\"", "\"largest\": \"8\"", "{\"job\": 2, \"machine\": 1, \"cost\": \"8\"}", "\"rowOfColumn\": [2, 1, null]",
          // On the converted values: 3 0 5 / 1 4 2 and a dummy row; 2 · 8 − 1 = 15.
          "\"rows\": [\"0\", \"1\", \"0\"],\n      \"columns\": [\"0\", \"0\", \"0\"],\n      \"bound\": \"1\""}},
        {"1 x x / 2 x x / 3 4 5", ObjectiveMode::Minimum,
         {"\"outcome\": \"infeasible\"", "\"violator\": {\n    \"side\": \"rows\",\n    \"rows\": [1, 2],\n    \"columns\": [1],\n    \"shortfall\": 1",
          "\"openings\": [{\"row\": 1, \"column\": 2}, {\"row\": 1, \"column\": 3}, {\"row\": 2, \"column\": 2}, {\"row\": 2, \"column\": 3}]",
          "\"removals\": [1, 2]"}},
        {"x 1 / x 2 / x 4", ObjectiveMode::Minimum,
         {"\"violator\": {\n    \"side\": \"columns\",\n    \"rows\": [],\n    \"columns\": [1],\n    \"shortfall\": 1", "\"removals\": [1]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const std::string json = TextbookJson(SolveTextbook(ProblemFromText(c.mode, c.problem)));
        // Checked apart from the pieces below, since a document could hold all of them and still
        // be cut short or lack a comma.
        EXPECT_TRUE(JsonReader(json).WellFormed()) << json;
        for (const std::string& part : c.holds) EXPECT_NE(json.find(part), std::string::npos) << "missing: " << part << "\n" << json;
    }
}

} // namespace

// A value the decimal rule reads as a decimal though it looks like a thousand
// is named after the problem, with how it was read; the record carries it as
// data; a problem without one says nothing of it.
TEST(TextbookSheet, SaysHowAValueLikeAThousandWasRead)
{
    struct Case {
        std::string text;
        SheetLanguage language;
        std::vector<std::string> says; // empty: no note at all
    };
    // The note is for a separator followed by exactly three digits after a number other than 0,
    // with or without a sign. In the third case "1.20" has two digits, "0,500" starts with 0 and
    // "1.2000" has four, so none of them is noted. With several such values the first is explained
    // and the others are listed after it.
    const Case cases[] = {
        {"1.200;2\n3;4\n", SheetLanguage::English,
         {"1.200 in (Job 1, Machine 1) is read as 1.2, a decimal; if a thousands separator was meant, write 1200."}},
        {"1;2;3\n4;1,200;6\n7;8;-12,500\n", SheetLanguage::Turkish,
         {"(İş 2, Makina 2) hücresindeki 1,200, ondalık sayı olarak 1,2 diye okundu; binlik ayırıcı kastedildiyse 1200 yazın.",
          "Aynı biçimde yazılmış diğer değerler: -12,500 (İş 3, Makina 3)."}},
        {"1.20;2\n0,500;1.2000\n", SheetLanguage::English, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ProblemReading reading = ReadProblem(c.text);
        ASSERT_TRUE(reading.problem);
        TextbookRun run = SolveTextbook(*reading.problem);
        // SolveTextbook is given the problem alone, which holds numbers and not how they were
        // typed. The notes must therefore be copied to the run before the sheet or the JSON is
        // written.
        run.thousandsLike = reading.thousandsLike;
        const std::string words = Words(TextbookSheetOf(run, c.language));
        for (const std::string& part : c.says) EXPECT_NE(words.find(part), std::string::npos) << "missing: " << part << "\n" << words;
        const bool noted = words.find("thousands") != std::string::npos || words.find("binlik") != std::string::npos;
        // Works both ways: a case with phrases must have a note, and one without must have none.
        // The words are searched in both languages, so a note in the wrong language counts as
        // well.
        EXPECT_EQ(noted, !c.says.empty()) << words;
        const std::string json = TextbookJson(run);
        // The key is left out when there is nothing to report, instead of being written with an
        // empty list.
        EXPECT_EQ(json.find("\"thousandsLike\"") != std::string::npos, !c.says.empty()) << json;
    }
    TextbookRun run = SolveTextbook(*ReadProblem("1;2\n3;4,000\n").problem);
    run.thousandsLike = ReadProblem("1;2\n3;4,000\n").thousandsLike;
    // The text is kept as it was typed, zeros included, although the value read is 4; row and
    // column count from 1.
    EXPECT_NE(TextbookJson(run).find(R"({"row": 2, "column": 2, "text": "4,000"})"), std::string::npos) << TextbookJson(run);
}

// Rows read by blanks or by a comma and a blank are said to be read so, with
// what a comma between digits then meant; ";" and tabs say nothing of it.
TEST(TextbookSheet, SaysHowTheRowsWereSeparated)
{
    // In this and the next two pairs, index 0 is English and index 1 is Turkish, the order that l
    // below relies on.
    const std::string blanks[] = {"The values of a row were read as separated by blanks.",
                                  "Bir satırdaki değerler boşluklarla ayrılmış olarak okundu."};
    const std::string commaBlank[] = {"The values of a row were read as separated by a comma and a blank.",
                                      "Bir satırdaki değerler virgül ve boşlukla ayrılmış olarak okundu."};
    const std::string decimal[] = {"A comma between two digits was read as a decimal comma.",
                                   "İki rakam arasındaki virgül ondalık virgül olarak okundu."};
    // The three flags say which of the notes must appear; a flag that is false demands that the
    // note is absent.
    struct Case {
        std::string text;
        bool blanks;
        bool commaBlank;
        bool decimal;
    };
    // Each row is judged by itself, so "1 2" followed by "3, 4" calls for both notes on
    // separators. "8;7,5;6;M" has a decimal comma too, but ';' leaves no doubt about it and
    // nothing is said. A value like "1.200" alone does not bring up these notes either.
    const Case cases[] = {
        {"8 7,5 6 M\n1 2 3 4\n", true, false, true},
        {"8 7.5 6 M\n1 2 3 4\n", true, false, false},
        {"8, 7.5, 6, M\n1, 2, 3, 4\n", false, true, false},
        {"8, 7,5, 6\n1, 2, 3\n4, 5, 6\n", false, true, true},
        {"1 2\n3, 4\n", true, true, false},
        {"8;7,5;6;M\n1;2;3;4\n", false, false, false},
        {"8\t7,5\t6\n1\t2\t3\n", false, false, false},
        {"1.200;2\n3;4\n", false, false, false},
    };
    for (const Case& c : cases) {
        for (const SheetLanguage language : {SheetLanguage::English, SheetLanguage::Turkish}) {
            SCOPED_TRACE(c.text);
            const std::size_t l = language == SheetLanguage::English ? 0 : 1;
            const ProblemReading reading = ReadProblem(c.text);
            ASSERT_TRUE(reading.problem);
            TextbookRun run = SolveTextbook(*reading.problem);
            run.thousandsLike = reading.thousandsLike;
            // Copied by hand like thousandsLike, because the solver does not see how the rows were
            // split.
            run.separation = reading.separation;
            const SheetDocument sheet = TextbookSheetOf(run, language);
            const std::string words = Words(sheet);
            EXPECT_EQ(words.find(blanks[l]) != std::string::npos, c.blanks) << words;
            EXPECT_EQ(words.find(commaBlank[l]) != std::string::npos, c.commaBlank) << words;
            EXPECT_EQ(words.find(decimal[l]) != std::string::npos, c.decimal) << words;
            // The note stands with the problem, before the pairing convention.
            const std::size_t convention = words.find(language == SheetLanguage::English ? "Assignments are written" : "Atamalar iş-makina");
            // A note that is absent was already judged above, so just those found are compared
            // with the place of the pairing convention.
            for (const std::string* said : {&blanks[l], &commaBlank[l], &decimal[l]}) {
                const std::size_t at = words.find(*said);
                if (at != std::string::npos) {
                    EXPECT_LT(at, convention);
                }
            }
            // Without a loose row the sheet is the one of a run that came from no text.
            if (!c.blanks && !c.commaBlank) {
                // Serves as the reference: the same run with separation left at its default.
                // thousandsLike is copied here too, since otherwise the "1.200" case would differ
                // by its own note and not by the one under test.
                TextbookRun plain = SolveTextbook(*reading.problem);
                plain.thousandsLike = reading.thousandsLike;
                EXPECT_EQ(words, Words(TextbookSheetOf(plain, language)));
            }
        }
    }
}
