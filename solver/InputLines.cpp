/*
 * Cuts the first line off the remaining text until nothing remains, so "a\n" gives one line and ""
 * none.
 */
#include "InputLines.h"

#include "MatrixTokens.h"

std::vector<std::string_view> SplitInputLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const LineSplit split = FirstLine(text);
        lines.push_back(split.line);
        text.remove_prefix(split.next == std::string_view::npos ? text.size() : split.next);
    }
    return lines;
}
