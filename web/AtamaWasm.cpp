// The entry of atama's WebAssembly build for the page: the console tool run
// on an argument list and an input text, its standard output, standard error
// and exit status kept for the page to read.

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

// Runs the tool on argc arguments (NUL-terminated UTF-8) with the input bytes
// as its standard input, its own messages in English when english is not 0;
// gives the exit status. The outputs stay until the next call.
EMSCRIPTEN_KEEPALIVE int AtamaRun(int argc, const char* const* argv, const char* input, std::size_t inputSize,
                                  int english)
{
    const std::vector<std::string_view> args(argv, argv + argc);
    StringInput standardInput(std::string_view(input, inputSize));
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunConsoleTool(args, standardInput, out, err,
                                      english != 0 ? Language::English : Language::Turkish);
    lastOutput = {out.str(), err.str()};
    return status;
}

EMSCRIPTEN_KEEPALIVE const char* AtamaOutput() { return lastOutput.out.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t AtamaOutputSize() { return lastOutput.out.size(); }
EMSCRIPTEN_KEEPALIVE const char* AtamaErrorOutput() { return lastOutput.err.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t AtamaErrorOutputSize() { return lastOutput.err.size(); }

} // extern "C"
