#pragma once

#include "SheetTexts.h"

// The texts of a class's sheets and key (ClassSheets.h) and of the question
// bank (QuestionBank.h), one table per language, built from SheetText like
// the worksheet's own tables: a field left out or left blank does not build.
struct ClassTexts {
    SheetText languageCode;
    SheetText versionName;     // {1} the version's number
    SheetText studentLine;     // {1} the name, {2} the version code
    SheetText classSettings;   // {1} students, {2} problems each
    SheetText keyStudent;      // {1} the name, {2} the version code
    SheetText keyClassIntro;
    SheetText solutionOf;      // {1} the name, {2} the version code: before an exercise's heading

    // The question bank.
    SheetText sheetQuestion;    // {1} the shape, {2} the seed, {3} the number
    SheetText studentQuestion;  // {1} the name, {2} the version code, {3} the number
    SheetText categoryRounds;   // {1} rounds, in a category's name (no blanks)
    SheetText categoryAtLeast;  // {1} rounds at least
    SheetText categoryBlocked;  // {1} forbidden cells
    SheetText askAssignment;
    SheetText askSeveral;
    SheetText askNoMachine;
    SheetText jobBlank;         // {1} the job's label: before its blank
    SheetText totalBlank;
    SheetText askRowStep;
    SheetText askColumnStep;
    SheetText askBalanced;
    SheetText askConverted;

    // A printed problem's link to the page's practice view.
    SheetText practiceLink;
};

const ClassTexts& ClassTextsFor(SheetLanguage language);
