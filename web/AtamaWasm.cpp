// The entry of atama's WebAssembly build for the page: the console tool run
// on an argument list and an input text, its standard output, standard error
// and exit status kept for the page to read.

#include "ConsoleView.h"
#include "IntegerText.h"
#include "SolveRun.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct ToolResult {
    std::string out;
    std::string err;
};

ToolResult lastResult;

int RunTool(const std::vector<std::string_view>& args, std::string_view input, std::ostream& out,
            std::ostream& err)
{
    ObjectiveMode mode = ObjectiveMode::Minimum;
    bool trace = false;
    for (std::string_view arg : args) {
        if (arg == "--max") mode = ObjectiveMode::Maximum;
        else if (arg == "--min") mode = ObjectiveMode::Minimum;
        else if (arg == "--trace") trace = true;
        else {
            err << "atama-cli: bilinmeyen seçenek: " << arg << '\n';
            return 2;
        }
    }
    ConsoleView view(input, mode, trace, out);
    try {
        RunSolve(view);
    } catch (const EConvertError& error) {
        if (trace) out << "error\t" << error.Message() << '\n';
        else err << ErrorDisplayText(error.Message()) << '\n';
        return 1;
    }
    if (!trace) view.PrintPanes();
    return 0;
}

} // namespace

extern "C" {

// Runs the tool on argc arguments (NUL-terminated UTF-8) and on the input
// bytes; returns the exit status. The outputs stay until the next call.
EMSCRIPTEN_KEEPALIVE int AtamaRun(int argc, const char* const* argv, const char* input, std::size_t inputSize)
{
    std::vector<std::string_view> args(argv, argv + argc);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunTool(args, std::string_view(input, inputSize), out, err);
    lastResult = {out.str(), err.str()};
    return status;
}

EMSCRIPTEN_KEEPALIVE const char* AtamaOutput() { return lastResult.out.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t AtamaOutputSize() { return lastResult.out.size(); }
EMSCRIPTEN_KEEPALIVE const char* AtamaErrorOutput() { return lastResult.err.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t AtamaErrorOutputSize() { return lastResult.err.size(); }

} // extern "C"
