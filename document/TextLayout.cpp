#include "TextLayout.h"

std::string Pad(std::string_view text, std::size_t width, bool rightAlign)
{
    const std::size_t have = DisplayWidth(text);
    const std::string fill(have < width ? width - have : 0, ' ');
    return rightAlign ? fill + std::string(text) : std::string(text) + fill;
}

std::vector<std::string> WrapWords(std::string_view text, std::size_t width)
{
    // Split at every blank, so that a run of blanks inside a line (the two
    // blanks of the program's pair lines) stays as it was.
    std::vector<std::string> lines;
    std::string line;
    std::size_t lineWidth = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(at, end - at);
        const std::size_t wordWidth = DisplayWidth(word);
        at = end + 1;
        if (!line.empty() && lineWidth + 1 + wordWidth > width) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            lines.push_back(line);
            line.clear();
            lineWidth = 0;
        }
        if (line.empty() && word.empty()) continue; // no line starts with a blank
        if (!line.empty() || lineWidth > 0) {
            line += ' ';
            ++lineWidth;
        }
        line += word;
        lineWidth += wordWidth;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}
