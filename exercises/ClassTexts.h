#pragma once

#include "SheetTexts.h"

// The texts of a class's sheets and key (ClassSheets.h) and of the question
// bank (QuestionBank.h), one table per language, built from SheetText like
// the worksheet's own tables: a field left out or left blank does not build.
struct ClassTexts {
    SheetText languageCode;
    SheetText versionName;     // {1} the version's number
    SheetText studentLine;     // {1} the name, {2} the version code
    SheetText versionLine;     // {1} an anonymous version's name, {2} its code
    SheetText classSettings;   // {1} students, {2} problems each
    SheetText keyStudent;      // {1} the name, {2} the version code
    SheetText keyClassIntro;
    SheetText solutionOf;      // {1} the name, {2} the version code: before an exercise's heading

    // The question bank.
    SheetText sheetQuestion;    // {1} the task, {2} the kind, {3} the seed, {4} the number
    SheetText studentQuestion;  // {1} the name, {2} the version code, {3} the task, {4} the kind, {5} the number
    SheetText taskAssignment;   // the tasks, in a category's path and a question's name
    SheetText taskRowStep;
    SheetText taskColumnStep;
    SheetText categoryRounds;   // {1} rounds, in the kind's name
    SheetText categoryAtLeast;  // {1} rounds at least
    SheetText categoryBetween;  // {1} to {2} rounds
    SheetText categoryBlocked;  // {1} forbidden cells
    SheetText categoryMinimum;
    SheetText categoryMaximum;
    SheetText categoryRange;    // {1} the lowest value, {2} the highest
    SheetText categoryUnique;
    SheetText categorySeveral;
    SheetText askAssignment;
    SheetText askPairs;
    SheetText askSeveral;
    SheetText askFirstOptimum;  // {1} how many optimal assignments
    SheetText askNoMachine;
    SheetText askNoMachineLast;
    SheetText assignmentBlank;  // before the assignment's blank
    SheetText totalBlank;
    SheetText askRowStep;
    SheetText askColumnStep;
    SheetText askBalanced;
    SheetText askConverted;
    SheetText askConvertedDummies;

    // A printed problem's link to the page's practice view.
    SheetText practiceLink;
};

const ClassTexts& ClassTextsFor(SheetLanguage language);
