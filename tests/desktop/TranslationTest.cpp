// Qt's own texts follow the user's language: run once on a Turkish desktop
// and once on an English one (ATAMA_EXPECTED_LANGUAGE says which; CMake sets
// LANG to match). The run's message keeps its "OK" in both.

#include "Platform.h"
#include "TextPane.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

bool Turkish() { return qEnvironmentVariable("ATAMA_EXPECTED_LANGUAGE") == QLatin1String("tr"); }

// A menu entry as the user reads it: without the mnemonic's "&" and the shortcut.
QString Entry(QString text)
{
    text.remove(u'&');
    return text.left(text.indexOf(u'\t') < 0 ? text.size() : text.indexOf(u'\t'));
}

// Shows a modal box by calling show, and gives the captions of its buttons;
// the box is closed with its first button.
QStringList ButtonsOfBox(const std::function<void()>& show)
{
    QStringList captions;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        poll.stop();
        for (QAbstractButton* button : box->buttons()) captions.append(button->text());
        box->buttons().front()->click();
    });
    poll.start();
    show();
    return captions;
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void paneContextMenuIsInTheUsersLanguage()
    {
        TForm1 form;
        auto* pane = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        QVERIFY(pane != nullptr);
        const std::unique_ptr<QMenu> menu(pane->createStandardContextMenu());
        QStringList entries;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) entries.append(Entry(action->text()));
        }
        const QStringList expected = Turkish()
                                         ? QStringList{"Geri al", "Kes", "Kopyala", "Yapıştır", "Tümünü Seç"}
                                         : QStringList{"Undo", "Cut", "Copy", "Paste", "Select All"};
        for (const QString& entry : expected) QVERIFY2(entries.contains(entry), qPrintable(entries.join(" | ")));
    }

    void errorBoxButtonIsInTheUsersLanguage()
    {
        const QStringList buttons = ButtonsOfBox([] { ShowErrorBox(QStringLiteral("'1x' is not a valid integer value.")); });
        QCOMPARE(buttons, QStringList{Turkish() ? QStringLiteral("Tamam") : QStringLiteral("OK")});
    }

    void runMessageKeepsItsOk()
    {
        const QStringList buttons = ButtonsOfBox([] { ShowMessage(QStringLiteral("minimum")); });
        QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    }
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    InitializeApplication(application);
    TranslationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TranslationTest.moc"
