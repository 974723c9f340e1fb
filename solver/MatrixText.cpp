/*
 * Fills a four-by-four matrix from lines of values closed by ";" and writes a row back in that
 * form. Lines come one at a time from the callback, RunLineCells cuts them, and the first refused
 * cell ends the parse with its place recorded.
 */
#include "MatrixText.h"

#include "IntegerText.h"
#include "MatrixTokens.h"

#include <cstdint>

ParsedMatrix ParseMatrixLines(std::size_t lineCount, const InputLineReader& readLine)
{
    ParsedMatrix parsed;
    // Line 0 is read even from an empty pane, where it is the empty text.
    for (std::size_t line = 0; line == 0 || line < lineCount; ++line) {
        RunLineCells cells(readLine(line));
        std::size_t cell = 0;
        while (const std::optional<CellToken> token = cells.Next()) {
            const std::string_view cellText = cells.ValueText(*token);
            std::int32_t value = 0;
            // The text is judged before its place, so an empty fifth line is InvalidCell, not
            // TooLarge.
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
            // Both indexes are below four here, because a cell beyond either bound has already
            // returned.
            parsed.matrix[line][cell] = value;
            ++cell;
        }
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
