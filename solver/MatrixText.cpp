#include "MatrixText.h"

#include "IntegerText.h"

#include <cstdint>

ParseOutcome ParseMatrixLines(SolveView& view, IntMatrix& workMatrix, IntMatrix& costMatrix)
{
    const std::size_t lineCount = view.InputLineCount();
    // Line 0 is read even from an empty pane, where it is the empty text.
    for (std::size_t row = 0; row == 0 || row < lineCount; ++row) {
        std::string_view rest = view.InputLine(row);
        std::size_t column = 0;
        do {
            const std::size_t end = rest.find(';');
            // Text after the last ";" is no cell of its own: the cell is then empty.
            const std::string_view cellText = end == std::string_view::npos ? std::string_view{} : rest.substr(0, end);
            const std::int32_t value = StrToInt(cellText);
            if (row >= MatrixSize || column >= MatrixSize) return ParseOutcome::TooLarge;
            workMatrix[row][column] = value;
            costMatrix[row][column] = value;
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
            ++column;
        } while (!rest.empty());
    }
    return ParseOutcome::Filled;
}

std::size_t WriteMatrixRow(char* out, const MatrixRow& row)
{
    char* end = out;
    for (MatrixCell value : row) {
        end = WriteIntText(end, value);
        *end++ = ';';
    }
    return static_cast<std::size_t>(end - out);
}

std::string FormatMatrixRow(const MatrixRow& row)
{
    char buffer[MaxMatrixRowTextLength];
    return std::string(buffer, WriteMatrixRow(buffer, row));
}

void AddMatrixLines(SolveView& view, OutputPane pane, const IntMatrix& matrix)
{
    char buffer[MaxMatrixRowTextLength];
    for (const MatrixRow& row : matrix) {
        view.AddPaneLine(pane, std::string_view(buffer, WriteMatrixRow(buffer, row)));
    }
}
