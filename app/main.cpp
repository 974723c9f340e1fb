// atama: the window of the step-by-step assignment solver.

#include "Platform.h"
#include "ProgramLanguage.h"
#include "Unit1.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string_view>

namespace {

// Kept in step with HelpEnglish by hand: a new option or pane belongs in both texts. Each ends
// with its own line break, since main adds none.
constexpr std::string_view HelpTurkish =
    "Kullanım: atama [--help | --version]\n"
    "\n"
    "4 x 4 atama problemini Macar yöntemiyle adım adım çözen pencereyi açar.\n"
    "Matris sol bölmeye yazılır (her satır bir sıra, her değer ';' ile biter),\n"
    "\"Maximum\" ya da \"Minimum\" seçilir ve \"İşle\"ye basılır. Her adım bir\n"
    "iletiyle duyurulur; bölmeler satır adımından sonraki matrisi (\"Yatay\n"
    "İşlemler\"), her aramadan önceki matrisi (\"Düşey İşlemler\"), son\n"
    "işaretleri (\"Çözüm\"), düzenlenen her matrisi (\"Matrisi Düzenle\") ve\n"
    "sonucu (\"Sonuçlar\") gösterir. \"Sonlandır\" programı bitirir.\n"
    "Aynı çözümü konsolda atama-cli verir.\n"
    "\n"
    "  --help     bu yardımı gösterir\n"
    "  --version  sürümü gösterir\n"
    "\n"
    "Bu seçenekler olmadan pencere açılır. Pencerenin dili Türkçedir; bu yardım,\n"
    "LC_ALL, LC_MESSAGES ve LANG'den boş olmayan ilki \"en\" ile başlıyorsa\n"
    "İngilizcedir.\n";

// Button and pane captions stay in Turkish here because they must match what the window shows.
constexpr std::string_view HelpEnglish =
    "Usage: atama [--help | --version]\n"
    "\n"
    "Opens the window that solves the 4 x 4 assignment problem step by step.\n"
    "Type the matrix into the left pane (one row per line, each value closed by\n"
    "';'), choose \"Maximum\" or \"Minimum\" and press \"İşle\". Each step is\n"
    "announced in a message; the panes show the matrix after the row step\n"
    "(\"Yatay İşlemler\"), the matrix before each search (\"Düşey İşlemler\"),\n"
    "the final marks (\"Çözüm\"), every adjusted matrix (\"Matrisi Düzenle\")\n"
    "and the result (\"Sonuçlar\"). \"Sonlandır\" ends the program.\n"
    "The console tool atama-cli gives the same solution.\n"
    "\n"
    "  --help     shows this help\n"
    "  --version  shows the version\n"
    "\n"
    "Without these options the window opens. The window is in Turkish; this help\n"
    "is in English when the first non-empty one of LC_ALL, LC_MESSAGES and LANG\n"
    "starts with \"en\".\n";

} // namespace

// Handles the two text options first, then builds the window and hands control to the event loop,
// whose exit code becomes the program's.
int main(int argc, char** argv)
{
    // Answered before the application object exists, so that neither needs a
    // display. Every other argument is left to Qt, as before.
    for (int i = 1; i < argc; ++i) {
        // The first match wins: "--version --help" prints only the version. Comparison is exact,
        // so "--help=1" falls through to Qt.
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            // std::getenv returns null for an unset variable, so the lookup can yield null as well
            // as an empty string.
            const bool english = EnglishFromEnvironment([](const char* name) { return std::getenv(name); });
            std::cout << (english ? HelpEnglish : HelpTurkish) << std::flush;
            return 0;
        }
        if (argument == "--version") {
            // The literals are joined at compile time, so ATAMA_VERSION must itself be a string
            // literal.
            std::cout << "atama " ATAMA_VERSION "\n" << std::flush;
            return 0;
        }
    }

    // Must exist before any widget is made. It keeps a reference to argc, which therefore has to
    // outlive it.
    QApplication application(argc, argv);
    InitializeApplication(application);

    // Declared after the application object, so it is destroyed before it, as widgets must be.
    const auto form = std::make_unique<TForm1>();
    // Only the exact value "1" counts; an unset variable reads as an empty array and leaves the
    // window open.
    if (qgetenv("ATAMA_QUIT_AFTER_FIRST_PAINT") == "1") {
        // Arranged before show(), so that the first paint cannot come too early to be noticed.
        QuitAfterFirstPaint(*form);
    }
    form->show();
    return QApplication::exec();
}
