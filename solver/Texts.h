#pragma once

#include "IntMatrix.h"
#include "SolveView.h"

#include <cstddef>
#include <string>
#include <string_view>

// Every fixed text of the program, in one place: the program, its tests,
// fuzzers and benchmarks read them from here. The messages and pane lines are
// the window's own Turkish texts, byte for byte (UTF-8). The conversion error
// belongs to the integer reading and stands beside it (IntegerText.h).

// The mode message, the first of every run.
inline constexpr std::string_view MaximumMessage = "maximum";
inline constexpr std::string_view MinimumMessage = "minimum";
// After every search that finds no full assignment.
inline constexpr std::string_view FailedSearchMessage = "hatalı sonuç:)";
// Before the smallest uncovered value, in the message of every adjustment.
inline constexpr std::string_view SmallestUncoveredPrefix = "en küçük eleman= ";
// When a run gives up the greedy search and cover for the exhaustive ones.
inline constexpr std::string_view NoProgressMessage = "ilerleme yok, kesin aramaya geçiliyor";
// When a valid cell lies beyond four by four.
inline constexpr std::string_view TooLargeMessage = "en fazla 4 satır ve satır başına 4 değer girilebilir";

// The report's lines: "<job> numaralı iş  <machine> numaralı makina" (two
// blanks before the machine) and "<pairs> tane eşleşme var. <total> toplam en
// kısa süre" (the same words in both modes).
inline constexpr std::string_view PairMiddle = " numaralı iş  ";
inline constexpr std::string_view PairEnd = " numaralı makina";
inline constexpr std::string_view SummaryMiddle = " tane eşleşme var. ";
inline constexpr std::string_view SummaryEnd = " toplam en kısa süre";

std::string SmallestUncoveredMessage(MatrixCell smallest);
std::string PairLine(int job, int machine);
std::string SummaryLine(std::size_t pairCount, MatrixCell total);

// The label above each output pane in the window.
inline constexpr std::string_view Memo2Label = "Yatay İşlemler";
inline constexpr std::string_view Memo3Label = "Düşey İşlemler";
inline constexpr std::string_view Memo4Label = "Çözüm";
inline constexpr std::string_view Memo5Label = "Sonuçlar";
inline constexpr std::string_view Memo6Label = "Matrisi Düzenle";

