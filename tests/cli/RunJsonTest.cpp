// The run as JSON (worksheet/RunJson.h) where a cell text can hold anything:
// every string must stay one valid JSON string. The documents themselves are
// checked end to end against the console tool and the page (tests/cli/expected,
// tests/web/window.test.js).

#include "ConsoleTool.h"
#include "RunInput.h"
#include "JsonWriter.h"
#include "RunJson.h"
#include "RunRecord.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(JsonString, EscapesWhatJsonForbidsAndKeepsEveryOtherCharacter)
{
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"", R"("")"},
        {"10;", R"("10;")"},
        {"say \"1\"", R"("say \"1\"")"},
        {"a\\b", R"("a\\b")"},
        {std::string("\0x", 2), R"("\u0000x")"},
        {"\t\n\r\b\f", R"("\t\n\r\b\f")"},
        {"\x1b[2J\x01\x1f\x7f", R"("\u001b[2J\u0001\u001f\u007f")"},
        {"İş ğ € 😀", R"("İş ğ € 😀")"},
        {"\u2028\u2029\u200b", "\"\\u2028\\u2029\u200b\""},
        // Bytes that are not UTF-8: a lone byte, a cut sequence, an encoded surrogate.
        {"1\xff;", R"("1\ufffd;")"},
        {"\xc3", R"("\ufffd")"},
        {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.text;
}

// A refused cell holding every kind of character appears in the input, the
// stop, the diagnosis and the error box, each time escaped.
TEST(RunJson, ARefusedCellOfControlsAndBadBytesStaysInsideItsStrings)
{
    const std::string cell = "\"\\\x1b\xff\x7f";
    const std::string json = RunJson(RecordRun({"1;" + cell + ";"}, ObjectiveMode::Minimum));
    const std::string escaped = R"(\"\\\u001b\ufffd\u007f)";
    EXPECT_NE(json.find("\"invalidCellText\": \"" + escaped + "\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"errorBox\": \"'" + escaped + "' is not a valid integer value.\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"input\": [\n    \"1;" + escaped + ";\"\n  ]"), std::string::npos) << json;
    for (char c : json) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\n') << json;
    EXPECT_EQ(json.find('\xff'), std::string::npos);
}

// The console tool refuses a cell over its limit before any run; --json says
// so in its document and nowhere else.
TEST(RunJson, ACellOverTheToolsLimitIsADocumentWithTheErrorBoxOnly)
{
    const std::string text = "1;" + std::string(MaxCellBytes + 1, '7') + ";\n";
    StringInput input(text);
    StringOutput out;
    StringOutput err;
    const std::vector<std::string_view> args{"--max", "--json"};
    EXPECT_EQ(RunConsoleTool(args, input, out, err, Language::English), ExitStatus::Refused);
    EXPECT_EQ(err.Text(), "");
    EXPECT_EQ(out.Text(), R"({
  "schema": 1,
  "mode": "maximum",
  "outcome": "cellTooLong",
  "input": [],
  "events": [],
  "errorBox": "value 2 of line 1 is too long: a value may hold at most 65536 bytes, leading blanks and zeros included",
  "stopLine": 1,
  "stopCell": 2
}
)");
}

} // namespace
