/*
 * Renders a document as plain text by visiting its blocks in order, each appending to one shared
 * string. Running text is wrapped to a fixed width, while matrices and tables are first turned
 * into rows of strings and then aligned by the same grid code. Widths are measured as displayed,
 * not in bytes, because the marks are multibyte characters.
 */
#include "Formats.h"
#include "MatrixLayout.h"
#include "TextLayout.h"

#include <algorithm>

namespace {

// Only wrapped text and the page break keep to this width; grids, headings, verbatim lines and
// links may run past it.
constexpr std::size_t LineWidth = 78;
// Beside the label of a covered row or column; shading is not to be had in a terminal.
constexpr std::string_view CoveredMark = " ▒";

// The order of the steps fixes the nesting: a boxed and struck "7" that is lost becomes "~[7]~↓",
// with the arrow outside both marks.
std::string CellText(const SheetCell& cell)
{
    std::string text = cell.text;
    if (cell.boxed) text = "[" + text + "]";
    if (cell.struck) text = "~" + text + "~";
    if (cell.change == CellChange::Lost) text += "↓";
    if (cell.change == CellChange::Gained) text += "↑";
    return text;
}

void Underline(std::string& out, std::string_view text, char mark)
{
    out += text;
    out += '\n';
    out += std::string(DisplayWidth(text), mark);
    out += '\n';
}

// The room for words is computed from prefix alone, so firstPrefix must be just as wide: a list
// item has 4 columns for both, which leaves 78 - 4 = 74. The prefix may not be wider than
// LineWidth, since the subtraction is unsigned.
void Wrapped(std::string& out, std::string_view text, std::string_view firstPrefix, std::string_view prefix)
{
    const std::size_t width = LineWidth - DisplayWidth(prefix);
    bool first = true;
    for (const std::string& line : WrapWords(text, width)) {
        out += first ? firstPrefix : prefix;
        out += line;
        out += '\n';
        first = false;
    }
}

// Rows of cells written as aligned columns, separated by two blanks; a "|"
// before the last column when it is a margin.
void Grid(std::string& out, const std::vector<std::vector<std::string>>& rows, const std::vector<bool>& rightAlign,
          bool marginColumn, std::size_t ruleAfterRow)
{
    // Every row has to be measured before the first is written, as the widest cell sets its
    // column. Rows may differ in length; a short one leaves the later columns alone.
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], DisplayWidth(row[i]));
    }
    // Widths 3, 5 and 4 give 3 + 7 + 6 = 16. The bar before a margin column takes three places
    // instead of two, hence the one dash more in the rule.
    std::size_t total = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) total += widths[i] + (i == 0 ? 0 : 2);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::string line = "  ";
        for (std::size_t i = 0; i < rows[r].size(); ++i) {
            // Compared with the number of columns in the grid, not with the length of this row, so
            // a row without a margin cell gets no bar.
            if (i > 0) line += marginColumn && i + 1 == widths.size() ? " | " : "  ";
            const bool right = i < rightAlign.size() && rightAlign[i];
            line += Pad(rows[r][i], widths[i], right);
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line;
        out += '\n';
        // Rows count from 0; an index past the last row means no rule.
        if (r == ruleAfterRow) out += "  " + std::string(total + (marginColumn ? 1 : 0), '-') + '\n';
    }
}

// A shaded label carries the mark instead; values show their marks only.
std::string LayoutCellText(const LayoutCell& cell)
{
    const bool marked = cell.part == LayoutPart::Label && cell.coveringLines > 0;
    return CellText(cell.content) + (marked ? std::string(CoveredMark) : "");
}

void Matrix(std::string& out, const MatrixBlock& block)
{
    const MatrixLayout layout = LayOutMatrix(block);
    std::vector<std::vector<std::string>> rows;
    const auto add = [&](const std::vector<LayoutCell>& cells) {
        std::vector<std::string> row;
        for (const LayoutCell& cell : cells) {
            // The blank is the last cell of its row, so leaving it out shifts nothing and lets
            // Grid end the margin row without a bar.
            if (cell.part != LayoutPart::Blank) row.push_back(LayoutCellText(cell));
        }
        rows.push_back(std::move(row));
    };
    add(layout.header);
    for (const auto& row : layout.body) add(row);
    const bool marginRow = !layout.marginRow.empty();
    if (marginRow) add(layout.marginRow);
    std::vector<bool> right;
    // The header can speak for whole columns because LayOutMatrix gives the cells below the same
    // alignment, the omitted blank aside.
    for (const LayoutCell& cell : layout.header) right.push_back(cell.numeric);
    // The header is row 0, so body.size() is the index of the last body row: with 4 body rows the
    // rule follows row 4 and the margin row is row 5.
    Grid(out, rows, right, layout.marginColumn, marginRow ? layout.body.size() : rows.size());
}

void Table(std::string& out, const TableBlock& block)
{
    std::vector<std::vector<std::string>> rows{block.header};
    rows.insert(rows.end(), block.rows.begin(), block.rows.end());
    Grid(out, rows, block.numeric, false, 0);
}

struct TextWriter {
    std::string& out;

    void operator()(const HeadingBlock& heading) const
    {
        if (heading.level <= 2) {
            Underline(out, heading.text, heading.level == 1 ? '=' : '-');
        } else {
            out += heading.text + '\n';
        }
    }
    void operator()(const ParagraphBlock& paragraph) const { Wrapped(out, paragraph.text, "", ""); }
    void operator()(const ListBlock& list) const
    {
        for (const std::string& item : list.items) Wrapped(out, item, "  - ", "    ");
    }
    void operator()(const MatrixBlock& matrix) const { Matrix(out, matrix); }
    void operator()(const TableBlock& table) const { Table(out, table); }
    void operator()(const VerbatimBlock& verbatim) const
    {
        for (const std::string& line : verbatim.lines) out += "    " + line + '\n';
    }
    void operator()(const AnswerLineBlock& answer) const { out += answer.label + " " + std::string(40, '_') + '\n'; }
    void operator()(const PageBreakBlock&) const { out += std::string(LineWidth, '=') + '\n'; }
    void operator()(const PageHeadBlock& head) const
    {
        out += head.nameLabel + " " + std::string(30, '_') + "  " + head.numberLabel + " " + std::string(12, '_') + '\n';
    }
    // The link whole on a line of its own, however long, so that it can be
    // copied; a terminal draws no QR code.
    void operator()(const LinkBlock& link) const
    {
        Wrapped(out, link.label, "", "");
        out += "  " + link.url + '\n';
    }
    void operator()(const LegendBlock& legend) const
    {
        std::vector<std::string> samples;
        std::size_t width = 0;
        for (const LegendEntry& entry : legend.entries) {
            // substr(1) drops the blank that sets the mark off from a label.
            samples.push_back(entry.covered ? std::string(CoveredMark.substr(1)) : CellText(entry.sample));
            width = std::max(width, DisplayWidth(samples.back()));
        }
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Samples are padded to the widest so that the meanings line up: with a widest sample
            // of 3 the prefix takes 2 + 3 + 2 = 7 columns, and continuation lines are indented by
            // 7 blanks.
            const std::string prefix = "  " + Pad(samples[i], width, false) + "  ";
            const LegendEntry& entry = legend.entries[i];
            Wrapped(out, entry.labelMeaning.empty() ? entry.meaning : entry.labelMeaning, prefix, std::string(DisplayWidth(prefix), ' '));
        }
    }
};

} // namespace

std::string RenderText(const SheetDocument& document)
{
    std::string out;
    bool first = true;
    for (const SheetBlock& block : document.blocks) {
        if (!first) out += '\n';
        first = false;
        // The writer holds only a reference, so a fresh one per block still appends to the same
        // string. A new block type needs an overload in TextWriter, or this does not compile.
        std::visit(TextWriter{out}, block);
    }
    return out;
}
