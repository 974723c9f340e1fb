// Shows that the LaTeX format can write every character a user can type. It
// renders each Unicode scalar value, and a byte that is not UTF-8, on its own
// and sorts them: written as its code ("\texttt{U+XXXX}" with its own number,
// the same form for all) or written some other way. It prints a document that
// holds every character of the second kind, whatever rule chose them, in each
// font the format uses (roman, bold, italic, typewriter), together with the
// code form of the smallest and the largest value; RunSheetCheck.cmake has
// pdflatex typeset it, with no error and no missing glyph allowed. So nothing
// reaches pdflatex in a form this check has not compiled.
//   latex_every_character [--format=latex] >every.tex
#include "Formats.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(long c)
{
    const auto u = static_cast<unsigned long>(c);
    if (u < 0x80) return std::string(1, static_cast<char>(u));
    if (u < 0x800) return {static_cast<char>(0xC0 | (u >> 6)), static_cast<char>(0x80 | (u & 0x3F))};
    if (u < 0x10000) {
        return {static_cast<char>(0xE0 | (u >> 12)), static_cast<char>(0x80 | ((u >> 6) & 0x3F)),
                static_cast<char>(0x80 | (u & 0x3F))};
    }
    return {static_cast<char>(0xF0 | (u >> 18)), static_cast<char>(0x80 | ((u >> 12) & 0x3F)),
            static_cast<char>(0x80 | ((u >> 6) & 0x3F)), static_cast<char>(0x80 | (u & 0x3F))};
}

struct Case {
    long codePoint; // -1: a byte that is not UTF-8
    std::string text;
};

} // namespace

int main()
{
    std::vector<Case> cases;
    for (long c = 0; c <= 0x10FFFF; ++c) {
        if (c < 0xD800 || c > 0xDFFF) cases.push_back({c, Utf8(c)}); // a surrogate has no UTF-8
    }
    cases.push_back({-1, "\xFF"});

    // One list item per character, between two letters, so that each comes
    // out on a line of its own (a line break is written as its code).
    ListBlock list;
    for (const Case& one : cases) list.items.push_back("a" + one.text + "a");
    SheetDocument probe;
    probe.Add(list);
    const std::string out = RenderLatex(probe);

    std::size_t at = out.find("\\begin{itemize}\n");
    if (at == std::string::npos) {
        std::fputs("no list in the LaTeX output\n", stderr);
        return 1;
    }
    at += 16;
    std::string typeset;
    std::size_t coded = 0;
    for (const Case& one : cases) {
        const std::size_t end = out.find('\n', at);
        const std::string line = out.substr(at, end - at);
        at = end + 1;
        char code[40];
        std::snprintf(code, sizeof code, "\\item a\\texttt{U+%04lX}a", one.codePoint < 0 ? 0xFFFDL : one.codePoint);
        if (line == code) {
            ++coded;
        } else if (line.find("\\texttt{U+") != std::string::npos || !line.starts_with("\\item a") || !line.ends_with("a")) {
            std::fprintf(stderr, "U+%04lX is written as \"%s\"\n", one.codePoint, line.c_str());
            return 1;
        } else if (one.codePoint != ' ') {
            typeset += one.text + ' ';
        }
    }
    std::fprintf(stderr, "%zu characters written as their code, %zu otherwise\n", coded, cases.size() - coded);

    typeset += std::string("\0 \U0010FFFF \xFF", 8);
    SheetDocument document;
    document.title = "every character";
    document.languageCode = "en";
    document.Add(HeadingBlock{2, typeset});
    document.Add(ParagraphBlock{typeset});
    document.Add(VerbatimBlock{{typeset}});
    MatrixBlock matrix(4, 4);
    matrix.rowMarginTitle = typeset.substr(0, typeset.size() / 2); // italic; a margin does not wrap
    matrix.columnMarginTitle = typeset.substr(typeset.size() / 2);
    document.Add(matrix);
    std::fputs(RenderLatex(document).c_str(), stdout);
    return 0;
}
