#pragma once

#include <string_view>
#include <vector>

// Splits text into the lines a pane holds: breaks are "\n" or "\r\n", an empty
// last line after a final break is not counted, every other empty line is.
// The views point into text.
std::vector<std::string_view> SplitInputLines(std::string_view text);
