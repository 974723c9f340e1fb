/*
 * Records runs of the 4 × 4 assignment program and checks the worked solution written from each
 * record. Some tests compare structure: the matrices of the sheet are taken in the order they
 * stand and read back against the record, over random inputs. Others compare words for fixed
 * inputs whose text, layout or listing is known in advance. Refused inputs take the same path from
 * lines to record to sheet, except textbook problem texts, which ReadProblem reads and whose
 * diagnosis is explained. The helpers keep no state between tests; the constant Sample is their
 * shared input.
 */
#include "Formats.h"
#include "SheetWords.h"
#include "MatrixText.h"
#include "RunRecord.h"
#include "ProgramSheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <variant>
#include <vector>

namespace {

// Each value, the last of a row included, is closed by ';'. A run needs that last one too: the
// refusal cases below show "10;14;15;13" turned away for lack of it.
const std::vector<std::string> Sample{"10;14;15;13;", "12;13;16;12;", "8;12;12;11;", "13;16;18;13;"};

// Goes through the whole chain, from input lines to recorded run to sheet, and flattens the sheet
// to its words. Tests that depend on column widths use Rendered instead.
std::string Text(const std::vector<std::string>& lines, ObjectiveMode mode, SheetLanguage language = SheetLanguage::Turkish)
{
    return Words(ProgramSheetOf(RecordRun(lines, mode), language));
}

// Gives the plain text format, in which padding, margins and the marks "[0]" and "~0~" can be
// compared.
std::string Rendered(const std::vector<std::string>& lines, ObjectiveMode mode)
{
    return RenderText(ProgramSheetOf(RecordRun(lines, mode), SheetLanguage::Turkish));
}

// Parses the text a reader sees, so that a cell written wrongly is caught even when the record is
// right. std::stoll throws when the text does not start with a number, which fails the test.
IntMatrix Values(const MatrixBlock& block)
{
    IntMatrix matrix{};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) matrix[r][c] = std::stoll(block.cells[r][c].text);
    }
    return matrix;
}

// Looks for each part from the start of the text, so the order of the parts is not checked. EXPECT
// instead of ASSERT lets one run report all the missing parts.
void ExpectContains(const std::string& text, const std::vector<std::string>& parts)
{
    for (const std::string& part : parts) EXPECT_NE(text.find(part), std::string::npos) << "missing: " << part << "\n" << text;
}

// Every matrix of the worksheet, every mark and every margin comes from the
// run's record, in the order the run went: the cost matrix, the row step, the
// column step, and for each search its matrix with the chosen and struck
// zeros, then for a failed one the cover and the adjusted matrix.
void ExpectFollowsTheRecord(const RunRecord& record, SheetLanguage language)
{
    const SheetDocument document = ProgramSheetOf(record, language);
    EXPECT_EQ(Words(document).find('{'), std::string::npos) << "a placeholder left unfilled";
    const auto matrices = Matrices(document);
    std::size_t next = 0;
    // Hands out the matrices one at a time, so the calls below must stand in the order of the
    // sheet. When the sheet has too few, at() throws std::out_of_range and the test fails instead
    // of reading past the end.
    const auto take = [&]() -> const MatrixBlock& { return *matrices.at(next++); };
    EXPECT_EQ(Values(take()), record.costMatrix);
    const MatrixBlock& rows = take();
    EXPECT_EQ(Values(rows), record.afterRows);
    // The margin is the value taken out of the row. In the minimum run of Sample, row 1 is 10 14
    // 15 13, its margin is 10 and the row becomes 0 4 5 3.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(rows.rowMargin[r], std::to_string(record.rowValues[r]));
    const MatrixBlock& columns = take();
    EXPECT_EQ(Values(columns), record.afterColumns);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(columns.columnMargin[c], std::to_string(record.columnValues[c]));
    for (const SearchRecord& search : record.searches) {
        const MatrixBlock& searched = take();
        EXPECT_EQ(Values(searched), search.matrix);
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                const SheetCell& cell = searched.cells[r][c];
                const SearchMarkKind kind = search.marks[r][c].Kind();
                // A blocked or rejected mark may show as a strike on a zero alone; where the cell
                // holds another value, the sheet must leave it unstruck.
                const bool zero = search.matrix[r][c] == 0;
                EXPECT_EQ(cell.boxed, kind == SearchMarkKind::Assigned);
                EXPECT_EQ(cell.struck, zero && (kind == SearchMarkKind::Blocked || kind == SearchMarkKind::Rejected));
            }
        }
        // A search that succeeds shows its one matrix and nothing more, so taking a cover here
        // would shift all later comparisons.
        if (search.success) continue;
        const MatrixBlock& covered = take();
        EXPECT_EQ(Values(covered), search.matrix);
        EXPECT_EQ(covered.coveredRows, std::vector<bool>(search.cover.rows.begin(), search.cover.rows.end()));
        EXPECT_EQ(covered.coveredColumns, std::vector<bool>(search.cover.columns.begin(), search.cover.columns.end()));
        // A failed search can end without an adjustment. The sheet must then go straight on to the
        // matrix of the next search.
        if (!search.adjustment) continue;
        const MatrixBlock& adjusted = take();
        EXPECT_EQ(Values(adjusted), search.adjustment->matrix);
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                // Being uncovered is asked first, then being covered twice; what is left is a cell
                // under exactly one line, which keeps its value and gets no arrow.
                const CellChange expected = !search.cover.Covers(r, c)      ? CellChange::Lost
                                            : search.cover.CoversTwice(r, c) ? CellChange::Gained
                                                                             : CellChange::None;
                EXPECT_EQ(adjusted.cells[r][c].change, expected);
                // In the maximum run of Sample m = 1 and the lines cross at machine 3 under jobs 1
                // and 3, so those two cells gain 1 and each cell without a line loses 1.
                const MatrixCell change = expected == CellChange::Lost     ? -search.adjustment->smallestUncovered
                                          : expected == CellChange::Gained ? search.adjustment->smallestUncovered
                                                                           : 0;
                // Checks the record's own arithmetic as well, so that the arrows on the sheet are
                // known to agree with the numbers before and after the step.
                EXPECT_EQ(search.adjustment->matrix[r][c], search.matrix[r][c] + change);
            }
        }
    }
    // Without this, a surplus matrix at the end of the sheet would go unnoticed, since the calls
    // above look only at what the record leads them to expect.
    EXPECT_EQ(next, matrices.size());
}

TEST(ProgramSheet, FollowsTheRecordOfEveryRun)
{
    // The engine's output is fixed by the standard, and the values are cut to range with % instead
    // of a library distribution, so the same 3000 inputs come up on every platform.
    std::mt19937 random(2026);
    for (int trial = 0; trial < 3000; ++trial) {
        std::vector<std::string> lines;
        const int spread = trial % 3 == 0 ? 3 : 20; // few distinct values: many zeros, switches
        for (int r = 0; r < 4; ++r) {
            // FormatMatrixRow is given a single row, so one row of a zeroed matrix serves as the
            // buffer.
            IntMatrix row{};
            for (int c = 0; c < 4; ++c) row[0][c] = static_cast<MatrixCell>(random() % static_cast<unsigned>(spread));
            lines.push_back(FormatMatrixRow(row[0]));
        }
        const ObjectiveMode mode = trial % 2 == 0 ? ObjectiveMode::Minimum : ObjectiveMode::Maximum;
        SCOPED_TRACE(lines[0] + lines[1] + lines[2] + lines[3] + (mode == ObjectiveMode::Minimum ? " min" : " max"));
        // The mode changes with each trial and the language with every second one, so four trials
        // in a row give all four pairs: minimum and maximum in English, then both in Turkish. The
        // period of 3 for the spread runs across this, so each pair meets both spreads.
        ExpectFollowsTheRecord(RecordRun(lines, mode), trial % 4 < 2 ? SheetLanguage::English : SheetLanguage::Turkish);
        // Stops at the first failing input, whose lines and mode the trace names, instead of
        // repeating similar failures for the remaining trials.
        if (HasFailure()) return;
    }
}

TEST(ProgramSheet, LaysOutTheMatricesWithTheirLabelsMarginsAndMarks)
{
    // The row step leaves 0 4 5 3 / 0 1 4 0 / 0 4 4 3 / 0 3 5 0, whose column minima are 0 1 4 0.
    // Taking those out turns row 1 into 0 3 1 3 and row 2 into four zeros. Machine 1 then holds
    // the zero under job 1, and machine 2 the one under job 2 with its other three struck.
    ExpectContains(Rendered(Sample, ObjectiveMode::Minimum),
                   {"            İş 1  İş 2  İş 3  İş 4 | satırın en küçüğü\n"
                    "  Makina 1     0     4     5     3 |                10\n"
                    "  Makina 2     0     1     4     0 |                12\n",
                    "  sütunun en küçüğü     0     1     4     0\n",
                    "  Makina 1   [0]     3     1     3\n"
                    "  Makina 2   ~0~   [0]   ~0~   ~0~\n"});
    // The result's last column: costs where the total is minimised, values where it is maximised.
    ExpectContains(Rendered(Sample, ObjectiveMode::Minimum), {"  İş  Makina  Maliyet\n"});
    ExpectContains(Rendered(Sample, ObjectiveMode::Maximum), {"  İş  Makina  Değer\n"});
}

// One input with phrases its sheet must hold and phrases it must not. An empty saysNot asks for
// nothing.
struct SolvedCase {
    std::string name;
    std::vector<std::string> lines;
    ObjectiveMode mode;
    SheetLanguage language;
    std::vector<std::string> says;
    std::vector<std::string> saysNot;
};

TEST(ProgramSheet, TellsEachRunInItsLanguage)
{
    // The sums run job by job. In the maximum run of Sample, jobs 1 to 4 go to machines 2, 1, 4
    // and 3, which gives 12 + 14 + 18 + 11 = 55. Two adjustments mean three searches, which is why
    // that case expects "Arama 3" but no "Düzeltme 3".
    const SolvedCase cases[] = {
        {"sample in minimum mode", Sample, ObjectiveMode::Minimum, SheetLanguage::Turkish,
         {"Amaç: en küçük toplam (Minimum).", "Toplam: 10 + 13 + 12 + 13 = 48", "1 numaralı iş  1 numaralı makina",
          "4 tane eşleşme var. 48 toplam en kısa süre", "-2;1;1;1;",
          "24 atamanın hepsi denendi: optimal toplam 48, programın bulduğu toplamla aynı.", "★  1-1 2-2 3-3 4-4"},
         {"Arama 2", "Düzeltme"}},
        {"sample in maximum mode shows the cover and the adjustment", Sample, ObjectiveMode::Maximum,
         SheetLanguage::Turkish,
         {"satırın en büyüğü", "Arama 1", "hatalı sonuç:)", "örtülen satırlar: Makina 3",
          "örtülen sütunlar: İş 1, İş 3", "m = 1. Program \"en küçük eleman= 1\" der.", "Düzeltme 1", "Arama 2",
          "Toplam: 12 + 14 + 18 + 11 = 55",
          "İki çizginin kesiştiği her hücreye 1 eklendi (↑): (iş 1, makina 3), (iş 3, makina 3).",
          "Program Maximum'da da \"toplam en kısa süre\" yazar",
          "Bu toplamı 2 atama verir; programın bulduğu ★ ile işaretli."},
         {}},
        {"two adjustments are numbered", {"5;3;8;9;", "5;9;1;9;", "5;2;3;5;", "2;2;9;3;"}, ObjectiveMode::Minimum,
         SheetLanguage::Turkish, {"Düzeltme 1", "Düzeltme 2", "Arama 3", "Toplam: 5 + 2 + 1 + 3 = 11"},
         {"Düzeltme 3"}},
        {"switch after a repeated matrix", {"4;3;0;0;", "4;4;4;1;", "0;3;3;1;", "8;5;1;1;"}, ObjectiveMode::Maximum,
         SheetLanguage::English,
         {"Switching to the exhaustive search", "one that this run has already searched", "(exhaustive)",
          "the same as the program's"},
         {}},
        {"switch after a full cover", {"2;2;2;3;", "0;3;1;3;", "2;0;0;1;", "1;2;2;3;"}, ObjectiveMode::Minimum,
         SheetLanguage::Turkish, {"Kesin aramaya geçiş", "çizgiler bütün hücreleri örttü", "Arama 2 (kesin arama)"},
         {}},
        // The program's own report lines stay Turkish.
        {"English comes from its own table", Sample, ObjectiveMode::Minimum, SheetLanguage::English,
         {"The assignment problem, worked step by step", "Step 1: the row step", "Step 2: the column step",
          "Total: 10 + 13 + 12 + 13 = 48", "1 numaralı iş  1 numaralı makina"},
         {"Adım", "Toplam:", "satırın", "İşaretler"}},
    };
    for (const SolvedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = Text(c.lines, c.mode, c.language);
        ExpectContains(text, c.says);
        for (const std::string& absent : c.saysNot) EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    }
}

struct RefusalCase {
    std::string name;
    std::vector<std::string> lines;
    std::vector<std::string> says;
};

TEST(ProgramSheet, ExplainsRefusedInputInALearnersWords)
{
    // The "^" must stand under the place of the fault: "10;14;15;13" has 11 characters, so 11
    // blanks put the mark just past its end, where ';' is wanted. The byte-order mark is a literal
    // of its own because a hex escape takes in all hex digits that follow, and "\xBF1" would
    // swallow the 1.
    const RefusalCase cases[] = {
        {"missing final semicolon",
         {"10;14;15;13", "12;13;16;12;"},
         {"\"'' is not a valid integer value\"", "1. satır ';' ile bitmiyor: son değer \"13\" kapatılmamış.",
          "10;14;15;13\n           ^"}},
        {"non-breaking space",
         {"10;14;15;13;", "12;13;16\xC2\xA0;12;"},
         {"2. satırın 3. değerinde görünmeyen bir karakter var: bölünemez boşluk (NBSP, U+00A0).",
          "12;13;16⟨NBSP⟩;12;\n        ^"}},
        {"tab", {"10;\t14;15;13;"}, {"1. satırın 2. değerinde görünmeyen bir karakter var: sekme (TAB)."}},
        {"carriage return after the last semicolon",
         {"10;14;15;13;\r"},
         {"son ';' işaretinden sonra görünmeyen bir karakter var: satır başı karakteri (CR"}},
        {"empty line after the matrix", {"1;2;3;4;", "1;2;3;4;", ""}, {"Matristen sonra boş bir satır var (3. satır)"}},
        {"empty input", {}, {"Girdi boş."}},
        {"byte-order mark", {"\xEF\xBB\xBF" "1;2;3;4;"}, {"görünmeyen bir bayt sırası işareti var (BOM, U+FEFF)"}},
        {"five lines", {"1;", "1;", "1;", "1;", "1;"}, {"en fazla 4 satır ve satır başına 4 değer girilebilir", "5. satırda da bir değer var"}},
        {"decimal", {"1;2,5;3;4;"}, {"1. satırın 2. değeri \"2,5\" ondalık bir sayı"}},
        // A blank is named as one, and a byte-order mark as one wherever it stands.
        {"blank after the last semicolon",
         {"10;14;15;13; "},
         {"son ';' işaretinden sonra görünmeyen bir karakter var: boşluk (U+0020).", "10;14;15;13; \n            ^"}},
        {"byte-order mark in a later line",
         {"1;2;3;4;", "\xEF\xBB\xBF" "1;2;3;4;"},
         {"2. satırın 1. değerinde görünmeyen bir karakter var: bayt sırası işareti (BOM, U+FEFF).", "⟨BOM⟩1;2;3;4;\n^"}},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RunRecord record = RecordRun(c.lines, ObjectiveMode::Minimum);
        // A solved run has no refusal to explain, so the phrases below would be compared with the
        // wrong kind of sheet.
        ASSERT_NE(record.outcome, RunOutcome::Solved);
        ExpectContains(Words(ProgramSheetOf(record, SheetLanguage::Turkish)), c.says);
    }
}

// Unlike RefusalCase, the input is one string with its line breaks inside, because ReadProblem
// splits the rows itself.
struct ProblemRefusalCase {
    std::string name;
    std::string text;
    SheetLanguage language;
    std::vector<std::string> says;
};

// A textbook problem's text is explained as a refused run is: the fault, the
// line with what is invisible named, and "^" under the place.
TEST(ProgramSheet, ExplainsARefusedProblemTextInALearnersWords)
{
    // Places count characters, not bytes: "∞" takes three bytes in UTF-8 but moves the mark by
    // one, so in "∞;⟨NBSP⟩2" it stands after two blanks. For a row that is too short it stands
    // past the end: "4;5" has three characters and the mark follows three blanks.
    const ProblemRefusalCase cases[] = {
        // Blanks alone among ";" (a row of blanks alone is read by its blanks).
        {"values separated by blanks", "1 2;3\n", SheetLanguage::Turkish,
         {"1. satırda değerler yalnız boşlukla ayrılmış (\"1 2\")", "1 2;3\n ^\n"}},
        {"a row of another length names both counts", "1;2;3\n4;5\n", SheetLanguage::English,
         {"Line 2 holds 2 values, but the first row holds 3", "4;5\n   ^\n"}},
        {"a non-breaking space named, its place counted in characters", "∞;\xC2\xA0" "2", SheetLanguage::English,
         {"Value 2 of line 1 holds an invisible character: a non-breaking space (NBSP, U+00A0).", "∞;⟨NBSP⟩2\n  ^\n"}},
        {"a letter quoted", "12,5;7e\n", SheetLanguage::Turkish,
         {"1. satırın 2. değeri \"7e\" bir sayı değil: \"e\" bir sayıya ait olamaz.", "12,5;7e\n      ^\n"}},
        {"a tab among semicolons", "1;2\t3", SheetLanguage::English, {"Line 1 holds both ';' and tabs", "1;2⟨TAB⟩3\n   ^\n"}},
        {"nothing at all", "", SheetLanguage::Turkish, {"Girdi boş.", "Yanlışı düzeltip yeniden deneyin."}},
    };
    for (const ProblemRefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ProblemReading reading = ReadProblem(c.text);
        ASSERT_FALSE(reading.problem.has_value());
        const SheetDocument document = ProblemRefusalOf(reading.diagnosis, c.language);
        ExpectContains(Words(document), c.says);
        // Every format writes it, the mark under the line included.
        for (SheetFormat format : {SheetFormat::Text, SheetFormat::Markdown, SheetFormat::Latex, SheetFormat::Html}) {
            // Empty input has no line to point into, so there the mark must be absent. This also
            // means that a format may not write "^" as part of its own frame.
            EXPECT_EQ(RenderSheet(document, format).find("^") != std::string::npos,
                      reading.diagnosis.fault != ProblemFault::EmptyInput);
        }
    }
}

// A failed greedy search is retold move by move, withdrawals included, so
// that a learner sees where it went wrong and not only where it ended.
TEST(ProgramSheet, RetellsAFailedSearchMoveByMove)
{
    // The steps before the search leave 2 0 5 5 / 4 8 0 7 / 3 0 1 2 / 0 0 7 0. Machine 3 has its
    // one zero under job 2, which machine 1 holds. Machine 2 withdraws first but has no other
    // zero, then machine 1 withdraws and has none either, so the search fails.
    const std::string words = Text({"5;3;8;9;", "5;9;1;9;", "5;2;3;5;", "2;2;9;3;"}, ObjectiveMode::Minimum);
    ExpectContains(words, {"Aramanın adımları, sırasıyla:\n"
                           "Makina 1, İş 2 sütunundaki sıfırı alır.\n"
                           "Makina 2, İş 3 sütunundaki sıfırı alır.\n"
                           "Makina 3 satırında serbest sıfır yok: Makina 2, İş 3 sütunundaki sıfırı geri verir; bu "
                           "sıfır bu aramada bir daha alınmaz.\n"
                           "Makina 2 satırında serbest sıfır yok: Makina 1, İş 2 sütunundaki sıfırı geri verir; bu "
                           "sıfır bu aramada bir daha alınmaz.\n"
                           "Makina 1 satırında serbest sıfır kalmadı ve geri alınacak bir seçim yok: arama burada biter."});
    const std::string english = Text({"5;3;8;9;", "5;9;1;9;", "5;2;3;5;", "2;2;9;3;"}, ObjectiveMode::Minimum,
                                     SheetLanguage::English);
    ExpectContains(english, {"Machine 3 has no free zero: Machine 2 gives back the zero under Job 3"});
}

// Cells the input leaves out are 0 in the run, and the sheet says which; a
// full matrix says nothing of it.
TEST(ProgramSheet, NamesTheCellsTheInputLeavesOut)
{
    // The input gives 4 + 2 = 6 of the 16 cells, which leaves 10. The phrase checked ends with the
    // first cell of row 3, to show that wholly absent rows are listed as well.
    ExpectContains(Text({"5;3;8;9;", "1;2;"}, ObjectiveMode::Minimum),
                   {"Girdi 10 hücreyi vermiyor; program onları 0 sayar: (iş 3, makina 2), (iş 4, makina 2), (iş 1, "
                    "makina 3)"});
    EXPECT_EQ(Text(Sample, ObjectiveMode::Minimum).find("0 sayar"), std::string::npos);
}

// Every optimal assignment, once each, in the order of the machine of job 1,
// then of job 2, ...
TEST(ProgramSheet, ListsEveryOptimumInTheOrderOfTheMachinesOfJobOneToFour)
{
    // Picks the table of optima out of the sheet by its three columns and the heading of the
    // second, then collects that second column from top to bottom.
    const auto listed = [](const std::vector<std::string>& lines, ObjectiveMode mode) {
        const SheetLanguage language = SheetLanguage::English;
        std::vector<std::string> assignments;
        for (const SheetBlock& block : ProgramSheetOf(RecordRun(lines, mode), language).blocks) {
            const auto* table = std::get_if<TableBlock>(&block);
            if (table == nullptr || table->header.size() != 3 || table->header[1] != TextsFor(language).optimaAssignment) continue;
            for (const auto& row : table->rows) assignments.push_back(row[1]);
        }
        return assignments;
    };
    // Both total 55: 12 + 14 + 18 + 11 and 12 + 12 + 18 + 13. Job 1 goes to machine 2 in both, so
    // job 2 decides the order, machine 1 before machine 3.
    EXPECT_EQ(listed(Sample, ObjectiveMode::Maximum), (std::vector<std::string>{"1-2 2-1 3-4 4-3", "1-2 2-3 3-4 4-1"}));
    std::vector<std::string> every;
    // Must start sorted: next_permutation then passes through all 24 orders in rising sequence,
    // which is the order the sheet promises. With equal values in all cells, each of them is
    // optimal.
    std::array<int, 4> machines{1, 2, 3, 4};
    do {
        every.push_back("1-" + std::to_string(machines[0]) + " 2-" + std::to_string(machines[1]) + " 3-" + std::to_string(machines[2]) +
                        " 4-" + std::to_string(machines[3]));
    } while (std::next_permutation(machines.begin(), machines.end()));
    EXPECT_EQ(listed({"7;7;7;7;", "7;7;7;7;", "7;7;7;7;", "7;7;7;7;"}, ObjectiveMode::Minimum), every);
}

TEST(ProgramSheet, MatchingsAreWrittenJobFirst)
{
    // A Matching counts machines from 0 and is indexed by job, while the text counts both from 1:
    // job 1 with index 1 becomes "1-2".
    EXPECT_EQ(MatchingText(Matching{{1, 0, 3, 2}}), "1-2 2-1 3-4 4-3");
    const IntMatrix cost{{{1, -2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}};
    // Four times machine 0 is no real assignment, but it makes the sum read the first row alone. A
    // negative term is put in brackets so that no "+ -2" appears.
    EXPECT_EQ(SumText(cost, Matching{{0, 0, 0, 0}}), "1 + (-2) + 3 + 4");
}

} // namespace
