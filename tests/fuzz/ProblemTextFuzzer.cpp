// Fuzz target for the textbook problem's reader: whatever the text, it ends
// with a problem within the limits or with a diagnosis that points into the
// text; and a problem written out reads back as itself.

#include "FuzzCheck.h"
#include "InputLines.h"
#include "ProblemText.h"
#include "Utf8Text.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ProblemReading reading = ReadProblem(text);
    if (reading.problem) {
        const Problem& problem = *reading.problem;
        FuzzCheck(reading.diagnosis.fault == ProblemFault::None, "a problem comes without a fault");
        FuzzCheck(problem.rows >= 1 && problem.rows <= MaxProblemSide, "rows within 1..12");
        FuzzCheck(problem.columns >= 1 && problem.columns <= MaxProblemSide, "columns within 1..12");
        FuzzCheck(problem.cells.size() == problem.rows * problem.columns, "one cell per row and column");
        for (const ProblemCell& cell : problem.cells) {
            const std::int64_t units = cell ? cell->Units() : 0;
            FuzzCheck(units >= -MaxInputMagnitude * DecimalScale && units <= MaxInputMagnitude * DecimalScale,
                      "every value within the magnitude limit");
        }
        const ProblemReading again = ReadProblem(FormatProblem(problem), problem.mode);
        FuzzCheck(again.problem == reading.problem, "the problem written out reads back as itself");
        return 0;
    }
    const ProblemDiagnosis& diagnosis = reading.diagnosis;
    FuzzCheck(diagnosis.fault != ProblemFault::None, "a refusal names its fault");
    if (diagnosis.fault == ProblemFault::EmptyInput) return 0;
    // The diagnosis shows its line and points into it (or just past its end,
    // where a value is missing).
    std::string_view body = text;
    if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
    const std::vector<std::string_view> lines = SplitInputLines(body);
    FuzzCheck(diagnosis.line < lines.size() && lines[diagnosis.line] == diagnosis.lineText, "the diagnosis quotes its line");
    FuzzCheck(diagnosis.position <= CharacterIndex(diagnosis.lineText, diagnosis.lineText.size()), "the position lies in the line");
    FuzzCheck(diagnosis.cell < MaxProblemSide + 1, "the value counted within a row's reach");
    return 0;
}
