#pragma once

#include "PoCatalogue.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

// The texts of atama's tables in gettext catalogues. The template names every
// text by its msgctxt, "Table.field" (the struct and its field), in the
// fields' order, with the English text as msgid; each language's PO file
// gives the text of every one as msgstr. From them come, per table, the
// initializers that the table's .cpp includes: one per language, in the
// languages' order.

struct LanguageCatalogue {
    std::string code; // what its header's Language must say: "tr"
    PoCatalogue catalogue;
};

// Everything that keeps the catalogues from making the tables, in the order
// of the files and their lines:
// - the template: a header with charset UTF-8; every message a msgctxt of
//   two C++ names, "Table.field", and a msgid that is not empty; no plural
//   message; no name twice;
// - each language: a header with charset UTF-8 and the language's code as
//   Language; each text of the template, with the template's msgid (a
//   different one is a stale translation: the English changed since), a
//   msgstr that is not empty, not marked fuzzy, and holding the same
//   placeholders ({1}, {2}, ...) as the msgid; a table's languageCode the
//   language's code; no message the template does not have.
std::vector<PoProblem> CatalogueProblems(const PoCatalogue& textTemplate, const std::vector<LanguageCatalogue>& languages);

// The placeholders a text holds, as Fill replaces them: "{1}" to "{9}".
std::set<std::string> Placeholders(std::string_view text);

// The text as a C++ string literal, split after each newline into literals
// that the compiler joins.
std::string CppLiteral(std::string_view text, std::string_view indent);

// The tables' names, in the template's order.
std::vector<std::string> TableNames(const PoCatalogue& textTemplate);

// For catalogues without problems: the C++ of TableIn, the table in each
// language in their order, as
//   constexpr std::array<Table, SheetLanguageCount> TableIn{{ {.field = "...", ...}, ... }};
std::string TableSource(std::string_view table, const PoCatalogue& textTemplate,
                        const std::vector<LanguageCatalogue>& languages);
