#include "StepTexts.h"

#include <vector>

namespace {

constexpr StepTexts Turkish{
    .cell = "({1}. satır, {2}. sütun)",
    .listSeparator = ", ",

    .stepConversion = "Maximum problemi: en büyük değeri bul ve her gerçek değeri ondan çıkar; kukla hücreler 0, "
                      "yasak hücreler yasak kalır.",
    .stepRow = "Her satırın yasak olmayan en küçük değerini o satırın her hücresinden çıkar.",
    .stepColumn = "Her sütunun yasak olmayan en küçük değerini o sütunun her hücresinden çıkar.",
    .stepBoxing = "Olabildiğince çok sıfır kutula: aynı satırda ya da aynı sütunda iki kutulu sıfır olmasın.",
    .stepDecision = "Kutulu sıfırları say: sayı satır sayısına eşitse çözüm optimaldir.",
    .stepCover = "Bütün sıfırları olabildiğince az çizgiyle (satır ya da sütun) ört.",
    .stepTheta = "Örtülmemiş hücrelerin en küçük değerini bul: bu θ'dır.",
    .stepAdjusted = "θ'yı örtülmemiş her hücreden çıkar, iki çizginin kesiştiği her hücreye ekle; tek çizgiyle örtülen "
                    "hücreler değişmez.",
    .stepAssignment = "Atamayı iş-makina çiftleri olarak yaz (1-2: iş 1, makina 2): her satırdan ve her sütundan "
                      "birer sıfır.",
    .stepTotal = "Atanan hücrelerin problemdeki asıl değerlerini topla.",
    .stepFinished = "Problem çözüldü; yapılacak adım kalmadı.",

    .whereConversion = "En büyük değer {1}.",
    .whereMinima = "En küçük değerler şu hücrelerde: {1}.",
    .whereZeros = "Sıfırlar şu hücrelerde: {1}.",
    .whereBoxed = "Kutuladığın sıfır sayısı: {1}.",
    .whereUncovered = "Örtülmemiş hücreler: {1}.",
    .whereAdjusted = "Değişecek hücreler (örtülmemişler ve kesişimler): {1}.",
    .whereAssigned = "Atanan hücreler: {1}.",

    .answerMatrix = "Doğru matris gösteriliyor.",
    .answerBoxed = "Bir doğru kutulama: {1}.",
    .answerDecision = "Kutulu sıfır sayısı {1} = {2}: çözüm optimal.",
    .answerNotOptimal = "Kutulu sıfır sayısı {1} < {2}: çözüm henüz optimal değil.",
    .answerCover = "Bir en az çizgili örtü: satırlar {1}; sütunlar {2}.",
    .answerValue = "Doğru değer: {1}.",
    .answerPairs = "Bir optimal atama: {1}.",
    .none = "yok",

    .right = "Doğru.",
    .wrong = "Yanlış.",

    .wrongStep = "Şimdi beklenen adım başka: {1}",
    .matrixShape = "Matris {1} x {1} olmalı.",
    .valueOutOfRange = "Bu değer yöntemin hiçbir adımında çıkamayacak kadar büyük: {1}.",
    .forbiddenChanged = "Yasak hücreler yasak kalır, başka hücre yasak olmaz: {1}.",
    .negativeValue = "Bu adımdan sonra negatif değer olamaz: {1}.",
    .notLargestMinus = "Her gerçek hücre en büyük değer {1} eksi o hücrenin değeri olmalı: {2}.",
    .rowNotByMinimum = "{1}. satırdan {2} çıkarıldı; en küçük değeri {3}.",
    .columnNotByMinimum = "{1}. sütundan {2} çıkarıldı; en küçük değeri {3}.",
    .wrongCells = "Şu hücreler yanlış: {1}.",
    .cellOutOfRange = "Matrisin dışında: {1} (matris {2} x {2}).",
    .boxedNotZero = "Kutulanan hücre sıfır değil: {1}.",
    .twoBoxedInRow = "{1}. satırda iki kutulu sıfır var: {2}.",
    .twoBoxedInColumn = "{1}. sütunda iki kutulu sıfır var: {2}.",
    .notLargestSet = "{1} sıfır kutulandı; {2} bağımsız sıfır kutulanabilir. {3}. satırdaki sıfır da kutulanabilirdi: şu yol "
                     "boyunca değiştir (sırayla kutula, kutuyu kaldır, kutula…): {4}.",
    .countWrong = "Kutulu sıfır sayısı {1} değil, {2}.",
    .optimalTooFew = "Kutulu sıfır sayısı {1} < {2}: çözüm henüz optimal değil.",
    .notOptimalClaimed = "Her satırda kutulu bir sıfır var ({1} = {1}): çözüm optimal.",
    .lineOutOfRange = "{1} numaralı bir satır ya da sütun yok (matris {2} x {2}).",
    .zeroUncovered = "Örtülmeyen sıfır: {1}.",
    .tooManyLines = "{1} çizgi çizildi; {2} çizgi yeterli.",
    .thetaNotSmallest = "θ örtülmemiş hücrelerin en küçüğüdür: {2} ({1} değil), şu hücrelerde: {3}.",
    .thetaFromCovered = "{1} yalnız örtülmüş hücrelerde var ({2}); θ örtülmemiş hücrelerden alınır.",
    .uncoveredNotReduced = "Örtülmemiş hücrelerden θ = {1} çıkarılır: {2}.",
    .crossingNotIncreased = "İki çizginin kesiştiği hücreye θ = {1} eklenir: {2}.",
    .coveredChanged = "Tek çizgiyle örtülen hücre değişmez: {1}.",
    .answerUnreadable = "Cevap okunamadı: {1}. karakterde \"{2}\".",
    .missingJob = "İş {1} bir makinaya verilmedi.",
    .idleMachine = "Makina {1} bir iş almadı.",
    .repeatedJob = "İş {1} birden çok kez verildi.",
    .repeatedMachine = "Makina {1} birden çok iş aldı.",
    .forbiddenPair = "Yasak hücreye atama: {1}.",
    .pairNotOnZero = "Atama son matrisin sıfırlarında olmalı; sıfır olmayan hücre: {1}.",
    .notOptimal = "Bu atamanın toplamı {1}; en iyi toplam {2}.",
    .totalWrong = "Toplam {1} değil, {2}.",
};

constexpr StepTexts English{
    .cell = "(row {1}, column {2})",
    .listSeparator = ", ",

    .stepConversion = "A maximum problem: find the largest value and take every real value from it; dummy cells stay "
                      "0, forbidden cells stay forbidden.",
    .stepRow = "Take each row's smallest allowed value from every cell of that row.",
    .stepColumn = "Take each column's smallest allowed value from every cell of that column.",
    .stepBoxing = "Box as many zeros as you can, never two in one row or one column.",
    .stepDecision = "Count the boxed zeros: the solution is optimal when they are as many as the rows.",
    .stepCover = "Cover every zero with as few lines (rows or columns) as you can.",
    .stepTheta = "Find the smallest uncovered value: that is θ.",
    .stepAdjusted = "Take θ from every uncovered cell and add it where two lines cross; cells under one line stay.",
    .stepAssignment = "Write the assignment as job-machine pairs (1-2: job 1, machine 2): one zero in each row and "
                      "each column.",
    .stepTotal = "Add up the problem's own values of the assigned cells.",
    .stepFinished = "The problem is solved; no step is left.",

    .whereConversion = "The largest value is {1}.",
    .whereMinima = "The smallest values are in these cells: {1}.",
    .whereZeros = "The zeros are in these cells: {1}.",
    .whereBoxed = "You boxed this many zeros: {1}.",
    .whereUncovered = "The uncovered cells: {1}.",
    .whereAdjusted = "The cells that change (uncovered ones and crossings): {1}.",
    .whereAssigned = "The assigned cells: {1}.",

    .answerMatrix = "The right matrix is shown.",
    .answerBoxed = "A right boxing: {1}.",
    .answerDecision = "Boxed zeros {1} = {2}: the solution is optimal.",
    .answerNotOptimal = "Boxed zeros {1} < {2}: the solution is not optimal yet.",
    .answerCover = "A cover with the fewest lines: rows {1}; columns {2}.",
    .answerValue = "The right value: {1}.",
    .answerPairs = "An optimal assignment: {1}.",
    .none = "none",

    .right = "Right.",
    .wrong = "Wrong.",

    .wrongStep = "Another step is due now: {1}",
    .matrixShape = "The matrix must be {1} x {1}.",
    .valueOutOfRange = "This value is far too large for any step of the method: {1}.",
    .forbiddenChanged = "Forbidden cells stay forbidden, and no other cell becomes forbidden: {1}.",
    .negativeValue = "No value can be negative after this step: {1}.",
    .notLargestMinus = "Each real cell must be the largest value {1} minus the cell's value: {2}.",
    .rowNotByMinimum = "{2} was taken from row {1}; its smallest value is {3}.",
    .columnNotByMinimum = "{2} was taken from column {1}; its smallest value is {3}.",
    .wrongCells = "These cells are wrong: {1}.",
    .cellOutOfRange = "Outside the matrix: {1} (the matrix is {2} x {2}).",
    .boxedNotZero = "A boxed cell that is not zero: {1}.",
    .twoBoxedInRow = "Row {1} has two boxed zeros: {2}.",
    .twoBoxedInColumn = "Column {1} has two boxed zeros: {2}.",
    .notLargestSet = "{1} zeros boxed; {2} independent zeros can be. The zero in row {3} could be boxed as well: switch "
                     "along this path (box, unbox, box…): {4}.",
    .countWrong = "The boxed zeros are not {1} but {2}.",
    .optimalTooFew = "Boxed zeros {1} < {2}: the solution is not optimal yet.",
    .notOptimalClaimed = "Every row has a boxed zero ({1} = {1}): the solution is optimal.",
    .lineOutOfRange = "There is no row or column {1} (the matrix is {2} x {2}).",
    .zeroUncovered = "A zero left uncovered: {1}.",
    .tooManyLines = "{1} lines drawn; {2} lines are enough.",
    .thetaNotSmallest = "θ is the smallest uncovered value: {2} (not {1}), in these cells: {3}.",
    .thetaFromCovered = "{1} stands only in covered cells ({2}); θ comes from the uncovered cells.",
    .uncoveredNotReduced = "θ = {1} is taken from every uncovered cell: {2}.",
    .crossingNotIncreased = "θ = {1} is added where two lines cross: {2}.",
    .coveredChanged = "A cell under one line does not change: {1}.",
    .answerUnreadable = "The answer cannot be read: \"{2}\" at character {1}.",
    .missingJob = "Job {1} has no machine.",
    .idleMachine = "Machine {1} has no job.",
    .repeatedJob = "Job {1} is given more than once.",
    .repeatedMachine = "Machine {1} is given more than one job.",
    .forbiddenPair = "A pair on a forbidden cell: {1}.",
    .pairNotOnZero = "The assignment must lie on zeros of the last matrix; not a zero: {1}.",
    .notOptimal = "This assignment totals {1}; the best total is {2}.",
    .totalWrong = "The total is not {1} but {2}.",
};

char PointOf(SheetLanguage language) { return language == SheetLanguage::Turkish ? ',' : '.'; }

std::string Number(std::size_t value) { return NumberText(value); }

std::string Cells(const std::vector<CellPosition>& cells, const StepTexts& texts)
{
    if (cells.empty()) return std::string(texts.none);
    std::string out;
    for (const CellPosition& cell : cells) {
        if (!out.empty()) out += texts.listSeparator;
        out += Fill(texts.cell, {Number(cell.row + 1), Number(cell.column + 1)});
    }
    return out;
}

std::string Numbers(const std::vector<std::size_t>& indices, const StepTexts& texts)
{
    if (indices.empty()) return std::string(texts.none);
    std::string out;
    for (std::size_t index : indices) {
        if (!out.empty()) out += texts.listSeparator;
        out += Number(index + 1);
    }
    return out;
}

SheetText StepText(PracticeStepKind step, const StepTexts& texts)
{
    switch (step) {
    case PracticeStepKind::Conversion: return texts.stepConversion;
    case PracticeStepKind::RowStep: return texts.stepRow;
    case PracticeStepKind::ColumnStep: return texts.stepColumn;
    case PracticeStepKind::Boxing: return texts.stepBoxing;
    case PracticeStepKind::Decision: return texts.stepDecision;
    case PracticeStepKind::Cover: return texts.stepCover;
    case PracticeStepKind::Theta: return texts.stepTheta;
    case PracticeStepKind::Adjusted: return texts.stepAdjusted;
    case PracticeStepKind::Assignment: return texts.stepAssignment;
    case PracticeStepKind::Total: return texts.stepTotal;
    case PracticeStepKind::Finished: return texts.stepFinished;
    }
    return texts.stepFinished;
}

} // namespace

const StepTexts& StepTextsFor(SheetLanguage language) { return language == SheetLanguage::English ? English : Turkish; }

std::string StepFaultText(const StepFault& fault, const PracticeState& state, SheetLanguage language)
{
    const StepTexts& texts = StepTextsFor(language);
    const char point = PointOf(language);
    const auto value = [&](const std::optional<Decimal>& decimal) { return decimal ? decimal->ToText(point) : std::string(); };
    const std::string cells = Cells(fault.cells, texts);
    const std::size_t line = fault.line.value_or(0);
    const std::string row = Number(line + 1);
    const std::string column = row;
    const std::string side = Number(state.Side());
    switch (fault.kind) {
    case StepFaultKind::WrongStep: return Fill(texts.wrongStep, {StepText(fault.step, texts)});
    case StepFaultKind::MatrixShape: return Fill(texts.matrixShape, {side});
    case StepFaultKind::ValueOutOfRange: return Fill(texts.valueOutOfRange, {cells});
    case StepFaultKind::ForbiddenChanged: return Fill(texts.forbiddenChanged, {cells});
    case StepFaultKind::NegativeValue: return Fill(texts.negativeValue, {cells});
    case StepFaultKind::NotLargestMinus: return Fill(texts.notLargestMinus, {value(fault.expected), cells});
    case StepFaultKind::LineNotByMinimum:
        return state.next == PracticeStepKind::ColumnStep
                   ? Fill(texts.columnNotByMinimum, {column, value(fault.given), value(fault.expected)})
                   : Fill(texts.rowNotByMinimum, {row, value(fault.given), value(fault.expected)});
    case StepFaultKind::WrongCells: return Fill(texts.wrongCells, {cells});
    case StepFaultKind::CellOutOfRange: return Fill(texts.cellOutOfRange, {cells, side});
    case StepFaultKind::BoxedNotZero: return Fill(texts.boxedNotZero, {cells});
    case StepFaultKind::TwoBoxedInRow: return Fill(texts.twoBoxedInRow, {row, cells});
    case StepFaultKind::TwoBoxedInColumn: return Fill(texts.twoBoxedInColumn, {column, cells});
    case StepFaultKind::NotLargestSet: {
        const std::size_t start = fault.cells.empty() ? 0 : fault.cells.front().row;
        return Fill(texts.notLargestSet, {Number(fault.givenCount), Number(fault.expectedCount),
                                          Number(start + 1), cells});
    }
    case StepFaultKind::CountWrong: return Fill(texts.countWrong, {Number(fault.givenCount), Number(fault.expectedCount)});
    case StepFaultKind::OptimalTooFew: return Fill(texts.optimalTooFew, {Number(fault.givenCount), Number(fault.expectedCount)});
    case StepFaultKind::NotOptimalClaimed: return Fill(texts.notOptimalClaimed, {Number(fault.expectedCount)});
    case StepFaultKind::LineOutOfRange: return Fill(texts.lineOutOfRange, {Number(line + 1), side});
    case StepFaultKind::ZeroUncovered: return Fill(texts.zeroUncovered, {cells});
    case StepFaultKind::TooManyLines: return Fill(texts.tooManyLines, {Number(fault.givenCount), Number(fault.expectedCount)});
    case StepFaultKind::ThetaNotSmallest: return Fill(texts.thetaNotSmallest, {value(fault.given), value(fault.expected), cells});
    case StepFaultKind::ThetaFromCovered: return Fill(texts.thetaFromCovered, {value(fault.given), cells});
    case StepFaultKind::UncoveredNotReduced: return Fill(texts.uncoveredNotReduced, {value(fault.expected), cells});
    case StepFaultKind::CrossingNotIncreased: return Fill(texts.crossingNotIncreased, {value(fault.expected), cells});
    case StepFaultKind::CoveredChanged: return Fill(texts.coveredChanged, {cells});
    case StepFaultKind::AnswerUnreadable: return Fill(texts.answerUnreadable, {Number(fault.position + 1), fault.found});
    case StepFaultKind::MissingJob: return Fill(texts.missingJob, {Number(line + 1)});
    case StepFaultKind::IdleMachine: return Fill(texts.idleMachine, {Number(line + 1)});
    case StepFaultKind::RepeatedJob: return Fill(texts.repeatedJob, {Number(line + 1)});
    case StepFaultKind::RepeatedMachine: return Fill(texts.repeatedMachine, {Number(line + 1)});
    case StepFaultKind::ForbiddenPair: return Fill(texts.forbiddenPair, {cells});
    case StepFaultKind::PairNotOnZero: return Fill(texts.pairNotOnZero, {cells});
    case StepFaultKind::NotOptimal: return Fill(texts.notOptimal, {value(fault.given), value(fault.expected)});
    case StepFaultKind::TotalWrong: return Fill(texts.totalWrong, {value(fault.given), value(fault.expected)});
    }
    return {};
}

std::string StepHintText(const StepHint& hint, SheetLanguage language)
{
    const StepTexts& texts = StepTextsFor(language);
    const char point = PointOf(language);
    const std::string cells = Cells(hint.cells, texts);
    if (hint.level == 1 || hint.step == PracticeStepKind::Finished) return std::string(StepText(hint.step, texts));
    const bool answer = hint.level == 3;
    const std::string value = hint.value ? hint.value->ToText(point) : std::string();
    switch (hint.step) {
    case PracticeStepKind::Conversion:
        return answer ? std::string(texts.answerMatrix) : Fill(texts.whereConversion, {value});
    case PracticeStepKind::RowStep:
    case PracticeStepKind::ColumnStep: return answer ? std::string(texts.answerMatrix) : Fill(texts.whereMinima, {cells});
    case PracticeStepKind::Boxing: return Fill(answer ? texts.answerBoxed : texts.whereZeros, {cells});
    case PracticeStepKind::Decision: {
        if (!answer) return Fill(texts.whereBoxed, {Number(hint.count)});
        return Fill(hint.optimal ? texts.answerDecision : texts.answerNotOptimal, {Number(hint.count), Number(hint.side)});
    }
    case PracticeStepKind::Cover:
        return answer ? Fill(texts.answerCover, {Numbers(hint.rows, texts), Numbers(hint.columns, texts)})
                      : Fill(texts.whereZeros, {cells});
    case PracticeStepKind::Theta: return answer ? Fill(texts.answerValue, {value}) : Fill(texts.whereUncovered, {cells});
    case PracticeStepKind::Adjusted: return answer ? std::string(texts.answerMatrix) : Fill(texts.whereAdjusted, {cells});
    case PracticeStepKind::Assignment: return answer ? Fill(texts.answerPairs, {hint.answer}) : Fill(texts.whereZeros, {cells});
    case PracticeStepKind::Total: return answer ? Fill(texts.answerValue, {value}) : Fill(texts.whereAssigned, {cells});
    case PracticeStepKind::Finished: break;
    }
    return std::string(StepText(hint.step, texts));
}
