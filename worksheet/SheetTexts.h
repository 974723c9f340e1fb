#pragma once

#include "ObjectiveMode.h"

#include <array>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// SheetLanguage (Turkish, English, ...), SheetLanguageCount and the codes
// SheetLanguageCodes ("tr", "en", ...): made by the build from its list of
// languages, ATAMA_LANGUAGES (cmake/Texts.cmake).
#include "SheetLanguages.h"

// The language of a code of SheetLanguageCodes ("tr", "en"); nothing for any
// other code.
std::optional<SheetLanguage> SheetLanguageFromCode(std::string_view code);

// One text of the tables below. It has no default and refuses the empty
// text at compile time, so a table that leaves a field out, or leaves it
// blank, does not build: every language has every text.
class SheetText : public std::string_view {
public:
    SheetText() = delete;
    consteval SheetText(const char* text) : std::string_view(text)
    {
        if (empty()) AnEmptySheetText();
    }

private:
    // Never defined: a call at compile time is what fails the build.
    static void AnEmptySheetText();
};

// The texts of the tables below, and of those like them in other rooms, are
// kept in gettext catalogues (po/atama.pot, po/<code>.po); the build makes
// from them, per table, the array of its tables in every language
// (atama_texts in cmake/Texts.cmake), which the table's .cpp includes.
template <class Table>
using TablesIn = std::array<Table, SheetLanguageCount>;

template <class Table>
const Table& TableIn(const TablesIn<Table>& tables, SheetLanguage language)
{
    return tables[static_cast<std::size_t>(language)];
}

// Every text of the worksheet, the exercise sheets, the answer keys and the
// answer check, one table per language. "{1}", "{2}", ... stand for values
// (Fill). Where a text quotes the program (a message, a pane's label, a
// report line), the quote is a placeholder filled from the program's own
// table (Texts.h), in Turkish in both languages, as the program shows it.
struct SheetTexts {
    SheetText languageCode;
    SheetText jobLabel;     // "İş {1}"
    SheetText machineLabel; // "Makina {1}"
    SheetText cellName;     // "(İş {1}, Makina {2})"
    SheetText zeroFilled;   // {1} how many cells the input does not give, {2} which
    SheetText listSeparator;
    SheetText modeMinimum;
    SheetText modeMaximum;
    SheetText goalMinimum;
    SheetText goalMaximum;
    SheetText conventionNote;

    // The worked solution.
    SheetText worksheetTitle;
    SheetText problemHeading;
    SheetText problemIntro;
    SheetText rowStepHeading;
    SheetText rowStepMinimum;
    SheetText rowStepMaximum;
    SheetText rowMarginMinimum;
    SheetText rowMarginMaximum;
    SheetText rowStepShown;
    SheetText columnStepHeading;
    SheetText columnStepText;
    SheetText columnMargin;
    SheetText columnStepShown;
    SheetText searchHeading;
    SheetText exhaustiveSearchHeading;
    SheetText searchRule;
    SheetText exhaustiveSearchRule;
    SheetText searchSucceeded;
    SheetText searchFailed;
    SheetText searchMoves;    // introduces the moves of a failed search
    SheetText moveChoose;     // {1} machine, {2} job
    SheetText moveWithdraw;   // {1} machine without a free zero, {2} the machine above, {3} its job
    SheetText moveGiveUp;     // {1} the first machine
    SheetText coverHeading;
    SheetText coverRule;
    SheetText minimalCoverRule;
    SheetText coveredRows;
    SheetText coveredColumns;
    SheetText coveredNone;
    SheetText smallestValue;
    SheetText adjustHeading;
    SheetText adjustLost;
    SheetText adjustGained;
    SheetText adjustNoneGained;
    SheetText adjustKept;
    SheetText adjustShown;
    SheetText switchHeading;
    SheetText switchText;
    SheetText switchFullCover;
    SheetText switchRepeated;
    SheetText switchTooMany;
    SheetText resultHeading;
    SheetText resultJob;
    SheetText resultMachine;
    SheetText resultCost;
    SheetText resultValue; // the column's title where the total is maximised
    SheetText resultTotal;
    SheetText resultBestMinimum;
    SheetText resultBestMaximum;
    SheetText reportIntro;
    SheetText reportMaximumNote;
    SheetText marksIntro;
    SheetText optimaHeading;
    SheetText optimaConfirmed;
    SheetText optimaDisagree;
    SheetText optimaOne;
    SheetText optimaMany;
    SheetText optimaAssignment;
    SheetText optimaTotal;
    SheetText runsOwn;
    SheetText legendHeading;
    SheetText legendBoxed;
    SheetText legendStruck;
    SheetText legendCovered;
    SheetText legendCoveredLabel; // where only the labels are marked (text, Markdown)
    SheetText legendLost;
    SheetText legendGained;
    SheetText legendMargins;

    // Refused input.
    SheetText refusedHeading;
    SheetText refusedConversion;
    SheetText refusedTooLarge;
    SheetText refusedLine;
    SheetText faultEmptyInput;
    SheetText faultEmptyLine;
    SheetText faultEmptyLineAtEnd;
    SheetText faultNoSemicolon;
    SheetText faultMissingFinalSemicolon;
    SheetText faultAfterLastSemicolon;
    SheetText faultEmptyCell;
    SheetText faultByteOrderMark;
    SheetText faultInvisible;
    SheetText faultBlankAfter;
    SheetText faultBlankInside;
    SheetText faultDecimal;
    SheetText faultUnicodeMinus;
    SheetText faultSignBeforeHex;
    SheetText faultOutOfRange;
    SheetText faultHexTooLong;
    SheetText faultNotANumber;
    SheetText faultTooManyRows;
    SheetText faultTooManyValues;
    SheetText nameNbsp;
    SheetText nameTab;
    SheetText nameCarriageReturn;
    SheetText nameZeroWidthSpace;
    SheetText nameByte;
    SheetText nameOther;
    SheetText refusedFix;
    SheetText nameBlank;
    SheetText nameByteOrderMark;

    // A textbook problem's text that could not be read.
    SheetText problemEmptyInput;
    SheetText problemEmptyLine;
    SheetText problemEmptyCell;
    SheetText problemNotANumber;
    SheetText problemTooManyDecimals;
    SheetText problemOutOfRange;
    SheetText problemRowLength;
    SheetText problemTooManyRows;
    SheetText problemTooManyColumns;
    SheetText problemBlankSeparated;
    SheetText problemMixedSeparators;
    SheetText problemInvisible;
    SheetText problemByteOrderMark;
    SheetText problemTooLong; // {1} the most bytes
    SheetText cellTooLong;    // {1} the line, {2} the value in it (both from 1), {3} the most bytes

    // Exercises and answer keys.
    SheetText exercisesTitle;
    SheetText exercisesIntro;
    SheetText exercisesSettings;
    SheetText studentSettings;
    SheetText workingSpace;
    SheetText exerciseHeading;
    SheetText answerLabel;
    SheetText totalLabel;
    SheetText nameLabel;   // every page's head: the line for the student's name
    SheetText numberLabel; // and for the number
    SheetText keyTitle;
    SheetText keyExercise;
    SheetText keyAssignment;
    SheetText keyTotal;
    SheetText keyRounds;
    SheetText keyOptima;
    SheetText keyExhaustive;
    SheetText yes;
    SheetText no;
    SheetText roundsAny;
    SheetText roundsAtLeast;
    SheetText uniqueYes;
    SheetText uniqueNo;
    SheetText exhaustiveRequired;
    SheetText exhaustiveExcluded;

    // Answer check.
    SheetText checkTitle;
    SheetText checkAnswer;
    SheetText checkUnreadable;
    SheetText answerEmpty;
    SheetText answerNoPairs;
    SheetText answerUnexpected;
    SheetText answerMissingDash;
    SheetText answerMissingMachine;
    SheetText answerMissingTotal;
    SheetText answerTextAfterTotal;
    SheetText answerForm;
    SheetText answerTotal;
    SheetText statedTotalRight;
    SheetText statedTotalWrong;
    SheetText statedTotalThousands; // {1} the total as written, {2} how it was read, {3} it without its separator
    SheetText answerOptimal;
    SheetText answerOptimalOther;
    SheetText answerAboveMinimum;
    SheetText answerBelowMaximum;
    SheetText anOptimum;
    SheetText verdictRight;
    SheetText verdictWrong;
    SheetText verdictTotalWrong; // an optimal assignment whose stated total is wrong
    SheetText verdictUnreadable;
};

const SheetTexts& TextsFor(SheetLanguage language);

// "Amaç: en küçük toplam (Minimum)." or its Maximum.
inline std::string_view ModeText(ObjectiveMode mode, const SheetTexts& texts)
{
    return mode == ObjectiveMode::Minimum ? texts.modeMinimum : texts.modeMaximum;
}

// The pattern with "{1}" replaced by the first value, "{2}" by the second,
// and so on; a placeholder without a value stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// A whole number as every sheet writes it: decimal, "-" for a negative one.
template <std::integral Whole>
std::string NumberText(Whole value)
{
    return std::to_string(value);
}
