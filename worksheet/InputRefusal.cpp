/*
 * Turns a refused input into text and document blocks that say what is wrong, where, and how to go
 * on. There are three sources: a refused run, whose lines are diagnosed again here, a
 * ProblemDiagnosis, and an InputLimit. Each has a function that puts the fault into words and one
 * that adds the section to a document; the last two also have one that makes a document of the
 * refusal alone. Lines and cells count from 0 in the data and from 1 in the texts, and quoted
 * input goes through VisibleText so that hidden characters show.
 */
#include "InputRefusal.h"

#include "InputDiagnosis.h"
#include "IntegerText.h"
#include "MatrixText.h"
#include "MatrixTokens.h"
#include "Texts.h"
#include "Utf8Text.h"

namespace {

// The character -1 stands for a byte that is not UTF-8. Characters without a text of their own get
// the short name that VisibleText uses, so U+2067 appears as ⟨U+2067⟩ here and <U+2067> in the
// quoted line.
std::string InvisibleDescription(long character, const SheetTexts& texts)
{
    switch (character) {
    case -1: return std::string(texts.nameByte);
    case 0xA0: return std::string(texts.nameNbsp);
    case '\t': return std::string(texts.nameTab);
    case '\r': return std::string(texts.nameCarriageReturn);
    case 0x200B: return std::string(texts.nameZeroWidthSpace);
    case 0xFEFF: return std::string(texts.nameByteOrderMark);
    case ' ': return std::string(texts.nameBlank);
    default: break;
    }
    return Fill(texts.nameOther, {"⟨" + InvisibleName(character) + "⟩"});
}

std::string CharacterText(long character)
{
    // A negative value is no code point and cannot be encoded, so a placeholder stands for it.
    if (character < 0) return "⟨?⟩";
    const std::string encoded = EncodeCodePoint(static_cast<char32_t>(character));
    return "\"" + VisibleText(encoded) + "\"";
}

// The arguments go to Fill in the order in which the texts number them, usually line, cell, then
// the cell's text. Faults of a whole line pass no cell, and an empty input or a byte-order mark
// passes nothing at all.
std::string FaultText(const InputDiagnosis& diagnosis, const SheetTexts& texts)
{
    const std::string line = NumberText(static_cast<MatrixCell>(diagnosis.line + 1));
    const std::string cell = NumberText(static_cast<MatrixCell>(diagnosis.cell + 1));
    const std::string cellText = VisibleText(diagnosis.cellText);
    switch (diagnosis.fault) {
    case InputFault::None: return {};
    case InputFault::EmptyInput: return std::string(texts.faultEmptyInput);
    case InputFault::EmptyLine: return Fill(texts.faultEmptyLine, {line});
    case InputFault::EmptyLineAtEnd: return Fill(texts.faultEmptyLineAtEnd, {line});
    case InputFault::NoSemicolon: return Fill(texts.faultNoSemicolon, {line});
    // Quotes diagnosis.text, what stood after the last ";", rather than the cell's text.
    case InputFault::MissingFinalSemicolon: return Fill(texts.faultMissingFinalSemicolon, {line, VisibleText(diagnosis.text)});
    case InputFault::AfterLastSemicolon: return Fill(texts.faultAfterLastSemicolon, {line, InvisibleDescription(diagnosis.character, texts)});
    case InputFault::EmptyCell: return Fill(texts.faultEmptyCell, {line, cell});
    case InputFault::ByteOrderMark: return std::string(texts.faultByteOrderMark);
    case InputFault::InvisibleCharacter: return Fill(texts.faultInvisible, {line, cell, InvisibleDescription(diagnosis.character, texts)});
    case InputFault::BlankAfterNumber: return Fill(texts.faultBlankAfter, {line, cell, cellText});
    case InputFault::BlankInsideNumber: return Fill(texts.faultBlankInside, {line, cell, cellText});
    case InputFault::DecimalNumber: return Fill(texts.faultDecimal, {line, cell, cellText});
    case InputFault::UnicodeMinus: return Fill(texts.faultUnicodeMinus, {line, cell, cellText, CharacterText(diagnosis.character)});
    case InputFault::SignBeforeHex: return Fill(texts.faultSignBeforeHex, {line, cell, cellText});
    case InputFault::OutOfRange: return Fill(texts.faultOutOfRange, {line, cell, cellText});
    case InputFault::HexTooLong: return Fill(texts.faultHexTooLong, {line, cell, cellText});
    case InputFault::NotANumber: return Fill(texts.faultNotANumber, {line, cell, cellText, CharacterText(diagnosis.character)});
    case InputFault::TooManyRows: return Fill(texts.faultTooManyRows, {line});
    case InputFault::TooManyValues: return Fill(texts.faultTooManyValues, {line});
    }
    // Reached only by a fault without a case above: a new InputFault needs its own case, or the
    // refusal has an empty paragraph.
    return {};
}

// The line of the fault, its invisible characters named, and "^" under the place.
void AddPlace(SheetDocument& document, std::size_t line, std::string_view lineText, std::size_t position, const SheetTexts& texts)
{
    document.Add(ParagraphBlock{Fill(texts.refusedLine, {NumberText(line + 1)})});
    std::size_t column = 0;
    // Names in angle brackets are wider than the characters they replace, so the place of "^" must
    // come from VisibleText and not from position. In a line of a tab and then "5x;", the "x" is
    // character 2, but the line is shown as "<TAB>5x;" and the "^" goes to column 6.
    const std::string shown = VisibleText(lineText, position, &column);
    document.Add(VerbatimBlock{{shown, std::string(column, ' ') + "^"}});
}

// A refusal as a document of its own, its section the first heading.
SheetDocument RefusalDocument(const SheetTexts& texts)
{
    // Adds no heading itself; the caller appends the refusal at level 1, which becomes the first
    // one.
    SheetDocument document;
    document.title = std::string(texts.refusedHeading);
    document.languageCode = std::string(texts.languageCode);
    return document;
}

} // namespace

// The counterpart of FaultText for a ProblemDiagnosis, with the same counting from 1.
std::string ProblemFaultText(const ProblemDiagnosis& diagnosis, const SheetTexts& texts)
{
    const auto number = [](std::size_t n) { return IntToStr(static_cast<std::int64_t>(n)); };
    const std::string line = number(diagnosis.line + 1);
    const std::string cell = number(diagnosis.cell + 1);
    const std::string cellText = VisibleText(diagnosis.cellText);
    switch (diagnosis.fault) {
    case ProblemFault::None: return {};
    case ProblemFault::EmptyInput: return std::string(texts.problemEmptyInput);
    case ProblemFault::EmptyLine: return Fill(texts.problemEmptyLine, {line});
    case ProblemFault::EmptyCell: return Fill(texts.problemEmptyCell, {line, cell});
    case ProblemFault::NotANumber: return Fill(texts.problemNotANumber, {line, cell, cellText, CharacterText(diagnosis.character)});
    case ProblemFault::TooManyDecimals: return Fill(texts.problemTooManyDecimals, {line, cell, cellText});
    case ProblemFault::OutOfRange: return Fill(texts.problemOutOfRange, {line, cell, cellText});
    case ProblemFault::RowLength:
        // The values the line has come first, then the number expected.
        return Fill(texts.problemRowLength, {line, number(diagnosis.count), number(diagnosis.expected)});
    case ProblemFault::TooManyRows: return Fill(texts.problemTooManyRows, {line});
    case ProblemFault::TooManyColumns: return Fill(texts.problemTooManyColumns, {line});
    case ProblemFault::BlankSeparated: return Fill(texts.problemBlankSeparated, {line, cell, cellText});
    case ProblemFault::MixedSeparators: return Fill(texts.problemMixedSeparators, {line});
    case ProblemFault::InvisibleCharacter:
        return Fill(texts.problemInvisible, {line, cell, InvisibleDescription(diagnosis.character, texts)});
    case ProblemFault::ByteOrderMark: return Fill(texts.problemByteOrderMark, {line});
    }
    return {};
}

// For a run that was refused: whatever the outcome, the section says that the input was not
// accepted. It shows the mode and the whole input first, then the solver's own message, the fault
// in words, the place and the advice.
void AddRunRefusal(SheetDocument& document, const RunRecord& record, const SheetTexts& texts, int level)
{
    // Views into record.inputLines, not copies; the record must stay unchanged while they are in
    // use.
    std::vector<std::string_view> lines(record.inputLines.begin(), record.inputLines.end());
    const InputDiagnosis diagnosis = DiagnoseInput(lines);
    document.Add(HeadingBlock{level, std::string(texts.problemHeading)});
    document.Add(ParagraphBlock{std::string(ModeText(record.mode, texts))});
    VerbatimBlock input;
    for (const std::string& line : record.inputLines) input.lines.push_back(VisibleText(line));
    // A run without lines gets no empty block.
    if (!input.lines.empty()) document.Add(input);

    document.Add(HeadingBlock{level, std::string(texts.refusedHeading)});
    // Each outcome other than TooLarge is reported as a conversion error quoting invalidCellText,
    // so a solved run must not come here.
    document.Add(ParagraphBlock{record.outcome == RunOutcome::TooLarge
                                    ? Fill(texts.refusedTooLarge, {TooLargeMessage})
                                    : Fill(texts.refusedConversion, {VisibleText(ConvertErrorMessage(record.invalidCellText))})});
    document.Add(ParagraphBlock{FaultText(diagnosis, texts)});
    // An empty input has no line to show and no character to point at.
    if (diagnosis.fault != InputFault::EmptyInput) AddPlace(document, diagnosis.line, diagnosis.lineText, diagnosis.position, texts);
    document.Add(ParagraphBlock{std::string(texts.refusedFix)});
}

// Shows only the faulty line, not the whole input as AddRunRefusal does, since the diagnosis
// carries just that line.
void AddProblemRefusal(SheetDocument& document, const ProblemDiagnosis& diagnosis, const SheetTexts& texts, int level)
{
    document.Add(HeadingBlock{level, std::string(texts.refusedHeading)});
    document.Add(ParagraphBlock{ProblemFaultText(diagnosis, texts)});
    if (diagnosis.fault != ProblemFault::EmptyInput) AddPlace(document, diagnosis.line, diagnosis.lineText, diagnosis.position, texts);
    document.Add(ParagraphBlock{std::string(texts.refusedFix)});
}

// Level 1, because RefusalDocument leaves the document without a heading.
SheetDocument ProblemRefusalOf(const ProblemDiagnosis& diagnosis, SheetLanguage language)
{
    const SheetTexts& texts = TextsFor(language);
    SheetDocument document = RefusalDocument(texts);
    AddProblemRefusal(document, diagnosis, texts, 1);
    return document;
}

std::string InputLimitText(const InputLimit& limit, const SheetTexts& texts)
{
    const auto number = [](std::size_t n) { return IntToStr(static_cast<std::int64_t>(n)); };
    const std::string maxBytes = number(limit.maxBytes);
    if (limit.kind == InputLimitKind::WholeInput) return Fill(texts.problemTooLong, {maxBytes});
    return Fill(texts.cellTooLong, {number(limit.line + 1), number(limit.cell + 1), maxBytes});
}

// Has no quoted line and no "^": the text gives the limit and, for a cell, its numbers.
void AddInputLimitRefusal(SheetDocument& document, const InputLimit& limit, const SheetTexts& texts, int level)
{
    document.Add(HeadingBlock{level, std::string(texts.refusedHeading)});
    document.Add(ParagraphBlock{InputLimitText(limit, texts)});
    document.Add(ParagraphBlock{std::string(texts.refusedFix)});
}

// Built like ProblemRefusalOf, so both kinds of refusal have the same title and heading.
SheetDocument InputLimitRefusalOf(const InputLimit& limit, SheetLanguage language)
{
    const SheetTexts& texts = TextsFor(language);
    SheetDocument document = RefusalDocument(texts);
    AddInputLimitRefusal(document, limit, texts, 1);
    return document;
}
