#pragma once

#include "InputLines.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The expected outputs of the console tool (tests/cli/expected/*.trace) and
// the inputs they belong to, read from the source tree: one source for what
// the sample shows.
inline std::string ReadSourceFile(const std::string& relativePath)
{
    std::ifstream in(std::string(ATAMA_SOURCE_DIR) + "/" + relativePath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file's lines as a pane holds them.
inline std::vector<std::string> ReadSourceLines(const std::string& relativePath)
{
    const std::string text = ReadSourceFile(relativePath);
    std::vector<std::string> lines;
    for (std::string_view line : SplitInputLines(text)) lines.emplace_back(line);
    return lines;
}
