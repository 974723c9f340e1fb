// The entry of the page's first module, which the window view needs: a solve
// run as data (the document of atama-cli --json, WindowRunJson.h), from
// which the view shows its dialogs, panes and error box. It holds the solver
// and nothing of the worksheet, so that the window is ready soon after the
// page is drawn; the worksheet and practice views load the second module
// (AtamaWasm.cpp) when they are first opened.

#include "WindowRunJson.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace {

// The document of the last run.
std::string lastOutput;

} // namespace

extern "C" {

// A solve run of the input bytes in the mode (maximum when not 0): the
// document is the output (AtamaOutput) until the next run.
EMSCRIPTEN_KEEPALIVE void AtamaSolveJson(const char* input, std::size_t inputSize, int maximum)
{
    lastOutput = WindowRunJsonOnText(std::string_view(input, inputSize),
                                     maximum != 0 ? ObjectiveMode::Maximum : ObjectiveMode::Minimum)
                     .json;
}

EMSCRIPTEN_KEEPALIVE const char* AtamaOutput() { return lastOutput.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t AtamaOutputSize() { return lastOutput.size(); }

} // extern "C"
