/*
 * Checks how SplitInputLines cuts a text into lines, using one table of texts and expected lines.
 * The rows fix which characters end a line, when an empty line counts and what stays inside a
 * line.
 */
#include "InputLines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

struct SplitCase {
    std::string name;
    std::string text;
    std::vector<std::string> lines;
};

// A break ends a line rather than separating two, so "1;2;\n" is one line and "\n" is one empty
// line, while the empty text has none.
TEST(SplitInputLines, SplitsAsThePaneCountsLines)
{
    const SplitCase cases[] = {
        {"empty text", "", {}},
        {"one line without a break", "1;2;", {"1;2;"}},
        {"a final break adds no line", "1;2;\n", {"1;2;"}},
        {"a second final break is an empty line", "1;2;\n\n", {"1;2;", ""}},
        {"an empty line between rows counts", "1;\n\n2;", {"1;", "", "2;"}},
        {"a lone break is one empty line", "\n", {""}},
        {"CRLF breaks", "1;\r\n2;\r\n", {"1;", "2;"}},
        {"mixed breaks", "1;\r\n2;\n3;", {"1;", "2;", "3;"}},
        {"an empty line between CRLF breaks", "1;\r\n\r\n2;", {"1;", "", "2;"}},
        // A "\r" is part of a break only when a "\n" follows it.
        {"a final CR without a break stays in the line", "1;2;\r", {"1;2;\r"}},
        {"a lone CR is no break", "1;\r2;", {"1;\r2;"}},
        {"only the CR right before the break goes", "1;\r\r\n", {"1;\r"}},
        {"blanks and tabs stay", " 1;\t\n", {" 1;\t"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        // Each view is copied into a string so that the result compares directly with the expected
        // vector.
        for (std::string_view line : SplitInputLines(c.text)) lines.emplace_back(line);
        EXPECT_EQ(lines, c.lines);
    }
}

} // namespace
