#include "Report.h"

#include "IntegerText.h"
#include "MatrixText.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view PairMiddle = " numaralı iş  ";
constexpr std::string_view PairEnd = " numaralı makina";
constexpr std::string_view SummaryMiddle = " tane eşleşme var. ";
constexpr std::string_view SummaryEnd = " toplam en kısa süre";

char* Append(char* out, std::string_view text)
{
    return std::copy(text.begin(), text.end(), out);
}

} // namespace

void ReportAssignment(const IntMatrix& markMatrix, const IntMatrix& costMatrix, SolveView& view)
{
    char line[96];
    int pairCount = 0;
    MatrixCell total = 0;
    // The pairs are listed by column: the column names the job, the row the machine.
    for (int column = 0; column < MatrixSize; ++column) {
        for (int row = 0; row < MatrixSize; ++row) {
            if (markMatrix[row][column] != MarkAssigned) continue;
            char* end = WriteIntText(line, column + 1);
            end = Append(end, PairMiddle);
            end = WriteIntText(end, row + 1);
            end = Append(end, PairEnd);
            view.AddPaneLine(OutputPane::Memo5, std::string_view(line, static_cast<std::size_t>(end - line)));
            total += costMatrix[row][column];
            ++pairCount;
        }
    }
    char* end = WriteIntText(line, pairCount);
    end = Append(end, SummaryMiddle);
    end = WriteIntText(end, total);
    end = Append(end, SummaryEnd);
    view.AddPaneLine(OutputPane::Memo5, std::string_view(line, static_cast<std::size_t>(end - line)));
    AddMatrixLines(view, OutputPane::Memo4, markMatrix);
}
