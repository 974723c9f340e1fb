#include "Formats.h"
#include "MatrixLayout.h"

namespace {

// Printable on A4: every exercise after the first starts a page of its own
// (PageBreakBlock), a matrix or table is never split across pages, a heading
// stays with what follows it up to the next heading when that fits on a page
// (section.keep), and a long word (a refused cell of thousands of characters
// echoed) breaks anywhere rather than widen the page, in a table or in the
// lines of a <pre> too. A matrix's values are centred, and a covering line is
// drawn along the middle of its row or column, over the shading and in a
// colour of its own, between the values: each value of a covered cell stands
// on a patch of the cell's shade (span.over) that hides the line behind it, as
// a bar through a 0 would read as θ; rows a little apart, so that a column's
// line shows between its values. A struck zero has a thin grey slash
// under it, so that the 0 stays legible; printing keeps these backgrounds.
// Grids to work in stand side by side where the page has room, and a page
// of a student's sheet begins with its head (PageHeadBlock).
constexpr std::string_view Style = R"(@page { size: A4; margin: 18mm; }
body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 11pt; line-height: 1.4; max-width: 48em; margin: 1em auto; color: #000; background: #fff; overflow-wrap: anywhere; }
h1 { font-size: 1.5em; margin: 0 0 .6em; }
h2 { font-size: 1.2em; margin: 1.2em 0 .4em; border-bottom: 1px solid #888; }
h3 { font-size: 1.05em; margin: 1em 0 .3em; }
table { border-collapse: collapse; margin: .4em 0 .8em; break-inside: avoid; page-break-inside: avoid; }
th, td { padding: .15em .6em; }
th { font-weight: bold; text-align: left; }
td.n, th.n { text-align: right; font-variant-numeric: tabular-nums; }
table.matrix td, table.matrix th { border: 1px solid #999; min-width: 2.2em; }
table.matrix.wide td, table.matrix.wide th { min-width: 1.6em; padding: .15em .3em; }
table.matrix td.margin, table.matrix th.margin { border-style: dashed; font-style: italic; color: #333; }
table.matrix td.n, table.matrix th.n { text-align: center; }
table.matrix td, table.matrix th, table.matrix.wide td, table.matrix.wide th { padding-top: .3em; padding-bottom: .3em; }
table.data td, table.data th { border-bottom: 1px solid #bbb; }
.cov1 { background-color: #d4d4d4; }
.cov2 { background-color: #a8a8a8; }
tr.best td { font-weight: bold; background: #eee; }
span.box { border: 1.5px solid #000; padding: 0 .25em; }
span.struck { padding: 0 .2em; background: linear-gradient(to top right, transparent calc(50% - .75px), #666 calc(50% - .75px), #666 calc(50% + .75px), transparent calc(50% + .75px)); }
.row-line { background-image: linear-gradient(to bottom, transparent calc(50% - 1px), #2659bf calc(50% - 1px), #2659bf calc(50% + 1px), transparent calc(50% + 1px)); }
.column-line { background-image: linear-gradient(to right, transparent calc(50% - 1px), #2659bf calc(50% - 1px), #2659bf calc(50% + 1px), transparent calc(50% + 1px)); }
.row-line.column-line { background-image: linear-gradient(to bottom, transparent calc(50% - 1px), #2659bf calc(50% - 1px), #2659bf calc(50% + 1px), transparent calc(50% + 1px)), linear-gradient(to right, transparent calc(50% - 1px), #2659bf calc(50% - 1px), #2659bf calc(50% + 1px), transparent calc(50% + 1px)); }
.cov1 > span.over { background: #d4d4d4; box-shadow: 0 0 0 .15em #d4d4d4; }
.cov2 > span.over { background: #a8a8a8; box-shadow: 0 0 0 .15em #a8a8a8; }
table.matrix, span.struck, ul.legend { print-color-adjust: exact; -webkit-print-color-adjust: exact; }
section.keep { break-inside: avoid; page-break-inside: avoid; }
h1, h2, h3, h4 { break-after: avoid; page-break-after: avoid; }
p, li { orphans: 2; widows: 2; }
span.change { font-size: .8em; margin-left: .1em; }
pre { background: #f4f4f4; padding: .4em .8em; white-space: pre-wrap; }
p.answer { margin: 1.2em 0; }
ul.legend { list-style: none; padding-left: 0; }
ul.legend li { margin: .25em 0; }
ul.legend span.sample { display: inline-block; min-width: 3em; text-align: center; margin-right: .6em; border: 1px solid #999; }
div.page { break-before: page; page-break-before: always; }
table.sheet { width: 100%; margin: 0; break-inside: auto; page-break-inside: auto; }
table.sheet.next { break-before: page; page-break-before: always; }
table.sheet > thead > tr > td, table.sheet > tbody > tr > td { padding: 0; }
div.head { display: flex; justify-content: space-between; align-items: flex-end; gap: 1em; font-size: .9em; border-bottom: 1px solid #888; padding-bottom: .2em; margin-bottom: .8em; }
div.head span.line { margin-left: auto; white-space: nowrap; }
div.grids { display: flex; flex-wrap: wrap; gap: 0 1.5em; }
table.matrix.grid { font-size: .9em; margin: .2em 0 .5em; }
table.matrix.grid td, table.matrix.grid th { min-width: 1.8em; padding: .15em .3em; }
table.matrix.grid td { height: 1.3em; }
table.matrix.grid th.margin { font-size: .8em; }
table.matrix.grid.half { width: calc(50% - 1em); }
table.matrix.grid th { white-space: nowrap; }
table.matrix.grid th.margin { white-space: normal; overflow-wrap: normal; }
div.link { break-inside: avoid; page-break-inside: avoid; margin: .8em 0; }
div.link svg { display: block; margin: .3em 0; shape-rendering: crispEdges; }
div.link a { color: #000; font-family: "DejaVu Sans Mono", monospace; font-size: .85em; overflow-wrap: anywhere; }
@media print { body { max-width: none; margin: 0; } }
@media print { body { font-size: 10pt; } p { margin: .5em 0; } h1 { margin-bottom: .3em; } h2 { margin-top: .6em; } p.answer { margin: .9em 0; } }
@media screen { section.keep { content-visibility: auto; contain-intrinsic-size: auto 30em; } }
)";

// The file needs nothing but its own <style>: no script, picture, font,
// frame, form or link to anything runs or loads, should a text ever slip
// through the escaping.
constexpr std::string_view SecurityPolicy =
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'; "
    "base-uri 'none'; form-action 'none'\">\n";


std::string CellContent(const SheetCell& cell)
{
    std::string text = HtmlEscape(cell.text);
    if (cell.boxed) text = "<span class=\"box\">" + text + "</span>";
    if (cell.struck) text = "<span class=\"struck\">" + text + "</span>";
    if (cell.change == CellChange::Lost) text += "<span class=\"change\">↓</span>";
    if (cell.change == CellChange::Gained) text += "<span class=\"change\">↑</span>";
    return text;
}

std::string Classes(const LayoutCell& cell)
{
    std::string classes = cell.coveringLines == 0 ? "" : cell.coveringLines == 1 ? "cov1" : "cov2";
    const auto add = [&](std::string_view name) { classes += (classes.empty() ? "" : " ") + std::string(name); };
    switch (cell.part) {
    case LayoutPart::Label:
    case LayoutPart::Value: break;
    case LayoutPart::Margin:
    case LayoutPart::Blank: add("margin"); break;
    }
    if (cell.numeric) add("n");
    if (cell.rowLine) add("row-line");
    if (cell.columnLine) add("column-line");
    return classes.empty() ? std::string() : " class=\"" + classes + "\"";
}

// Labels are header cells: the whole first row, and the first cell of the others.
void MatrixRow(std::string& out, const std::vector<LayoutCell>& cells, bool header)
{
    out += "<tr>";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string tag = header || i == 0 ? "th" : "td";
        const bool lines = cells[i].rowLine || cells[i].columnLine;
        const std::string content = CellContent(cells[i].content);
        out += "<" + tag + Classes(cells[i]) + ">" + (lines ? "<span class=\"over\">" + content + "</span>" : content) + "</" + tag + ">";
    }
    out += "</tr>";
}

void Matrix(std::string& out, const MatrixBlock& block)
{
    const MatrixLayout layout = LayOutMatrix(block);
    // Twelve columns and the margins fit an A4 page only with narrower cells.
    // Grids of up to seven columns two to a row, their long labels (dummy
    // jobs) wrapping if need be.
    const std::string grid = !block.ruled ? "" : block.Columns() <= 7 ? " grid half" : " grid";
    out += std::string("<table class=\"matrix") + (block.Columns() > 8 ? " wide" : "") + grid + "\">\n<thead>";
    MatrixRow(out, layout.header, true);
    out += "</thead>\n<tbody>\n";
    for (const auto& row : layout.body) {
        MatrixRow(out, row, false);
        out += "\n";
    }
    if (!layout.marginRow.empty()) {
        MatrixRow(out, layout.marginRow, false);
        out += "\n";
    }
    out += "</tbody>\n</table>\n";
}

void Table(std::string& out, const TableBlock& block)
{
    const auto numeric = [&](std::size_t i) { return i < block.numeric.size() && block.numeric[i]; };
    out += "<table class=\"data\">\n<thead><tr>";
    for (std::size_t i = 0; i < block.header.size(); ++i) {
        out += std::string(numeric(i) ? "<th class=\"n\">" : "<th>") + HtmlEscape(block.header[i]) + "</th>";
    }
    out += "</tr></thead>\n<tbody>\n";
    for (std::size_t r = 0; r < block.rows.size(); ++r) {
        const bool best = r < block.highlighted.size() && block.highlighted[r];
        out += best ? "<tr class=\"best\">" : "<tr>";
        for (std::size_t i = 0; i < block.rows[r].size(); ++i) {
            out += std::string(numeric(i) ? "<td class=\"n\">" : "<td>") + HtmlEscape(block.rows[r][i]) + "</td>";
        }
        out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n";
}

// The code as one black path of a rectangle per run of dark modules in a
// row, on a white square with the quiet zone, in millimetres on paper.
std::string QrSvg(const QrCode& code)
{
    const std::size_t across = code.size + 2 * QrQuietZone;
    const std::string size = MillimetresText(QrModuleMicrometres(code) * across);
    const std::string side = std::to_string(across);
    std::string path;
    ForEachDarkRun(code, [&path](std::size_t row, std::size_t column, std::size_t run) {
        path += "M" + std::to_string(QrQuietZone + column) + " " + std::to_string(QrQuietZone + row) + "h" +
                std::to_string(run) + "v1h-" + std::to_string(run) + "z";
    });
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + side + " " + side + "\" style=\"width: " + size +
           "; height: " + size + "\" role=\"img\" aria-label=\"QR\">" +
           "<rect width=\"" + side + "\" height=\"" + side + "\" fill=\"#fff\"/><path fill=\"#000\" d=\"" + path +
           "\"/></svg>\n";
}

std::string PageHead(const PageHeadBlock& head)
{
    const std::string text = head.text.empty() ? std::string() : "<span>" + HtmlEscape(head.text) + "</span>";
    return "<div class=\"head\">" + text + "<span class=\"line\">" + HtmlEscape(head.nameLabel) +
           " ____________________ " + HtmlEscape(head.numberLabel) + " __________</span></div>\n";
}

struct HtmlWriter {
    std::string& out;
    bool& inPage; // a PageBreakBlock opens a page that the next one or the end closes
    bool& inSection; // a heading opens a section that the next heading, page or the end closes

    void CloseSection() const
    {
        if (inSection) out += "</section>\n";
        inSection = false;
    }

    void operator()(const HeadingBlock& heading) const
    {
        CloseSection();
        if (heading.level > 1) {
            out += "<section class=\"keep\">\n";
            inSection = true;
        }
        const std::string tag = "h" + std::to_string(heading.level);
        out += "<" + tag + ">" + HtmlEscape(heading.text) + "</" + tag + ">\n";
    }
    void operator()(const ParagraphBlock& paragraph) const { out += "<p>" + HtmlEscape(paragraph.text) + "</p>\n"; }
    void operator()(const ListBlock& list) const
    {
        out += "<ul>\n";
        for (const std::string& item : list.items) out += "<li>" + HtmlEscape(item) + "</li>\n";
        out += "</ul>\n";
    }
    void operator()(const MatrixBlock& matrix) const { Matrix(out, matrix); }
    void operator()(const TableBlock& table) const { Table(out, table); }
    void operator()(const VerbatimBlock& verbatim) const
    {
        out += "<pre>";
        for (const std::string& line : verbatim.lines) out += HtmlEscape(line) + '\n';
        out += "</pre>\n";
    }
    void operator()(const AnswerLineBlock& answer) const
    {
        out += "<p class=\"answer\">" + HtmlEscape(answer.label) + " ______________________________</p>\n";
    }
    void operator()(const PageBreakBlock&) const
    {
        CloseSection();
        if (inPage) out += "</div>\n";
        out += "<div class=\"page\">\n";
        inPage = true;
    }
    // Written by WriteBlocks, which wraps what follows in a table of its own.
    void operator()(const PageHeadBlock&) const {}
    void operator()(const LinkBlock& link) const
    {
        out += "<div class=\"link\">\n<p>" + HtmlEscape(link.label) + "</p>\n";
        if (link.qr.size > 0) out += QrSvg(link.qr);
        out += "<p><a href=\"" + HtmlEscape(link.url) + "\">" + HtmlEscape(link.url) + "</a></p>\n</div>\n";
    }
    void operator()(const LegendBlock& legend) const
    {
        out += "<ul class=\"legend\">\n";
        for (const LegendEntry& entry : legend.entries) {
            const std::string sample = entry.covered ? "<span class=\"sample cov1 row-line\"><span class=\"over\">5</span></span>"
                                                     : "<span class=\"sample\">" + CellContent(entry.sample) + "</span>";
            out += "<li>" + sample + HtmlEscape(entry.meaning) + "</li>\n";
        }
        out += "</ul>\n";
    }
};

// The link whose QR code goes beside the problem's matrix (block), when the
// matrix is narrow enough to leave the room.
const LinkBlock* LinkBeside(const SheetBlock& block, const SheetBlock* next)
{
    constexpr std::size_t widestMatrix = 6; // columns
    const auto* matrix = std::get_if<MatrixBlock>(&block);
    if (matrix == nullptr || matrix->ruled || matrix->Columns() > widestMatrix || next == nullptr) return nullptr;
    const auto* link = std::get_if<LinkBlock>(next);
    return link != nullptr && link->qr.size > 0 ? link : nullptr;
}

// The style with every rule confined to the element of the given class, for
// a document shown inside another page: the page's own rules (@page, print)
// stay the page's, and the body's rule applies to the element itself.
std::string ScopedStyle(std::string_view scope)
{
    const std::string root = "." + std::string(scope);
    std::string out;
    std::string_view rest = Style;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        const std::size_t brace = line.find('{');
        if (line.empty() || line.front() == '@' || brace == std::string_view::npos) continue;
        std::string_view selectors = line.substr(0, brace);
        bool first = true;
        while (!selectors.empty()) {
            const std::size_t comma = selectors.find(',');
            std::string_view selector = selectors.substr(0, comma);
            selectors.remove_prefix(comma == std::string_view::npos ? selectors.size() : comma + 1);
            while (!selector.empty() && selector.front() == ' ') selector.remove_prefix(1);
            while (!selector.empty() && selector.back() == ' ') selector.remove_suffix(1);
            out += first ? "" : ", ";
            out += selector == "body" ? root : root + " " + std::string(selector);
            first = false;
        }
        out += " ";
        out += line.substr(brace);
        out += '\n';
    }
    return out;
}

// The blocks, with grids in a row wrapped together. What follows a head, up
// to the next one, is the one cell of a table whose header row is the head:
// a browser prints a table's header again at the top of every page the
// table goes on over, so that every page of a student's sheet has it, even
// one that an exercise too long for the page before begins.
void WriteBlocks(std::string& out, const SheetDocument& document)
{
    bool inPage = false;
    bool inSection = false;
    bool inSheet = false;
    const auto grid = [&](std::size_t i) {
        const auto* matrix = std::get_if<MatrixBlock>(&document.blocks[i]);
        return matrix != nullptr && matrix->ruled;
    };
    const auto closeSheet = [&] {
        if (inSection) out += "</section>\n";
        if (inPage) out += "</div>\n";
        if (inSheet) out += "</td></tr></tbody>\n</table>\n";
        inSection = inPage = inSheet = false;
    };
    bool newPage = false; // a page break just before a head: the head's table begins the page
    for (std::size_t i = 0; i < document.blocks.size(); ++i) {
        const SheetBlock& block = document.blocks[i];
        const bool nextIsHead = i + 1 < document.blocks.size() && std::holds_alternative<PageHeadBlock>(document.blocks[i + 1]);
        if (std::holds_alternative<PageBreakBlock>(block) && nextIsHead) {
            newPage = true;
            continue;
        }
        if (const auto* head = std::get_if<PageHeadBlock>(&block)) {
            closeSheet();
            out += std::string(newPage ? "<table class=\"sheet next\">" : "<table class=\"sheet\">") + "\n<thead><tr><td>" +
                   PageHead(*head) + "</td></tr></thead>\n<tbody><tr><td>\n";
            inSheet = true;
            newPage = false;
            continue;
        }
        // A problem's matrix and the QR code of its link side by side, as on
        // a LaTeX sheet: below it, they push an exercise off the page it
        // begins on. Styled here, so that no other sheet's style changes.
        if (const auto* link = LinkBeside(block, i + 1 < document.blocks.size() ? &document.blocks[i + 1] : nullptr)) {
            out += "<div class=\"beside\" style=\"display: grid; grid-template-columns: auto minmax(0, 1fr); align-items: center; gap: 0 2.5em\">\n";
            std::visit(HtmlWriter{out, inPage, inSection}, block);
            // The label beside the code, the link under both.
            out += "<div class=\"link\" style=\"margin: 0; display: grid; grid-template-columns: auto minmax(0, 1fr); "
                   "align-items: center; gap: 0 1em\">\n" + QrSvg(link->qr) + "<p>" + HtmlEscape(link->label) + "</p>\n";
            out += "<p style=\"grid-column: 1 / -1; margin-top: 0\"><a href=\"" + HtmlEscape(link->url) + "\">" +
                   HtmlEscape(link->url) + "</a></p>\n</div>\n";
            out += "</div>\n";
            ++i;
            continue;
        }
        if (grid(i) && (i == 0 || !grid(i - 1))) out += "<div class=\"grids\">\n";
        std::visit(HtmlWriter{out, inPage, inSection}, block);
        if (grid(i) && (i + 1 == document.blocks.size() || !grid(i + 1))) out += "</div>\n";
    }
    closeSheet();
}

} // namespace

std::string RenderHtmlFragment(const SheetDocument& document, std::string_view scope)
{
    std::string out = "<div class=\"" + HtmlEscape(scope) + "\" lang=\"" + HtmlEscape(document.languageCode) + "\">\n<style>\n" +
                      ScopedStyle(scope) + "</style>\n";
    WriteBlocks(out, document);
    out += "</div>\n";
    return out;
}

std::string RenderHtml(const SheetDocument& document)
{
    std::string out = "<!DOCTYPE html>\n<html lang=\"" + HtmlEscape(document.languageCode) + "\">\n<head>\n"
                      "<meta charset=\"utf-8\">\n" + std::string(SecurityPolicy) + "<title>" + HtmlEscape(document.title) + "</title>\n<style>\n" +
                      std::string(Style) + "</style>\n</head>\n<body>\n";
    WriteBlocks(out, document);
    out += "</body>\n</html>\n";
    return out;
}

std::string HtmlEscape(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}
