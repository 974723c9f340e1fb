#pragma once

#include "Document.h"
#include "SheetTexts.h"
#include "TextbookExercises.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Exercises for a whole class: every student (or every anonymous version)
// gets problems of the same kind with numbers of their own, a sheet headed
// with their name and a short version code, and the teacher one key for the
// class, student after student.

// The most students (or versions) one class may have, and the most problems
// of the whole class together: one request stays within what a single sheet
// of --exercises may hold, and so within its budget.
inline constexpr std::size_t MaxStudents = 200;
inline constexpr std::size_t MaxClassProblems = 1000;
// The longest name, in characters: long enough for two given names and a
// double surname, short enough for a sheet's heading line.
inline constexpr std::size_t MaxNameCharacters = 60;
// The most bytes a list is read from: 200 names of 60 characters in any
// script, with room for blank lines and blanks.
inline constexpr std::size_t MaxStudentListBytes = 64 * 1024;
// The adjustment rounds of every problem of a class unless the teacher asks
// for others, so that no student's version is harder than another's: one
// round is common (about a third of the plain 4 × 4 draws), so the search is
// quick, and it asks for every step of the method.
inline constexpr int ClassRounds = 1;

enum class StudentListFault {
    None,
    Empty,        // no name at all
    TooMany,      // more than MaxStudents names
    NameTooLong,  // line: a name of more than MaxNameCharacters characters
    NotText,      // line: a byte that is not UTF-8, or a control character, in a name
    Invisible,    // line: a character that shows as nothing (character), in a name
};

struct StudentList {
    std::vector<std::string> names;
    StudentListFault fault = StudentListFault::None;
    std::size_t line = 0; // from 1, where the fault is
    char32_t character = 0; // Invisible: the first such character
    std::vector<std::size_t> nameLines; // from 1, the line of each name
};

// One name a line, UTF-8, or UTF-16 after its byte-order mark; blank lines
// and the blanks around a name are ignored, "\r\n" and a lone "\r" read as
// "\n", and a byte-order mark at the start is dropped. The same name twice
// is two students.
StudentList ReadStudentList(std::string_view text);

// The names of anonymous versions: "Sürüm 1" .. "Sürüm count".
std::vector<std::string> VersionNames(std::size_t count, SheetLanguage language);

// Four letters from the seed and the student's place in the list, without
// letters that read like a digit or like one another (I, L, O, Q): enough for
// a teacher to find a sheet's key and seed again. Different for every place
// of one class (a clash with an earlier place is drawn again).
std::vector<std::string> VersionCodes(std::uint64_t seed, std::size_t count);

struct ClassVersion {
    std::string name;
    std::string code;
    std::vector<TextbookExercise> exercises;
};

struct ClassExercises {
    std::vector<ClassVersion> versions; // every name, in the list's order; empty when too few were found
    std::size_t found = 0;              // problems found, of perStudent × names
    // The names are VersionNames: no student's, so a sheet names its version
    // without calling it the student.
    bool anonymous = false;
};

// perStudent problems of the kind for every name. No two problems of the
// class are the same (the search draws again on a repeat), and student i's
// problems are the search's problems i × perStudent onwards: the same seed,
// kind and list give the same sheets, and a name added at the end changes
// no one else's.
ClassExercises SearchClassExercises(const TextbookExerciseKind& kind, std::size_t perStudent,
                                    const std::vector<std::string>& names, std::uint64_t seed,
                                    const ExerciseBudget& budget = {});

// Every student's sheet, one after the other, each beginning on a new page,
// every page of it headed by the name and the version code, with grids for
// as many rounds on every sheet; with the page's address, each problem with
// its link to the practice view (TextbookExerciseSheet).
SheetDocument ClassExerciseSheets(const ClassExercises& exercises, const TextbookExerciseKind& kind, std::uint64_t seed,
                                  SheetLanguage language, std::string_view practicePage = {});

// The teacher's key: per student, in the list's order, each problem's
// optimal assignment, total, rounds and number of optima, and the optima of
// the problems with several; with worksheets, the worked solutions after.
SheetDocument ClassAnswerKey(const ClassExercises& exercises, const TextbookExerciseKind& kind, std::uint64_t seed,
                             SheetLanguage language, bool withWorksheets);
