#pragma once

#include "Document.h"

#include <optional>
#include <string>
#include <string_view>

enum class SheetFormat { Text, Markdown, Latex, Html };

// "text", "markdown", "latex", "html"; nothing for any other name.
std::optional<SheetFormat> SheetFormatFromName(std::string_view name);

// The whole document in the format: plain UTF-8 text with aligned columns for
// a terminal; GitHub-flavoured Markdown; a LaTeX document that pdflatex
// compiles with packages of a basic TeX Live (xcolor, colortbl, geometry);
// one self-contained HTML file (inline CSS, no scripts) printable on A4.
std::string RenderSheet(const SheetDocument& document, SheetFormat format);

std::string RenderText(const SheetDocument& document);
std::string RenderMarkdown(const SheetDocument& document);
std::string RenderLatex(const SheetDocument& document);

// The first character of the text that a LaTeX document could show only by
// its code (a letter for which its fonts have no glyph), a byte that is not
// UTF-8 as U+FFFD; nothing when pdflatex sets every one.
std::optional<long> CharacterLatexCannotSet(std::string_view text);
std::string RenderHtml(const SheetDocument& document);

// The body of the HTML document in an element of the class scope, with the
// style confined to that element: for a page that shows the document inside
// its own (a learning platform's feedback).
std::string RenderHtmlFragment(const SheetDocument& document, std::string_view scope);

// Text as HTML writes it: "&", "<", ">" and '"' as entities.
std::string HtmlEscape(std::string_view text);
