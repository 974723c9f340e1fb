/*
 * Tests the path from translation catalogues to generated C++ tables at three levels. ReadPo is
 * given small catalogues in memory, which it must read as written or refuse with the right line;
 * CppLiteral and Placeholders are checked on single texts. Last, the generator program is run
 * through a shell on copies of the project's catalogues, one of them changed, and its exit status,
 * messages and output file are examined. Each table of cases feeds a parameterized test, and a
 * case's name becomes part of the test's name.
 */
#include "PoCatalogue.h"
#include "TextTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A case prints as its name, in the tests' names too.
template <class Case>
    requires requires(const Case& c) { c.name; }
// The constraint limits this overload to types with a name member, so it takes no part in printing
// other values.
std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.name;
}

// ---------------------------------------------------------------- reading

struct ReadCase {
    // Test names are built from this, so it must be unique within its suite and hold just letters,
    // digits and underscores.
    std::string name;
    std::string po;
    // The first message after the header, as read.
    std::string context;
    std::string id;
    std::string text;
    bool fuzzy = false;
    // The "#." lines alone, without their marker; an empty "#." line counts as an empty string.
    std::vector<std::string> comments = {};
};

class Reads : public testing::TestWithParam<ReadCase> {};

TEST_P(Reads, TheMessageAsWritten)
{
    const ReadCase& c = GetParam();
    const PoReading reading = ReadPo("case.po", c.po);
    // The text after << is evaluated only when the check fails, which is when problem holds a
    // value to dereference.
    ASSERT_FALSE(reading.problem) << ProblemText(*reading.problem);
    const std::vector<PoMessage>& messages = reading.catalogue->messages;
    // The header is itself a message in the list, so it has to be passed over to reach the one
    // under test.
    const auto message = std::find_if(messages.begin(), messages.end(), [](const PoMessage& m) { return !m.IsHeader(); });
    ASSERT_NE(message, messages.end());
    // A message without msgctxt shows as "(none)", which keeps a missing context apart from an
    // empty one.
    EXPECT_EQ(message->context.value_or("(none)"), c.context);
    EXPECT_EQ(message->id, c.id);
    // Guards front() below, and shows that a message without plural forms has a single string.
    ASSERT_EQ(message->strings.size(), 1u);
    EXPECT_EQ(message->strings.front(), c.text);
    EXPECT_EQ(message->HasFlag("fuzzy"), c.fuzzy);
    EXPECT_EQ(message->extractedComments, c.comments);
}

// Ends with a blank line, so that a case can append its message directly. The doubled backslashes
// leave a two-character \n escape inside the catalogue's strings, while the single ones end its
// lines.
const std::string Header = "msgid \"\"\nmsgstr \"\"\n\"Language: tr\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

// In the escapes case the reader has to decode octal and hexadecimal bytes: \101 is 65, "A";
// \303\274 are the bytes C3 BC, "ü" in UTF-8; \x41 is "A" again. In the last case a msgctxt
// straight after a msgstr must begin a new message without a blank line.
INSTANTIATE_TEST_SUITE_P(
    TextCatalogues, Reads,
    testing::Values(
        ReadCase{"one_line_each", Header + "msgctxt \"A.b\"\nmsgid \"Job {1}\"\nmsgstr \"İş {1}\"\n", "A.b", "Job {1}", "İş {1}"},
        ReadCase{"strings_over_several_lines",
                 Header + "msgctxt \"A.\"\n\"b\"\nmsgid \"\"\n\"first\\n\"\n\"second\"\nmsgstr \"\"\n\"bir\\n\"\n  \"iki\"\n",
                 "A.b", "first\nsecond", "bir\niki"},
        ReadCase{"escapes", Header + "msgctxt \"A.b\"\nmsgid \"\\\"q\\\" \\\\ \\t \\101\"\nmsgstr \"\\303\\274 \\x41\\?\"\n",
                 "A.b", "\"q\" \\ \t A", "ü A?"},
        ReadCase{"comments_and_flags",
                 Header + "# a translator's note\n#. {1} the job\n#.\n#. second line\n#: worksheet/SheetTexts.h:12\n"
                          "#, c-format, fuzzy\n#| msgid \"old\"\nmsgctxt \"A.b\"\nmsgid \"x\"\nmsgstr \"y\"\n",
                 "A.b", "x", "y", true, {"{1} the job", "", "second line"}},
        ReadCase{"obsolete_messages_left_out",
                 Header + "#~ msgctxt \"A.gone\"\n#~ msgid \"old\"\n#~ msgstr \"eski\"\n\nmsgid \"no context\"\nmsgstr \"bağlamsız\"\n",
                 "(none)", "no context", "bağlamsız"},
        ReadCase{"windows_line_ends_and_a_byte_order_mark",
                 "\xEF\xBB\xBFmsgid \"\"\r\nmsgstr \"Language: tr\\n\"\r\n\r\nmsgctxt \"A.b\"\r\nmsgid \"x\"\r\nmsgstr \"y\"\r\n",
                 "A.b", "x", "y"},
        ReadCase{"no_blank_line_between_messages",
                 Header + "msgctxt \"A.a\"\nmsgid \"x\"\nmsgstr \"y\"\nmsgctxt \"A.b\"\nmsgid \"z\"\nmsgstr \"w\"\n", "A.a", "x", "y"}),
    [](const auto& named) { return named.param.name; });

TEST(TextCatalogues, HeaderFields)
{
    const PoReading reading = ReadPo("case.po", Header + "msgctxt \"A.b\"\nmsgid \"x\"\nmsgstr \"y\"\n");
    ASSERT_TRUE(reading.catalogue);
    EXPECT_EQ(reading.catalogue->HeaderField("Language"), "tr");
    EXPECT_EQ(reading.catalogue->HeaderField("Content-Type"), "text/plain; charset=UTF-8");
    // A field the header lacks gives nullopt and not an empty string.
    EXPECT_EQ(reading.catalogue->HeaderField("Plural-Forms"), std::nullopt);
}

struct MalformedCase {
    std::string name;
    std::string po;
    // Counted from 1. A fault in the syntax is placed on the line where it shows, a fault of a
    // whole message on the line where that message begins, and a text that ends too early on its
    // last line.
    std::size_t line;
    // A fragment that the problem's message must contain, so the rest of the wording can change
    // freely.
    std::string says;
};

class Refuses : public testing::TestWithParam<MalformedCase> {};

TEST_P(Refuses, NamingTheLine)
{
    const MalformedCase& c = GetParam();
    const PoReading reading = ReadPo("case.po", c.po);
    ASSERT_TRUE(reading.problem) << "read as a catalogue";
    EXPECT_EQ(reading.problem->line, c.line);
    EXPECT_NE(reading.problem->message.find(c.says), std::string::npos) << reading.problem->message;
}

INSTANTIATE_TEST_SUITE_P(
    TextCatalogues, Refuses,
    testing::Values(
        MalformedCase{"a_string_that_does_not_end", "msgctxt \"A.b\"\nmsgid \"x\nmsgstr \"y\"\n", 2, "does not end"},
        MalformedCase{"an_unknown_escape", "msgid \"x\"\nmsgstr \"\\q\"\n", 2, "unknown escape \\q"},
        MalformedCase{"text_after_the_string", "msgid \"x\" y\nmsgstr \"\"\n", 1, "after the string"},
        MalformedCase{"a_missing_quote", "msgid x\nmsgstr \"\"\n", 1, "double quotes"},
        MalformedCase{"msgstr_without_msgid", "msgctxt \"A.b\"\nmsgstr \"y\"\n", 2, "does not follow a msgid"},
        MalformedCase{"two_msgids", "msgid \"x\"\nmsgid \"y\"\nmsgstr \"\"\n", 2, "second msgid"},
        MalformedCase{"msgctxt_after_msgid", "msgid \"x\"\nmsgctxt \"A.b\"\nmsgstr \"\"\n", 2, "msgctxt after"},
        MalformedCase{"an_unknown_keyword", "msgid \"x\"\nmsgtxt \"y\"\n", 2, "unknown keyword \"msgtxt\""},
        MalformedCase{"a_stray_string", "\"x\"\nmsgid \"x\"\nmsgstr \"\"\n", 1, "belongs to no msgid"},
        MalformedCase{"the_file_ends_before_msgstr", "msgid \"x\"\nmsgstr \"y\"\n\nmsgctxt \"A.b\"\nmsgid \"z\"\n", 5,
                      "ends inside a message"},
        MalformedCase{"a_comment_inside_a_message", "msgid \"x\"\n#, fuzzy\nmsgstr \"y\"\n", 2, "comment between"},
        MalformedCase{"plural_strings_out_of_order",
                      "msgid \"x\"\nmsgid_plural \"xs\"\nmsgstr[1] \"y\"\nmsgstr[0] \"z\"\n", 3, "msgstr[1] out of its place"},
        MalformedCase{"the_same_message_twice",
                      "msgctxt \"A.b\"\nmsgid \"x\"\nmsgstr \"y\"\n\nmsgctxt \"A.b\"\nmsgid \"x\"\nmsgstr \"z\"\n", 5,
                      "the first at line 1"},
        MalformedCase{"not_utf8", "msgid \"x\"\nmsgstr \"\\303\"\n\nmsgid \"y\"\nmsgstr \"\"\n", 1, "not UTF-8"},
        MalformedCase{"a_nul", "msgid \"x\"\nmsgstr \"a\\0b\"\n", 1, "NUL"}),
    [](const auto& named) { return named.param.name; });

// ---------------------------------------------------------------- the tables' C++

struct LiteralCase {
    std::string name;
    std::string text;
    std::string literal;
};

class Literals : public testing::TestWithParam<LiteralCase> {};

TEST_P(Literals, KeepTheTextByteForByte)
{
    // The second argument is the indent put before each further line of a literal that is split.
    EXPECT_EQ(CppLiteral(GetParam().text, "  "), GetParam().literal);
}

// Control characters are expected as three octal digits, since an octal escape takes no more than
// three: \0017 is byte 1 followed by "7", where a hexadecimal escape would swallow the 7. The
// input is written as two adjacent literals for the same reason. A newline at the very end starts
// no further, empty literal.
INSTANTIATE_TEST_SUITE_P(
    TextCatalogues, Literals,
    testing::Values(LiteralCase{"plain_with_placeholders", "İş {1}, ★", "\"İş {1}, ★\""},
                    LiteralCase{"quotes_and_backslashes", "say \"{1}\" \\ done", "\"say \\\"{1}\\\" \\\\ done\""},
                    LiteralCase{"newlines_split_the_literal", "one\ntwo\n", "\"one\\n\"\n  \"two\\n\""},
                    LiteralCase{"a_tab_and_control_characters", "a\tb\x01" "7\x7F", "\"a\\tb\\0017\\177\""},
                    LiteralCase{"never_a_trigraph", "what?\?=", "\"what?\\?=\""}),
    [](const auto& named) { return named.param.name; });

TEST(TextCatalogues, PlaceholdersAsFillReplacesThem)
{
    // Repeats collapse in the set, and {0}, {10} and {x} do not count as placeholders.
    EXPECT_EQ(Placeholders("{2} and {1}, {2} again; {0} {10} {x}"), (std::set<std::string>{"{1}", "{2}"}));
}

// ---------------------------------------------------------------- the build step

std::string FileText(const std::filesystem::path& path)
{
    // Binary, so that line ends arrive unchanged. A file that cannot be opened gives an empty
    // text, which the caller checks for.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // generator starts.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The line of the first place where a catalogue's text holds what.
std::size_t LineOf(const std::string& text, const std::string& what)
{
    const std::size_t at = text.find(what);
    if (at == std::string::npos) return 0;
    return static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
}

// The closing quote matters: a search for SheetTexts.no must not stop at a longer key such as
// SheetTexts.noSuchText.
std::string Context(const std::string& key) { return "msgctxt \"" + key + "\""; }

// The message of a text, from its first comment to the blank line after it.
std::pair<std::size_t, std::size_t> MessageSpan(const std::string& text, const std::string& key)
{
    // The key must occur in the text. The result is a half-open range: it begins after the blank
    // line before the message, or at 0 for the first message, and ends after the blank line that
    // follows, or at the end of the text.
    const std::size_t context = text.find("msgctxt \"" + key + "\"");
    std::size_t begin = text.rfind("\n\n", context);
    begin = begin == std::string::npos ? 0 : begin + 2;
    std::size_t end = text.find("\n\n", context);
    end = end == std::string::npos ? text.size() : end + 2;
    return {begin, end};
}

void Remove(std::string& text, const std::string& key)
{
    const auto [begin, end] = MessageSpan(text, key);
    // The blank line after the message goes with it, so its neighbours stay one blank line apart.
    text.erase(begin, end - begin);
}

void Replace(std::string& text, const std::string& key, const std::string& from, const std::string& to)
{
    const auto [begin, end] = MessageSpan(text, key);
    const std::size_t at = text.find(from, begin);
    // One check covers both ways to miss: a match in a later message lies at or past end, and npos
    // is larger than any end. A failure leaves the text unchanged and returns from this helper
    // alone, though the test still counts as failed.
    ASSERT_LT(at, end) << key << ": no " << from;
    text.replace(at, from.size(), to);
}

struct BuildCase {
    std::string name;
    // Empty when no catalogue is changed.
    std::string file; // the catalogue changed: "atama.pot", "tr.po", "en.po"
    std::function<void(std::string&)> change;
    // Can differ from file: a text added to atama.pot is reported as missing from tr.po.
    std::string named; // the catalogue the refusal names
    std::string says;  // what it says after "file:line: " or "file: "; nothing when the build goes on
    std::string at = {}; // where, in that file: the line that first holds this, or the whole file
    // Needed where the fault lies past the line that can be searched for: a broken msgstr stands 2
    // lines below its msgctxt.
    std::size_t below = 0; // lines below that
};

class TheBuildStep : public testing::TestWithParam<BuildCase> {};

// The generator as the build runs it (cmake/Texts.cmake), on copies of the
// project's catalogues with one of them changed.
TEST_P(TheBuildStep, RefusesTheCataloguesNamingFileLineAndKey)
{
    const BuildCase& c = GetParam();
    // A folder for each case keeps tests that run at the same time from overwriting each other's
    // catalogues.
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / ("atama-texts-" + c.name);
    // A table left by an earlier run would spoil the checks on whether the output exists.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<std::string> files{"atama.pot"};
    std::string languages;
    // Takes the comma-separated list apart from the front: "en,tr" gives "en" and leaves "tr",
    // which has no comma, so it is taken whole and the list becomes empty. Each code adds a file
    // to copy and an argument of the form code=path.
    for (std::string_view list = ATAMA_LANGUAGE_CODES; !list.empty();) {
        const std::size_t comma = list.find(',');
        const std::string code(list.substr(0, comma));
        list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
        files.push_back(code + ".po");
        languages += " --language '" + code + "=" + (folder / (code + ".po")).string() + "'";
    }
    std::string named;
    for (const std::string& file : files) {
        std::string text = FileText(std::filesystem::path(ATAMA_SOURCE_DIR) / "po" / file);
        ASSERT_FALSE(text.empty()) << file;
        // The change comes before the text is kept in named, so that line numbers are worked out
        // on the text the generator reads.
        if (file == c.file) c.change(text);
        if (file == c.named) named = text;
        WriteFile(folder / file, text);
    }
    if (!c.says.empty()) {
        ASSERT_FALSE(named.empty()) << "no catalogue " << c.named;
    }

    const std::filesystem::path output = folder / "SheetTexts.inc";
    // The single quotes keep a path with spaces in one argument. popen passes on standard output
    // only, so 2>&1 is needed to catch the error messages as well.
    const std::string command = std::string("'") + ATAMA_TEXTS_TOOL + "' --template '" + (folder / "atama.pot").string() +
                                "'" + languages + " --table SheetTexts --output '" + output.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string said;
    char buffer[4096];
    // Reads to the end of the output before pclose waits for the program, which could otherwise
    // block on a full pipe.
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) said.append(buffer, got);
    // This is a wait status and not the bare exit code, so it is compared with 0 only: anything
    // else is a failed exit or a signal.
    const int status = pclose(pipe);

    if (c.says.empty()) {
        EXPECT_EQ(status, 0) << said;
        EXPECT_TRUE(std::filesystem::exists(output));
        return;
    }
    EXPECT_NE(status, 0) << "the catalogues were taken:\n" << said;
    // A refusal must leave no table behind, not even a partial one.
    EXPECT_FALSE(std::filesystem::exists(output)) << "a table was made";
    // Without a line to look for, the refusal names the file alone, as for a missing message,
    // which has no line of its own.
    std::string place = (folder / c.named).string();
    if (!c.at.empty()) {
        const std::size_t line = LineOf(named, c.at);
        ASSERT_GT(line, 0u) << "no " << c.at;
        place += ":" + std::to_string(line + c.below);
    }
    // The fault must follow the place directly, as in "tr.po:LINE: SheetTexts.yes: untranslated".
    // Other output around it is accepted.
    const std::string wanted = place + ": " + c.says;
    EXPECT_NE(said.find(wanted), std::string::npos) << "wanted: " << wanted << "\nsaid:\n" << said;
}

// Only the SheetTexts table is asked for, yet a text missing from PracticeTexts must stop the run
// too: the catalogues are checked whole. In the fuzzy case the inserted flag line moves the
// msgctxt down by one, and the expected line moves with it. The 16 in the last case is the length
// of the quoted Language line, its \n counted as two characters.
INSTANTIATE_TEST_SUITE_P(
    TextCatalogues, TheBuildStep,
    testing::Values(
        BuildCase{"as_they_are", "", [](std::string&) {}, "", ""},
        BuildCase{"a_text_removed", "tr.po", [](std::string& po) { Remove(po, "SheetTexts.jobLabel"); }, "tr.po",
                  "SheetTexts.jobLabel: missing"},
        BuildCase{"a_text_of_another_table_removed", "en.po", [](std::string& po) { Remove(po, "PracticeTexts.noExercise"); }, "en.po",
                  "PracticeTexts.noExercise: missing"},
        BuildCase{"fuzzy", "en.po", [](std::string& po) { Replace(po, "StepTexts.cell", "msgctxt", "#, fuzzy\nmsgctxt"); }, "en.po",
                  "StepTexts.cell: marked fuzzy", Context("StepTexts.cell")},
        BuildCase{"stale", "tr.po",
                  [](std::string& po) { Replace(po, "ClassTexts.versionName", "msgid \"Version {1}\"", "msgid \"Variant {1}\""); }, "tr.po",
                  "ClassTexts.versionName: stale", Context("ClassTexts.versionName")},
        BuildCase{"an_empty_msgstr", "tr.po", [](std::string& po) { Replace(po, "SheetTexts.yes", "msgstr \"evet\"", "msgstr \"\""); }, "tr.po",
                  "SheetTexts.yes: untranslated", Context("SheetTexts.yes")},
        BuildCase{"a_placeholder_changed", "tr.po",
                  [](std::string& po) { Replace(po, "SheetTexts.cellName", "makina {2}", "makina {3}"); }, "tr.po",
                  "SheetTexts.cellName: the msgstr holds the placeholders {1} {3}, the msgid {1} {2}",
                  Context("SheetTexts.cellName")},
        BuildCase{"a_language_code_copied", "tr.po",
                  [](std::string& po) { Replace(po, "ClassTexts.languageCode", "msgstr \"tr\"", "msgstr \"en\""); }, "tr.po",
                  "ClassTexts.languageCode: \"en\" is not this file's language, \"tr\"", Context("ClassTexts.languageCode")},
        BuildCase{"a_key_the_template_lacks", "en.po",
                  [](std::string& po) { po += "\nmsgctxt \"SheetTexts.noSuchText\"\nmsgid \"x\"\nmsgstr \"x\"\n"; }, "en.po",
                  "SheetTexts.noSuchText: unknown", Context("SheetTexts.noSuchText")},
        BuildCase{"a_new_text_not_yet_translated", "atama.pot",
                  [](std::string& pot) { pot += "\nmsgctxt \"StepTexts.later\"\nmsgid \"Later\"\nmsgstr \"\"\n"; }, "tr.po",
                  "StepTexts.later: missing"},
        BuildCase{"a_string_broken_off", "tr.po",
                  [](std::string& po) { Replace(po, "SheetTexts.no", "msgstr \"hayır\"", "msgstr \"hayır"); }, "tr.po",
                  "the string does not end", Context("SheetTexts.no"), 2},
        BuildCase{"another_language_in_the_file", "en.po",
                  [](std::string& po) { po.replace(po.find("\"Language: en\\n\""), 16, "\"Language: de\\n\""); }, "en.po",
                  "the header's Language is \"de\", but the build takes this file for \"en\"", "msgid \"\""}),
    [](const auto& named) { return named.param.name; });

} // namespace
