// The entry of the page's second module, loaded when the worksheet or the
// practice view is first opened (the window view has its own, smaller one:
// AtamaWindowWasm.cpp): the console tool run on an argument list and an
// input text, reported as data (how it ended, what it said, what it wrote;
// ConsoleTool.h), which the worksheet view shows; and the practice view's
// request, answered as data (PracticeSession.h). The page reads documents,
// never a text made for a console.

#include "ConsoleTool.h"
#include "PracticeSession.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The document of the last call.
std::string lastOutput;

} // namespace

extern "C" {

// Runs the tool on argc arguments (UTF-8, argument i argSizes[i] bytes long)
// with the input bytes as its standard input, its own messages in English
// when english is not 0. The output (AtamaOutput) is the report's JSON
// document (ToolReportJson), until the next call. Every text comes with its
// length: what the page hands over is what was typed, and a NUL typed into
// an answer must not cut it short.
EMSCRIPTEN_KEEPALIVE void AtamaTool(int argc, const char* const* argv, const std::size_t* argSizes, const char* input,
                                    std::size_t inputSize, int english)
{
    std::vector<std::string_view> args;
    args.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i) args.emplace_back(argv[i], argSizes[i]);
    const ToolReport report = RunConsoleToolOnText(args, std::string_view(input, inputSize),
                                                   english != 0 ? Language::English : Language::Turkish);
    lastOutput = ToolReportJson(report);
}

// A request of the practice view (a JSON document of size bytes, UTF-8)
// answered as the document of AnswerPracticeRequest, the output
// (AtamaOutput). The page keeps the student's steps and sends them every
// time; nothing is kept here between calls.
EMSCRIPTEN_KEEPALIVE void AtamaPractice(const char* request, std::size_t size)
{
    lastOutput = AnswerPracticeRequest(std::string_view(request, size));
}

EMSCRIPTEN_KEEPALIVE const char* AtamaOutput() { return lastOutput.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t AtamaOutputSize() { return lastOutput.size(); }

} // extern "C"
