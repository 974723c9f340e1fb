// click_latency: how long a click on "İşle" takes until the first message of
// the run is on the screen, i.e. painted and flushed. It clicks the button
// the way QAbstractButton::click() does, waits for the first paint of the
// first modal dialog, then dismisses that and every further dialog with its
// default button, as a user would, and clicks again after a pause.
//
//   click_latency_atama [--rounds N] [--pause MS]
//
// The first click pays for what the toolkit sets up on the first dialog
// (fonts, style, platform window); later clicks show the steady state. Run it
// with QT_QPA_PLATFORM=offscreen or on an X server.

#include "ClickLatency.h"
#include "WindowTesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class ClickTimer : public QObject {
public:
    ClickTimer(QWidget& window, QAbstractButton& button, int rounds, int pauseMs)
        : window_(window), button_(button), rounds_(rounds), pauseMs_(pauseMs)
    {
    }

    // Clicks for the first time a while after the window's first paint, so
    // that start-up work does not count.
    void Start() { QTimer::singleShot(200, this, &ClickTimer::Click); }

    int Finish() const
    {
        if (latenciesMs_.empty()) return 1;
        std::vector<double> later(latenciesMs_.begin() + 1, latenciesMs_.end());
        std::sort(later.begin(), later.end());
        std::printf("click to first message: first click %.2f ms", latenciesMs_.front());
        if (!later.empty()) {
            std::printf(", later clicks median %.2f ms, max %.2f ms (%zu clicks)", later[later.size() / 2],
                        later.back(), later.size());
        }
        std::printf("; target under 16 ms\n");
        return 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* dialog = widget->window();
        if (dialog == &window_ || dialog == pendingDialog_) return false;
        // The dialog and its children paint in one pass before the flush; a
        // zero timer runs once that pass and the flush are over.
        pendingDialog_ = dialog;
        QTimer::singleShot(0, this, [this, dialog = QPointer<QWidget>(dialog)] {
            if (waitingForMessage_) {
                latenciesMs_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - clickTime_).count());
                waitingForMessage_ = false;
            }
            if (dialog) Dismiss(*dialog);
        });
        return false;
    }

private:
    void Click()
    {
        waitingForMessage_ = true;
        clickTime_ = Clock::now();
        button_.click(); // returns when the run has ended
        if (waitingForMessage_) {
            std::fprintf(stderr, "click_latency: the click showed no message\n");
            QApplication::exit(1);
            return;
        }
        if (static_cast<int>(latenciesMs_.size()) < rounds_) {
            QTimer::singleShot(pauseMs_, this, &ClickTimer::Click);
        } else {
            QApplication::exit(Finish());
        }
    }

    static void Dismiss(QWidget& dialog)
    {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            ::Dismiss(*box, Dismissal::Button);
        } else {
            dialog.close();
        }
    }

    QWidget& window_;
    QAbstractButton& button_;
    int rounds_;
    int pauseMs_;
    bool waitingForMessage_ = false;
    Clock::time_point clickTime_;
    QPointer<QWidget> pendingDialog_;
    std::vector<double> latenciesMs_;
};

int IntArgument(int argc, char** argv, std::string_view name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (argv[i] == name) return std::max(1, std::atoi(argv[i + 1]));
    }
    return fallback;
}

} // namespace

int main(int argc, char** argv)
{
    // The window's start-up switch must not end this program early.
    qunsetenv("ATAMA_QUIT_AFTER_FIRST_PAINT");
    QApplication application(argc, argv);
    const int rounds = IntArgument(argc, argv, "--rounds", 30);
    const int pauseMs = IntArgument(argc, argv, "--pause", 50);

    std::unique_ptr<QWidget> window = CreateWindowUnderTest();
    auto* button = window->findChild<QAbstractButton*>("Button1");
    if (button == nullptr) {
        std::fprintf(stderr, "click_latency: the window has no button named Button1\n");
        return 1;
    }
    ClickTimer timer(*window, *button, rounds, pauseMs);
    application.installEventFilter(&timer);
    window->show();
    timer.Start();
    QTimer::singleShot(120000, &application, [] {
        std::fprintf(stderr, "click_latency: no result after two minutes\n");
        QApplication::exit(1);
    });
    return QApplication::exec();
}
