#include "MatrixText.h"

#include "IntegerText.h"

#include <cstdint>

ParsedMatrix ParseMatrixLines(std::size_t lineCount, const InputLineReader& readLine)
{
    ParsedMatrix parsed;
    // Line 0 is read even from an empty pane, where it is the empty text.
    for (std::size_t line = 0; line == 0 || line < lineCount; ++line) {
        std::string_view rest = readLine(line);
        std::size_t cell = 0;
        do {
            const std::size_t end = rest.find(';');
            // Text after the last ";" is no cell of its own: the cell is then empty.
            const std::string_view cellText = end == std::string_view::npos ? std::string_view{} : rest.substr(0, end);
            std::int32_t value = 0;
            if (!TryStrToInt(cellText, value)) {
                parsed.status = ParseStatus::InvalidCell;
                parsed.cellText = cellText;
            } else if (line >= MatrixSize || cell >= MatrixSize) {
                parsed.status = ParseStatus::TooLarge;
            }
            if (parsed.status != ParseStatus::Filled) {
                parsed.line = line;
                parsed.cell = cell;
                return parsed;
            }
            parsed.matrix[line][cell] = value;
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
            ++cell;
        } while (!rest.empty());
    }
    return parsed;
}

std::string FormatMatrixRow(const MatrixRow& row)
{
    std::string text;
    for (MatrixCell value : row) {
        text += IntToStr(value);
        text += ';';
    }
    return text;
}
