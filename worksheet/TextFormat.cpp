/*
 * Renders a sheet document as plain text for a terminal. RenderText goes through the blocks in
 * order, puts an empty line between them and passes each kind to its own writer, all appending to
 * one string. Prose goes through Wrapped and is broken to the line width; matrices and tables
 * become rows of strings for Grid, which aligns but does not wrap them. Widths are measured with
 * DisplayWidth, not in bytes, since labels and marks go beyond ASCII.
 */
#include "Formats.h"
#include "Utf8Text.h"

#include <algorithm>

namespace {

constexpr std::size_t LineWidth = 78;
// Beside the label of a covered row or column; shading is not to be had in a terminal.
constexpr std::string_view CoveredMark = " ▒";

// The marks nest in a fixed order, box, strike, then arrow: a struck 0 that is also boxed gives
// "~[0]~", and a boxed 0 just gained gives "[0]↑".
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

// The room for words is worked out from prefix alone, so firstPrefix must be as wide. List items
// use two prefixes of 4, which leaves 78 - 4 = 74 columns.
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
    // Rows may differ in length: widths grows to the longest, and a short row simply ends early.
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], DisplayWidth(row[i]));
    }
    std::size_t total = 0;
    // Widths 5, 3 and 3 give 5 + (3 + 2) + (3 + 2) = 15; the rule below gets one dash more with a
    // margin, as " | " is one wider than two blanks.
    for (std::size_t i = 0; i < widths.size(); ++i) total += widths[i] + (i == 0 ? 0 : 2);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::string line = "  ";
        for (std::size_t i = 0; i < rows[r].size(); ++i) {
            if (i > 0) line += marginColumn && i + 1 == widths.size() ? " | " : "  ";
            const bool right = i < rightAlign.size() && rightAlign[i];
            line += Pad(rows[r][i], widths[i], right);
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line;
        out += '\n';
        // An index past the last row means no rule.
        if (r == ruleAfterRow) out += "  " + std::string(total + (marginColumn ? 1 : 0), '-') + '\n';
    }
}

void Matrix(std::string& out, const MatrixBlock& block)
{
    const bool marginColumn = !block.rowMarginTitle.empty();
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> header{block.corner};
    for (int c = 0; c < 4; ++c) {
        header.push_back(block.columnLabels[c] + (block.coveredColumns[c] ? std::string(CoveredMark) : ""));
    }
    if (marginColumn) header.push_back(block.rowMarginTitle);
    rows.push_back(header);
    for (int r = 0; r < 4; ++r) {
        std::vector<std::string> row{block.rowLabels[r] + (block.coveredRows[r] ? std::string(CoveredMark) : "")};
        for (int c = 0; c < 4; ++c) row.push_back(CellText(block.cells[r][c]));
        if (marginColumn) row.push_back(block.rowMargin[r]);
        rows.push_back(row);
    }
    // This row has no cell under the row margins, so it ends after the fourth job.
    if (!block.columnMarginTitle.empty()) {
        std::vector<std::string> row{block.columnMarginTitle};
        for (int c = 0; c < 4; ++c) row.push_back(block.columnMargin[c]);
        rows.push_back(row);
    }
    // Six columns at most: the labels, aligned left, then four jobs and the margin, aligned right.
    std::vector<bool> right(6, true);
    right[0] = false;
    // Row 0 is the header and rows 1 to 4 the machines, so the rule after row 4 sets off the
    // column margins.
    Grid(out, rows, right, marginColumn, block.columnMarginTitle.empty() ? rows.size() : 4);
}

void Table(std::string& out, const TableBlock& block)
{
    std::vector<std::vector<std::string>> rows{block.header};
    rows.insert(rows.end(), block.rows.begin(), block.rows.end());
    Grid(out, rows, block.numeric, false, 0);
}

} // namespace

std::string RenderText(const SheetDocument& document)
{
    std::string out;
    bool first = true;
    for (const SheetBlock& block : document.blocks) {
        if (!first) out += '\n';
        first = false;
        if (const auto* heading = std::get_if<HeadingBlock>(&block)) {
            // Levels 1 and 2 are underlined, with "=" and "-"; deeper ones are a bare line.
            if (heading->level <= 2) {
                Underline(out, heading->text, heading->level == 1 ? '=' : '-');
            } else {
                out += heading->text + '\n';
            }
        } else if (const auto* paragraph = std::get_if<ParagraphBlock>(&block)) {
            Wrapped(out, paragraph->text, "", "");
        } else if (const auto* list = std::get_if<ListBlock>(&block)) {
            for (const std::string& item : list->items) Wrapped(out, item, "  - ", "    ");
        } else if (const auto* matrix = std::get_if<MatrixBlock>(&block)) {
            Matrix(out, *matrix);
        } else if (const auto* table = std::get_if<TableBlock>(&block)) {
            Table(out, *table);
        } else if (const auto* verbatim = std::get_if<VerbatimBlock>(&block)) {
            for (const std::string& line : verbatim->lines) out += "    " + line + '\n';
        } else if (const auto* answer = std::get_if<AnswerLineBlock>(&block)) {
            out += answer->label + " " + std::string(40, '_') + '\n';
        } else if (std::holds_alternative<PageBreakBlock>(block)) {
            out += std::string(LineWidth, '=') + '\n';
        } else if (const auto* legend = std::get_if<LegendBlock>(&block)) {
            std::vector<std::string> samples;
            std::size_t width = 0;
            for (const LegendEntry& entry : legend->entries) {
                // substr(1) drops the blank that parts the mark from a label.
                samples.push_back(entry.covered ? std::string(CoveredMark.substr(1)) : CellText(entry.sample));
                width = std::max(width, DisplayWidth(samples.back()));
            }
            for (std::size_t i = 0; i < samples.size(); ++i) {
                // Samples are padded to the widest, so the meanings line up, and wrapped lines
                // continue under them.
                const std::string prefix = "  " + Pad(samples[i], width, false) + "  ";
                Wrapped(out, legend->entries[i].meaning, prefix, std::string(DisplayWidth(prefix), ' '));
            }
        }
    }
    return out;
}
