// The window under random use, on the X11 platform: clicks with every mouse
// button, typing (Turkish letters, no-break spaces, line separators, emoji),
// pastes of up to a megabyte, editing keys, radio changes and "İşle", whose
// boxes are closed by their button, Enter, Escape or the close box; the
// window itself is closed now and then and opened afresh. It fails on a
// crash, on a sanitizer report (built with the asan preset) and when the
// window does not answer for more than a second. A window stuck for good
// inside one event never gets back to the event loop, where that second is
// measured; a watchdog thread sees it, prints where the window is stuck and
// the last actions, and ends the test.
//
//   ATAMA_MONKEY_SECONDS=60 ATAMA_MONKEY_SEED=1 window_monkey
//
// The same seed gives the same actions. scripts/monkey.sh runs it longer.

#include "TextPane.h"
#include "Unit1.h"
#include "WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include <execinfo.h>
#include <pthread.h>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr qint64 MaxSilenceMs = 1000;
// Far longer than anything the window does, a megabyte's paste included.
constexpr int DefaultStuckSeconds = 20;
constexpr qsizetype MaxPaste = 1'000'000;

int EnvironmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// What is typed and pasted: one grapheme at a time, so that no character is
// ever cut in half.
const QStringList Alphabet = {
    QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("9"),
    QStringLiteral(";"), QStringLiteral(";"), QStringLiteral("-"), QStringLiteral("$"), QStringLiteral("x"),
    QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral("\n"), QStringLiteral("ç"), QStringLiteral("ğ"),
    QStringLiteral("ı"), QStringLiteral("İ"), QStringLiteral("ö"), QStringLiteral("ş"), QStringLiteral("ü"),
    QStringLiteral("Ğ"), QStringLiteral("Ş"), QStringLiteral("\u00a0"), QStringLiteral("\u2028"),
    QStringLiteral("😀"), QStringLiteral("👍🏽"), QStringLiteral("🇹🇷"), QStringLiteral("e\u0301"),
};

std::atomic<bool> stackPrinted{false};

// Prints the stack of the thread it interrupts: the window's, where it is stuck.
extern "C" void PrintStuckStack(int)
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_print_stack_trace();
#else
    void* frames[128];
    backtrace_symbols_fd(frames, backtrace(frames, 128), STDERR_FILENO);
#endif
    stackPrinted = true;
}

// Watches for signs of life from the window's thread, from a thread of its
// own; when none has come for the limit, it reports and ends the process.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : limit_(limit)
        , watched_(pthread_self())
    {
        std::signal(SIGUSR1, PrintStuckStack);
        thread_ = std::thread([this] { Watch(); });
    }

    ~Watchdog()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
        std::signal(SIGUSR1, SIG_DFL);
    }

    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void Alive() { alive_ = Now(); }

    void Doing(std::string recent)
    {
        const std::lock_guard lock(mutex_);
        recent_ = std::move(recent);
    }

private:
    static std::int64_t Now()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    void Watch()
    {
        std::unique_lock lock(mutex_);
        while (!done_) {
            if (Now() - alive_ > std::chrono::milliseconds(limit_).count()) {
                std::fprintf(stderr, "FAIL: the window has not answered for %lld s; it is stuck here:\n",
                             static_cast<long long>(limit_.count()));
                std::fflush(stderr);
                pthread_kill(watched_, SIGUSR1);
                for (int wait = 0; wait < 50 && !stackPrinted; ++wait) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
                std::fprintf(stderr, "last actions:\n%s\n", recent_.c_str());
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
            wake_.wait_for(lock, std::chrono::milliseconds(200));
        }
    }

    std::chrono::seconds limit_;
    pthread_t watched_;
    std::atomic<std::int64_t> alive_{Now()};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::string recent_;
    std::thread thread_;
};

class Monkey : public QObject {
public:
    explicit Monkey(unsigned seed, Watchdog& watchdog)
        : random_(seed)
        , watchdog_(watchdog)
    {
        // Everything that is pasted is a slice of one text, made once: stretches
        // of short lines, and long lines with no break at all.
        QStringList unbroken = Alphabet;
        unbroken.removeAll(QStringLiteral("\n"));
        unbroken.removeAll(QStringLiteral("\u2028"));
        while (pool_.size() < MaxPaste) {
            const QStringList& letters = Below(2) == 0 ? Alphabet : unbroken;
            for (int i = Below(200'000); i > 0; --i) pool_ += Pick(letters);
        }
        // Answers boxes and closes menus from inside their own event loops.
        connect(&poller_, &QTimer::timeout, this, &Monkey::AnswerModal);
        poller_.start(2);
        // Runs whenever the event loop runs: a long gap between two runs is a
        // window that did not answer.
        connect(&heartbeat_, &QTimer::timeout, this, &Monkey::Beat);
        heartbeat_.start(20);
        sinceBeat_.start();
    }

    QString Failure() const { return failure_; }
    QStringList Recent() const { return {recent_.begin(), recent_.end()}; }
    int Runs() const { return runs_; }

    void Act()
    {
        watchdog_.Alive();
        if (!form_ || !form_->isVisible()) OpenWindow();
        switch (Below(12)) {
        case 0: case 1: case 2: Click(); break;
        case 3: case 4: Type(); break;
        case 5: Keys(); break;
        case 6: Paste(); break;
        case 7: Note("radio"); QTest::mouseClick(Below(2) == 0 ? form_->RadioButton1 : form_->RadioButton2, Qt::LeftButton); break;
        case 8: case 9: Note("İşle"); ++runs_; QTest::mouseClick(form_->Button1, Qt::LeftButton); break;
        case 10: ShiftClick(); break;
        default:
            if (Below(20) == 0) {
                Note("close box");
                form_->close();
            } else {
                Click();
            }
        }
        QApplication::processEvents();
    }

    void CloseWindow() { form_.reset(); }

private:
    // By remainder, not by a <random> distribution, so that a seed gives the
    // same actions with every standard library.
    int Below(int bound) { return static_cast<int>(random_() % static_cast<std::uint32_t>(bound)); }
    const QString& Pick(const QStringList& list) { return list[Below(static_cast<int>(list.size()))]; }

    void Note(const QString& action)
    {
        current_ = action;
        recent_.push_back(action);
        if (recent_.size() > 30) recent_.pop_front();
        watchdog_.Doing(("  " + QStringList(recent_.begin(), recent_.end()).join(QStringLiteral("\n  "))).toStdString());
    }

    // The program ends when its window closes; opening it again is the
    // monkey's doing, and start-up has a benchmark of its own, so the time it
    // takes is not a silence.
    void OpenWindow()
    {
        Note(QStringLiteral("open the window"));
        form_ = std::make_unique<TForm1>();
        if (!ShowActive(*form_)) failure_ = QStringLiteral("the window did not become active");
        sinceBeat_.restart();
    }

    TextPane* RandomPane()
    {
        const QList<TextPane*> panes = form_->findChildren<TextPane*>();
        return panes[Below(static_cast<int>(panes.size()))];
    }

    QPoint RandomPoint() { return {Below(form_->width()), Below(form_->height())}; }

    void Click()
    {
        static constexpr Qt::MouseButton Buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::MiddleButton, Qt::RightButton};
        const Qt::MouseButton button = Buttons[Below(4)];
        // Often on a pane, where the buttons do the most.
        QPoint place = RandomPoint();
        if (Below(2) == 0) {
            TextPane* pane = RandomPane();
            place = pane->mapTo(form_.get(), QPoint(Below(pane->width()), Below(pane->height())));
        }
        Note(QStringLiteral("click %1 at %2,%3").arg(int(button)).arg(place.x()).arg(place.y()));
        // Now and then with nothing selected anywhere on the display.
        if (button == Qt::MiddleButton && Below(2) == 0) QApplication::clipboard()->clear(QClipboard::Selection);
        QTest::mouseClick(form_->windowHandle(), button, {}, place);
    }

    // Selects with the mouse. Never by dragging: a press in selected text
    // and a move start a drag and drop, which waits for the real mouse.
    void ShiftClick()
    {
        const QPoint place = RandomPoint();
        Note(QStringLiteral("shift click at %1,%2").arg(place.x()).arg(place.y()));
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, Qt::ShiftModifier, place);
    }

    QWidget* Focus() { return QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : form_.get(); }

    void Type()
    {
        const int count = 1 + Below(30);
        Note(QStringLiteral("type %1 characters").arg(count));
        for (int i = 0; i < count; ++i) {
            const QString& text = Pick(Alphabet);
            if (text == u"\n") {
                QTest::keyClick(Focus(), Qt::Key_Return);
            } else {
                // One key event per character, emoji whole, as an input method sends them.
                QTest::sendKeyEvent(QTest::Press, Focus(), Qt::Key_unknown, text, Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, Focus(), Qt::Key_unknown, text, Qt::NoModifier);
            }
            // A person types one key at a time, and the window answers each.
            QApplication::processEvents();
        }
    }

    void Keys()
    {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static constexpr Key Keys[] = {
            {Qt::Key_Backspace, {}}, {Qt::Key_Delete, {}},  {Qt::Key_Left, {}},  {Qt::Key_Right, {}},
            {Qt::Key_Up, {}},        {Qt::Key_Down, {}},    {Qt::Key_Home, {}},  {Qt::Key_End, {}},
            {Qt::Key_Tab, {}},       {Qt::Key_Space, {}},   {Qt::Key_Return, {}}, {Qt::Key_Escape, {}},
            {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier},
            {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}, {Qt::Key_End, Qt::ControlModifier},
            {Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier},
            {Qt::Key_Return, Qt::ShiftModifier}, {Qt::Key_Backspace, Qt::ControlModifier},
        };
        const int count = 1 + Below(10);
        Note(QStringLiteral("%1 editing keys").arg(count));
        for (int i = 0; i < count; ++i) {
            const Key& key = Keys[Below(static_cast<int>(std::size(Keys)))];
            QTest::keyClick(Focus(), key.key, key.modifiers);
            QApplication::processEvents();
        }
    }

    void Paste()
    {
        // Mostly short, now and then up to the whole megabyte.
        const int scale = Below(10);
        const qsizetype length = 1 + (scale < 7 ? Below(100) : scale < 9 ? Below(20'000) : Below(MaxPaste));
        qsizetype from = Below(static_cast<int>(MaxPaste - length + 1));
        qsizetype to = from + length;
        // No slice starts or ends inside a surrogate pair.
        if (from > 0 && pool_[from].isLowSurrogate()) ++from;
        if (to < pool_.size() && pool_[to].isLowSurrogate()) ++to;
        const QString text = pool_.sliced(from, std::max<qsizetype>(0, to - from));
        TextPane* pane = RandomPane();
        if (Below(2) == 0) {
            Note(QStringLiteral("paste %1 characters with Ctrl+V into %2").arg(text.size()).arg(pane->objectName()));
            QApplication::clipboard()->setText(text);
            pane->setFocus();
            QTest::keyClick(pane, Qt::Key_V, Qt::ControlModifier);
        } else {
            Note(QStringLiteral("paste %1 characters with a middle click into %2").arg(text.size()).arg(pane->objectName()));
            QApplication::clipboard()->setText(text, QClipboard::Selection);
            const QPoint place = pane->mapTo(form_.get(), QPoint(Below(pane->width()), Below(pane->height())));
            QTest::mouseClick(form_->windowHandle(), Qt::MiddleButton, {}, place);
        }
    }

    void AnswerModal()
    {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QList<QAction*> actions;
            for (QAction* action : menu->actions()) {
                if (action->isEnabled() && !action->isSeparator()) actions << action;
            }
            if (actions.isEmpty() || Below(3) == 0) {
                Note(QStringLiteral("menu: Escape"));
                QTest::keyClick(menu, Qt::Key_Escape);
            } else {
                QAction* action = actions[Below(static_cast<int>(actions.size()))];
                Note(QStringLiteral("menu: %1").arg(action->text()));
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
            }
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box == answered_) return;
        answered_ = box;
        const Dismissal dismissal = AllDismissals[Below(4)];
        Note(QStringLiteral("box \"%1\": %2").arg(box->text().left(60), QString::fromLatin1(DismissalName(dismissal))));
        Dismiss(*box, dismissal);
    }

    void Beat()
    {
        watchdog_.Alive();
        const qint64 silence = sinceBeat_.restart();
        if (silence > longestSilence_) {
            longestSilence_ = silence;
            longestDuring_ = current_;
        }
        if (silence > MaxSilenceMs && failure_.isEmpty()) {
            failure_ = QStringLiteral("the window did not answer for %1 ms, during: %2").arg(silence).arg(current_);
        }
    }

    std::mt19937 random_;
    Watchdog& watchdog_;
    QString pool_;
    std::unique_ptr<TForm1> form_;
    QTimer poller_;
    QTimer heartbeat_;
    QElapsedTimer sinceBeat_;
    QPointer<QMessageBox> answered_;
    QString current_;
    std::deque<QString> recent_;
    QString failure_;
    qint64 longestSilence_ = 0;
    QString longestDuring_;
    int runs_ = 0;

public:
    QString LongestSilence() const
    {
        return QStringLiteral("%1 ms, during: %2").arg(longestSilence_).arg(longestDuring_);
    }
};

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

public:
    // Qt Test ends a test function after five minutes unless told otherwise;
    // this one lasts as long as it is asked to, and then closes the window.
    static void initMain()
    {
        const qint64 seconds = EnvironmentNumber("ATAMA_MONKEY_SECONDS", 60);
        if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT")) {
            qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number((seconds + 300) * 1000));
        }
    }

private slots:
    void randomUse()
    {
        const int seconds = EnvironmentNumber("ATAMA_MONKEY_SECONDS", 60);
        const int seed = EnvironmentNumber("ATAMA_MONKEY_SEED", 20261215);
        qInfo("seed %d, %d seconds", seed, seconds);
        Watchdog watchdog(std::chrono::seconds(EnvironmentNumber("ATAMA_MONKEY_STUCK_SECONDS", DefaultStuckSeconds)));
        Monkey monkey(static_cast<unsigned>(seed), watchdog);
        QElapsedTimer clock;
        clock.start();
        int actions = 0;
        while (clock.elapsed() < seconds * 1000LL && monkey.Failure().isEmpty()) {
            monkey.Act();
            ++actions;
        }
        qInfo("%d actions, %d runs; the longest silence %s", actions, monkey.Runs(), qPrintable(monkey.LongestSilence()));
        QVERIFY2(monkey.Failure().isEmpty(),
                 qPrintable(monkey.Failure() + QStringLiteral("\nlast actions:\n  ") + monkey.Recent().join(QStringLiteral("\n  "))));
        monkey.CloseWindow();
        QApplication::clipboard()->clear(QClipboard::Clipboard);
        QApplication::clipboard()->clear(QClipboard::Selection);
    }
};

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
