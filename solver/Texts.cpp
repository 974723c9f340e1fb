#include "Texts.h"

#include "IntegerText.h"

std::string SmallestUncoveredMessage(MatrixCell smallest)
{
    return std::string(SmallestUncoveredPrefix) + IntToStr(smallest);
}

std::string PairLine(int job, int machine)
{
    return IntToStr(job) + std::string(PairMiddle) + IntToStr(machine) + std::string(PairEnd);
}

std::string SummaryLine(std::size_t pairCount, MatrixCell total)
{
    return IntToStr(static_cast<MatrixCell>(pairCount)) + std::string(SummaryMiddle) + IntToStr(total) +
           std::string(SummaryEnd);
}

std::string ConvertErrorMessage(std::string_view cellText)
{
    std::string message(ConvertErrorStart);
    message += cellText;
    message += ConvertErrorEnd;
    return message;
}

std::string_view PaneLabel(OutputPane pane)
{
    switch (pane) {
    case OutputPane::Memo2: return Memo2Label;
    case OutputPane::Memo3: return Memo3Label;
    case OutputPane::Memo4: return Memo4Label;
    case OutputPane::Memo5: return Memo5Label;
    case OutputPane::Memo6: return Memo6Label;
    }
    return {};
}
