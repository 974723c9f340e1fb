#include "MatrixTokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Cell {
    std::size_t begin, end, beginCharacter, endCharacter;
    char separator;
    friend bool operator==(const Cell&, const Cell&) = default;
};

Cell Plain(const CellToken& t) { return {t.begin, t.end, t.beginCharacter, t.endCharacter, t.separator}; }

// Bytes and characters part ways after a Turkish letter; a tab closes a cell
// as ";" does when the reader asks for both.
TEST(CellCursor, GivesEachCellItsBytesAndCharacters)
{
    const std::string line = "ş;ab\t;ç";
    const std::vector<Cell> closed{{0, 2, 0, 1, ';'}, {3, 5, 2, 4, '\t'}, {6, 6, 5, 5, ';'}};
    const Cell rest{7, 9, 6, 7, 0};

    CellCursor whole(line, ";\t");
    std::vector<Cell> cells;
    while (const auto cell = whole.NextClosed()) cells.push_back(Plain(*cell));
    EXPECT_EQ(cells, closed);
    EXPECT_EQ(Plain(whole.Rest()), rest);

    // Grown a byte at a time, as a reader of a pipe gets it.
    std::string grown;
    CellCursor pieces(grown, ";\t");
    cells.clear();
    for (char byte : line) {
        grown += byte;
        pieces.Extend(grown);
        while (const auto cell = pieces.NextClosed()) cells.push_back(Plain(*cell));
    }
    EXPECT_EQ(cells, closed);
    EXPECT_EQ(Plain(pieces.Rest()), rest);
}

struct RunCase {
    std::string line;
    std::vector<std::string> values; // as the run reads them; "|" marks the cell after the last ";"
};

TEST(RunLineCells, ReadsTheTextAfterTheLastSemicolonAsAnEmptyCell)
{
    const RunCase cases[] = {
        {"", {"|"}},
        {"1;2;", {"1", "2"}},
        {"1;2", {"1", "|"}},
        {"1;2; ", {"1", "2", "|"}},
        {";", {""}},
        {" 1;\t;", {" 1", "\t"}},
        {"abc", {"|"}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.line));
        RunLineCells cells(c.line);
        std::vector<std::string> values;
        while (const auto cell = cells.Next()) {
            if (!cell->Closed()) {
                EXPECT_EQ(cells.ValueText(*cell), "");
            }
            values.push_back(cell->Closed() ? std::string(cells.ValueText(*cell)) : "|");
        }
        EXPECT_EQ(values, c.values);
    }
}

} // namespace
