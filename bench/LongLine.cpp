// long_line: what one long line in the input pane costs the window, next to
// a short line of the same kind. For each length it makes a fresh window as
// the program does, then measures:
//   - paste: the line replaces Memo1's text through the clipboard, until the
//     window has handled every event the paste caused (painting included);
//   - idle: the share of one core that the process takes while the window sits
//     with the cursor blinking in the pane;
//   - keystroke: one key typed at the end of the line, until painted (the
//     median and the slowest of several);
//   - İşle: a click on the button until the run has ended and its messages
//     (dismissed with their OK button at once) are gone.
//
//   long_line [--idle-seconds S] [--rows] [LENGTH...]
//
// LENGTH is a line length in bytes (default: 12, 100000, 1000000, 10000000).
// The line is "10;14;15;13;" repeated, without a line break: a matrix row run on,
// as from a file pasted by mistake. With --rows the same length is pasted as
// rows of that matrix row, each on a line of its own. Run it with QT_QPA_PLATFORM=offscreen or on
// an X server (bench/long-line.sh does both).

#include "WindowTesting.h"
#include "Platform.h"
#include "TextPane.h"
#include "Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Handles whatever the last action left queued: layout, updates, paints.
void Settle()
{
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

QString PastedText(qsizetype length, bool rows)
{
    const QString row = rows ? QStringLiteral("10;14;15;13;\n") : QStringLiteral("10;14;15;13;");
    QString line;
    line.reserve(length);
    while (line.size() + row.size() <= length) line += row;
    line += row.left(length - line.size());
    return line;
}

QString SizeName(qsizetype length)
{
    if (length >= 1'000'000) return QStringLiteral("%1 MB").arg(static_cast<double>(length) / 1e6);
    if (length >= 1'000) return QStringLiteral("%1 KB").arg(static_cast<double>(length) / 1e3);
    return QStringLiteral("%1 B").arg(length);
}

void Measure(qsizetype length, bool rows, int idleSeconds)
{
    TForm1 form;
    if (!ShowActive(form)) {
        std::fprintf(stderr, "long_line: the window did not become active\n");
        std::exit(1);
    }
    QPlainTextEdit& pane = *form.Memo1;
    pane.setFocus();
    Settle();

    QApplication::clipboard()->setText(PastedText(length, rows));
    auto start = Clock::now();
    pane.selectAll();
    pane.paste();
    Settle();
    const double pasteMs = MsSince(start);

    const double cpuBefore = CpuSeconds();
    start = Clock::now();
    QEventLoop idle;
    QTimer::singleShot(idleSeconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
    const double idleShare = (CpuSeconds() - cpuBefore) / (MsSince(start) / 1000.0);

    std::vector<double> keystrokes;
    for (int i = 0; i < 5; ++i) {
        start = Clock::now();
        QTest::keyClick(&pane, Qt::Key_7);
        Settle();
        keystrokes.push_back(MsSince(start));
    }
    std::sort(keystrokes.begin(), keystrokes.end());

    DialogAnswerer answerer(Dismissal::Button);
    start = Clock::now();
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    Settle();
    const double runMs = MsSince(start);

    std::printf("%-6s %-9s paste %8.1f ms   idle %5.1f %% of a core   keystroke %8.1f ms (slowest %8.1f)   "
                "İşle %8.1f ms (%lld messages)\n",
                rows ? "rows" : "line", qPrintable(SizeName(length)), pasteMs, 100.0 * idleShare, keystrokes[keystrokes.size() / 2],
                keystrokes.back(), runMs, static_cast<long long>(answerer.boxes.size()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    InitializeApplication(application);
    int idleSeconds = 3;
    bool rows = false;
    std::vector<qsizetype> lengths;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--idle-seconds" && i + 1 < argc) {
            idleSeconds = std::max(1, std::atoi(argv[++i]));
        } else if (std::string_view(argv[i]) == "--rows") {
            rows = true;
        } else {
            lengths.push_back(std::max<qsizetype>(1, std::atoll(argv[i])));
        }
    }
    if (lengths.empty()) lengths = {12, 100'000, 1'000'000, 10'000'000};
    std::printf("long line in the input pane (%s); the goal is under 1000 ms for every action\n",
                qPrintable(QGuiApplication::platformName()));
    for (const qsizetype length : lengths) Measure(length, rows, idleSeconds);
    return 0;
}
