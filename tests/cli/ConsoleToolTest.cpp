// The console tool run in-process, on inputs in memory: what it reads, what it
// says and with which status it ends. The program itself is checked end to
// end by the CTest cases of this folder.

#include "ConsoleTool.h"
#include "ConsoleView.h"
#include "InputLines.h"
#include "ProgramLanguage.h"
#include "RunInput.h"
#include "WindowRunJson.h"
#include "WorksheetTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The status as the shell sees it, the ending by its number.
void PrintTo(ExitStatus status, std::ostream* os) { *os << static_cast<int>(status); }
// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads stand at global scope
// beside the enums they print. Inside the anonymous namespace below, the lookup made from
// GoogleTest's templates would miss them, and a failed comparison would show no useful value.
void PrintTo(ToolEnding ending, std::ostream* os) { *os << "ToolEnding " << static_cast<int>(ending); }

namespace {

// Builds the long cells and lines of the limit tests. Nothing is put between the copies, so the
// result is exactly count times the piece's length, and a count of 0 gives an empty text.
// Repeat("1;", 13) is thus a line of thirteen values.
std::string Repeat(std::string_view piece, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += piece;
    return text;
}

// The 4 x 4 problem most cases solve. Its smallest total is the diagonal, 10 + 13 + 12 + 13 = 48,
// and its largest is 14 + 12 + 18 + 11 = 55. Many tests below spell out these totals, so changing
// a number here means changing them too.
const std::string Sample = "10;14;15;13;\n12;13;16;12;\n8;12;12;11;\n13;16;18;13;\n";

// What --version prints, from the project's version as CMake has it.
const std::string ExpectedVersionText = "atama-cli " ATAMA_PROJECT_VERSION "\n";

// A source that repeats its pattern for ever and counts what was taken. So
// that a reader that never stops fails instead of hanging, it fails after
// 64 MiB.
class EndlessInput final : public InputSource {
public:
    // chunk: the most bytes one read gives.
    explicit EndlessInput(std::string pattern, std::size_t chunk = 1 << 20)
        : pattern_(std::move(pattern)), chunk_(chunk)
    {
    }
    // Returns 0 only when asked for 0 bytes, so a reader never sees an end of input and has to
    // stop by its own rule.
    std::size_t Read(char* buffer, std::size_t size) override
    {
        // Checked before the read and with a strict comparison, so the total may pass 64 MiB by at
        // most one chunk before the next call throws.
        if (taken_ > (std::size_t{64} << 20)) throw IoError{EFBIG};
        size = std::min(size, chunk_);
        // The index runs on from the bytes already given, so the pattern stays whole across reads.
        // With "1;\n" and one byte a read, the calls give '1', ';', '\n' and '1' again.
        for (std::size_t i = 0; i < size; ++i) buffer[i] = pattern_[(taken_ + i) % pattern_.size()];
        taken_ += size;
        return size;
    }
    // Counts the bytes handed over, not those the tool made use of. The two can be compared
    // exactly only when the chunk is one byte, since a larger read may bring more than was needed.
    std::size_t Taken() const { return taken_; }

private:
    // Must not be empty: Read takes an index modulo its size.
    std::string pattern_;
    // Must be above 0, or Read would return 0 and look like the end of the input.
    std::size_t chunk_;
    // Both the count that Taken reports and the position in the repeated pattern.
    std::size_t taken_ = 0;
};

// A source that fails after giving its text.
class FailingInput final : public InputSource {
public:
    // The first call gives a lone '1' with neither separator nor line break. A reader still
    // looking for the end of that value has to ask again, and so meets the error in the middle of
    // a cell rather than at the very start.
    std::size_t Read(char* buffer, std::size_t size) override
    {
        if (!given_) {
            given_ = true;
            buffer[0] = '1';
            return size > 0 ? 1 : 0;
        }
        // Thrown on the second call and on each later one, so a reader that tries again gets the
        // same error and not an end of input.
        throw IoError{EIO};
    }

private:
    bool given_ = false;
};

// A source that gives one byte per read, as a slow pipe may.
class TrickleInput final : public InputSource {
public:
    explicit TrickleInput(std::string text) : text_(std::move(text)) {}
    // Ignores the size asked for, so the caller's buffer must have room for at least one byte.
    // After the last byte each further call returns 0, the sign of the end. This splits multi-byte
    // sequences such as "\r\n" or the byte order mark over several reads.
    std::size_t Read(char* buffer, std::size_t) override
    {
        if (position_ == text_.size()) return 0;
        buffer[0] = text_[position_++];
        return 1;
    }

private:
    std::string text_;
    // The index of the next byte to give; equal to the text's size once all of it has been given.
    std::size_t position_ = 0;
};

// What one run of the tool left behind. The two streams are kept apart because many tests check
// not only what was said but on which stream, and that the other stayed empty.
struct Outcome {
    ExitStatus status;
    std::string out;
    std::string err;
};

// The overload for tests that need a special source, such as one that fails or never ends. The
// source is taken by reference so that the test can ask it afterwards how much was read.
Outcome RunTool(std::vector<std::string_view> args, InputSource& input, Language language = Language::Turkish)
{
    StringOutput out;
    StringOutput err;
    const ExitStatus status = RunConsoleTool(args, input, out, err, language);
    return {status, out.Text(), err.Text()};
}

// The overload for plain texts: it wraps the text in a source and calls the one above. A string
// literal as second argument lands here, since it converts to std::string but not to InputSource.
// The arguments are views, so the strings they point to must outlive the call; moving the vector
// does not copy them.
Outcome RunTool(std::vector<std::string_view> args, const std::string& input, Language language = Language::Turkish)
{
    StringInput source(input);
    return RunTool(std::move(args), source, language);
}

// The whole line with its break, for a run without --max. The command it ends with repeats the
// mode, so a refused run with --max gets " --max" after "--worksheet"; the case for that one
// writes out its own text instead of using this constant.
const std::string TextbookHint = "atama-cli: ders kitabı yöntemi bu problemi çözer (12 x 12'ye kadar her boyut, ondalık değerler, yasak hücreler); çözümün çalışma kâğıdı: atama-cli --worksheet\n";

// One row of the table below. The fragments are looked for anywhere in the stream, so a row pins
// only the part it is about. An empty fragment is a check of its own, as the fields say.
struct ToolCase {
    // Becomes the last part of the test's name. GoogleTest accepts only letters, digits and
    // underscores there, and no two rows may share a name.
    const char* name;
    // Views on string literals, which live as long as the program; a temporary std::string here
    // would be gone by the time the test runs.
    std::vector<std::string_view> args;
    std::string input;
    ExitStatus status;
    std::string outFragment; // empty: standard output stays empty when the status is not ExitStatus::Success
    std::string errFragment; // empty: standard error stays empty
};

// Stands in the anonymous namespace because ToolCase does, which is where argument-dependent
// lookup searches. Without it GoogleTest would print the row as the raw bytes of the struct.
void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.name; }

// Holds no state: each row makes its own input and outputs in RunTool, so the rows can run alone
// or in any order.
class ToolTest : public testing::TestWithParam<ToolCase> {};

// Runs one row in Turkish, the default language of RunTool, and checks the status first, then each
// stream against its fragment. A row with status Success and no output fragment says nothing about
// standard output, as in LongestCellBeforeCrLf.
TEST_P(ToolTest, StatusAndMessages)
{
    const ToolCase& c = GetParam();
    const Outcome outcome = RunTool(c.args, c.input);
    EXPECT_EQ(outcome.status, c.status);
    if (!c.outFragment.empty()) {
        EXPECT_NE(outcome.out.find(c.outFragment), std::string::npos) << outcome.out;
    } else if (c.status != ExitStatus::Success) {
        // A run that does not succeed and has no fragment to show must leave standard output
        // empty, so a script reading it never takes half a result for a whole one.
        EXPECT_EQ(outcome.out, "");
    }
    if (c.errFragment.empty()) {
        // Checked for successful rows as well: an unexpected notice on standard error fails the
        // row even when the result is right.
        EXPECT_EQ(outcome.err, "");
    } else {
        EXPECT_NE(outcome.err.find(c.errFragment), std::string::npos) << outcome.err;
    }
}

// The limit rows come in pairs one byte apart: MaxCellBytes − 1 blanks and "7" fill a cell exactly
// and are read, one blank more is refused. A bad cell of 1001 characters is shown as its first 40,
// an ellipsis and its last 40, but whole in the trace. The literals break off after "\xbf" because
// a hex escape takes in every hex digit that follows, so "\xbf2" would be one escape. The lambda
// names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolTest,
    testing::Values(
        ToolCase{"Found", {}, Sample, ExitStatus::Success, "48 toplam en kısa süre", ""},
        ToolCase{"SameRoundsReachesTheKey", {"--exercises=2", "--size=4x5", "--rounds=2", "--same-rounds", "--key"}, "",
                 ExitStatus::Success, "düzeltme turu: 2, en az çizgili her örtüyle aynı;", ""},
        ToolCase{"FoundMaximum", {"--max", "--trace"}, Sample, ExitStatus::Success, "55 toplam", ""},
        ToolCase{"ByteOrderMarkDropped", {"--trace"}, "\xef\xbb\xbf" + Sample, ExitStatus::Success, "48 toplam", ""},
        ToolCase{"ByteOrderMarkOnlyAtTheStart", {"--trace"}, "1;\xef\xbb\xbf" "2;\n", ExitStatus::Refused,
                 "error\t'\xef\xbb\xbf" "2' is not", ""},
        ToolCase{"InvalidCell", {}, "1;2;3;4;\n1x;2;\n", ExitStatus::Refused, "» minimum\n", "'1x' is not a valid integer value.\n"},
        ToolCase{"InvalidCellTraced", {"--trace"}, "1x;\n", ExitStatus::Refused, "\nerror\t'1x' is not a valid integer value\n", ""},
        // What the run refuses and the textbook method takes gets a word on
        // how to have it worked, after the run's own output.
        ToolCase{"FiveLinesRefused", {}, "1;\n2;\n3;\n4;\n5;\n", ExitStatus::Refused, "» en fazla 4 satır", TextbookHint},
        ToolCase{"FiveValuesRefused", {"--trace"}, "1;2;3;4;5;\n", ExitStatus::Refused, "message\ten fazla 4 satır",
                 TextbookHint},
        ToolCase{"DecimalRefused", {}, "1;2,5;\n3;4;\n", ExitStatus::Refused, "» minimum\n",
                 "'2,5' is not a valid integer value.\n" + TextbookHint},
        ToolCase{"ForbiddenCellRefusedTraced", {"--trace", "--max"}, "1;M;\n3;4;\n", ExitStatus::Refused,
                 "\nerror\t'M' is not a valid integer value\n",
                 "atama-cli: ders kitabı yöntemi bu problemi çözer (12 x 12'ye kadar her boyut, ondalık değerler, yasak "
                 "hücreler); çözümün çalışma kâğıdı: atama-cli --worksheet --max\n"},
        // The run ends at a line's fifth value: the rest of the line is read
        // only for the textbook method, once the run has refused it.
        ToolCase{"FifthValueEndsTheReading", {}, "1;2;3;4;5;" + Repeat(" ", 200000) + "\n", ExitStatus::Refused,
                 "» en fazla 4 satır", TextbookHint},
        ToolCase{"FifthLineReadToItsFirstValue", {}, Sample + "1;" + Repeat(" ", 200000), ExitStatus::Refused,
                 "» en fazla 4 satır", ""},
        ToolCase{"LongestCellAccepted", {"--trace"}, Repeat(" ", MaxCellBytes - 1) + "7;\n", ExitStatus::Success,
                 "add\tMemo2\t7;0;0;0;", ""},
        ToolCase{"OverLongCell", {}, Repeat(" ", MaxCellBytes) + "7;\n", ExitStatus::Refused, "",
                 "atama-cli: 1. satırın 1. değeri çok uzun"},
        ToolCase{"OverLongTextAfterTheLastValue", {}, "1;2;\n3;" + Repeat("0", MaxCellBytes + 1), ExitStatus::Refused, "",
                 "2. satırın 2. değeri çok uzun"},
        // The carriage return of a "\r\n" break is no part of the cell.
        ToolCase{"LongestCellBeforeCrLf", {"--trace"}, Repeat("0", MaxCellBytes - 1) + "7;\r\n", ExitStatus::Success, "", ""},
        // The tool refuses the input before the run, whatever comes before.
        ToolCase{"OverLongCellRefusedBeforeTheRun", {}, "x;\n" + Repeat("1", MaxCellBytes + 1), ExitStatus::Refused, "",
                 "atama-cli: 2. satırın 1. değeri çok uzun"},
        ToolCase{"HugeBadCellShortened", {}, Repeat("9", 1000) + "x;\n", ExitStatus::Refused, "» minimum\n",
                 "'" + Repeat("9", 40) + "…" + Repeat("9", 39) + "x' is not a valid integer value.\n"},
        ToolCase{"HugeBadCellTracedExactly", {"--trace"}, Repeat("9", 1000) + "x;\n", ExitStatus::Refused,
                 "error\t'" + Repeat("9", 1000) + "x' is not a valid integer value\n", ""},
        ToolCase{"ControlCharactersEscaped", {}, "\x1b[2J\x1b[H4 tane;\n", ExitStatus::Refused, "» minimum\n",
                 "'\\e[2J\\e[H4 tane' is not a valid integer value."},
        ToolCase{"ControlCharactersTracedExactly", {"--trace"}, "\x1b[2J\t;\n", ExitStatus::Refused,
                 "error\t'\x1b[2J\t' is not a valid integer value\n", ""},
        ToolCase{"Help", {"--help"}, "", ExitStatus::Success, "Kullanım: atama-cli [SEÇENEK]... [DOSYA]\n", ""},
        ToolCase{"ShortHelp", {"-h"}, "", ExitStatus::Success, "Çıkış durumu:", ""},
        ToolCase{"Version", {"--version"}, "", ExitStatus::Success, ExpectedVersionText, ""},
        ToolCase{"DashIsStandardInput", {"--trace", "-"}, Sample, ExitStatus::Success, "48 toplam", ""},
        ToolCase{"OptionsEndAtDoubleDash", {"--", "--max"}, "", ExitStatus::Failed, "", "'--max' okunamadı"},
        ToolCase{"UnknownOption", {"--maximum"}, Sample, ExitStatus::Failed, "", "bilinmeyen seçenek: --maximum\n'atama-cli --help'"},
        ToolCase{"OptionWithValueThatTakesNone", {"--max=1"}, Sample, ExitStatus::Failed, "", "'--max' seçeneği değer almaz"},
        ToolCase{"UnknownOptionEscaped", {"--\x1b[2J"}, Sample, ExitStatus::Failed, "", "bilinmeyen seçenek: --\\e[2J"},
        ToolCase{"TwoFiles", {"a", "b"}, Sample, ExitStatus::Failed, "", "en fazla bir dosya verilebilir"},
        ToolCase{"MissingFile", {"/nonexistent/atama"}, Sample, ExitStatus::Failed, "",
                 "atama-cli: '/nonexistent/atama' okunamadı: böyle bir dosya ya da klasör yok\n"},
        ToolCase{"Folder", {"/"}, Sample, ExitStatus::Failed, "", "atama-cli: '/' okunamadı: bu bir klasör, dosya değil\n"}),
    [](const testing::TestParamInfo<ToolCase>& row) { return std::string(row.param.name); });

// A command line that asks for what the tool cannot do together is a usage
// error before anything is read: no option silently undoes another.
TEST(ConsoleTool, RefusesImpossibleCombinationsBeforeAnyWork)
{
    // The message is written without the "atama-cli: " before it and the pointer to --help after
    // it; the loop adds both, so each row is compared with the whole of standard error.
    struct Case {
        std::vector<std::string_view> args;
        std::string message;
    };
    // Starts with the closing quote, so that a row only puts the opening quote and the option
    // before it: "'--max" + once.
    const std::string once = "' seçeneği bir kez verilebilir";
    // Expected whenever --json meets one of the others, in either order on the line. It takes
    // precedence for the pair of --json and --trace, which is why the next message has no need to
    // name --json.
    const std::string json = "--json, --trace, --worksheet, --exercises ve --check ile birlikte kullanılamaz";
    const std::string trace = "--trace, --worksheet, --exercises ve --check ile birlikte kullanılamaz";
    // Here "-" counts as a file as well, since it asks for standard input to be read.
    const std::string noInput = "--exercises girdi okumaz: --check ya da bir dosyayla birlikte kullanılamaz";
    // Another job on the line does not help: --worksheet with --exhaustive and --check with --seed
    // are refused with this same message.
    const std::string needsExercises =
        "--key, --seed, --range, --rounds, --unique, --multiple ve --exhaustive yalnız --exercises ile kullanılır";
    // --json is not among the jobs that accept these options, so --json with --format=text is
    // refused, while --json does accept --method, as the next message shows.
    const std::string needsSheet = "--format ve --lang yalnız --worksheet, --exercises ya da --check ile kullanılır";
    const std::string methodNeedsAJob = "--method yalnız --worksheet, --exercises, --check ya da --json ile kullanılır";
    // Refused only for what really departs from 4 x 4 without forbidden cells:
    // ReadsTheExercisesKind has --size=4x4 and --blocked=0 accepted together with
    // --method=program.
    const std::string programIsFourByFour = "programın yöntemi yalnız 4 x 4 çalışır: --size ve --blocked için --method=textbook verin";
    // Each row adds the value in quotes as it was typed. The rows try a capital X, the × sign, a
    // side of 13, a side of 0 and a missing second side.
    const std::string badSize = "boyut SATIRxSÜTUN biçiminde olmalı (ör. 5x3; ikisi de 1 ile 12 arasında): ";
    // Conflicting options are named in the order they were given: --max before --min gives "--max
    // ve --min", the other order "--min ve --max". The limit on forbidden cells leaves room for
    // one full assignment: 5 x 3 has 15 cells and needs 3 of them free, so 12 may be forbidden; 4
    // x 4 gives 16 − 4 = 12 too. The general bound of 144 is 12 x 12.
    const Case cases[] = {
        {{"--exercises=2", "--unique", "--multiple"}, "--unique ve --multiple birlikte kullanılamaz"},
        {{"--max", "--min"}, "--max ve --min birlikte kullanılamaz"},
        {{"--min", "--trace", "--max"}, "--min ve --max birlikte kullanılamaz"},
        {{"--max", "--max"}, "'--max" + once},
        {{"--exercises=1", "--seed=1", "--seed", "2"}, "'--seed" + once},
        {{"--exercises=1", "--exercises=2"}, "'--exercises" + once},
        {{"--worksheet", "--format=html", "--format=latex"}, "'--format" + once},
        {{"--check=1-1", "--check=1-2"}, "'--check" + once},
        // The first repetition is the one named.
        {{"--trace", "--trace", "--json", "--json"}, "'--trace" + once},
        {{"--json", "--trace"}, json},
        {{"--worksheet", "--json"}, json},
        {{"--json", "--exercises=1"}, json},
        {{"--json", "--check=1-1"}, json},
        {{"--trace", "--worksheet"}, trace},
        {{"--check=1-1", "--trace"}, trace},
        {{"--exercises=1", "--check=1-1"}, noInput},
        {{"--exercises=1", "-"}, noInput},
        {{"--key"}, needsExercises},
        {{"--unique"}, needsExercises},
        {{"--same-rounds"}, needsExercises},
        {{"--exercises=1", "--same-rounds", "--same-rounds"}, "'--same-rounds" + once},
        {{"--exercises=1", "--method=program", "--same-rounds"},
         "--same-rounds yalnız ders kitabı yöntemiyle (--method=textbook) kullanılır: programın yöntemi çizgilerini kendi "
         "yoluyla çizer"},
        {{"--worksheet", "--exhaustive"}, needsExercises},
        {{"--check=1-1", "--seed=3"}, needsExercises},
        {{"--check=1-1", "--worksheet"}, "--check ve --worksheet birlikte kullanılamaz"},
        {{"--exercises=1", "--worksheet"},
         "--exercises ile --worksheet yalnız --key ile birlikte kullanılır (cevap anahtarında çözümler)"},
        {{"--lang=tr"}, needsSheet},
        {{"--json", "--format=text"}, needsSheet},
        {{"--method=textbook"}, methodNeedsAJob},
        {{"--trace", "--method=program"}, methodNeedsAJob},
        {{"--size=5x3"}, "--size ve --blocked yalnız --exercises ile kullanılır"},
        {{"--worksheet", "--method=textbook", "--blocked=1"}, "--size ve --blocked yalnız --exercises ile kullanılır"},
        {{"--exercises=1", "--method=program", "--size=5x3"}, programIsFourByFour},
        {{"--exercises=1", "--exhaustive"},
         "--exhaustive yalnız programın yöntemiyle (--method=program) kullanılır: ders kitabı yöntemi kesin aramaya geçmez"},
        {{"--exercises=1", "--method=program", "--blocked=2"}, programIsFourByFour},
        {{"--exercises=1", "--method=textbook", "--exhaustive"},
         "--exhaustive yalnız programın yöntemiyle (--method=program) kullanılır: ders kitabı yöntemi kesin aramaya geçmez"},
        {{"--exercises=1", "--method=textbook", "--size=5x3", "--blocked=13"},
         "5 x 3 bir problemde en çok 12 yasak hücre olabilir; hepsinden kaçınan bir atama kalmalı"},
        {{"--exercises=1", "--method=textbook", "--blocked=13"},
         "4 x 4 bir problemde en çok 12 yasak hücre olabilir; hepsinden kaçınan bir atama kalmalı"},
        {{"--exercises=1", "--method=textbook", "--size=5X3"}, badSize + "'5X3'"},
        {{"--exercises=1", "--method=textbook", "--size=5×3"}, badSize + "'5×3'"},
        {{"--exercises=1", "--method=textbook", "--size=13x1"}, badSize + "'13x1'"},
        {{"--exercises=1", "--method=textbook", "--size=0x4"}, badSize + "'0x4'"},
        {{"--exercises=1", "--method=textbook", "--size=4x"}, badSize + "'4x'"},
        {{"--exercises=1", "--method=textbook", "--blocked=-1"},
         "yasak hücre sayısı 0 ile 144 arasında bir tamsayı olmalı: '-1'"},
        {{"--check=1-1", "--method=textbook", "--json"}, json},
        {{"--worksheet", "--method=book"}, "bilinmeyen yöntem (textbook ya da program olmalı): 'book'"},
        {{"--worksheet", "--method=textbook", "--method=program"}, "'--method" + once},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // The input serves as a probe. A tool that read before checking its options would show it
        // in Taken, and one that read on without stopping would fail at the source's own limit
        // instead of hanging.
        EndlessInput input("1;");
        const Outcome outcome = RunTool(c.args, input);
        EXPECT_EQ(outcome.status, ExitStatus::Failed);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "atama-cli: " + c.message + "\n'atama-cli --help' yardımı gösterir.\n");
        // The point of the test: the refusal comes before the first byte is taken, so a user at a
        // terminal is not made to type a problem first.
        EXPECT_EQ(input.Taken(), 0u);
    }
    // --help and --version answer whatever else is asked.
    for (std::string_view first : {"--help", "--version"}) {
        // The rest of this line would be refused twice over, for --max with --min and for --key
        // without --exercises, yet neither message may appear.
        const Outcome outcome = RunTool({first, "--max", "--min", "--key"}, "");
        EXPECT_EQ(outcome.status, ExitStatus::Success) << first;
        EXPECT_EQ(outcome.err, "") << first;
    }
}

// The textbook method reads problems of any shape, with decimals and
// forbidden cells, and tells a refused text or an impossible problem by its
// status as the window's run does.
TEST(ConsoleTool, WorksAProblemOfAnyShapeByTheTextbookMethod)
{
    // Each row checks the status exactly and the output only by a part of it, so the documents'
    // wording can change around that part.
    struct Case {
        std::vector<std::string_view> args;
        std::string input;
        ExitStatus status;
        // An empty text is found at the start of any output, so the row that leaves it empty
        // checks the status alone.
        std::string expected; // a part of the output
    };
    // Five machines in rows, three jobs in columns. It mixes a decimal comma with both "M" and "x"
    // as forbidden cells, and has five lines, one more than the window's run takes. The smallest
    // total is 1 + 1 + 1 = 3: job 1 on machine 5, job 2 on machine 4 and job 3 on machine 2.
    const std::string fiveByThree = "3;2,5;M;\n4;x;1;\n2;6;3,25;\n5;1;2;\n1;2;3;\n";
    // Answers give the job first and then the machine: "1-5 2-4 3-2" is job 1 on machine 5 and so
    // on, total 3. "1-1 2-5 3-3" costs 3 + 2 + 3.25 = 8.25, which is 5.25 above that. "1-6" names
    // a sixth machine where there are five, so it counts as unreadable and not as wrong. Five rows
    // against three columns take 5 − 3 = 2 dummy jobs, numbered from 4. The problem split by tabs
    // costs 1 + 8 + 8 + 4 = 21.
    const Case cases[] = {
        {{"--worksheet", "--method=textbook"}, fiveByThree, ExitStatus::Success, "2 kukla iş"},
        {{"--worksheet", "--method=textbook", "--lang=en"}, "10\t11\t4\t1\n4\t8\t9\t8\n8\t15\t20\t18\n1\t11\t4\t6\n",
         ExitStatus::Success, "= 21"},
        {{"--json", "--method=textbook", "--max"}, fiveByThree, ExitStatus::Success, "\"mode\": \"maximum\""},
        {{"--json", "--method=textbook"}, "1;2;\n3;\n", ExitStatus::Refused, "\"fault\": \"rowLength\""},
        {{"--worksheet", "--method=textbook"}, "M;M;\n1;2;\n", ExitStatus::Refused, "Makina 1"},
        // Answers to it: right, not optimal, unreadable, and to a problem
        // without any assignment or a text the reader refuses.
        {{"--check=1-5 2-4 3-2 = 3", "--method=textbook"}, fiveByThree, ExitStatus::Success, "Sonuç: doğru."},
        {{"--check", "1-1 2-5 3-3 = 8,25", "--method=textbook", "--lang=en"}, fiveByThree, ExitStatus::WrongAnswer,
         "5.25 above the smallest total (3)"},
        {{"--check=1-6", "--method=textbook"}, fiveByThree, ExitStatus::UnreadableAnswer, "Sonuç: cevap okunamadı."},
        {{"--check=1-1 2-2", "--method=textbook"}, "M;M;\n1;2;\n", ExitStatus::Refused, "problemin çözümü yok"},
        {{"--check=1-1", "--method=textbook"}, "1;2;\n3;\n", ExitStatus::Refused, "Cevap denetimi"},
        // The window's run keeps refusing what only the textbook method reads,
        // which is what a worked solution takes without --method.
        {{"--worksheet", "--method=program"}, fiveByThree, ExitStatus::Refused, ""},
        {{"--worksheet"}, fiveByThree, ExitStatus::Success, "Kukla iş 4"},
        // A worked solution says how it read rows split by blanks.
        {{"--worksheet", "--lang=en"}, "8 7,5 6 M\n1 2 3 4\n", ExitStatus::Success,
         "were read as separated by blanks."},
        {{"--check=1-5 2-4 3-2 = 3"}, fiveByThree, ExitStatus::Success, "Sonuç: doğru."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args) + " " + c.input);
        const Outcome outcome = RunTool(c.args, c.input);
        // Standard error is printed on a mismatch because a run that ended early explains itself
        // there.
        EXPECT_EQ(outcome.status, c.status) << outcome.err;
        EXPECT_NE(outcome.out.find(c.expected), std::string::npos) << outcome.out;
    }
}

// Input refused for a length limit before it is read still gets the
// document its mode writes for a refused input, in the chosen language, and
// the status of every refusal: more than a problem could ever need (the
// textbook method), or one cell longer than a run reads (the window's run).
TEST(ConsoleTool, InputOverALimitGetsItsDocument)
{
    // One byte over the limit. It is nothing but blanks, so its length is the only reason it can
    // be refused for here.
    const std::string wholeTooLong(MaxProblemTextBytes + 1, ' ');
    // The second line's second value is one byte over a cell's limit and has no separator after
    // it, so the reader must notice the length without waiting for the cell to end.
    const std::string cellTooLong = "1;2;\n3;" + Repeat("0", MaxCellBytes + 1);
    // The sentences expected inside the document. They differ from the lines on standard error,
    // which are listed further down and matched whole.
    const std::string wholeTr = "Girdi 1048576 bayttan uzun; hiçbir problem bu kadar yer tutmaz";
    const std::string wholeEn = "The input is longer than 1048576 bytes, more than any problem needs";
    const std::string cellTr = "2. satırın 2. değeri, baştaki boşluklar ve sıfırlar dahil, 65536 bayttan uzun";
    const std::string cellEn = "Value 2 of line 2 is longer than 65536 bytes, leading blanks and zeros";
    // The tool's language and the --lang in args are separate, so that rows can set one against
    // the other; the document and the message must both follow --lang when it is given.
    struct Case {
        std::vector<std::string_view> args;
        Language toolLanguage;
        // A reference, so that the many rows share one text of a mebibyte instead of each holding
        // a copy. The strings above must therefore be declared before the table and live as long
        // as it does.
        const std::string& input;
        // Compared with the very start of the output, so that nothing can be printed ahead of the
        // document.
        std::string documentStart; // what the document begins with: its kind
        std::string sentence;      // why, in the document
        std::string err;           // the line on standard error; empty: none
    };
    // In plain text the title is underlined with as many signs as it has letters, 15 in Turkish
    // and 27 in English.
    const std::string textTitleTr = "Girdi okunamadı\n===============\n\n";
    const std::string textTitleEn = "The input could not be read\n===========================\n\n";
    // A check keeps its own title even when the problem could not be read; that the input was
    // refused comes below it as a heading.
    const std::string checkTr = "Cevap denetimi\n==============\n\nGirdi okunamadı\n";
    const std::string checkEn = "Answer check\n============\n\nThe input could not be read\n";
    // Expected only from --worksheet. With --check and --json the document alone carries the
    // reason and standard error stays empty.
    const std::string wholeErrTr = "atama-cli: girdi bir problem için çok uzun: ders kitabı yöntemi en fazla 1048576 bayt okur\n";
    const std::string wholeErrEn =
        "atama-cli: the input is too long for a problem: the textbook method reads at most 1048576 bytes\n";
    const std::string cellErrTr =
        "atama-cli: 2. satırın 2. değeri çok uzun: bir değer, baştaki boşluklar ve sıfırlar dahil, en fazla 65536 bayt olabilir\n";
    const std::string cellErrEn =
        "atama-cli: value 2 of line 2 is too long: a value may hold at most 65536 bytes, leading blanks and zeros included\n";
    // The complete document, from the first brace to the last. It holds codes and numbers but no
    // sentences, so the rows for it expect the same text whether the tool speaks Turkish or
    // English.
    const std::string textbookJson = "{\n  \"schema\": 1,\n  \"method\": \"textbook\",\n  \"mode\": \"maximum\",\n"
                                     "  \"outcome\": \"refused\",\n  \"diagnosis\": {\n    \"fault\": \"inputTooLong\",\n"
                                     "    \"maxBytes\": 1048576\n  }\n}\n";
    // Rows two and four set --lang against the tool's own language, and --lang wins. The JSON of
    // the window's run does hold a sentence and follows the tool's language, unlike that of the
    // textbook method; the last two rows show this.
    const Case cases[] = {
        // The textbook method, over the whole input's limit.
        {{"--worksheet"}, Language::Turkish, wholeTooLong, textTitleTr, wholeTr, wholeErrTr},
        {{"--worksheet", "--lang=en"}, Language::Turkish, wholeTooLong, textTitleEn, wholeEn, wholeErrEn},
        {{"--worksheet"}, Language::English, wholeTooLong, textTitleEn, wholeEn, wholeErrEn},
        {{"--worksheet", "--lang=tr"}, Language::English, wholeTooLong, textTitleTr, wholeTr, wholeErrTr},
        {{"--worksheet", "--format=markdown", "--lang=en"}, Language::Turkish, wholeTooLong,
         "# The input could not be read\n", wholeEn, wholeErrEn},
        {{"--worksheet", "--format=latex"}, Language::Turkish, wholeTooLong, "\\documentclass", wholeTr, wholeErrTr},
        {{"--worksheet", "--format=html", "--lang=en"}, Language::Turkish, wholeTooLong, "<!DOCTYPE html>", wholeEn,
         wholeErrEn},
        {{"--check=1-1"}, Language::Turkish, wholeTooLong, checkTr, wholeTr, ""},
        {{"--check=1-1", "--lang=en", "--format=markdown"}, Language::Turkish, wholeTooLong,
         "# Answer check\n", wholeEn, ""},
        {{"--json", "--method=textbook", "--max"}, Language::Turkish, wholeTooLong, textbookJson, "", ""},
        {{"--json", "--method=textbook", "--max"}, Language::English, wholeTooLong, textbookJson, "", ""},
        // The window's run, over a cell's limit.
        {{"--worksheet", "--method=program"}, Language::Turkish, cellTooLong, textTitleTr, cellTr, cellErrTr},
        {{"--worksheet", "--method=program", "--lang=en"}, Language::Turkish, cellTooLong, textTitleEn, cellEn,
         cellErrEn},
        {{"--worksheet", "--method=program", "--format=html"}, Language::English, cellTooLong, "<!DOCTYPE html>",
         cellEn, cellErrEn},
        {{"--check=1-1", "--method=program"}, Language::Turkish, cellTooLong, checkTr, cellTr, ""},
        {{"--check=1-1", "--method=program", "--lang=en"}, Language::Turkish, cellTooLong, checkEn, cellEn, ""},
        {{"--json"}, Language::Turkish, cellTooLong, "{\n  \"schema\": 1,\n  \"mode\": \"minimum\",\n  \"outcome\": \"cellTooLong\"",
         "2. satırın 2. değeri çok uzun", ""},
        {{"--json"}, Language::English, cellTooLong, "{\n  \"schema\": 1,\n  \"mode\": \"minimum\",\n  \"outcome\": \"cellTooLong\"",
         "value 2 of line 2 is too long", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args) + (c.toolLanguage == Language::English ? " en" : " tr"));
        const Outcome outcome = RunTool(c.args, c.input, c.toolLanguage);
        // One status for both limits and for every kind of document, so a script can tell a
        // refused input without reading the text.
        EXPECT_EQ(outcome.status, ExitStatus::Refused);
        EXPECT_TRUE(outcome.out.starts_with(c.documentStart)) << outcome.out;
        EXPECT_NE(outcome.out.find(c.sentence), std::string::npos) << outcome.out;
        // Compared whole and not by a fragment: the rows that leave it empty prove that nothing
        // was written to standard error.
        EXPECT_EQ(outcome.err, c.err);
    }
}

// The exercises' options reach the generator's kind as they were given, and
// what is not given keeps its default.
TEST(ConsoleCommand, ReadsTheExercisesKind)
{
    // The expected command is built by hand and not by parsing, so that a mistake in the parser
    // cannot turn up on both sides of the comparison.
    struct Case {
        std::vector<std::string_view> args;
        Language language;
        ExercisesCommand expected;
    };
    // What the second row's options should give. Every field set here is one that its command line
    // names.
    ExerciseKind everything;
    everything.mode = ObjectiveMode::Maximum;
    everything.low = -5;
    everything.high = 9;
    // "3+" sets a lower bound only: the minimum becomes 3 and a maximum of −1 stands for no upper
    // bound.
    everything.minRounds = 3;
    everything.maxRounds = -1;
    everything.optima = OptimumCount::Several;
    everything.exhaustive = true;
    // A plain "2" means exactly two rounds, so both bounds become 2. The mode and the range are
    // left alone to show that they keep their defaults.
    ExerciseKind exactly;
    exactly.minRounds = 2;
    exactly.maxRounds = 2;
    exactly.optima = OptimumCount::Unique;
    // The values go by position: kind, count, seed, document, output, method, rows, columns,
    // blocked, same rounds. Those left off at the end take the struct's defaults. "--size=12x1"
    // gives 12 rows and 1 column, and its 11 forbidden cells are the most it can have, 12 − 1.
    // Without --seed the seed is 1; 18446744073709551615 is the largest 64-bit value. Options are
    // tried both as "--rounds=3+" and as "--rounds 2".
    const Case cases[] = {
        {{"--exercises=1"}, Language::Turkish,
         {ExerciseKind{}, 1, 1, ExerciseDocument::Sheet, {SheetFormat::Text, SheetLanguage::Turkish}}},
        {{"--exercises", "3", "--max", "--range=-5..9", "--rounds=3+", "--multiple", "--exhaustive", "--seed=7", "--key",
          "--worksheet", "--format=latex", "--lang=tr", "--method=program"},
         Language::English,
         {everything, 3, 7, ExerciseDocument::KeyWithSolutions, {SheetFormat::Latex, SheetLanguage::Turkish},
          SheetMethod::Program}},
        {{"--rounds", "2", "--unique", "--exercises=1000", "--key", "--seed=18446744073709551615"}, Language::English,
         {exactly, 1000, 18446744073709551615u, ExerciseDocument::Key, {SheetFormat::Text, SheetLanguage::English}}},
        {{"--exercises=2", "--method=textbook", "--size=12x1", "--blocked=11"}, Language::Turkish,
         {ExerciseKind{}, 2, 1, ExerciseDocument::Sheet, {SheetFormat::Text, SheetLanguage::Turkish}, SheetMethod::Textbook, 12, 1, 11}},
        {{"--exercises=2", "--same-rounds", "--size=4x5"}, Language::Turkish,
         {ExerciseKind{}, 2, 1, ExerciseDocument::Sheet, {SheetFormat::Text, SheetLanguage::Turkish}, SheetMethod::Textbook, 4, 5, 0,
          true}},
        {{"--exercises=2", "--method=program", "--size=4x4", "--blocked=0"}, Language::Turkish,
         {ExerciseKind{}, 2, 1, ExerciseDocument::Sheet, {SheetFormat::Text, SheetLanguage::Turkish}, SheetMethod::Program}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const auto parsed = ParseCommand(c.args, c.language);
        // Two steps, as there are two variants: the parser's result holds either a command or
        // something else, and the command is one of several kinds. get_if gives null for another
        // alternative, and the ASSERT ends the test before the pointer is used.
        const auto* command = std::get_if<ConsoleCommand>(&parsed);
        ASSERT_NE(command, nullptr);
        const auto* exercises = std::get_if<ExercisesCommand>(command);
        ASSERT_NE(exercises, nullptr);
        const ExerciseKind& kind = exercises->kind;
        const ExerciseKind& expected = c.expected.kind;
        // Compared field by field, so that a failure names the option that went astray. A field
        // added to the command or its kind goes unchecked until a line for it is added here.
        EXPECT_EQ(kind.mode, expected.mode);
        EXPECT_EQ(kind.low, expected.low);
        EXPECT_EQ(kind.high, expected.high);
        EXPECT_EQ(kind.minRounds, expected.minRounds);
        EXPECT_EQ(kind.maxRounds, expected.maxRounds);
        EXPECT_EQ(kind.optima, expected.optima);
        EXPECT_EQ(kind.exhaustive, expected.exhaustive);
        EXPECT_EQ(exercises->count, c.expected.count);
        EXPECT_EQ(exercises->seed, c.expected.seed);
        EXPECT_EQ(exercises->document, c.expected.document);
        EXPECT_EQ(exercises->output.format, c.expected.output.format);
        EXPECT_EQ(exercises->output.language, c.expected.output.language);
        EXPECT_EQ(exercises->method, c.expected.method);
        EXPECT_EQ(exercises->sameRounds, c.expected.sameRounds);
        EXPECT_EQ(exercises->rows, c.expected.rows);
        EXPECT_EQ(exercises->columns, c.expected.columns);
        EXPECT_EQ(exercises->blocked, c.expected.blocked);
    }
}

// The check's verdict is the tool's exit status and the document's last
// line; an answer that cannot be read ends as such, not as a wrong one.
TEST(ConsoleTool, CheckEndsWithTheVerdict)
{
    // Each row gives the status for the shell and the ending for the page, since the same answer
    // is run through both ways into the tool.
    struct Case {
        std::string answer;
        std::string problem;
        ExitStatus status;
        ToolEnding ending;
        std::string lastLine; // empty: no verdict (the problem was refused)
    };
    // The diagonal costs 48. "1-2 2-1 3-4 4-3" costs 12 + 14 + 18 + 11 = 55, so it is wrong
    // whether or not a total is claimed. Leaving a job out is a wrong answer, while "2-x" and an
    // empty answer cannot be read at all. A refused problem gives no verdict, however good the
    // answer looks.
    const Case cases[] = {
        {"1-1 2-2 3-3 4-4 = 48", Sample, ExitStatus::Success, ToolEnding::RightAnswer, "Sonuç: doğru."},
        {"1-1 2-2 3-3 4-4 = 47", Sample, ExitStatus::WrongAnswer, ToolEnding::WrongAnswer,
         "Sonuç: atama optimal, ama toplam yanlış."},
        {"1-2 2-1 3-4 4-3 = 48", Sample, ExitStatus::WrongAnswer, ToolEnding::WrongAnswer, "Sonuç: yanlış."},
        {"1-2 2-1 3-4 4-3", Sample, ExitStatus::WrongAnswer, ToolEnding::WrongAnswer, "Sonuç: yanlış."},
        {"1-1 2-2 3-3", Sample, ExitStatus::WrongAnswer, ToolEnding::WrongAnswer, "Sonuç: yanlış."},
        {"1-1 2-x", Sample, ExitStatus::UnreadableAnswer, ToolEnding::UnreadableAnswer, "Sonuç: cevap okunamadı."},
        {"", Sample, ExitStatus::UnreadableAnswer, ToolEnding::UnreadableAnswer, "Sonuç: cevap okunamadı."},
        {"1-1 2-2 3-3 4-4", "1x;\n", ExitStatus::Refused, ToolEnding::Refused, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("answer: " + c.answer);
        // The answer is an argument of its own here, not joined with "=", which is how an answer
        // with blanks, or an empty one, reaches the tool as a single value.
        const std::vector<std::string_view> args{"--check", c.answer};
        const Outcome outcome = RunTool(args, c.problem);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.err, "");
        // Drops the final line break; with it, the search for the last break would find that one
        // and the last line would come out empty.
        const std::string_view out = std::string_view(outcome.out).substr(0, outcome.out.size() - 1);
        // If there is no break at all, rfind gives npos, and npos + 1 wraps round to 0, so a
        // single line is taken whole.
        const std::string_view lastLine = out.substr(out.rfind('\n') + 1);
        if (c.lastLine.empty()) {
            EXPECT_FALSE(lastLine.starts_with("Sonuç:")) << outcome.out;
        } else {
            EXPECT_EQ(lastLine, c.lastLine);
        }
        // Ties the two columns of the table together: the mapping from ending to status must agree
        // with what the console run returned.
        EXPECT_EQ(ExitStatusOf(c.ending), c.status);
        // The same command through the entry the page uses. It must end alike and write the same
        // document, byte for byte.
        const ToolReport report = RunConsoleToolOnText(args, c.problem, Language::Turkish);
        EXPECT_EQ(report.ending, c.ending);
        EXPECT_EQ(report.output, outcome.out);
    }
}

// The page's window view reads its runs from a module of their own, without
// the console tool around them: they must be the tool's --json, byte for
// byte, solved, refused and with a cell too long to read alike.
TEST(ConsoleTool, WindowRunDocumentIsTheToolsJson)
{
    // One input for each way a run can go: solved, empty, a bad cell, too many values, a byte
    // order mark with "\r\n" breaks, and a cell over the limit, once by leading blanks at the
    // start and once by zeros on a later line.
    const std::string inputs[] = {
        Sample,
        "",
        "1;2;\n3;x;\n",
        "1;2;3;4;5;\n",
        "\xef\xbb\xbf" "4;1;\r\n2;3;\r\n",
        Repeat(" ", MaxCellBytes) + "7;\n",
        "1;2;\n3;" + Repeat("0", MaxCellBytes + 1),
    };
    for (const std::string& input : inputs) {
        for (const bool maximum : {false, true}) {
            // Only the first 40 characters go into the trace, since two of the inputs are longer
            // than 64 KiB and would bury the failure.
            SCOPED_TRACE(input.substr(0, 40) + (maximum ? " max" : " min"));
            const std::vector<std::string_view> args{maximum ? "--max" : "--min", "--json"};
            const ToolReport tool = RunConsoleToolOnText(args, input, Language::Turkish);
            const WindowRunDocument document =
                WindowRunJsonOnText(input, maximum ? ObjectiveMode::Maximum : ObjectiveMode::Minimum);
            EXPECT_EQ(document.json, tool.output);
            // The module gives only solved or not, which must match the tool's Done; every other
            // ending counts as not solved.
            EXPECT_EQ(document.solved, tool.ending == ToolEnding::Done);
        }
    }
}

// What the page gets: how the tool ended and what it said, in its own words
// and without the console's name or its hint at --help.
TEST(ConsoleTool, ReportsToThePageWithoutTheConsolesWords)
{
    // The message is compared whole, but of the output only whether there is one, because other
    // tests look at what it says.
    struct Case {
        std::vector<std::string_view> args;
        std::string input;
        ToolEnding ending;
        std::string message;
        bool output;
    };
    // Message and output are independent. A usage error and too few exercises give a message
    // alone; a refused problem gives both; an unreadable answer gives only the document, which
    // already holds the verdict. With a range of 1 to 2 every value is one of two numbers, which
    // is too narrow to find an exercise of exactly 20 rounds.
    const Case cases[] = {
        {{"--worksheet", "--lang=en"}, Sample, ToolEnding::Done, "", true},
        {{"--exercises=1", "--rounds=21"}, "", ToolEnding::Usage,
         "the rounds must be a number from 0 to 20 (exactly) or N+ (at least N), e.g. 2 or 3+: '21'", false},
        {{"--exercises=2", "--unique", "--multiple"}, "", ToolEnding::Usage, "--unique and --multiple cannot be used together",
         false},
        {{"--exercises=1", "--range=1..2", "--rounds=20"}, "", ToolEnding::TooFewExercises,
         "not enough exercises of this kind were found; widen the range or relax the conditions", false},
        {{"--worksheet", "--method=program"}, Repeat("7", MaxCellBytes + 1) + ";\n", ToolEnding::Refused,
         "value 1 of line 1 is too long: a value may hold at most 65536 bytes, leading blanks and zeros included", true},
        {{"--worksheet", "--method=program"}, "1x;\n", ToolEnding::Refused, "'1x' is not a valid integer value.", true},
        // The textbook method says what it refuses in the document, and its
        // first sentence as the message.
        {{"--worksheet"}, "1x;\n", ToolEnding::Refused,
         "Value 1 of line 1, \"1x\", is not a number: \"x\" cannot be part of a number. Values are written as 12, "
         "-3, 12,5 or 0.25, forbidden cells as M, x, - or ∞.",
         true},
        {{"--check=1-1 2-x", "--max"}, Sample, ToolEnding::UnreadableAnswer, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const ToolReport report = RunConsoleToolOnText(c.args, c.input, Language::English);
        EXPECT_EQ(report.ending, c.ending);
        EXPECT_EQ(report.message, c.message);
        EXPECT_EQ(!report.output.empty(), c.output);
    }
    // The report is built as ending, output, message, while the JSON puts the message before the
    // output. The values hold a backslash, a quote and a line break, each of which must be escaped
    // or the document would not parse.
    EXPECT_EQ(ToolReportJson({ToolEnding::TooFewExercises, "\\", "a\"b\n"}),
              "{\n  \"schema\": 1,\n  \"ending\": \"tooFewExercises\",\n  \"message\": \"a\\\"b\\n\",\n"
              "  \"output\": \"\\\\\"\n}\n");
}

// The help goes to standard output and refusals to standard error. Only a usage error points to
// --help: a file that cannot be opened is no mistake in the options, so its message ends without
// that line.
TEST(ConsoleTool, SpeaksEnglishWhenAsked)
{
    EXPECT_NE(RunTool({"--help"}, "", Language::English).out.find("Usage: atama-cli [OPTION]... [FILE]\n"), std::string::npos);
    EXPECT_EQ(RunTool({"/nonexistent/atama"}, "", Language::English).err,
              "atama-cli: cannot read '/nonexistent/atama': no such file or folder\n");
    EXPECT_EQ(RunTool({"--maximum"}, "", Language::English).err,
              "atama-cli: unknown option: --maximum\n'atama-cli --help' shows the help.\n");
    // The run's own texts stay as they are.
    const Outcome refused = RunTool({}, "1x;\n", Language::English);
    EXPECT_EQ(refused.out, "» minimum\n");
    EXPECT_EQ(refused.err, "'1x' is not a valid integer value.\n");
}

// --lang is the language of everything the tool says, wherever it stands:
// its help, its refusals (even of an option before it), its notices; a value
// that only looks like it ("--check --lang=en", after "--") is not it, and
// one the tool cannot read is refused in the environment's language.
TEST(ConsoleTool, SpeaksTheLanguageOfLangWhereverItStands)
{
    const auto en = Language::English;
    const auto tr = Language::Turkish;
    // Follows usage errors only. The rows for a missing file and for too few exercises end with
    // their own line break instead.
    const std::string hintEn = "\n'atama-cli --help' shows the help.\n";
    const std::string hintTr = "\n'atama-cli --help' yardımı gösterir.\n";
    // Each row sets --lang against the environment or leaves it out. An unknown language is
    // refused even beside --help, which otherwise answers whatever else is asked, and the refusal
    // uses the environment's language because no other is known by then.
    const struct {
        std::vector<std::string_view> args;
        Language environment;
        std::string outStart; // what the output starts with, or its last line when it ends with "."
        std::string err;
    } cases[] = {
        {{"--lang=en", "--help"}, tr, "Usage: atama-cli [OPTION]... [FILE]\n", ""},
        {{"--help", "--lang", "en"}, tr, "Usage: atama-cli [OPTION]... [FILE]\n", ""},
        {{"--lang=tr", "-h"}, en, "Kullanım: atama-cli [SEÇENEK]... [DOSYA]\n", ""},
        {{"--help"}, tr, "Kullanım: atama-cli [SEÇENEK]... [DOSYA]\n", ""},
        {{"--maximum", "--lang=en"}, tr, "", "atama-cli: unknown option: --maximum" + hintEn},
        {{"--maximum", "--lang", "tr"}, en, "", "atama-cli: bilinmeyen seçenek: --maximum" + hintTr},
        {{"--lang=en"}, tr, "", "atama-cli: --format and --lang need --worksheet, --exercises or --check" + hintEn},
        {{"--exercises=1", "--rounds=21", "--lang=en"}, tr, "",
         "atama-cli: the rounds must be a number from 0 to 20 (exactly) or N+ (at least N), e.g. 2 or 3+: '21'" + hintEn},
        {{"--unique", "--multiple", "--lang=en", "--exercises=2"}, tr, "",
         "atama-cli: --unique and --multiple cannot be used together" + hintEn},
        {{"--worksheet", "--lang=en", "/nonexistent/atama"}, tr, "",
         "atama-cli: cannot read '/nonexistent/atama': no such file or folder\n"},
        {{"--exercises=1", "--range=1..2", "--rounds=20", "--lang=en"}, tr, "",
         "atama-cli: not enough exercises of this kind were found; widen the range or relax the conditions\n"},
        {{"--lang=de", "--help"}, en, "", "atama-cli: unknown language (tr or en): 'de'" + hintEn},
        {{"--lang=de", "--help"}, tr, "", "atama-cli: bilinmeyen dil (tr ya da en olmalı): 'de'" + hintTr},
        // Values, not options: the answer "--lang=en", the file "--lang=en".
        {{"--check", "--lang=en"}, tr, "Sonuç: cevap okunamadı.", ""},
        {{"--worksheet", "--", "--lang=en"}, tr, "", "atama-cli: '--lang=en' okunamadı: böyle bir dosya ya da klasör yok\n"},
        // The sheets are as --lang has always made them.
        {{"--check=1-1 2-2 3-3 4-4 = 47", "--lang=en"}, tr, "Verdict: the assignment is optimal, but the total is wrong.", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const Outcome outcome = RunTool(c.args, Sample, c.environment);
        EXPECT_EQ(outcome.err, c.err);
        // The final full stop chooses between the two ways of checking, so a beginning of the
        // output listed in the table must not end in one.
        if (c.outStart.ends_with('.')) {
            // The same two steps as in CheckEndsWithTheVerdict: the final break is cut off first,
            // then the text after the last remaining break is taken.
            const std::string_view out = std::string_view(outcome.out).substr(0, outcome.out.size() - 1);
            EXPECT_EQ(out.substr(out.rfind('\n') + 1), c.outStart);
        } else {
            EXPECT_TRUE(outcome.out.starts_with(c.outStart)) << outcome.out.substr(0, 200);
        }
        // The page's run of the tool, in the same words.
        const ToolReport report = RunConsoleToolOnText(c.args, Sample, c.environment);
        // The report's message has neither the program's name before it nor the pointer to --help
        // after it, so the expected text must start with the name and the message together. Only
        // usage errors are compared this way.
        if (!c.err.empty() && report.ending == ToolEnding::Usage) {
            EXPECT_TRUE(c.err.starts_with("atama-cli: " + report.message)) << report.message;
        }
    }
}

TEST(ConsoleTool, VersionNamesTheProgramAndTheProjectVersion)
{
    // "atama-cli MAJOR.MINOR.PATCH\n", the version being the project's in CMake.
    const std::string version = ATAMA_PROJECT_VERSION;
    // The three checks together leave only three numbers joined by dots. "1..2" has two dots and
    // no other character, and so passes this check and the next; the one after them catches its
    // empty middle part.
    EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2) << version;
    EXPECT_TRUE(std::all_of(version.begin(), version.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); }))
        << version;
    EXPECT_TRUE(!version.starts_with(".") && !version.ends_with(".") && version.find("..") == std::string::npos)
        << version;
    const Outcome outcome = RunTool({"--version"}, "");
    EXPECT_EQ(outcome.status, ExitStatus::Success);
    EXPECT_EQ(outcome.out, ExpectedVersionText);
    EXPECT_EQ(outcome.err, "");
}

// The rule both programs follow: the first non-empty one of LC_ALL,
// LC_MESSAGES and LANG decides, English when it starts with "en".
TEST(ProgramLanguage, FirstNonEmptyVariableDecides)
{
    // The environment is a map made for the row, so the test neither reads nor changes the
    // variables of the process it runs in.
    struct Case {
        std::map<std::string, std::string> environment;
        bool english;
    };
    const Case cases[] = {
        {{}, false},
        {{{"LANG", "en_US.UTF-8"}}, true},
        {{{"LANG", "en"}}, true},
        {{{"LANG", "tr_TR.UTF-8"}}, false},
        {{{"LANG", "C"}}, false},
        {{{"LANG", "de_DE.UTF-8"}}, false},
        {{{"LC_ALL", "tr_TR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, false},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "tr_TR.UTF-8"}}, true},
        {{{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "tr_TR.UTF-8"}}, true},
        {{{"LC_MESSAGES", ""}, {"LANG", "en_US.UTF-8"}}, true},
        // Other variables have no say.
        {{{"LANGUAGE", "en"}, {"LC_CTYPE", "en_US.UTF-8"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.environment));
        // Stands in for getenv: null for a variable that is not set, a text, perhaps empty, for
        // one that is. The rule must pass over both. The pointer leads into the row's own map and
        // so stays valid throughout the call.
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(EnglishFromEnvironment(lookup), c.english);
    }
}

// Known errors have words of their own in each language. A number without any, here 9999, is shown
// as it is, so the user still has something to look up.
TEST(ConsoleTool, NamesTheErrorsAUserMeets)
{
    EXPECT_EQ(ErrnoText(EACCES, Language::Turkish), "erişim izni yok");
    EXPECT_EQ(ErrnoText(EACCES, Language::English), "permission denied");
    EXPECT_EQ(ErrnoText(EIO, Language::Turkish), "giriş/çıkış hatası");
    EXPECT_EQ(ErrnoText(ENOSPC, Language::Turkish), "aygıtta yer kalmadı");
    EXPECT_EQ(ErrnoText(9999, Language::Turkish), "sistem hatası 9999");
    EXPECT_EQ(ErrnoText(9999, Language::English), "system error 9999");
}

// The source gives one byte before it fails, so the tool has begun to read. Even so, nothing may
// reach standard output: a problem cut short must not be worked as if it were whole.
TEST(ConsoleTool, ReadErrorEndsTheTool)
{
    FailingInput input;
    const Outcome outcome = RunTool({}, input);
    EXPECT_EQ(outcome.status, ExitStatus::Failed);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "atama-cli: standart girdi okunamadı: giriş/çıkış hatası\n");
}

// An output whose every write fails, as on a full disk, without saying why.
class FullOutput final : public TextOutput {
public:
    // Write returns nothing and so cannot report the failure; it only notes it for Flush. Even an
    // empty text counts as a failed write.
    void Write(std::string_view) override { failed_ = true; }
    // Once a write has failed, every later Flush fails too. A tool that ignores the result of
    // Flush would report success for output that was lost.
    bool Flush() override { return !failed_; }

private:
    bool failed_ = false;
};

TEST(ConsoleTool, FailedWriteEndsWithAMessage)
{
    // The four kinds of output that are written by different routes: the readable run, the trace,
    // the help and the version. Each has to notice the lost output.
    for (const std::vector<std::string_view>& args :
         std::vector<std::vector<std::string_view>>{{}, {"--trace"}, {"--help"}, {"--version"}}) {
        SCOPED_TRACE(args.empty() ? "(no arguments)" : std::string(args[0]));
        FullOutput out;
        StringOutput err;
        StringInput input(Sample);
        // The problem itself can be solved, so the status shows that losing the output outweighs
        // the run's own result.
        EXPECT_EQ(RunConsoleTool(args, input, out, err, Language::Turkish), ExitStatus::Failed);
        // The output gives no reason for its failure, and the message falls back on the words for
        // a general input/output error.
        EXPECT_EQ(err.Text(), "atama-cli: standart çıktıya yazılamadı: giriş/çıkış hatası\n");
    }
}

// However long the input, the tool reads no more than a run can use.
TEST(ConsoleTool, EndlessInputIsReadOnlyAsFarAsARunGoes)
{
    // The patterns fill the input in different ways: a first cell that never ends, a line without
    // end, lines without end, and bytes that are neither digit nor separator.
    struct Endless {
        const char* pattern;
        ExitStatus status;
    };
    for (const Endless& c : {Endless{"\0", ExitStatus::Refused}, Endless{"0", ExitStatus::Refused}, Endless{" ", ExitStatus::Refused},
                             Endless{"\n", ExitStatus::Refused}, Endless{"1;\n", ExitStatus::Refused}, Endless{"1;", ExitStatus::Refused},
                             Endless{"1;1;\n", ExitStatus::Refused}, Endless{";", ExitStatus::Refused}, Endless{"\r", ExitStatus::Refused}}) {
        // Made from a C string, the pattern "\0" would come out empty, since its first byte ends
        // it, and EndlessInput cannot repeat an empty pattern. The one-byte string is therefore
        // built by its length.
        const std::string pattern = c.pattern[0] == '\0' ? std::string(1, '\0') : std::string(c.pattern);
        SCOPED_TRACE(testing::PrintToString(pattern));
        EndlessInput input(pattern);
        const Outcome outcome = RunTool({"--trace"}, input);
        EXPECT_EQ(outcome.status, c.status);
        // One chunk of reading past the longest text a run can need.
        EXPECT_LE(input.Taken(), LinesRead * CellsReadPerLine * (MaxCellBytes + 1) + 65536);
    }
}

// Whatever text reaches a message or a pane, the readable output shows its
// control characters escaped, and the trace keeps them.
TEST(ConsoleView, EscapesReadableOutputOnly)
{
    // The view needs an input to be built with; this test drives the view directly, so an empty
    // one is enough.
    StringInput source("");
    RunInput input(source);
    for (bool trace : {false, true}) {
        SCOPED_TRACE(trace ? "trace" : "readable");
        StringOutput out;
        ConsoleView view(input, ObjectiveMode::Minimum, trace, out);
        view.ShowModalMessage("\x1b[2Jm");
        view.AddPaneLine(OutputPane::Memo5, "p\rq");
        // The readable view gathers the panes' lines and prints them when told to. The trace has
        // written each line as it came, so it is compared without this call.
        if (!trace) view.PrintPanes();
        if (trace) {
            // Compared whole: the order of the calls, the tabs between the fields and the raw
            // control characters are all part of the trace.
            EXPECT_EQ(out.Text(), "message\t\x1b[2Jm\nadd\tMemo5\tp\rq\n");
        } else {
            EXPECT_NE(out.Text().find("» \\e[2Jm\n"), std::string::npos) << out.Text();
            EXPECT_NE(out.Text().find("  p\\rq\n"), std::string::npos) << out.Text();
            // Searches all of the output, so a raw escape character fails the test wherever it
            // stands, not only in the two lines looked for above.
            EXPECT_EQ(out.Text().find('\x1b'), std::string::npos);
        }
    }
}

// Given a byte at a time, the tool takes not one byte more than a run uses;
// only once the run has refused it, the textbook method may read on, up to
// its limit, and says nothing of an input without end.
TEST(ConsoleTool, ReadsNoBytePastWhatARunUses)
{
    // The second number is exactly how many bytes the run may take, neither more nor fewer.
    struct Endless {
        const char* pattern;
        std::size_t taken;
    };
    // A run is refused at the first value of a fifth line or at the fifth value of a line. For
    // "1;\n" that is four lines of 3 bytes and then "1;", 14 in all. Empty lines take one byte
    // each, so five. "1;2;3;4;5;6;\n" stops after five values of 2 bytes, 10. "1;2;\r\n" gives
    // four lines of 6 bytes and 2 more, 26.
    for (const Endless& c : {Endless{"1;\n", 4 * 3 + 2}, Endless{"\n", 5}, Endless{"1;2;3;4;5;6;\n", 10},
                             Endless{"1;2;\r\n", 4 * 6 + 2}}) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.pattern)));
        // One byte a read makes Taken exact: with larger chunks it would also count bytes that
        // came along unasked.
        EndlessInput input(c.pattern, 1);
        EXPECT_EQ(RunTool({"--json"}, input).status, ExitStatus::Refused);
        EXPECT_EQ(input.Taken(), c.taken);
        // Larger pieces for the part that may read on up to the textbook method's limit; the bound
        // below allows for one piece past it.
        EndlessInput traced(c.pattern, 4096);
        const Outcome outcome = RunTool({"--trace"}, traced);
        EXPECT_EQ(outcome.status, ExitStatus::Refused);
        // The run was refused, but no hint follows, since nobody can tell whether an input without
        // end would be a problem the textbook method takes.
        EXPECT_EQ(outcome.err, "");
        EXPECT_LE(traced.Taken(), MaxProblemTextBytes + 4096);
    }
}

// What neither method takes gets the run's message alone; the hint names the
// file so that a shell reads it back as it is.
TEST(ConsoleTool, OffersTheTextbookMethodOnlyForWhatItTakes)
{
    // Each of these fails for the textbook method too: a cell that is no number, rows of different
    // lengths, a line of thirteen values where twelve are the most, and an input without any
    // value.
    for (const std::string& input : std::vector<std::string>{"1x;2;\n", "1;2;\n3;\n", "1;2;3;4;5;\n" + Repeat("1;", 13) + "\n", "\n"}) {
        SCOPED_TRACE(testing::PrintToString(input));
        const Outcome outcome = RunTool({}, input);
        EXPECT_EQ(outcome.err.find("ders kitabı"), std::string::npos) << outcome.err;
    }
    struct Word {
        std::string_view path;
        std::string_view word;
    };
    // A plain name stays as it is; blanks, quotes and "$(" call for single quotes. A quote inside
    // closes the quoted part, adds an escaped one and opens it again: it's becomes 'it'\''s'. A
    // leading dash gets "./" so that the tool does not read the name as an option, and only the
    // part after it is quoted.
    for (const Word& c : {Word{"problem.txt", "problem.txt"}, Word{"/tmp/a b.txt", "'/tmp/a b.txt'"},
                          Word{"it's", "'it'\\''s'"}, Word{"-x", "./-x"}, Word{"-a b", "./'-a b'"},
                          Word{"$(rm)", "'$(rm)'"}}) {
        EXPECT_EQ(ShellWord(c.path), c.word);
    }
    // The suggested command must carry --max along, or the worked solution would be for the other
    // mode than the refused run.
    const Outcome english = RunTool({"--max"}, "1;2;3;4;5;\n", Language::English);
    EXPECT_NE(english.err.find("atama-cli: the textbook method solves this problem"), std::string::npos) << english.err;
    EXPECT_NE(english.err.find("its worked solution: atama-cli --worksheet --max\n"), std::string::npos) << english.err;
}

// Within the limits the tool sees the lines the window's pane would hold.
TEST(RunInput, SplitsLinesAsThePaneDoes)
{
    // The texts vary what can end a line: no break at all, a break at the very end, empty lines,
    // "\r\n", a lone "\r" inside a line or at its end, and a fourth line with and without a break
    // after it.
    for (const std::string text :
         {"", "\n", "\n\n", "1;", "1;\n", "1;\n\n", "1;\r\n2;\r\n", "1;\r", "1;\r\r\n", "\r\n", "a\rb;\n", "1;\n2;\n3;\n4;",
          "1;\n2;\n3;\n4;\n", "1;\n2;\n3;\n4;\n\n", "1;2;3;4;\n;;\n", "1;2;3;4"}) {
        SCOPED_TRACE(testing::PrintToString(text));
        // Views into text, which lives until the end of this round of the loop. The splitter that
        // works on the whole text serves as the reference for the one that reads piece by piece.
        const std::vector<std::string_view> expected = SplitInputLines(text);
        for (bool trickle : {false, true}) {
            StringInput whole(text);
            TrickleInput pieces(text);
            // The cast gives both branches a common type. The two sources are unrelated classes,
            // so without it the conditional expression would not compile. Both are made each time,
            // but only the chosen one is read.
            RunInput input(trickle ? static_cast<InputSource&>(pieces) : whole);
            // ASSERT and not EXPECT, so that a wrong count ends the test instead of adding a
            // failure for each line after it.
            ASSERT_EQ(input.LineCount(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(input.Line(i), expected[i]);
            // Asking for the line after the last gives an empty text and no error, so callers may
            // go through a fixed number of lines.
            EXPECT_EQ(input.Line(expected.size()), "");
        }
    }
}

// The mark is three bytes long and arrives here in three reads, so it can be recognised only once
// all three are there. What was held back for that comparison must not be lost when it turns out
// to be something else.
TEST(RunInput, DropsAByteOrderMarkThatArrivesInPieces)
{
    TrickleInput input("\xef\xbb\xbf" "1;\n");
    RunInput lines(input);
    ASSERT_EQ(lines.LineCount(), 1u);
    EXPECT_EQ(lines.Line(0), "1;");
    // Only the first two bytes of the mark, followed by a digit. They are part of the text then
    // and must come back unchanged at the start of the line.
    StringInput partial("\xef\xbb" "1;\n");
    RunInput notAMark(partial);
    EXPECT_EQ(notAMark.Line(0), "\xef\xbb" "1;");
}

} // namespace
