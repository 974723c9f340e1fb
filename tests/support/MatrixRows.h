/*
 * Turns row texts into an IntMatrix and back, so that tests can write and compare matrices as
 * text; when reading, rows or cells that are missing stay 0 and surplus ones are ignored.
 */
#pragma once

#include "IntMatrix.h"
#include "IntegerText.h"
#include "MatrixText.h"

#include <string>
#include <string_view>
#include <vector>

// Matrices written the way the panes show them: four row texts "a;b;c;d;".
inline IntMatrix MatrixFromRows(const std::vector<std::string>& rows)
{
    IntMatrix matrix{};
    for (std::size_t row = 0; row < rows.size() && row < 4; ++row) {
        std::string_view rest = rows[row];
        for (std::size_t column = 0; column < 4 && !rest.empty(); ++column) {
            const std::size_t end = rest.find(';');
            matrix[row][column] = StrToInt(rest.substr(0, end));
            // A last cell without its semicolon takes the whole rest, which ends the loop.
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        }
    }
    return matrix;
}

inline std::vector<std::string> Rows(const IntMatrix& matrix)
{
    std::vector<std::string> rows;
    for (const MatrixRow& row : matrix) rows.push_back(FormatMatrixRow(row));
    return rows;
}
