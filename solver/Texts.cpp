/*
 * Joins the fixed phrases with decimal numbers to make three message lines; each phrase is a
 * string_view, so it becomes a std::string before the + can join it.
 */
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
