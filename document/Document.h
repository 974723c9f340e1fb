#pragma once

#include "QrCode.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A worked solution, an exercise sheet or an answer key as a sequence of
// blocks, independent of the format it is written in. The builders decide
// what is said; the formats (Formats.h) decide only how it looks, each
// writing a matrix from the one layout of MatrixLayout.h.

enum class CellChange { None, Lost, Gained };

struct SheetCell {
    std::string text;
    bool boxed = false;  // an assigned zero
    bool struck = false; // a zero that could not be taken
    CellChange change = CellChange::None;
};

// A matrix of any shape with its labels, the lines that cover it and the
// values written beside it: one per row in a margin column at its right, one
// per column in a margin row below it. Every per-row vector has one entry a
// row, every per-column vector one a column.
struct MatrixBlock {
    MatrixBlock(std::size_t rows, std::size_t columns)
        : columnLabels(columns), rowLabels(rows), cells(rows, std::vector<SheetCell>(columns)),
          coveredRows(rows), coveredColumns(columns), rowMargin(rows), columnMargin(columns)
    {
    }

    std::size_t Rows() const { return rowLabels.size(); }
    std::size_t Columns() const { return columnLabels.size(); }

    std::string corner;
    std::vector<std::string> columnLabels;
    std::vector<std::string> rowLabels;
    std::vector<std::vector<SheetCell>> cells;
    std::vector<bool> coveredRows;
    std::vector<bool> coveredColumns;
    std::string rowMarginTitle; // empty: no margin column
    std::vector<std::string> rowMargin;
    std::string columnMarginTitle; // empty: no margin row
    std::vector<std::string> columnMargin;
    // A grid to work a step in by hand: every cell ruled and large enough to
    // write in, and grids in a row set side by side where the page has room.
    bool ruled = false;
};

struct TableBlock {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<bool> highlighted; // per row, may be shorter than rows
    std::vector<bool> numeric;     // per column: right-aligned
};

struct HeadingBlock {
    int level = 1; // 1 title, 2 section, 3 subsection
    std::string text;
    // What follows, up to the next heading of this level or higher or a page
    // break, stays on one page where it fits on one (an exercise with its
    // grids and answer lines).
    bool keepTogether = false;
};

struct ParagraphBlock {
    std::string text;
};

struct ListBlock {
    std::vector<std::string> items;
};

// Lines the program itself prints, shown verbatim.
struct VerbatimBlock {
    std::vector<std::string> lines;
};

// A blank line to write an answer on.
struct AnswerLineBlock {
    std::string label;
};

struct PageBreakBlock {};

// From here on, until the next one, every page of a printed format is headed
// by the text (whose sheet it is; may be empty) and a line for the student's
// name and number; a format without pages writes the line once, here. Page
// numbers start again from 1 at each one.
struct PageHeadBlock {
    std::string text;
    std::string nameLabel;
    std::string numberLabel;
};

// A link to follow from a printed page, with its QR code where the format
// can draw one (a code of size 0: the link only).
struct LinkBlock {
    std::string label;
    std::string url;
    QrCode qr;
};

// What each mark means, each shown with a sample cell drawn as the format
// draws it in a matrix. A covered line is drawn only where a format can draw
// (LaTeX, HTML); text and Markdown mark the covered line's label instead, and
// say so in labelMeaning.
struct LegendEntry {
    SheetCell sample;
    bool covered = false;
    std::string meaning;
    std::string labelMeaning; // empty: meaning, in every format
};

struct LegendBlock {
    std::vector<LegendEntry> entries;
};

// Each format writes these with a visitor of one overload a type, so that a
// type added here does not compile until every format knows how to write it.
using SheetBlock = std::variant<HeadingBlock, ParagraphBlock, ListBlock, MatrixBlock, TableBlock, VerbatimBlock,
                                AnswerLineBlock, PageBreakBlock, LegendBlock, LinkBlock, PageHeadBlock>;

struct SheetDocument {
    std::string title;
    std::string languageCode; // "tr", "en"
    std::vector<SheetBlock> blocks;

    template <typename Block>
    void Add(Block block)
    {
        blocks.emplace_back(std::move(block));
    }
};

// A document that begins with its title as its first heading.
inline SheetDocument TitledDocument(std::string_view title, std::string_view languageCode)
{
    SheetDocument document{std::string(title), std::string(languageCode), {}};
    document.Add(HeadingBlock{1, document.title});
    return document;
}
