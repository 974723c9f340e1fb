// The window on the real X11 platform (run under Xvfb, driven by xdotool):
// pasting with a middle click or Ctrl+V into each pane, with the X11
// selection or clipboard empty and with text in it that another program owns.
//
// Started as `window_x11_tests --own SELECTION|CLIPBOARD TEXT`, it is that
// other program: it owns the given selection with the text until its standard
// input closes.

#include "TextPane.h"
#include "WindowTesting.h"
#include "Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QSocketNotifier>
#include <QTest>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string_view>

namespace {

const QString Owned = QStringLiteral("seçili: ğüşıöç İ 42;");

[[nodiscard]] bool XdoTool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral(XDOTOOL), arguments) == 0;
}

// Holds the selection or the clipboard with `text`, as a program the user
// selected in would, until the test closes this process's standard input.
int OwnSelection(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QClipboard::Mode mode = std::string_view(argv[2]) == "SELECTION" ? QClipboard::Selection : QClipboard::Clipboard;
    QApplication::clipboard()->setText(QString::fromUtf8(argv[3]), mode);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char byte = 0;
        if (read(STDIN_FILENO, &byte, 1) <= 0) QApplication::quit();
    });
    std::puts("ready");
    std::fflush(stdout);
    return QApplication::exec();
}

} // namespace

class X11Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form_;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(QApplication::clipboard()->supportsSelection());
    }

    void init()
    {
        form_ = std::make_unique<TForm1>();
        QVERIFY(ShowActive(*form_));
    }

    void cleanup()
    {
        form_.reset();
        QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    }

    void pasteIntoEveryPane_data()
    {
        QTest::addColumn<QString>("pane");
        QTest::addColumn<bool>("middleClick");
        QTest::addColumn<bool>("owned");
        for (const char* pane : {"Memo1", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6"}) {
            for (const bool middleClick : {true, false}) {
                for (const bool owned : {false, true}) {
                    QTest::addRow("%s, %s, %s", pane, middleClick ? "middle click" : "Ctrl+V",
                                  owned ? "text selected" : "nothing selected")
                        << QString::fromLatin1(pane) << middleClick << owned;
                }
            }
        }
    }

    // Pasting nothing leaves the pane as it was; pasting text inserts it once.
    // Either way the pane stays editable.
    void pasteIntoEveryPane()
    {
        QFETCH(QString, pane);
        QFETCH(bool, middleClick);
        QFETCH(bool, owned);
        const QClipboard::Mode mode = middleClick ? QClipboard::Selection : QClipboard::Clipboard;
        QProcess owner;
        if (owned) {
            owner.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--own"), QString::fromLatin1(middleClick ? "SELECTION" : "CLIPBOARD"), Owned});
            QVERIFY(owner.waitForReadyRead(10000));
            QCOMPARE(owner.readLine().trimmed(), QByteArray("ready"));
        } else {
            // No owner at all, as in a fresh session.
            QApplication::clipboard()->clear(mode);
        }

        auto* target = form_->findChild<TextPane*>(pane);
        QVERIFY(target != nullptr);
        const QString before = target->Text();
        // Through the X server, as a user's mouse and keyboard do: an event
        // made up in the process would carry no server time, and a selection
        // owner refuses requests from before it took the selection.
        if (middleClick) {
            const QPoint place = target->viewport()->mapToGlobal(target->viewport()->rect().center());
            QVERIFY(XdoTool({"mousemove", QString::number(place.x()), QString::number(place.y()), "click", "2"}));
        } else {
            target->setFocus();
            QVERIFY(XdoTool({"key", "ctrl+v"}));
        }
        // Typed after the paste, so once it shows, the paste is over.
        QVERIFY(XdoTool({"type", "x"}));
        QTRY_VERIFY(target->Text().contains(u'x'));
        QCOMPARE(QApplication::focusWidget(), target);
        QString rest = target->Text();
        rest.remove(u'x');
        if (owned) {
            QCOMPARE(rest.count(Owned), 1);
            rest.remove(Owned);
        }
        QCOMPARE(rest, before);

        owner.closeWriteChannel();
        QVERIFY(owner.state() == QProcess::NotRunning || owner.waitForFinished(10000));
    }
};

int main(int argc, char** argv)
{
    if (argc == 4 && std::string_view(argv[1]) == "--own") return OwnSelection(argc, argv);
    QApplication application(argc, argv);
    X11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "X11Test.moc"
