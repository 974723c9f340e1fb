// atama-texts: checks the texts' catalogues and makes a table's initializers
// from them (cmake/Texts.cmake runs it for each table a room declares).
//
//   atama-texts --template po/atama.pot --language tr=po/tr.po --language en=po/en.po
//               [--table SheetTexts --output SheetTexts.inc]
//
// Every problem of every catalogue is told, one a line, "file:line: key:
// what"; then nothing is written and the exit status is 1. Without --table
// the catalogues are only checked. The output is rewritten only when it
// changes, so that the sources that include it are not compiled again for
// nothing.

#include "PoCatalogue.h"
#include "TextTables.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* Usage =
    "usage: atama-texts --template FILE.pot --language CODE=FILE.po... [--table NAME --output FILE]\n";

std::optional<std::string> FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// The catalogue, or nothing after saying why.
std::optional<PoCatalogue> Catalogue(const std::string& path)
{
    const std::optional<std::string> text = FileText(path);
    if (!text) {
        std::cerr << path << ": cannot be read\n";
        return std::nullopt;
    }
    PoReading reading = ReadPo(path, *text);
    if (reading.problem) {
        std::cerr << ProblemText(*reading.problem) << "\n";
        return std::nullopt;
    }
    return std::move(reading.catalogue);
}

} // namespace

int main(int argc, char** argv)
{
    std::string templatePath;
    std::vector<std::pair<std::string, std::string>> languagePaths;
    std::string table;
    std::string output;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (i + 1 >= args.size()) {
            std::cerr << Usage;
            return 2;
        }
        const std::string& value = args[++i];
        if (arg == "--template") templatePath = value;
        else if (arg == "--table") table = value;
        else if (arg == "--output") output = value;
        else if (arg == "--language") {
            const std::size_t equals = value.find('=');
            if (equals == std::string::npos || equals == 0) {
                std::cerr << "atama-texts: --language wants CODE=FILE, not " << value << "\n" << Usage;
                return 2;
            }
            languagePaths.emplace_back(value.substr(0, equals), value.substr(equals + 1));
        } else {
            std::cerr << "atama-texts: unknown option " << arg << "\n" << Usage;
            return 2;
        }
    }
    if (templatePath.empty() || languagePaths.empty() || table.empty() != output.empty()) {
        std::cerr << Usage;
        return 2;
    }

    bool read = true;
    std::optional<PoCatalogue> textTemplate = Catalogue(templatePath);
    read = read && textTemplate;
    std::vector<LanguageCatalogue> languages;
    for (const auto& [code, path] : languagePaths) {
        std::optional<PoCatalogue> catalogue = Catalogue(path);
        if (catalogue) languages.push_back({code, std::move(*catalogue)});
        else read = false;
    }
    if (!read) {
        std::cerr << "atama-texts: a catalogue cannot be read; no table is made\n";
        return 1;
    }

    const std::vector<PoProblem> problems = CatalogueProblems(*textTemplate, languages);
    for (const PoProblem& problem : problems) std::cerr << ProblemText(problem) << "\n";
    if (!problems.empty()) {
        std::cerr << "atama-texts: " << problems.size() << (problems.size() == 1 ? " problem" : " problems")
                  << " in the texts' catalogues; no table is made\n";
        return 1;
    }
    if (table.empty()) return 0;

    const std::vector<std::string> tables = TableNames(*textTemplate);
    if (std::find(tables.begin(), tables.end(), table) == tables.end()) {
        std::cerr << templatePath << ": no text of the table " << table << " (no msgctxt \"" << table << ".field\")\n";
        return 1;
    }
    const std::string source = TableSource(table, *textTemplate, languages);
    if (FileText(output) == source) return 0;
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << source;
    out.close();
    if (!out) {
        std::cerr << output << ": cannot be written\n";
        return 1;
    }
    return 0;
}
