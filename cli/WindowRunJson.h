#pragma once

#include "ConsoleTexts.h"
#include "ObjectiveMode.h"
#include "RunInput.h"

#include <string>
#include <string_view>

// The window's run of the matrix as atama-cli --json writes it: the document
// of the run, or, when a cell the run would read is too long to be read at
// all, the document that says so (the run's error box, as the window would
// show it). The console tool writes this for --json; the page's window view
// reads it from a module that holds nothing else, so that it loads fast.

struct WindowRunDocument {
    std::string json;
    // Whether the run ended with the assignment; a refused input did not.
    bool solved = false;
};

// The document of the run on the lines of input, which has read them; the
// message of an over-long cell in the language (the run's own are Turkish).
WindowRunDocument WindowRunJson(RunInput& input, ObjectiveMode mode, Language language);

// The same on an input text, as the page hands it over, in Turkish.
WindowRunDocument WindowRunJsonOnText(std::string_view input, ObjectiveMode mode);
