// The entry of atama's WebAssembly build for the page: the console tool run
// on an argument list and an input text, its standard output, standard error
// and exit status kept for the page to read; and a run as data (RunJson.h),
// from which the page's window view shows its dialogs, panes and error box.

#include "ConsoleIo.h"
#include "ConsoleTool.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct ToolOutput {
    std::string out;
    std::string err;
};

ToolOutput lastOutput;

} // namespace

extern "C" {

// Runs the tool on argc arguments (UTF-8, argument i argSizes[i] bytes long)
// with the input bytes as its standard input, its own messages in English
// when english is not 0; gives the exit status. The outputs stay until the
// next call. Every text comes with its length: what the page hands over is
// what was typed, and a NUL typed into an answer must not cut it short.
EMSCRIPTEN_KEEPALIVE int AtamaRun(int argc, const char* const* argv, const std::size_t* argSizes, const char* input,
                                  std::size_t inputSize, int english)
{
    std::vector<std::string_view> args;
    args.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i) args.emplace_back(argv[i], argSizes[i]);
    StringInput standardInput(std::string_view(input, inputSize));
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunConsoleTool(args, standardInput, out, err,
                                      english != 0 ? Language::English : Language::Turkish);
    lastOutput = {out.str(), err.str()};
    return status;
}

// A solve run of the input bytes in the mode (maximum when not 0) as the
// JSON document of atama-cli --json, the same bytes: the page then reads the
// run's events and its error box, never a text made for people. The document
// is the output (AtamaOutput); the run said nothing else.
EMSCRIPTEN_KEEPALIVE void AtamaSolveJson(const char* input, std::size_t inputSize, int maximum)
{
    const std::string_view args[] = {maximum != 0 ? "--max" : "--min", "--json"};
    StringInput standardInput(std::string_view(input, inputSize));
    std::ostringstream out;
    std::ostringstream err;
    RunConsoleTool(args, standardInput, out, err, Language::Turkish);
    lastOutput = {out.str(), err.str()};
}

EMSCRIPTEN_KEEPALIVE const char* AtamaOutput() { return lastOutput.out.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t AtamaOutputSize() { return lastOutput.out.size(); }
EMSCRIPTEN_KEEPALIVE const char* AtamaErrorOutput() { return lastOutput.err.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t AtamaErrorOutputSize() { return lastOutput.err.size(); }

} // extern "C"
