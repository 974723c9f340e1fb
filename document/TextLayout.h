#pragma once

#include "Utf8Text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The text padded with blanks to the width (DisplayWidth), on the left
// (rightAlign) or right.
std::string Pad(std::string_view text, std::size_t width, bool rightAlign);

// Breaks the text at blanks into lines of at most width columns (a word
// longer than that stands alone on its line).
std::vector<std::string> WrapWords(std::string_view text, std::size_t width);
