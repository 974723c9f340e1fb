#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

enum class SheetLanguage { Turkish, English };

// "tr", "en"; nothing for any other code.
std::optional<SheetLanguage> SheetLanguageFromCode(std::string_view code);

// Every text of the worksheet, the exercise sheets, the answer keys and the
// answer check, one table per language. "{1}", "{2}", ... stand for values
// (Fill). Where a text quotes the program (a message, a pane's label, a
// report line), the quote is a placeholder filled from the program's own
// table (Texts.h), in Turkish in both languages, as the program shows it.
struct SheetTexts {
    std::string_view languageCode;
    std::string_view jobLabel;     // "İş {1}"
    std::string_view machineLabel; // "Makina {1}"
    std::string_view cellName;     // "(İş {1}, Makina {2})"
    std::string_view listSeparator;
    std::string_view modeMinimum;
    std::string_view modeMaximum;
    std::string_view goalMinimum;
    std::string_view goalMaximum;
    std::string_view conventionNote;

    // The worked solution.
    std::string_view worksheetTitle;
    std::string_view problemHeading;
    std::string_view problemIntro;
    std::string_view costCorner;
    std::string_view rowStepHeading;
    std::string_view rowStepMinimum;
    std::string_view rowStepMaximum;
    std::string_view rowMarginMinimum;
    std::string_view rowMarginMaximum;
    std::string_view rowStepShown;
    std::string_view columnStepHeading;
    std::string_view columnStepText;
    std::string_view columnMargin;
    std::string_view columnStepShown;
    std::string_view searchHeading;
    std::string_view exhaustiveSearchHeading;
    std::string_view searchRule;
    std::string_view exhaustiveSearchRule;
    std::string_view searchSucceeded;
    std::string_view searchFailed;
    std::string_view coverHeading;
    std::string_view coverRule;
    std::string_view minimalCoverRule;
    std::string_view coveredRows;
    std::string_view coveredColumns;
    std::string_view coveredNone;
    std::string_view smallestValue;
    std::string_view adjustHeading;
    std::string_view adjustLost;
    std::string_view adjustGained;
    std::string_view adjustNoneGained;
    std::string_view adjustKept;
    std::string_view adjustShown;
    std::string_view switchHeading;
    std::string_view switchText;
    std::string_view switchFullCover;
    std::string_view switchRepeated;
    std::string_view switchTooMany;
    std::string_view resultHeading;
    std::string_view resultJob;
    std::string_view resultMachine;
    std::string_view resultCost;
    std::string_view resultTotal;
    std::string_view resultBestMinimum;
    std::string_view resultBestMaximum;
    std::string_view reportIntro;
    std::string_view reportMaximumNote;
    std::string_view marksIntro;
    std::string_view optimaHeading;
    std::string_view optimaConfirmed;
    std::string_view optimaDisagree;
    std::string_view optimaOne;
    std::string_view optimaMany;
    std::string_view optimaAssignment;
    std::string_view optimaTotal;
    std::string_view runsOwn;
    std::string_view legendHeading;
    std::string_view legendBoxed;
    std::string_view legendStruck;
    std::string_view legendCovered;
    std::string_view legendLost;
    std::string_view legendGained;
    std::string_view legendMargins;

    // Refused input.
    std::string_view refusedHeading;
    std::string_view refusedConversion;
    std::string_view refusedTooLarge;
    std::string_view refusedLine;
    std::string_view faultEmptyInput;
    std::string_view faultEmptyLine;
    std::string_view faultEmptyLineAtEnd;
    std::string_view faultNoSemicolon;
    std::string_view faultMissingFinalSemicolon;
    std::string_view faultAfterLastSemicolon;
    std::string_view faultEmptyCell;
    std::string_view faultByteOrderMark;
    std::string_view faultInvisible;
    std::string_view faultBlankAfter;
    std::string_view faultBlankInside;
    std::string_view faultDecimal;
    std::string_view faultUnicodeMinus;
    std::string_view faultSignBeforeHex;
    std::string_view faultOutOfRange;
    std::string_view faultHexTooLong;
    std::string_view faultNotANumber;
    std::string_view faultTooManyRows;
    std::string_view faultTooManyValues;
    std::string_view nameNbsp;
    std::string_view nameTab;
    std::string_view nameCarriageReturn;
    std::string_view nameZeroWidthSpace;
    std::string_view nameByte;
    std::string_view nameOther;
    std::string_view refusedFix;

    // Exercises and answer keys.
    std::string_view exercisesTitle;
    std::string_view exercisesIntro;
    std::string_view exercisesSettings;
    std::string_view exerciseHeading;
    std::string_view answerLabel;
    std::string_view totalLabel;
    std::string_view keyTitle;
    std::string_view keyExercise;
    std::string_view keyAssignment;
    std::string_view keyTotal;
    std::string_view keyRounds;
    std::string_view keyOptima;
    std::string_view keyExhaustive;
    std::string_view yes;
    std::string_view no;
    std::string_view roundsAny;
    std::string_view roundsAtLeast;
    std::string_view uniqueYes;
    std::string_view uniqueNo;
    std::string_view exhaustiveRequired;
    std::string_view exhaustiveExcluded;

    // Answer check.
    std::string_view checkTitle;
    std::string_view checkAnswer;
    std::string_view checkUnreadable;
    std::string_view answerEmpty;
    std::string_view answerNoPairs;
    std::string_view answerUnexpected;
    std::string_view answerMissingDash;
    std::string_view answerMissingMachine;
    std::string_view answerOutOfRange;
    std::string_view answerMissingTotal;
    std::string_view answerInvalidTotal;
    std::string_view answerTextAfterTotal;
    std::string_view answerForm;
    std::string_view notFullAssignment;
    std::string_view missingJob;
    std::string_view repeatedJob;
    std::string_view repeatedMachine;
    std::string_view fullAssignment;
    std::string_view answerTotal;
    std::string_view statedTotalRight;
    std::string_view statedTotalWrong;
    std::string_view answerOptimal;
    std::string_view answerOptimalOther;
    std::string_view answerAboveMinimum;
    std::string_view answerBelowMaximum;
    std::string_view anOptimum;
    std::string_view verdictRight;
    std::string_view verdictWrong;
};

const SheetTexts& TextsFor(SheetLanguage language);

// The pattern with "{1}" replaced by the first value, "{2}" by the second,
// and so on; a placeholder without a value stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);
