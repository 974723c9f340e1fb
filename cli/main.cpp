// atama-cli: the solver on standard input and output, for scripts, teaching
// material and checking the solver without a window.

#include "ConsoleIo.h"
#include "ConsoleTool.h"

#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    FileInput standardInput(0);
    FileOutput out(1);
    FileOutput err(2);
    return static_cast<int>(RunConsoleTool(args, standardInput, out, err, LanguageFromEnvironment()));
}
