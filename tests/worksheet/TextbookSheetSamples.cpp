// Writes the textbook method's worked solution of one of the shared problems
// (TextbookProblems.h) in one format, for RunSheetCheck.cmake to hand to the
// format's own checker:
//   textbook_sheet_samples NAME [--lang=en] --format=FORMAT >sheet
#include "Formats.h"
#include "TextbookMethod.h"
#include "TextbookProblems.h"
#include "TextbookSheet.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    std::string name;
    SheetLanguage language = SheetLanguage::Turkish;
    std::optional<SheetFormat> format = SheetFormat::Text;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--lang=en") {
            language = SheetLanguage::English;
        } else if (argument.starts_with("--format=")) {
            format = SheetFormatFromName(argument.substr(9));
        } else {
            name = argument;
        }
    }
    for (const NamedProblem& problem : TextbookProblems()) {
        if (problem.name != name || !format) continue;
        const std::string sheet = RenderSheet(TextbookSheetOf(SolveTextbook(problem.problem), language), *format);
        return std::fwrite(sheet.data(), 1, sheet.size(), stdout) == sheet.size() ? 0 : 2;
    }
    std::fprintf(stderr, "textbook_sheet_samples: unknown problem or format\n");
    return 2;
}
