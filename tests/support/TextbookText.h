/*
 * Turns short strings into problems, and matrices and value lists back into strings, so that input
 * and expected result can both be written as text. ProblemFromText cuts the text into rows and
 * values and hands each value to CellFromText; MatrixText writes the same notation back, with the
 * rows joined by " / ". Rows of uneven length and values with too many decimals throw
 * std::invalid_argument.
 */
#pragma once

#include "Decimal.h"
#include "ObjectiveMode.h"
#include "Problem.h"
#include "TextbookRecord.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// Problems and matrices written compactly for the tests: rows separated by
// "/", values by blanks, "x" for a blocked cell, decimals with a point
// ("10 2.5 x / -1 0 3").

inline ProblemCell CellFromText(const std::string& text)
{
    if (text == "x") return std::nullopt;
    // The sign is taken off first and put back on the units at the end: in "-0.5" the whole part
    // is zero, and a zero read as a number would lose its minus.
    const bool negative = text.front() == '-';
    const std::size_t point = text.find('.');
    const std::size_t start = negative ? 1 : 0;
    const std::string whole = text.substr(start, point == std::string::npos ? std::string::npos : point - start);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    if (fraction.size() > static_cast<std::size_t>(DecimalPlaces)) throw std::invalid_argument("too many decimals: " + text);
    // Zeros are added on the right, so the 5 of "2.5" counts as five tenths, not as five of the
    // smallest units.
    fraction.resize(static_cast<std::size_t>(DecimalPlaces), '0');
    const std::int64_t units = std::stoll(whole) * DecimalScale + std::stoll(fraction);
    return Decimal::FromUnits(negative ? -units : units);
}

inline Problem ProblemFromText(ObjectiveMode mode, const std::string& text)
{
    Problem problem;
    problem.mode = mode;
    std::istringstream rows(text);
    std::string rowText;
    while (std::getline(rows, rowText, '/')) {
        std::istringstream values(rowText);
        std::size_t count = 0;
        for (std::string value; values >> value; ++count) problem.cells.push_back(CellFromText(value));
        // The first row sets the width that later rows must match. A "/" at the very end adds no
        // row, but a blank after it does, with no values.
        if (problem.rows > 0 && count != problem.columns) throw std::invalid_argument("rows of different lengths: " + text);
        problem.columns = count;
        ++problem.rows;
    }
    return problem;
}

inline std::string MatrixText(const TextbookMatrix& matrix)
{
    std::string text;
    for (std::size_t row = 0; row < matrix.side; ++row) {
        if (row > 0) text += " / ";
        for (std::size_t column = 0; column < matrix.side; ++column) {
            if (column > 0) text += ' ';
            const ProblemCell& cell = matrix.At(row, column);
            text += cell ? cell->ToText() : "x";
        }
    }
    return text;
}

inline std::string ValuesText(const std::vector<Decimal>& values)
{
    std::string text;
    for (const Decimal& value : values) text += (text.empty() ? "" : " ") + value.ToText();
    return text;
}
