#include "Formats.h"
#include "MatrixLayout.h"
#include "Utf8Text.h"
#include <algorithm>
#include <array>


namespace {

// Only packages of a basic TeX Live: xcolor with its table option (colortbl)
// for the shaded lines, geometry for A4, array and longtable for matrices and
// tables, graphicx to fit a wide matrix to the text, and babel (from
// texlive-lang-european for Turkish) for the hyphenation of the document's
// language, with its shorthands off so that no character of a text becomes a
// command. The fonts are Latin Modern in the T1 encoding (lmodern), which
// has the Turkish letters as letters of their own, so that a PDF's text can
// be searched and copied, and as outlines, so that no font has to be made on
// the fly; a letter of Latin Extended-A is written with its accent's command,
// every other symbol outside Latin-1 in math mode or by its code.
//
// A matrix's value columns are all as wide as its widest value (\cellwidth),
// its values centred in them, so that a covering line can be drawn through the
// whole row (\rowline) or down the middle of the column (\columnline), as on
// paper. The line has a colour of its own and runs between the values, never
// through a digit: each value of a covered cell is set on a patch of the
// cell's shade (\overlines) that hides the line behind it; a bar through a 0
// would read as θ. A struck zero has a thin grey slash under it, so that the
// 0 stays legible. A paragraph never leaves one line alone at a page's end or
// start, and a heading or a paragraph stays on the page of the matrix it
// introduces (\nopagebreak, see KeepsWithNext).
constexpr std::string_view PreambleStart = R"(\documentclass[a4paper,11pt]{article}
\usepackage[utf8]{inputenc}
\usepackage[T1]{fontenc}
\usepackage{lmodern}
\usepackage[table]{xcolor}
\usepackage[margin=2cm]{geometry}
\usepackage{array}
\usepackage{graphicx}
\usepackage{longtable}
)";

constexpr std::string_view PreambleEnd = R"(\setlength{\parindent}{0pt}
\setlength{\parskip}{0.6ex plus 0.3ex}
\clubpenalty=10000
\widowpenalty=10000
\newcommand{\assigned}[1]{{\setlength{\fboxsep}{1.5pt}\fbox{#1}}}
\newcommand{\struck}[1]{\ooalign{\hidewidth\textcolor{crossmark}{$/$}\hidewidth\cr#1\cr}}
% A matrix wider than the text (long labels of dummy rows and columns) is
% scaled down to its width rather than run into the margin.
\newsavebox{\matrixbox}
\newcommand{\fitwidth}{\ifdim\wd\matrixbox>\linewidth\resizebox{\linewidth}{!}{\usebox{\matrixbox}}\else\usebox{\matrixbox}\fi}
\newlength{\cellwidth}
\newlength{\candidatewidth}
\newcommand{\widest}[1]{\settowidth{\candidatewidth}{#1}\ifdim\candidatewidth>\cellwidth\setlength{\cellwidth}{\candidatewidth}\fi}
\makeatletter
\newcommand{\rowline}{\rlap{\kern-\tabcolsep\textcolor{coverline}{\vrule height\dimexpr(\ht\@arstrutbox-\dp\@arstrutbox)/2+.45pt\relax depth\dimexpr(\dp\@arstrutbox-\ht\@arstrutbox)/2+.45pt\relax width\dimexpr\cellwidth+2\tabcolsep\relax}}}
\newcommand{\columnline}{\rlap{\kern.5\cellwidth\kern-.45pt\textcolor{coverline}{\vrule height\ht\@arstrutbox depth\dp\@arstrutbox width .9pt}}}
\makeatother
\newsavebox{\valuebox}
\newcommand{\overlines}[2]{\sbox{\valuebox}{#2}\rlap{\kern-1pt\textcolor{#1}{\vrule height\dimexpr\ht\valuebox+1pt\relax depth\dimexpr\dp\valuebox+1pt\relax width\dimexpr\wd\valuebox+2pt\relax}}\usebox{\valuebox}}
\definecolor{coverline}{rgb}{0.15,0.35,0.75}
\definecolor{crossmark}{gray}{0.45}
\definecolor{coveredonce}{gray}{0.82}
\definecolor{coveredtwice}{gray}{0.64}
\definecolor{best}{gray}{0.92}
% A grid to work in: cells wide and tall enough for a number written by
% hand, rows of grids set off from each other.
\newlength{\gridcell}
\setlength{\gridcell}{0.75cm}
\newcommand{\gridstrut}{\rule[-.8ex]{0pt}{2.9ex}}
\newcommand{\gridtitlestrut}{\rule[-1ex]{0pt}{6.2ex}}
\newcommand{\gridrows}{\setlength{\lineskip}{1.5ex}\setlength{\lineskiplimit}{1.5ex}}
% A part kept on one page: set in a box first, and put out whole when it
% fits on a page (on the next one when this one has no room left), broken
% between its lines otherwise.
\newsavebox{\keptbox}
\newcommand{\putkept}{\ifdim\dimexpr\ht\keptbox+\dp\keptbox\relax>\textheight\unvbox\keptbox\else\box\keptbox\fi}
)";

// Pages headed by whose sheet it is (PageHeadBlock), with a line for the
// student's name and number, and numbered in the foot. A name too long for
// its part of the head wraps upwards, within the head's height.
constexpr std::string_view PageHeadStyle = R"(\geometry{headheight=26pt}
\DeclareRobustCommand{\sheethead}[3]{{\small\parbox[b]{.38\textwidth}{\raggedright #1}\hfill #2 \rule{4cm}{.4pt}\enspace #3 \rule{1.8cm}{.4pt}}}
\makeatletter
\def\ps@sheet{\def\@oddhead{\rightmark}\let\@evenhead\@oddhead\def\@oddfoot{\hfil\small\thepage\hfil}\let\@evenfoot\@oddfoot\let\@mkboth\@gobbletwo}
\makeatother
\pagestyle{sheet}
)";
// The letters of Latin Extended-A that are a letter of the OT1 fonts with one
// of their accents, as the accent's command and the letter, two characters a
// code point from U+0100 on; blanks where the fonts have no such accent (the
// ogonek, a stroke through a letter) or where the letter is one of its own
// (Ł, Œ and the Turkish letters, below).
constexpr std::string_view AccentedLetters = "=A=auAua    'C'c^C^c.C.cvCvcvDvd" // U+0100
                                             "    =E=euEue.E.e    vEve^G^guGug" // U+0110
                                             ".G.gcGcg^H^h    ~I~i=I=iuIui    " // U+0120
                                             ".I      ^J^jcKck  'L'lcLclvLvl  " // U+0130
                                             "      'N'ncNcnvNvn      =O=ouOuo" // U+0140
                                             "HOHo    'R'rcRcrvRvr'S's^S^scScs" // U+0150
                                             "vSvscTctvTvt    ~U~u=U=uuUuurUru" // U+0160
                                             "HUHu    ^W^w^Y^y\"Y'Z'z.Z.zvZvz  "; // U+0170

std::string Symbol(long codePoint)
{
    switch (codePoint) {
    case 0x2592: return "\\textcolor{coveredonce}{\\rule{0.7em}{0.8em}}"; // the plain text's mark of a covered line
    case 0x2192: return "$\\rightarrow$";
    case 0x2193: return "$\\downarrow$";
    case 0x2191: return "$\\uparrow$";
    case 0x2605: return "$\\star$";
    case 0x2212: return "$-$";
    case 0x03B8: return "$\\theta$";
    case 0x03A3: return "$\\Sigma$";
    case 0x2713: return "$\\surd$";
    case 0x00D7: return "$\\times$";
    case 0x27E8: return "$\\langle$";
    case 0x27E9: return "$\\rangle$";
    case 0x2264: return "$\\leq$";
    case 0x2265: return "$\\geq$";
    case 0x00B7: return "$\\cdot$";
    case 0x2026: return "\\ldots{}";
    case 0x2013: return "--";
    case 0x2014: return "---";
    case 0x201C: return "``";
    case 0x201D: return "''";
    case 0x2018: return "`";
    case 0x2019: return "'";
    case 0x221E: return "$\\infty$";
    case 0x0141: return "\\L{}";
    case 0x0142: return "\\l{}";
    case 0x0152: return "\\OE{}";
    case 0x0153: return "\\oe{}";
    default: break;
    }
    // The letters of Latin-1 that the default OT1 fonts can make (as a letter
    // or a letter with an accent); Eth and Thorn exist only in T1 fonts.
    const bool latin1Letter = codePoint >= 0xC0 && codePoint <= 0xFF && codePoint != 0xD7 && codePoint != 0xF7 &&
                              codePoint != 0xD0 && codePoint != 0xDE && codePoint != 0xF0 && codePoint != 0xFE;
    const bool turkish = codePoint == 0x11E || codePoint == 0x11F || codePoint == 0x130 || codePoint == 0x131 ||
                         codePoint == 0x15E || codePoint == 0x15F;
    if (latin1Letter || turkish) return {}; // inputenc knows it: keep the bytes
    if (codePoint >= 0x100 && codePoint < 0x180) {
        const std::size_t at = 2 * static_cast<std::size_t>(codePoint - 0x100);
        const char accent = AccentedLetters[at];
        const char letter = AccentedLetters[at + 1];
        // An accent goes on a dotless i or j.
        if (accent != ' ') return std::string("\\") + accent + "{" + (letter == 'i' ? "\\i" : letter == 'j' ? "\\j" : std::string(1, letter)) + "}";
    }
    return "\\texttt{U+" + HexDigits(codePoint < 0 ? 0xFFFDUL : static_cast<unsigned long>(codePoint), 4) + "}";
}

bool WrittenByCode(const std::string& symbol)
{
    return symbol.starts_with("\\texttt{U+");
}

// pdflatex reads a line of at most 200,000 bytes, and a box wider than about
// 5.7 m overflows its arithmetic. A text of any length (a refused cell of
// 65,535 characters echoed) therefore goes out in source lines of at most a
// few kilobytes, ended by "%" so that TeX sees no blank there; and a long run
// without a place to break may break after about a line's width (40 of the
// widest letters of the text font, 72 characters of the typewriter font; a
// character code counts as 8, a math symbol as 2), so that it wraps on the
// page instead of running off it. The break fills its line with \hfil (the
// typewriter font's blanks do not stretch), and \hfilneg takes that back where
// the line does not break there.
constexpr std::size_t SourceLineBytes = 4000;
constexpr std::string_view RunBreak = "\\hfil\\penalty0\\hfilneg{}";

std::string Escape(std::string_view text, bool keepBlanks = false)
{
    std::string out;
    bool quoteOpen = false; // '"' alternates between an opening and a closing quote
    std::size_t lineStart = 0;
    const int longestRun = keepBlanks ? 72 : 40;
    int run = 0; // the width written since the last place a line may break
    ForEachCodePoint(text, [&](long codePoint, std::string_view bytes) {
        const std::string symbol = codePoint >= 0x80 || codePoint < 0x20 || codePoint == 0x7F ? Symbol(codePoint) : "";
        const bool blank = codePoint == ' ' && !keepBlanks;
        if (blank) {
            run = 0; // a blank is a place to break already
        } else {
            const bool math = symbol.starts_with('$') || codePoint == '\\' || codePoint == '<' || codePoint == '>' || codePoint == '|';
            const int width = WrittenByCode(symbol) ? 8 : math ? 2 : 1;
            if (run + width > longestRun) {
                out += RunBreak;
                run = 0;
            }
            run += width;
        }
        // TeX drops the blanks that start a source line, which is harmless only
        // after another blank (blanks in a row count as one).
        if (out.size() - lineStart >= SourceLineBytes && (!blank || out.back() == ' ')) {
            out += "%\n";
            lineStart = out.size();
        }
        if (codePoint >= 0x80 || codePoint < 0) {
            out += symbol.empty() ? std::string(bytes) : symbol;
            return;
        }
        const char c = static_cast<char>(codePoint);
        switch (c) {
        case '\\': out += "\\textbackslash{}"; break;
        case '{': out += "\\{"; break;
        case '}': out += "\\}"; break;
        case '$': out += "\\$"; break;
        case '&': out += "\\&"; break;
        case '#': out += "\\#"; break;
        case '%': out += "\\%"; break;
        case '_': out += "\\_"; break;
        case '^': out += "\\^{}"; break;
        case '~': out += "\\~{}"; break;
        case '<': out += "$<$"; break;
        case '>': out += "$>$"; break;
        case '|': out += "$|$"; break;
        case '"':
            out += quoteOpen ? "''" : "``";
            quoteOpen = !quoteOpen;
            break;
        // No ligatures: "--" and "''" stay two characters.
        case '-': out += "-{}"; break;
        case '\'': out += "'{}"; break;
        case '`': out += "`{}"; break;
        case ' ': out += keepBlanks ? "~" : " "; break;
        default:
            if (codePoint < 0x20 || codePoint == 0x7F) {
                out += symbol;
            } else {
                out += c;
            }
        }
    });
    return out;
}

std::string CellContent(const SheetCell& cell)
{
    std::string text = Escape(cell.text);
    if (cell.boxed) text = "\\assigned{" + text + "}";
    if (cell.struck) text = "\\struck{" + text + "}";
    if (cell.change == CellChange::Lost) text += "$\\downarrow$";
    if (cell.change == CellChange::Gained) text += "$\\uparrow$";
    return text;
}

std::string ShadeColour(int lines)
{
    return lines == 1 ? "coveredonce" : "coveredtwice";
}

std::string Shade(int lines)
{
    return lines == 0 ? "" : "\\cellcolor{" + ShadeColour(lines) + "}";
}

// A covered value in front of its lines: they stop short of its text.
std::string CoveredValue(const LayoutCell& cell)
{
    const std::string lines = std::string(cell.rowLine ? "\\rowline" : "") + (cell.columnLine ? "\\columnline" : "");
    return lines + "\\hfill\\overlines{" + ShadeColour(cell.coveringLines) + "}{" + CellContent(cell.content) + "}\\hfill\\null{}";
}

// A cell of a value column is centred by hand in a column as wide as the
// widest value, so that the lines start at the cell's left edge and the
// column's line runs down the middle of its values.
std::string LayoutCellContent(const LayoutCell& cell, bool valueColumn)
{
    const auto centred = [&](const std::string& text) { return valueColumn ? "\\hfill " + text + "\\hfill\\null{}" : text; };
    switch (cell.part) {
    case LayoutPart::Label: return Shade(cell.coveringLines) + centred(CellContent(cell.content));
    case LayoutPart::Value:
        if (cell.rowLine || cell.columnLine) return Shade(cell.coveringLines) + CoveredValue(cell);
        return Shade(cell.coveringLines) + centred(CellContent(cell.content));
    case LayoutPart::Margin: return Shade(cell.coveringLines) + centred("\\textit{" + CellContent(cell.content) + "}");
    case LayoutPart::Blank: break;
    }
    return {};
}

// The first cell is a row's label, the next `columns` the matrix's values.
void MatrixRow(std::string& out, const std::vector<LayoutCell>& cells, std::size_t columns)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        out += (i == 0 ? "" : " & ") + LayoutCellContent(cells[i], i >= 1 && i <= columns);
    }
    out += " \\\\\n";
}

// A margin's title of several words in two lines, split at the blank
// nearest its middle, so that it widens its column (or the labels') less.
std::string StackedTitle(const std::string& title, char align)
{
    std::size_t best = std::string::npos;
    for (std::size_t at = title.find(' '); at != std::string::npos; at = title.find(' ', at + 1)) {
        const auto off = [&](std::size_t i) { return i > title.size() / 2 ? i - title.size() / 2 : title.size() / 2 - i; };
        if (best == std::string::npos || off(at) < off(best)) best = at;
    }
    if (best == std::string::npos) return "\\textit{" + Escape(title) + "}";
    return std::string("\\shortstack[") + align + "]{\\textit{" + Escape(title.substr(0, best)) + "}\\\\\\textit{" +
           Escape(title.substr(best + 1)) + "}}";
}

// A grid to work in, ruled between all its cells, each at least \gridcell
// wide, in a smaller type and closer columns, so that two grids of four
// columns and their margins fit side by side; it is set inline, so that
// grids in a row stand side by side (see RenderLatex).
void Grid(std::string& out, const MatrixBlock& block)
{
    const MatrixLayout layout = LayOutMatrix(block);
    out += "{\\small\\setlength{\\tabcolsep}{3pt}\\setlength{\\cellwidth}{\\gridcell}%\n";
    for (std::size_t c = 0; c < block.Columns(); ++c) out += "\\widest{" + CellContent(layout.header[c + 1].content) + "}%\n";
    for (const auto& row : layout.body) {
        for (std::size_t c = 0; c < block.Columns(); ++c) out += "\\widest{" + CellContent(row[c + 1].content) + "}%\n";
    }
    out += "\\sbox{\\matrixbox}{\\begin{tabular}{|l|*{" + std::to_string(block.Columns()) + "}{w{l}{\\cellwidth}|}" +
           std::string(layout.marginColumn ? "r|" : "") + "}\n\\hline\n";
    // The rows tall enough to write a number in by hand, the margins' titles
    // smaller still, in two lines, for which the header and the margin row
    // are taller.
    const auto row = [&](const std::vector<LayoutCell>& cells, bool header) {
        out += header || cells.front().part == LayoutPart::Margin ? "\\gridtitlestrut{}" : "\\gridstrut{}";
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const LayoutCell& cell = cells[i];
            const bool title = cell.part == LayoutPart::Margin && !cell.content.text.empty();
            out += i == 0 ? "" : " & ";
            out += title ? "{\\footnotesize " + StackedTitle(cell.content.text, cell.numeric ? 'r' : 'l') + "}" : LayoutCellContent(cell, i >= 1 && i <= block.Columns());
        }
        out += " \\\\\\hline\n";
    };
    row(layout.header, true);
    for (const auto& cells : layout.body) row(cells, false);
    if (!layout.marginRow.empty()) row(layout.marginRow, false);
    out += "\\end{tabular}}\\fitwidth}";
}

void Matrix(std::string& out, const MatrixBlock& block)
{
    if (block.ruled) {
        Grid(out, block);
        return;
    }
    const MatrixLayout layout = LayOutMatrix(block);
    // Rows a little apart, so that a column's line shows between its values.
    out += "\\par\\noindent{\\setlength{\\cellwidth}{0pt}\\renewcommand{\\arraystretch}{1.3}%\n";
    for (std::size_t c = 0; c < block.Columns(); ++c) out += "\\widest{" + CellContent(layout.header[c + 1].content) + "}%\n";
    for (const auto& row : layout.body) {
        for (std::size_t c = 0; c < block.Columns(); ++c) out += "\\widest{" + CellContent(row[c + 1].content) + "}%\n";
    }
    out += "\\sbox{\\matrixbox}{\\begin{tabular}{l|*{" + std::to_string(block.Columns()) + "}{w{l}{\\cellwidth}}|" +
           std::string(layout.marginColumn ? "r" : "") + "}\n";
    MatrixRow(out, layout.header, block.Columns());
    out += "\\hline\n";
    for (const auto& row : layout.body) MatrixRow(out, row, block.Columns());
    out += "\\hline\n";
    if (!layout.marginRow.empty()) MatrixRow(out, layout.marginRow, block.Columns());
    out += "\\end{tabular}}\\fitwidth}\\par\\medskip\n";
}

// The widths of the printable ASCII characters, from the blank to "~", in
// thousandths of an em: the wider of the text font's regular and bold letter,
// and an em at least for a character written as a symbol of math or a
// command.
constexpr std::array<int, 95> AsciiWidths = {
    384, 350, 1000, 1000, 1000, 1000, 1000, 320, 448, 448, 575, 895, 320, 384, 320, 575,
    575, 575, 575, 575, 575, 575, 575, 575, 575, 575, 320, 320, 1000, 895, 1000, 544,
    895, 870, 819, 831, 882, 756, 724, 905, 900, 437, 595, 902, 692, 1092, 900, 864,
    787, 864, 863, 639, 800, 885, 870, 1189, 870, 870, 703, 320, 1000, 320, 1000, 1000,
    320, 560, 639, 512, 639, 528, 352, 575, 639, 320, 352, 607, 320, 959, 639, 575,
    639, 607, 474, 454, 448, 639, 607, 831, 607, 607, 512, 1000, 1150, 1000, 1000,
};

// An upper bound of the width a cell's text takes in a table, in points (the
// 11 pt font has a 10.95 pt em): a letter beyond ASCII as wide as the widest
// letter, a symbol as an ellipsis, a character written by its code as ten
// letters of the typewriter font; and a little more for what kerning might add.
double WidthAtMost(std::string_view text)
{
    long thousandths = 0;
    ForEachCodePoint(text, [&](long codePoint, std::string_view) {
        if (codePoint >= 0x20 && codePoint < 0x7F) {
            thousandths += AsciiWidths[static_cast<std::size_t>(codePoint - 0x20)];
            return;
        }
        const std::string symbol = Symbol(codePoint);
        thousandths += symbol.empty() ? 1189 : symbol.starts_with("\\texttt") ? 5250 : 1500;
    });
    return static_cast<double>(thousandths) * 10.95 / 1000 * 1.03;
}

// The text of an A4 page with 2 cm margins is 483 pt wide, and a column is
// set off from the next by twice \tabcolsep (6 pt).
bool MayBeWiderThanText(const TableBlock& block)
{
    std::vector<double> widths(block.header.size(), 0.0);
    for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = WidthAtMost(block.header[i]);
    for (const auto& row : block.rows) {
        for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i) widths[i] = std::max(widths[i], WidthAtMost(row[i]));
    }
    double total = 0;
    for (const double width : widths) total += width + 12;
    return total - 6 > 483;
}

std::string TableCell(const TableBlock& block, std::size_t row, std::size_t column)
{
    const std::string cell = Escape(block.rows[row][column]);
    return row < block.highlighted.size() && block.highlighted[row] ? "\\textbf{" + cell + "}" : cell;
}

// A table that may be wider than the text has its columns measured first.
// When they fit together, the table is set as any other; when they do not,
// the widest columns share what the narrower ones leave, each wrapping its
// cells within its share (a sum breaks after a sign, never before it). A
// column's name is the letter of its place, A for the first.
std::string ColumnName(std::size_t column)
{
    return "\\tablecolumn" + std::string(1, static_cast<char>('A' + column));
}

std::string WrappingColumns(const TableBlock& block, const std::string& columns, const std::string& wrapping)
{
    const std::size_t count = block.header.size();
    std::string out = "{%\n";
    for (std::size_t i = 0; i < count; ++i) {
        out += "\\setlength{\\cellwidth}{0pt}\\widest{\\textbf{" + Escape(block.header[i]) + "}}%\n";
        for (std::size_t r = 0; r < block.rows.size(); ++r) {
            if (i < block.rows[r].size()) out += "\\widest{" + TableCell(block, r, i) + "}%\n";
        }
        out += "\\edef" + ColumnName(i) + "{\\the\\cellwidth}%\n";
    }
    // The share: what the columns no wider than it leave, divided among the
    // wider ones, until it settles (each round settles a column at least).
    // No column wider than the share at the end: they fit as they are.
    out += "\\edef\\tablespace{\\the\\dimexpr\\linewidth-" + std::to_string(2 * count - 1) + "\\tabcolsep\\relax}%\n";
    out += "\\edef\\tableshare{\\the\\dimexpr\\tablespace/" + std::to_string(count) + "\\relax}%\n";
    for (std::size_t round = 0; round <= count; ++round) {
        out += "\\setlength{\\candidatewidth}{0pt}\\def\\tablewide{0}%\n";
        for (std::size_t i = 0; i < count; ++i) {
            out += "\\ifdim" + ColumnName(i) + ">\\tableshare\\edef\\tablewide{\\the\\numexpr\\tablewide+1}\\else\\addtolength{\\candidatewidth}{" +
                   ColumnName(i) + "}\\fi%\n";
        }
        out += "\\ifnum\\tablewide>0 \\edef\\tableshare{\\the\\dimexpr(\\tablespace-\\candidatewidth)/\\tablewide\\relax}\\fi%\n";
    }
    out += "\\def\\tablecolumns{" + columns + "}%\n";
    for (std::size_t i = 0; i < count; ++i) {
        out += "\\ifdim" + ColumnName(i) + ">\\tableshare\\let" + ColumnName(i) + "\\tableshare\\def\\tablecolumns{" + wrapping + "}\\fi%\n";
    }
    out += "\\def\\tablestart#1{\\begin{longtable}[l]{#1}}\\expandafter\\tablestart\\expandafter{\\tablecolumns}\n";
    return out;
}

// A longtable, so that a long table (the key of a hundred exercises) goes on
// over as many pages as it needs, its header repeated on each.
void Table(std::string& out, const TableBlock& block)
{
    const bool wraps = MayBeWiderThanText(block) && block.header.size() <= 26;
    std::string columns = "@{}";
    std::string wrapping = "@{}";
    for (std::size_t i = 0; i < block.header.size(); ++i) {
        const bool numeric = i < block.numeric.size() && block.numeric[i];
        columns += numeric ? 'r' : 'l';
        wrapping += std::string(">{") + (numeric ? "\\raggedleft" : "\\raggedright") +
                    "\\exhyphenpenalty=10000\\hyphenpenalty=10000\\arraybackslash}p{" + ColumnName(i) + "}";
    }
    out += wraps ? WrappingColumns(block, columns, wrapping) : "\\begin{longtable}[l]{" + columns + "}\n";
    for (std::size_t i = 0; i < block.header.size(); ++i) {
        out += (i == 0 ? "" : " & ") + std::string("\\textbf{") + Escape(block.header[i]) + "}";
    }
    out += " \\\\\n\\hline\n\\endhead\n";
    for (std::size_t r = 0; r < block.rows.size(); ++r) {
        const bool best = r < block.highlighted.size() && block.highlighted[r];
        if (best) out += "\\rowcolor{best}";
        for (std::size_t i = 0; i < block.rows[r].size(); ++i) {
            std::string cell = TableCell(block, r, i);
            if (wraps) {
                // A sign stays on the line of the term before it.
                for (const std::string_view sign : {" + ", " = "}) {
                    for (std::size_t at = cell.find(sign); at != std::string::npos; at = cell.find(sign, at + 1)) {
                        cell[at] = '~';
                    }
                }
            }
            out += (i == 0 ? "" : " & ") + cell;
        }
        out += " \\\\\n";
    }
    out += "\\hline\n\\end{longtable}\n";
    if (wraps) out += "}%\n";
}

// The code as black rules in a picture, one per run of dark modules in a
// row, on the white of the page for its quiet zone: vector graphics that
// need no package.
std::string QrPicture(const QrCode& code)
{
    const std::string unit = MillimetresText(QrModuleMicrometres(code));
    const std::size_t across = code.size + 2 * QrQuietZone;
    std::string out = "{\\setlength{\\unitlength}{" + unit + "}\\begin{picture}(" + std::to_string(across) + "," +
                      std::to_string(across) + ")%\n";
    ForEachDarkRun(code, [&](std::size_t row, std::size_t column, std::size_t run) {
        out += "\\put(" + std::to_string(QrQuietZone + column) + "," + std::to_string(across - QrQuietZone - 1 - row) +
               "){\\rule{" + std::to_string(run) + "\\unitlength}{\\unitlength}}%\n";
    });
    return out + "\\end{picture}}";
}

// A sum with a term of eight digits or more.
bool IsLongSum(std::string_view text)
{
    if (text.find(" + ") == std::string_view::npos) return false;
    int digits = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (++digits >= 8) return true;
        } else {
            digits = 0;
        }
    }
    return false;
}

struct LatexWriter {
    std::string& out;

    void operator()(const HeadingBlock& heading) const
    {
        const std::string text = Escape(heading.text);
        if (heading.level == 1) {
            out += "{\\LARGE\\bfseries " + text + "\\par}\\medskip\n";
        } else if (heading.level == 2) {
            out += "\\section*{" + text + "}\n";
        } else if (heading.level == 3) {
            out += "\\subsection*{" + text + "}\n";
        } else {
            out += "\\subsubsection*{" + text + "}\n";
        }
    }
    // A sum of long numbers (values near a billion) may find no way to break
    // its lines within TeX's usual spacing and run a line into the margin;
    // there, and only where TeX finds no other way, its lines may space out.
    void operator()(const ParagraphBlock& paragraph) const
    {
        if (IsLongSum(paragraph.text)) {
            out += "{\\emergencystretch=3em " + Escape(paragraph.text) + "\\par}\n";
        } else {
            out += Escape(paragraph.text) + "\\par\n";
        }
    }
    void operator()(const ListBlock& list) const
    {
        out += "\\begin{itemize}\n";
        for (const std::string& item : list.items) out += "\\item " + Escape(item) + "\n";
        out += "\\end{itemize}\n";
    }
    void operator()(const MatrixBlock& matrix) const { Matrix(out, matrix); }
    void operator()(const TableBlock& table) const { Table(out, table); }
    void operator()(const VerbatimBlock& verbatim) const
    {
        out += "\\begin{quote}\\ttfamily\n";
        for (const std::string& line : verbatim.lines) out += "\\mbox{}" + Escape(line, true) + "\\\\\n";
        out += "\\end{quote}\n";
    }
    void operator()(const AnswerLineBlock& answer) const
    {
        out += "\\medskip\\noindent " + Escape(answer.label) + " \\rule{9cm}{0.4pt}\\par\n";
    }
    void operator()(const PageBreakBlock&) const { out += "\\newpage\n"; }
    // The head goes in a mark, which the page style (PageHeadStyle) sets at
    // the top of each page until the next head.
    void operator()(const PageHeadBlock& head) const
    {
        out += "\\markright{\\sheethead{" + Escape(head.text) + "}{" + Escape(head.nameLabel) + "}{" + Escape(head.numberLabel) +
               "}}\\setcounter{page}{1}\n";
    }
    // The label, the code and the link below it, kept together.
    void operator()(const LinkBlock& link) const
    {
        out += "\\par\\medskip\\noindent\\begin{minipage}{\\linewidth}\n" + Escape(link.label) + "\\par\n";
        if (link.qr.size > 0) out += "\\noindent" + QrPicture(link.qr) + "\\par\n";
        out += "\\noindent{\\ttfamily " + Escape(link.url, true) + "}\\par\n\\end{minipage}\\par\\medskip\n";
    }
    void operator()(const LegendBlock& legend) const
    {
        // A covered line's sample: a shaded cell with its line stopping at a 5.
        out += "\\par\\noindent\\begin{tabular}{w{c}{2.5em}p{14cm}}\n";
        for (const LegendEntry& entry : legend.entries) {
            const std::string sample = entry.covered ? "\\cellcolor{coveredonce}\\setlength{\\cellwidth}{2.5em}\\rowline\\hfill\\overlines{coveredonce}{5}\\hfill\\null{}"
                                                     : CellContent(entry.sample);
            out += sample + " & " + Escape(entry.meaning) + " \\\\\n";
        }
        out += "\\end{tabular}\\par\n";
    }
};

// A problem's matrix and the QR code of its link, side by side where the
// matrix leaves room: below it they would take the height of a page's grids
// and push an exercise off the page it begins on. The link goes under the
// code in small type, broken where it must be.
constexpr std::size_t MatrixColumnsBesideLink = 6;

const LinkBlock* LinkBeside(const SheetBlock& block, const SheetBlock* next)
{
    const auto* matrix = std::get_if<MatrixBlock>(&block);
    if (matrix == nullptr || matrix->ruled || matrix->Columns() > MatrixColumnsBesideLink || next == nullptr) return nullptr;
    const auto* link = std::get_if<LinkBlock>(next);
    return link != nullptr && link->qr.size > 0 ? link : nullptr;
}

void MatrixBesideLink(std::string& out, const MatrixBlock& matrix, const LinkBlock& link)
{
    out += "\\par\\medskip\\noindent\\begin{minipage}[c]{\\dimexpr\\linewidth-9.4cm\\relax}\\noindent\n";
    Matrix(out, matrix);
    out += "\\end{minipage}\\hfill\\begin{minipage}[c]{9cm}\\noindent\\raisebox{-.5\\height}{" + QrPicture(link.qr) + "}\\hfill";
    out += "\\begin{minipage}[c]{6.2cm}\\raggedright\\small " + Escape(link.label) + "\\end{minipage}\\par\\smallskip\n";
    // The column is narrower than the runs Escape leaves unbroken: the link
    // may break after each "/" and "," as well.
    std::string url;
    std::size_t from = 0;
    while (from < link.url.size()) {
        const std::size_t end = std::min(link.url.find_first_of("/,", from), link.url.size() - 1) + 1;
        if (from > 0) url += "\\allowbreak{}";
        url += Escape(std::string_view(link.url).substr(from, end - from), true);
        from = end;
    }
    out += "\\noindent\\raggedright{\\scriptsize\\ttfamily " + url + "}\\par\n\\end{minipage}\\par\\medskip\n";
}

bool IsGrid(const SheetBlock& block)
{
    const auto* matrix = std::get_if<MatrixBlock>(&block);
    return matrix != nullptr && matrix->ruled;
}

bool KeepsWithNext(const SheetBlock& block, const SheetBlock& next)
{
    if (std::holds_alternative<HeadingBlock>(block)) return true;
    // The answer lines stay with the last grid: no page of a line alone.
    if (std::holds_alternative<AnswerLineBlock>(next)) {
        return std::holds_alternative<AnswerLineBlock>(block) || std::holds_alternative<MatrixBlock>(block);
    }
    return std::holds_alternative<MatrixBlock>(next) &&
           (std::holds_alternative<ParagraphBlock>(block) || std::holds_alternative<ListBlock>(block));
}

} // namespace

std::optional<long> CharacterLatexCannotSet(std::string_view text)
{
    std::optional<long> found;
    ForEachCodePoint(text, [&](long codePoint, std::string_view) {
        if (!found && (codePoint >= 0x80 || codePoint < 0) && WrittenByCode(Symbol(codePoint))) {
            found = codePoint < 0 ? 0xFFFD : codePoint;
        }
    });
    return found;
}

std::string RenderLatex(const SheetDocument& document)
{
    std::string out(PreambleStart);
    out += document.languageCode == "tr" ? "\\usepackage[turkish,shorthands=off]{babel}\n"
                                         : "\\usepackage[english,shorthands=off]{babel}\n";
    out += PreambleEnd;
    if (std::any_of(document.blocks.begin(), document.blocks.end(),
                    [](const SheetBlock& block) { return std::holds_alternative<PageHeadBlock>(block); })) {
        out += PageHeadStyle;
    }
    out += "\\title{" + Escape(document.title) + "}\n";
    out += "\\begin{document}\n";
    int keptLevel = 0; // the level of the heading whose part is being kept together, or 0
    const auto endKept = [&] {
        if (keptLevel == 0) return;
        out += "\\par}\\putkept\n";
        keptLevel = 0;
    };
    for (std::size_t i = 0; i < document.blocks.size(); ++i) {
        const SheetBlock& block = document.blocks[i];
        const auto* heading = std::get_if<HeadingBlock>(&block);
        if (std::holds_alternative<PageBreakBlock>(block) || (heading != nullptr && keptLevel > 0 && heading->level <= keptLevel)) {
            endKept();
        }
        if (heading != nullptr && heading->keepTogether && heading->level > 1) {
            out += "\\par\\setbox\\keptbox\\vbox{%\n";
            keptLevel = heading->level;
        }
        // A heading, and a paragraph or list that introduces a matrix, stay
        // on the matrix's page: no page may break between them.
        if (i > 0 && KeepsWithNext(document.blocks[i - 1], block)) out += "\\nopagebreak\n";
        // Grids one after the other make one paragraph, a row of them to a
        // line, that may break between the rows.
        const bool grid = IsGrid(block);
        if (grid && (i == 0 || !IsGrid(document.blocks[i - 1]))) out += "\\par\\begingroup\\raggedright\\gridrows\\noindent\n";
        if (const LinkBlock* link = LinkBeside(block, i + 1 < document.blocks.size() ? &document.blocks[i + 1] : nullptr)) {
            MatrixBesideLink(out, std::get<MatrixBlock>(block), *link);
            ++i;
            continue;
        }
        std::visit(LatexWriter{out}, block);
        if (grid) {
            const bool last = i + 1 == document.blocks.size() || !IsGrid(document.blocks[i + 1]);
            out += last ? "\\par\\endgroup\\medskip\n" : "\\hspace{1em plus 1fill}\n";
        }
    }
    endKept();
    out += "\\end{document}\n";
    return out;
}
