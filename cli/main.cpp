// atama-cli: the solver on standard input and output, for scripts, teaching
// material and checking the solver without a window.

#include "ConsoleView.h"
#include "IntegerText.h"
#include "SolveRun.h"

#include <cerrno>
#include <cstring>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr int ExitNormal = 0;
constexpr int ExitConvertError = 1;
constexpr int ExitUsage = 2;

constexpr std::string_view Usage =
    "Kullanım: atama-cli [--min | --max] [--trace] [DOSYA]\n"
    "\n"
    "4 x 4 atama problemini Macar yöntemiyle adım adım çözer.\n"
    "Matris DOSYA'dan, DOSYA yoksa ya da '-' ise standart girdiden okunur:\n"
    "her satır bir sıra, her değer ';' ile biter (ör. 10;14;15;13;).\n"
    "\n"
    "  --min     en küçük toplamı arar (varsayılan)\n"
    "  --max     en büyük toplamı arar\n"
    "  --trace   her çıktı işlemini bir satırda, sekmeyle ayrılmış yazar:\n"
    "            message<TAB>metin, clear<TAB>MemoN, add<TAB>MemoN<TAB>satır,\n"
    "            ve dönüşüm hatasında son satır olarak error<TAB>ileti\n"
    "  --help    bu yardımı gösterir\n"
    "\n"
    "Çıkış durumu: 0 çözüm bitti, 1 geçersiz değer, 2 kullanım hatası.\n";

struct Options {
    ObjectiveMode mode = ObjectiveMode::Minimum;
    bool trace = false;
    bool help = false;
    std::string file = "-";
};

// Reads the whole file, or standard input for "-". False, with errno set,
// when it cannot be opened or read (a folder, say).
bool ReadAll(const std::string& file, std::string& contents)
{
    std::FILE* stream = file == "-" ? stdin : std::fopen(file.c_str(), "rb");
    if (stream == nullptr) return false;
    char buffer[65536];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0) contents.append(buffer, count);
    const bool ok = std::ferror(stream) == 0;
    const int error = errno;
    if (stream != stdin) std::fclose(stream);
    errno = error;
    return ok;
}

int UsageError(std::string_view message)
{
    std::cerr << "atama-cli: " << message << "\n'atama-cli --help' yardımı gösterir.\n";
    return ExitUsage;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    bool fileGiven = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "--min") {
            options.mode = ObjectiveMode::Minimum;
        } else if (!optionsEnded && arg == "--max") {
            options.mode = ObjectiveMode::Maximum;
        } else if (!optionsEnded && arg == "--trace") {
            options.trace = true;
        } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            options.help = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            return UsageError("bilinmeyen seçenek: " + std::string(arg));
        } else if (fileGiven) {
            return UsageError("en fazla bir dosya verilebilir");
        } else {
            options.file = arg;
            fileGiven = true;
        }
    }
    if (options.help) {
        std::cout << Usage;
        return ExitNormal;
    }

    std::string input;
    if (!ReadAll(options.file, input)) {
        const int error = errno;
        const std::string name = options.file == "-" ? "standart girdi" : options.file;
        return UsageError("okunamadı: " + name + " (" + std::strerror(error) + ")");
    }

    std::ios::sync_with_stdio(false);
    ConsoleView view(input, options.mode, options.trace, std::cout);
    try {
        RunSolve(view);
    } catch (const EConvertError& error) {
        if (options.trace) {
            std::cout << "error\t" << error.Message() << '\n' << std::flush;
        } else {
            std::cout << std::flush;
            std::cerr << ErrorDisplayText(error.Message()) << '\n';
        }
        return ExitConvertError;
    }
    if (!options.trace) view.PrintPanes();
    std::cout << std::flush;
    return ExitNormal;
}
