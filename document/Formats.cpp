/*
 * Turns a format name into a SheetFormat, and that into a call of its renderer.
 */
#include "Formats.h"

std::optional<SheetFormat> SheetFormatFromName(std::string_view name)
{
    // Case matters: "HTML" gives nothing.
    if (name == "text") return SheetFormat::Text;
    if (name == "markdown") return SheetFormat::Markdown;
    if (name == "latex") return SheetFormat::Latex;
    if (name == "html") return SheetFormat::Html;
    return std::nullopt;
}

std::string RenderSheet(const SheetDocument& document, SheetFormat format)
{
    switch (format) {
    case SheetFormat::Text: return RenderText(document);
    case SheetFormat::Markdown: return RenderMarkdown(document);
    case SheetFormat::Latex: return RenderLatex(document);
    case SheetFormat::Html: return RenderHtml(document);
    }
    // Reached only when format holds no named enumerator; the result is then empty.
    return {};
}
