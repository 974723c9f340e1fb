#pragma once

#include <string>

// The exit statuses of atama-cli. The table of exit statuses in
// docs/console.md says the same; keep the two alike.
enum class ExitStatus : int {
    // The run found the assignment; a worked solution, an exercise sheet or a
    // key was written; --help, --version; with --check, the answer is right.
    Success = 0,
    // The input was refused, so there is no assignment: for the window's run,
    // a cell that is not an integer, more than four rows or values in a row, a
    // cell over the length limit; for the textbook method, a text it cannot
    // read or forbidden cells that allow no assignment. With --worksheet and
    // --check the document says why.
    Refused = 1,
    // A usage error, a file that cannot be read, output that cannot be
    // written, or too few exercises of the kind asked for.
    Failed = 2,
    // --check: the answer can be read, but it is not right.
    WrongAnswer = 3,
    // --check: the answer cannot be read.
    UnreadableAnswer = 4,
};

// How a job of the tool ended. Finer than its exit status, which follows
// from it, so that the page can tell a usage error from too few exercises.
enum class ToolEnding {
    Done,
    Refused,
    Usage,
    Failed,
    TooFewExercises,
    RightAnswer,
    WrongAnswer,
    UnreadableAnswer,
};

constexpr ExitStatus ExitStatusOf(ToolEnding ending)
{
    switch (ending) {
    case ToolEnding::Done: return ExitStatus::Success;
    case ToolEnding::Refused: return ExitStatus::Refused;
    case ToolEnding::Usage:
    case ToolEnding::Failed:
    case ToolEnding::TooFewExercises: return ExitStatus::Failed;
    case ToolEnding::RightAnswer: return ExitStatus::Success;
    case ToolEnding::WrongAnswer: return ExitStatus::WrongAnswer;
    case ToolEnding::UnreadableAnswer: return ExitStatus::UnreadableAnswer;
    }
    return ExitStatus::Failed;
}

// The end of a job: how it ended, and what the tool has to say about it on
// standard error (empty: nothing), in the language.
struct ToolResult {
    ToolEnding ending = ToolEnding::Done;
    std::string message;
    // The tool's own message, said in its name ("atama-cli: ..."); the run's
    // conversion error and refusal are the window's texts and are not.
    bool named = false;
};
