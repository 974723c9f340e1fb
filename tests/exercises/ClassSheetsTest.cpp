#include "AssignmentOracle.h"
#include "ClassSheets.h"
#include "Formats.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

TextbookExerciseKind Kind(std::size_t rows, std::size_t columns, std::size_t blocked)
{
    TextbookExerciseKind kind;
    kind.rows = rows;
    kind.columns = columns;
    kind.blocked = blocked;
    return kind;
}

std::vector<std::string> Numbered(std::size_t count)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) names.push_back("Öğrenci " + std::to_string(i + 1));
    return names;
}

std::vector<std::int64_t> Cells(const Problem& problem)
{
    std::vector<std::int64_t> cells;
    for (const ProblemCell& cell : problem.cells) cells.push_back(cell ? cell->Units() : -1);
    return cells;
}

TEST(StudentList, ReadsNamesAsTeachersWriteThem)
{
    // A byte-order mark, "\r\n", blank lines, blanks and no-break spaces
    // around names, Turkish letters, and the same name twice.
    const StudentList list =
        ReadStudentList("\xEF\xBB\xBF  Ayşe Yılmaz \r\n\r\n\tÇağrı Öztürk\n \xC2\xA0\n\xC2\xA0İlkay Şen\xC2\xA0\nAyşe Yılmaz");
    EXPECT_EQ(list.fault, StudentListFault::None);
    EXPECT_EQ(list.names, (std::vector<std::string>{"Ayşe Yılmaz", "Çağrı Öztürk", "İlkay Şen", "Ayşe Yılmaz"}));
}

// A list as other programs save it: old Macs end a line with "\r" alone,
// and a spreadsheet's "Unicode text" is UTF-16 after its byte-order mark.
TEST(StudentList, ReadsLineEndsAndEncodingsOfOtherPrograms)
{
    using namespace std::string_literals;
    const struct {
        std::string text;
        std::vector<std::string> names;
    } cases[] = {
        {"Ali\rVeli\r\rAyşe\r", {"Ali", "Veli", "Ayşe"}},
        {"Ali\r\nVeli\rAyşe\n\rCan", {"Ali", "Veli", "Ayşe", "Can"}},
        // UTF-16LE: "Ali\r\nŞahin\r\n😀"
        {"\xFF\xFE" "A\0l\0i\0\r\0\n\0" "\x5E\x01" "a\0h\0i\0n\0\r\0\n\0" "\x3D\xD8\x00\xDE"s,
         {"Ali", "Şahin", "😀"}},
        // UTF-16BE: "Ali\rŞahin"
        {"\xFE\xFF" "\0A\0l\0i\0\r" "\x01\x5E" "\0a\0h\0i\0n"s, {"Ali", "Şahin"}},
        // UTF-16LE with a byte-order mark of its own after the first.
        {"\xFF\xFE\xFF\xFE" "A\0l\0i\0"s, {"Ali"}},
    };
    for (const auto& c : cases) {
        const StudentList list = ReadStudentList(c.text);
        EXPECT_EQ(list.fault, StudentListFault::None) << c.text;
        EXPECT_EQ(list.names, c.names) << c.text;
    }
}

// Names apart only by a character that shows as nothing look the same on
// every sheet: refused, with the line and the character.
TEST(StudentList, RefusesCharactersThatShowAsNothing)
{
    using namespace std::string_literals;
    const struct {
        std::string text;
        std::size_t line;
        char32_t character;
    } cases[] = {
        {"Ali\nA\xE2\x80\x8Bli\n", 2, 0x200B},           // zero-width space
        {"Ali\r\nA\xE2\x81\xA0li\r\n", 2, 0x2060},      // word joiner
        {"Al\xC2\xADi\n", 1, 0x00AD},                       // soft hyphen
        {"Ali\rVeli\rA\xE2\x80\x8Cli\xE2\x80\x8B", 3, 0x200C}, // the first of two
        {"Ali\xEF\xB8\x8F\n", 1, 0xFE0F},                  // a variation selector
        {"Ali\xF3\xA0\x80\x81\n", 1, 0xE0001},            // a tag
        {"Ali\n\xE3\x85\xA4\n", 2, 0x3164},               // a Hangul filler
        {"\xFF\xFE" "A\0\x0B\x20l\0i\0"s, 1, 0x200B},    // in UTF-16
    };
    for (const auto& c : cases) {
        const StudentList list = ReadStudentList(c.text);
        EXPECT_EQ(list.fault, StudentListFault::Invisible) << c.text;
        EXPECT_EQ(list.line, c.line) << c.text;
        EXPECT_EQ(list.character, c.character) << c.text;
        EXPECT_TRUE(list.names.empty());
    }
}

TEST(StudentList, RefusesWhatCannotHeadASheet)
{
    std::string many;
    for (std::size_t i = 0; i <= MaxStudents; ++i) many += "Ad " + std::to_string(i) + "\n\n";
    std::string sixty;
    for (std::size_t i = 0; i < MaxNameCharacters; ++i) sixty += "ş"; // two bytes each: characters count, not bytes
    const struct {
        std::string text;
        StudentListFault fault;
        std::size_t line;
    } cases[] = {
        {"", StudentListFault::Empty, 0},
        {"\xEF\xBB\xBF\n  \n\t\r\n", StudentListFault::Empty, 0},
        {"Ali\n" + sixty + "\n", StudentListFault::None, 0},
        {"Ali\n" + sixty + "a\n", StudentListFault::NameTooLong, 2},
        {"Ali\nVe\x1b[2Jli\n", StudentListFault::NotText, 2},
        {"Ali\nVeli\xff\n", StudentListFault::NotText, 2},
        {"Ali\nVe\xC2\x85li\n", StudentListFault::NotText, 2},
        {"Ali\n\xE2\x80\xAEilev\n", StudentListFault::NotText, 2}, // a right-to-left override
        {"Ali\nVe\xEF\xBB\xBFli\n", StudentListFault::NotText, 2},
        {"Ali\nDİLARA\n", StudentListFault::None, 0},
        // UTF-16 cut short: a lone surrogate, an odd last byte.
        {std::string("\xFF\xFE" "A\0\n\0" "\x3D\xD8" "b\0", 10), StudentListFault::NotText, 2},
        {std::string("\xFE\xFF" "\0A\0\n\0b\0", 9), StudentListFault::NotText, 2},
        {many, StudentListFault::TooMany, 2 * MaxStudents + 1},
    };
    for (const auto& c : cases) {
        const StudentList list = ReadStudentList(c.text);
        EXPECT_EQ(list.fault, c.fault) << c.text.substr(0, 40);
        EXPECT_EQ(list.line, c.line) << c.text.substr(0, 40);
        if (c.fault != StudentListFault::None) {
            EXPECT_TRUE(list.names.empty());
        }
    }
}

TEST(ClassExercises, NoTwoStudentsOfAClassShareAProblem)
{
    // Values 1 to 3 in 3 × 3 with four forbidden cells: a few hundred
    // problems in all, so repeats come often and must be drawn again.
    TextbookExerciseKind narrow = Kind(3, 3, 4);
    narrow.high = 3;
    for (const TextbookExerciseKind& kind : {Kind(4, 4, 0), narrow}) {
        const ClassExercises found = SearchClassExercises(kind, 6, Numbered(40), 11);
        ASSERT_EQ(found.versions.size(), 40u);
        std::set<std::vector<std::int64_t>> problems;
        std::set<std::string> codes;
        for (const ClassVersion& version : found.versions) {
            ASSERT_EQ(version.exercises.size(), 6u);
            codes.insert(version.code);
            for (const TextbookExercise& exercise : version.exercises) problems.insert(Cells(exercise.problem));
        }
        EXPECT_EQ(problems.size(), 240u);
        EXPECT_EQ(codes.size(), 40u);
    }
}

TEST(ClassExercises, TheSameSeedAndListGiveTheSameSheetsAndANewNameChangesNoOther)
{
    const TextbookExerciseKind kind = Kind(5, 3, 2);
    const std::vector<std::string> names = {"Ali", "Ali", "Zeynep"};
    const ClassExercises first = SearchClassExercises(kind, 3, names, 2026);
    const ClassExercises again = SearchClassExercises(kind, 3, names, 2026);
    const ClassExercises larger = SearchClassExercises(kind, 3, {"Ali", "Ali", "Zeynep", "Deniz"}, 2026);
    const ClassExercises otherSeed = SearchClassExercises(kind, 3, names, 2027);
    ASSERT_EQ(first.versions.size(), 3u);
    ASSERT_EQ(larger.versions.size(), 4u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(first.versions[i].code, again.versions[i].code);
        EXPECT_EQ(first.versions[i].code, larger.versions[i].code);
        for (std::size_t e = 0; e < 3; ++e) {
            EXPECT_EQ(Cells(first.versions[i].exercises[e].problem), Cells(again.versions[i].exercises[e].problem));
            EXPECT_EQ(Cells(first.versions[i].exercises[e].problem), Cells(larger.versions[i].exercises[e].problem));
        }
    }
    // The two Alis are two students, with sheets and codes of their own.
    EXPECT_NE(first.versions[0].code, first.versions[1].code);
    EXPECT_NE(Cells(first.versions[0].exercises[0].problem), Cells(first.versions[1].exercises[0].problem));
    EXPECT_NE(first.versions[0].code, otherSeed.versions[0].code);
    EXPECT_NE(Cells(first.versions[0].exercises[0].problem), Cells(otherSeed.versions[0].exercises[0].problem));
}

TEST(ClassExercises, VersionCodesDifferWithinAClassAndAvoidLettersThatReadAlike)
{
    // Among 200 codes of four letters a clash comes in about one class in
    // twelve; fifty seeds meet some.
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        const std::vector<std::string> codes = VersionCodes(seed, MaxStudents);
        ASSERT_EQ(codes.size(), MaxStudents);
        EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), MaxStudents) << "seed " << seed;
        for (const std::string& code : codes) {
            EXPECT_EQ(code.size(), 4u);
            EXPECT_EQ(code.find_first_not_of("ABCDEFGHJKMNPRSTUVWXYZ"), std::string::npos) << code;
        }
    }
}

// The problems of one student's sheet, read back from the document: the
// matrices with values (the working grids below them are empty), after the
// line that names the student.
std::vector<std::vector<Problem>> SheetProblems(const SheetDocument& sheets, const ClassExercises& found,
                                                ObjectiveMode mode)
{
    std::vector<std::vector<Problem>> problems;
    for (const SheetBlock& block : sheets.blocks) {
        if (const auto* paragraph = std::get_if<ParagraphBlock>(&block)) {
            for (const ClassVersion& version : found.versions) {
                if (paragraph->text.find(version.code) != std::string::npos &&
                    paragraph->text.find(version.name) != std::string::npos) {
                    problems.emplace_back();
                }
            }
        }
        const auto* matrix = std::get_if<MatrixBlock>(&block);
        if (matrix == nullptr || matrix->cells[0][0].text.empty() || problems.empty()) continue;
        Problem problem{matrix->Rows(), matrix->Columns(), {}, mode};
        for (const auto& row : matrix->cells) {
            for (const SheetCell& cell : row) {
                problem.cells.push_back(cell.text == "M" ? ProblemCell() : ProblemCell(Decimal::FromInteger(std::stoll(cell.text))));
            }
        }
        problems.back().push_back(std::move(problem));
    }
    return problems;
}

// The key's totals, student by student, as its tables of assignments give
// them (not those of the steps for partial credit).
std::vector<std::vector<std::string>> KeyTotals(const SheetDocument& key)
{
    std::vector<std::vector<std::string>> totals;
    for (const SheetBlock& block : key.blocks) {
        if (const auto* table = std::get_if<TableBlock>(&block); table && table->header[1] == "Atama (iş-makina)") {
            totals.emplace_back();
            for (const auto& row : table->rows) totals.back().push_back(row[2]);
        }
    }
    return totals;
}

TEST(ClassExercises, EveryStudentsSheetAndTheKeyAgreeOnEachOptimum)
{
    TextbookExerciseKind kind = Kind(5, 4, 3);
    kind.mode = ObjectiveMode::Maximum;
    const ClassExercises found = SearchClassExercises(kind, 2, {"Ayşe", "Burak", "Cem", "Ayşe"}, 9);
    ASSERT_EQ(found.versions.size(), 4u);
    const SheetDocument sheets = ClassExerciseSheets(found, kind, 9, SheetLanguage::Turkish);
    const SheetDocument key = ClassAnswerKey(found, kind, 9, SheetLanguage::Turkish, false);
    const auto problems = SheetProblems(sheets, found, kind.mode);
    const auto totals = KeyTotals(key);
    ASSERT_EQ(problems.size(), 4u);
    ASSERT_EQ(totals.size(), 4u);
    for (std::size_t student = 0; student < 4; ++student) {
        ASSERT_EQ(problems[student].size(), 2u);
        ASSERT_EQ(totals[student].size(), 2u);
        for (std::size_t e = 0; e < 2; ++e) {
            const std::optional<Decimal> best = BestTotalBySubsets(problems[student][e]);
            ASSERT_TRUE(best);
            EXPECT_EQ(best->ToText(','), totals[student][e]) << "student " << student << ", exercise " << e;
        }
    }
    // Each student's sheet starts a page of its own, in the list's order,
    // its pages headed by the name and the version code.
    std::size_t breaksBeforeNames = 0;
    std::vector<std::string> heads;
    for (std::size_t i = 0; i < sheets.blocks.size(); ++i) {
        const auto* head = std::get_if<PageHeadBlock>(&sheets.blocks[i]);
        if (head == nullptr) continue;
        heads.push_back(head->text);
        EXPECT_EQ(head->nameLabel, "Adı Soyadı:");
        ASSERT_LT(i + 1, sheets.blocks.size());
        EXPECT_TRUE(std::holds_alternative<HeadingBlock>(sheets.blocks[i + 1]) && std::get<HeadingBlock>(sheets.blocks[i + 1]).level == 1);
        breaksBeforeNames += i > 0 && std::holds_alternative<PageBreakBlock>(sheets.blocks[i - 1]);
    }
    EXPECT_EQ(breaksBeforeNames, 3u);
    ASSERT_EQ(heads.size(), 4u);
    for (std::size_t student = 0; student < 4; ++student) {
        EXPECT_EQ(heads[student], found.versions[student].name + " (sürüm kodu " + found.versions[student].code + ")");
    }
}

// The line under each sheet's title says whose sheet it is: a student's
// name, or for an anonymous version only the version, since no student is
// named there (the student writes on the sheet's name line).
TEST(ClassExercises, TheLineUnderTheTitleNamesTheStudentOrOnlyTheVersion)
{
    const TextbookExerciseKind kind = Kind(3, 3, 1);
    struct Case {
        SheetLanguage language;
        bool anonymous;
        std::vector<std::string> names;
        std::string before; // the line, before the version code
    };
    const Case cases[] = {
        {SheetLanguage::Turkish, false, {"Ayşe", "Burak"}, "Öğrenci: {name} · sürüm kodu "},
        {SheetLanguage::English, false, {"Ayşe", "Burak"}, "Student: {name} · version code "},
        {SheetLanguage::Turkish, true, VersionNames(2, SheetLanguage::Turkish), "{name} · sürüm kodu "},
        {SheetLanguage::English, true, VersionNames(2, SheetLanguage::English), "{name} · version code "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        ClassExercises found = SearchClassExercises(kind, 1, c.names, 5);
        ASSERT_EQ(found.versions.size(), 2u);
        found.anonymous = c.anonymous;
        const SheetDocument sheets = ClassExerciseSheets(found, kind, 5, c.language);
        std::vector<std::string> lines;
        for (std::size_t i = 0; i + 1 < sheets.blocks.size(); ++i) {
            const auto* title = std::get_if<HeadingBlock>(&sheets.blocks[i]);
            if (title == nullptr || title->level != 1) continue;
            const auto* line = std::get_if<ParagraphBlock>(&sheets.blocks[i + 1]);
            ASSERT_NE(line, nullptr);
            lines.push_back(line->text);
        }
        ASSERT_EQ(lines.size(), 2u);
        for (std::size_t v = 0; v < 2; ++v) {
            std::string expected = c.before;
            expected.replace(expected.find("{name}"), 6, found.versions[v].name);
            EXPECT_EQ(lines[v], expected + found.versions[v].code);
        }
    }
}

} // namespace
