#pragma once

#include "ConsoleCommand.h"
#include "ConsoleTexts.h"
#include "ExitStatus.h"
#include "RunInput.h"

#include <iosfwd>

// The jobs of the worksheet library: the worked solution, the exercise
// sheets and the answer check, their commands checked already.

// --exercises: writes the sheet or the key.
ToolResult RunExercises(const ExercisesCommand& command, std::ostream& out, Language language);

// --worksheet and --check on the run's input, which the caller has read and
// found no over-long cell in.
ToolResult RunWorksheet(const WorksheetCommand& command, RunInput& input, std::ostream& out);
ToolResult RunCheck(const CheckCommand& command, RunInput& input, std::ostream& out);

// The paragraph of --help about these jobs.
extern const Bilingual WorksheetHelpDetails;
