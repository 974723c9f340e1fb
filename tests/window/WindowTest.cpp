// The main window driven as a user drives it: clicks, keys and dialogs.

#include "DisplayText.h"
#include "Platform.h"
#include "TextPane.h"
#include "Unit1.h"
#include "WindowTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// Runs while this file's namespace-scope constants are initialised, before main and before a test
// exists that could fail, so a file that cannot be opened ends the process through qFatal. The
// bytes are read as UTF-8, which the Turkish texts need.
QString ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

// The sample matrix, as the window starts with it.
const QString Sample = ReadFile(QStringLiteral(ATAMA_SAMPLE_FILE));
// Turkish for "at most 4 rows, and 4 values per row, can be entered". It is compared letter for
// letter with the message box, so the two must change together.
const QString TooLarge = QStringLiteral("en fazla 4 satır ve satır başına 4 değer girilebilir");

// What one run shows, read from the console tool's trace of the same run
// (tests/cli/expected): its messages in order, and the lines it appends to
// each pane after the panes it empties.
struct TracedRun {
    QStringList messages;
    std::map<QString, QStringList> panes;

    // Looks the name up with find, because operator[] would insert an entry and cannot be used in
    // a const method. A pane the trace never mentions reads as an empty list, the same as one that
    // was cleared and got nothing.
    QStringList Pane(const QString& name) const
    {
        const auto found = panes.find(name);
        return found == panes.end() ? QStringList{} : found->second;
    }
};

// Replays a trace into the state it leaves behind. Each line is a keyword and its fields,
// separated by tabs: "message" with a text, "clear" with a pane, "add" with a pane and a line. A
// "clear" followed by two "add" lines for Memo5 leaves two entries under Memo5.
TracedRun ReadTrace(const QString& name)
{
    TracedRun run;
    const QString text = ReadFile(QStringLiteral(ATAMA_TRACE_DIR "/") + name);
    // Skipping empty parts drops the piece after the file's last line break. An "add" of an empty
    // line still counts, since its keyword and tabs keep it from being empty.
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        // A line that is not empty splits into at least one field, so fields[0] exists. The later
        // fields are read with value(), which gives an empty string when a field is absent.
        const QStringList fields = line.split(u'\t');
        if (fields[0] == u"message") {
            run.messages << fields.value(1);
        } else if (fields[0] == u"clear") {
            // Drops whatever earlier "add" lines put there, so only the lines after a pane's last
            // "clear" are expected in it.
            run.panes[fields.value(1)].clear();
        } else if (fields[0] == u"add") {
            run.panes[fields.value(1)] << fields.value(2);
        } else {
            // An unknown keyword stops the whole program, so that a changed trace format cannot
            // pass as a run that shows less.
            qFatal("%s: unknown line %s", qPrintable(name), qPrintable(line));
        }
    }
    return run;
}

// Read once and shared by the tests as constants. The window starts with Minimum chosen, so tests
// that do not touch the radio buttons compare with this one.
const TracedRun SampleMinimum = ReadTrace(QStringLiteral("sample-min.trace"));
const TracedRun SampleMaximum = ReadTrace(QStringLiteral("sample-max.trace"));

// Gives the pane's text in the form TracedRun keeps it, one entry for each line without its break.
QStringList PaneLines(const QPlainTextEdit* pane)
{
    QString text = pane->toPlainText();
    // Only one final break is dropped: "a\n" and "a" both give one line, while "a\n\n" gives "a"
    // and an empty line. A pane holding a single break therefore reads as empty, so tests that
    // care about the last break compare the plain text instead.
    if (text.endsWith(u'\n')) text.chop(1);
    return text.isEmpty() ? QStringList{} : text.split(u'\n');
}

// The second field of statm is the resident size in pages, so it is multiplied by the page size:
// 5000 pages of 4096 bytes are 20,480,000 bytes. Returns 0 when the file cannot be read or has too
// few fields, which the caller must rule out before comparing.
std::size_t ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() < 2 ? 0 : fields[1].toULongLong() * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

// Drives a real window through simulated input. Qt Test calls init and cleanup around each test
// function, and around each row of its data, so a test starts with a fresh window and leaves no
// state for the next. Expected results of runs come from the traces read above.
class WindowTest : public QObject {
    Q_OBJECT

private:
    // Finds a control by object name at any depth below the window, and only if it is of type T.
    // It ends the program instead of returning null, so callers use the result unchecked; QVERIFY
    // would not compile here, because on failure it returns without a value.
    template <typename T>
    T* Control(const char* name)
    {
        T* control = form_->findChild<T*>(QString::fromLatin1(name));
        if (control == nullptr) qFatal("no control %s of the expected kind", name);
        return control;
    }

    // Owns the window from init to cleanup. Pointers to its controls are valid only within one
    // test.
    std::unique_ptr<TForm1> form_;

private slots:
    void init()
    {
        form_ = std::make_unique<TForm1>();
        // Later tests read QApplication::focusWidget(), which is null unless one of the program's
        // windows is active, so being shown is not enough.
        QVERIFY(ShowActive(*form_));
    }

    // Nothing may outlive a test: no box, hidden or not, even one that the
    // window would take with it, and no window.
    void cleanup()
    {
        // Returns the class and object name of each remaining top-level widget, not just a count,
        // so that a failed comparison with the empty string says what was left.
        const auto leftOver = [](const QWidget* allowed) {
            QStringList left;
            for (const QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget == allowed) continue;
                left << QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()),
                                                        widget->objectName());
            }
            return left.join(QStringLiteral(", "));
        };
        QCOMPARE(leftOver(form_.get()), QString());
        form_.reset();
        QCOMPARE(leftOver(nullptr), QString());
    }

    // The rows fix the rule: take the name after the last slash, cut it at its first dot, then
    // write the first letter large and the rest small. "C:/Programs/SOLVER.EXE" becomes "SOLVER"
    // and then "Solver"; ".hidden" has nothing before its dot and gives an empty title.
    void applicationTitle_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::newRow("program") << "/usr/bin/atama" << "Atama";
        QTest::newRow("upper case") << "C:/Programs/SOLVER.EXE" << "Solver";
        QTest::newRow("cut at first dot") << "/opt/my.tool.bin" << "My";
        QTest::newRow("mixed") << "aTaMa" << "Atama";
        QTest::newRow("dot first") << "/tmp/.hidden" << "";
    }

    void applicationTitle()
    {
        QFETCH(QString, file);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitleFor(file), title);
    }

    void startUpState()
    {
        // The font the test's font configuration offers as the sans serif.
        QCOMPARE(QFontInfo(form_->Memo1->font()).family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(form_->windowTitle(), QStringLiteral("Form1"));
        // The offscreen platform reports a thin frame, as a window manager does:
        // the outer rectangle is fixed, and the client area is what is left.
        QCOMPARE(form_->frameGeometry(), QRect(227, 151, 600, 338));
        QVERIFY(form_->frameGeometry().contains(form_->geometry()));
        QVERIFY(form_->geometry() != form_->frameGeometry());

        // Positions count from the parent's corner, not the window's, so the parent is checked as
        // well: RadioButton1 at (8, 8) lies within Panel1, which is itself at (312, 8).
        struct Place {
            const char* name;
            const char* parent;
            QRect geometry;
            QString text;
        };
        const Place places[] = {
            {"Memo1", "Form1", {40, 88, 81, 73}, Sample},
            {"Button1", "Form1", {112, 16, 65, 33}, QStringLiteral("İşle")},
            {"Memo2", "Form1", {136, 88, 81, 73}, {}},
            {"Memo3", "Form1", {232, 88, 81, 73}, {}},
            {"Memo4", "Form1", {328, 88, 81, 73}, {}},
            {"Memo5", "Form1", {152, 200, 257, 89}, {}},
            {"Button2", "Form1", {184, 16, 57, 33}, QStringLiteral("Sonlandır")},
            {"Panel1", "Form1", {312, 8, 97, 57}, {}},
            {"RadioButton1", "Panel1", {8, 8, 65, 17}, QStringLiteral("Maximum")},
            {"RadioButton2", "Panel1", {8, 32, 65, 17}, QStringLiteral("Minimum")},
            {"Memo6", "Form1", {424, 88, 81, 73}, {}},
        };
        for (const Place& place : places) {
            QWidget* control = Control<QWidget>(place.name);
            QCOMPARE(control->parentWidget()->objectName(), QString::fromLatin1(place.parent));
            if (qobject_cast<QRadioButton*>(control)) {
                // A radio button may grow to show its whole caption in the fallback font.
                QCOMPARE(control->pos(), place.geometry.topLeft());
                QCOMPARE(control->height(), place.geometry.height());
                // The width depends on the font, so it has only a lower bound: the laid-out width
                // or the width the caption needs, whichever is larger. The check after it gives
                // the upper bound, the inner edge of the panel.
                QVERIFY(control->width() >= std::max(place.geometry.width(), control->sizeHint().width()));
                QVERIFY(control->geometry().right() < form_->Panel1->contentsRect().right());
            } else {
                QCOMPARE(control->geometry(), place.geometry);
            }
            // Text is compared only for panes and buttons. For the panes left blank in the table
            // this also proves that they start empty; Panel1 has no text to compare.
            if (auto* pane = qobject_cast<QPlainTextEdit*>(control)) QCOMPARE(pane->toPlainText(), place.text);
            if (auto* button = qobject_cast<QAbstractButton*>(control)) QCOMPARE(button->text(), place.text);
        }
        const std::pair<const char*, QPoint> labels[] = {
            {"Label1", {56, 72}}, {"Label2", {16, 112}}, {"Label3", {144, 72}}, {"Label4", {240, 72}},
            {"Label5", {352, 72}}, {"Label6", {432, 72}}, {"Label7", {256, 176}},
        };
        QStringList labelTexts;
        for (const auto& [name, place] : labels) {
            auto* label = Control<QLabel>(name);
            QCOMPARE(label->pos(), place);
            labelTexts << label->text();
        }
        // The extra parentheses keep the macro from taking the commas in the list as separators
        // between its own arguments.
        QCOMPARE(labelTexts, (QStringList{"Makinalar", "İşler", "Yatay İşlemler", "Düşey İşlemler", "Çözüm",
                                          "Matrisi Düzenle", "Sonuçlar"}));

        QVERIFY(form_->RadioButton2->isChecked());
        QVERIFY(!form_->RadioButton1->isChecked());
        QCOMPARE(QApplication::focusWidget(), form_->Memo1);

        // Controls stay where they are when the window grows.
        form_->resize(900, 640);
        QCOMPARE(form_->Memo5->geometry(), QRect(152, 200, 257, 89));
        QCOMPARE(form_->Panel1->geometry(), QRect(312, 8, 97, 57));
    }

    void tabOrderReachesOnlyTheCheckedRadioButton()
    {
        // Sends Tab to whichever widget has the focus and notes where it lands. Both expected
        // lists end with Memo1, so a walk that starts there goes round exactly once in nine steps;
        // the two radio buttons together take up one stop.
        const auto walk = [] {
            QStringList order;
            for (int i = 0; i < 9; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                order << QApplication::focusWidget()->objectName();
            }
            return order;
        };
        QCOMPARE(walk(), (QStringList{"Button1", "Memo2", "Memo3", "Memo4", "Memo5", "Button2", "RadioButton2",
                                      "Memo6", "Memo1"}));
        QTest::mouseClick(form_->RadioButton1, Qt::LeftButton);
        QVERIFY(form_->RadioButton1->isChecked());
        QVERIFY(!form_->RadioButton2->isChecked());
        // The click on the radio button may have taken the focus, and the second walk matches its
        // list only if it starts from Memo1 again.
        form_->Memo1->setFocus();
        QCOMPARE(walk(), (QStringList{"Button1", "Memo2", "Memo3", "Memo4", "Memo5", "Button2", "RadioButton1",
                                      "Memo6", "Memo1"}));
        // Tab left every pane and typed nothing into it.
        QCOMPARE(form_->Memo2->toPlainText(), QString());
        QCOMPARE(form_->Memo1->toPlainText(), Sample);
    }

    void radioGroupKeepsOneChecked()
    {
        QTest::mouseClick(form_->RadioButton2, Qt::LeftButton);
        QVERIFY(form_->RadioButton2->isChecked());
        QVERIFY(!form_->RadioButton1->isChecked());
        QTest::mouseClick(form_->RadioButton1, Qt::LeftButton);
        // The second click on a button already checked must leave it checked, not switch it off.
        QTest::mouseClick(form_->RadioButton1, Qt::LeftButton);
        QVERIFY(form_->RadioButton1->isChecked());
        QVERIFY(!form_->RadioButton2->isChecked());
        // The arrow keys move the choice within the group.
        form_->RadioButton1->setFocus();
        QTest::keyClick(form_->RadioButton1, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), form_->RadioButton2);
        QVERIFY(form_->RadioButton2->isChecked());
        QVERIFY(!form_->RadioButton1->isChecked());
    }

    void runInEachMode_data()
    {
        QTest::addColumn<bool>("maximum");
        QTest::addColumn<Dismissal>("dismissal");
        for (const bool maximum : {false, true}) {
            for (const Dismissal dismissal : AllDismissals) {
                // Makes one row for each pair of mode and way of closing. The name is built from
                // both, so a failure shows which pair broke.
                QTest::addRow("%s, boxes closed by %s", maximum ? "Maximum" : "Minimum", DismissalName(dismissal))
                    << maximum << dismissal;
            }
        }
    }

    // A run on the sample shows what the console tool's trace of the same run
    // records, however its boxes are closed.
    void runInEachMode()
    {
        QFETCH(bool, maximum);
        QFETCH(Dismissal, dismissal);
        const TracedRun& expected = maximum ? SampleMaximum : SampleMinimum;
        // No click is needed for Minimum, which a new window has chosen already.
        if (maximum) QTest::mouseClick(form_->RadioButton1, Qt::LeftButton);

        // While a message is up the window takes no input: clicks on either
        // button, sent as the window system sends them, do nothing, so no second
        // run starts and the window does not close.
        bool windowBlocked = true;
        const auto clickInWindow = [this](QWidget* control) {
            // The click goes to the QWindow, so it passes the check for a modal box that real
            // input passes, and it needs the button's centre in window coordinates.
            QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, control->mapTo(form_.get(), control->rect().center()));
        };
        // Must exist before the click on Button1, because that click returns only when the run and
        // its boxes are done. The function given here runs while a box is open.
        DialogAnswerer answerer(dismissal, [&](QMessageBox&) {
            clickInWindow(form_->Button2);
            clickInWindow(form_->Button1);
            // Keeps the result over all boxes: once a click has closed the window, the value stays
            // false. A second run started by the click on Button1 would show up as extra messages
            // in the comparison below.
            windowBlocked = windowBlocked && form_->isVisible();
        });
        QTest::mouseClick(form_->Button1, Qt::LeftButton);

        QCOMPARE(answerer.Texts(), expected.messages);
        QVERIFY(windowBlocked);
        for (const ShownBox& box : answerer.boxes) {
            QCOMPARE(box.title, ApplicationTitle());
            QCOMPARE(box.icon, QMessageBox::NoIcon);
        }
        // Memo1 is not in the list: it holds the input and is checked against Sample below.
        for (const char* pane : {"Memo2", "Memo3", "Memo4", "Memo5", "Memo6"}) {
            const QString name = QString::fromLatin1(pane);
            QCOMPARE(PaneLines(Control<QPlainTextEdit>(pane)), expected.Pane(name));
        }
        // Every line appended to an empty pane is followed by its line break.
        QVERIFY(form_->Memo5->toPlainText().endsWith(u'\n'));
        QCOMPARE(form_->Memo1->toPlainText(), Sample);
        // The window keeps its focus on the button for when it is active again.
        QCOMPARE(form_->focusWidget(), form_->Button1);
    }

    // Three runs, Maximum, Minimum, Maximum, show that Memo6 is not emptied between runs and that
    // a Minimum run on the sample adds nothing to it.
    void memo6CollectsAcrossRuns()
    {
        QTest::mouseClick(form_->RadioButton1, Qt::LeftButton);
        DialogAnswerer answerer(Dismissal::Enter);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        const QStringList once = SampleMaximum.Pane(QStringLiteral("Memo6"));
        QVERIFY(!once.isEmpty());
        QCOMPARE(PaneLines(form_->Memo6), once);
        QTest::mouseClick(form_->RadioButton2, Qt::LeftButton);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(PaneLines(form_->Memo6), once);
        QTest::mouseClick(form_->RadioButton1, Qt::LeftButton);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(PaneLines(form_->Memo6), once + once);
        // The other panes hold only the last run.
        QCOMPARE(PaneLines(form_->Memo3), SampleMaximum.Pane(QStringLiteral("Memo3")));
        // One answerer serves all three runs, so its texts are the three traces' messages one
        // after another.
        QCOMPARE(answerer.Texts(), SampleMaximum.messages + SampleMinimum.messages + SampleMaximum.messages);
    }

    // Lines go after what the user left in Memo6, and the end of that text decides where the
    // breaks fall. With lines A and B, "elle" gives "elle\nA\nB", because each line needs a break
    // before it; "elle\n" gives "elle\nA\nB\n", because each line brings its own break after it.
    // An empty pane behaves like the second case.
    void appendRuleAfterUserText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("memo6");
        const QString rows = SampleMaximum.Pane(QStringLiteral("Memo6")).join(u'\n');
        QTest::newRow("nothing typed") << QString() << rows + u'\n';
        QTest::newRow("typed line open") << QStringLiteral("elle") << QStringLiteral("elle\n") + rows;
        QTest::newRow("typed line closed") << QStringLiteral("elle\n") << QStringLiteral("elle\n") + rows + u'\n';
        QTest::newRow("typed empty lines") << QStringLiteral("\n\n") << QStringLiteral("\n\n") + rows + u'\n';
    }

    void appendRuleAfterUserText()
    {
        QFETCH(QString, typed);
        form_->Memo6->setFocus();
        for (const QChar c : typed) {
            if (c == u'\n') {
                QTest::keyClick(form_->Memo6, Qt::Key_Return);
            } else {
                QTest::keyClicks(form_->Memo6, QString(c));
            }
        }
        QCOMPARE(form_->Memo6->toPlainText(), typed);
        // Text in Memo2 that the run must clear, in contrast to the text typed into Memo6, which
        // it must keep. The word is Turkish for "is deleted".
        QTest::keyClicks(form_->Memo2, QStringLiteral("silinir"));
        QTest::mouseClick(form_->RadioButton1, Qt::LeftButton);
        DialogAnswerer answerer(Dismissal::Escape);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        // QTEST compares with the column of that name in the current data row, which is why
        // "memo6" is not fetched above.
        QTEST(form_->Memo6->toPlainText(), "memo6");
        QCOMPARE(PaneLines(form_->Memo2), SampleMaximum.Pane(QStringLiteral("Memo2")));
    }

    void conversionErrorShowsErrorBox_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter in a cell") << QStringLiteral("10;14;15;13;\n12;1x;16;12;\n")
                                          << QStringLiteral("'1x' is not a valid integer value.");
        QTest::newRow("markup stays text") << QStringLiteral("<b>7</b>;\n") << QStringLiteral("'<b>7</b>' is not a valid integer value.");
        // An empty line between rows is not skipped: it is read as a cell without text, so the
        // message quotes an empty string.
        QTest::newRow("empty line between rows") << QStringLiteral("1;2;\n\n3;4;\n")
                                                 << QStringLiteral("'' is not a valid integer value.");
        QTest::newRow("no-break space kept") << QStringLiteral("\u00a05;\n")
                                             << QStringLiteral("'\u00a05' is not a valid integer value.");
    }

    void conversionErrorShowsErrorBox()
    {
        QFETCH(QString, input);
        QFETCH(QString, shown);
        // Stays in place for all three runs of this test, so the comparisons of its texts are
        // cumulative.
        DialogAnswerer answerer(Dismissal::CloseBox);
        QTest::mouseClick(form_->Button1, Qt::LeftButton); // fills the panes
        form_->Memo1->setPlainText(input);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);

        // The failing run still announces its mode before it reads the input, so it adds two
        // messages: "minimum" and the error.
        QCOMPARE(answerer.Texts(), SampleMinimum.messages + QStringList({"minimum", shown}));
        const ShownBox& box = answerer.boxes.back();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, ApplicationTitle());
        QCOMPARE(box.format, Qt::PlainText);
        // The run emptied its panes before reading, and nothing is undone.
        QCOMPARE(form_->Memo2->toPlainText(), QString());
        QCOMPARE(form_->Memo5->toPlainText(), QString());
        // toPlainText would turn the no-break space of one row into an ordinary space and the
        // comparison would fail. toRawText keeps it, but puts a paragraph separator between lines,
        // which is turned back into "\n" here.
        QCOMPARE(form_->Memo1->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'), input);

        // Idle again: the user mends the input and runs once more.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(form_->isVisible());
        form_->Memo1->setPlainText(Sample);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        // Two complete runs on the sample, plus the two messages of the failed run between them.
        QCOMPARE(answerer.Texts().size(), 2 * SampleMinimum.messages.size() + 2);
        QCOMPARE(PaneLines(form_->Memo5), SampleMinimum.Pane(QStringLiteral("Memo5")));
    }

    // A break ends a line and does not open another: "1;2;\n3;4;" and "1;2;\n3;4;\n" both give two
    // lines. Empty text has no lines, and a single break has one empty line.
    void inputLinesAreLogicalLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QString() << QStringList{};
        QTest::newRow("one break") << QStringLiteral("\n") << QStringList{""};
        QTest::newRow("no final break") << QStringLiteral("1;2;\n3;4;") << QStringList{"1;2;", "3;4;"};
        QTest::newRow("final break") << QStringLiteral("1;2;\n3;4;\n") << QStringList{"1;2;", "3;4;"};
        QTest::newRow("empty lines count") << QStringLiteral("\n1;\n\n2;\n\n") << QStringList{"", "1;", "", "2;", ""};
        QTest::newRow("carriage returns") << QStringLiteral("1;\r\n2;\r\n") << QStringList{"1;", "2;"};
        QTest::newRow("Turkish letters") << QStringLiteral("ğış;\n") << QStringList{"ğış;"};
    }

    void inputLinesAreLogicalLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        form_->Memo1->setPlainText(text);
        SolveView& view = *form_;
        QStringList read;
        for (std::size_t i = 0; i < view.InputLineCount(); ++i) {
            // The view is turned into a QString before the next call, so the test does not depend
            // on how long the characters behind it stay valid. Its size counts UTF-8 bytes, not
            // letters.
            const std::string_view line = view.InputLine(i);
            read << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
        }
        QCOMPARE(read, lines);
        // The first index past the end and one far beyond it must both give an empty line, so a
        // caller may read past the last row.
        QVERIFY(view.InputLine(view.InputLineCount()).empty());
        QVERIFY(view.InputLine(1000).empty());
    }

    void longRowWrapsOnScreenButStaysOneRow()
    {
        form_->Memo1->setPlainText(
            QStringLiteral("10000000;20000000;30000000;40000000;\n12;13;16;12;\n8;12;12;11;\n13;16;18;13;\n"));
        // Lets the pane handle its pending events first, so that the line count below comes from
        // the finished layout.
        QApplication::processEvents();
        const QTextBlock first = form_->Memo1->document()->firstBlock();
        QVERIFY2(first.layout()->lineCount() >= 2, "the long row should wrap in the pane");

        DialogAnswerer answerer(Dismissal::Button);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(answerer.Texts().first(), QStringLiteral("minimum"));
        // Each value of the long row is reduced by the row's smallest, 10000000: 10000000 becomes
        // 0 and 40000000 becomes 30000000. Had the wrapped part been read as a row of its own, the
        // input would have had more than four rows.
        QCOMPARE(PaneLines(form_->Memo2).first(), QStringLiteral("0;10000000;20000000;30000000;"));
        QCOMPARE(PaneLines(form_->Memo5).size(), 5);
    }

    // The counterpart of the wrapping test: at the pane's width the sample's rows must each take
    // one screen line.
    void sampleRowsFitOnOneLine()
    {
        QApplication::processEvents();
        for (QTextBlock block = form_->Memo1->document()->firstBlock(); block.isValid(); block = block.next()) {
            QCOMPARE(block.layout()->lineCount(), 1);
        }
    }

    void closingEndsTheProgram_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Sonlandır") << true;
        QTest::newRow("close box") << false;
    }

    void closingEndsTheProgram()
    {
        QFETCH(bool, byButton);
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        // A timer of zero length fires only once an event loop runs, so the window is closed from
        // inside exec() below and not before it.
        QTimer::singleShot(0, form_.get(), [&] {
            if (byButton) {
                QTest::mouseClick(form_->Button2, Qt::LeftButton);
            } else {
                form_->close();
            }
        });
        // Whatever else happens, the loop must not run on forever; the guard
        // dies with this test, so it cannot end a later test's dialogs.
        QTimer guard;
        guard.setSingleShot(true);
        // Exit code 99 differs from the 0 expected of exec(), so a window that fails to end the
        // loop fails the test after 20 seconds.
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        guard.start(20000);
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(lastClosed.count(), 1);
        QVERIFY(!form_->isVisible());
    }

    // Pasted rows beyond the fourth end the run with the size message, and the
    // window goes on as before. Enough rows that the pane holds them packed.
    void pastedRowsEndWithSizeMessage()
    {
        QString text;
        while (text.size() <= 2 * TextPane::MaxPieceLength) text += QStringLiteral("1;2;3;45;\n");
        QApplication::clipboard()->setText(text);
        form_->Memo1->setFocus();
        form_->Memo1->selectAll();
        form_->Memo1->paste();
        // The pane may hold many rows in one paragraph, but toPlainText gives line separators and
        // paragraph ends alike as "\n", so the pasted text must read back unchanged.
        QCOMPARE(form_->Memo1->toPlainText(), text);

        DialogAnswerer answerer(Dismissal::Enter);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        // The mode is announced before the size is checked, so the refused run shows two messages,
        // and the later count adds the sample's messages to these two.
        QCOMPARE(answerer.Texts(), (QStringList{"minimum", TooLarge}));

        QTest::keyClicks(form_->Memo2, QStringLiteral("ok"));
        QCOMPARE(form_->Memo2->toPlainText(), QStringLiteral("ok"));
        form_->Memo1->setPlainText(Sample);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(answerer.Texts().size(), 2 + SampleMinimum.messages.size());
        QCOMPARE(PaneLines(form_->Memo5), SampleMinimum.Pane(QStringLiteral("Memo5")));
    }

    // A cell too long for a box shows its start and its end; the whole
    // sentence fits on the screen.
    void longCellShowsItsEnds()
    {
        const int end = static_cast<int>(ShortenedEndLength);
        // The cell has 5 + 10,000 + 5 = 10,010 characters, with different digits at its two ends,
        // so the message shows which end each kept part came from. The final x makes it no
        // integer.
        const QString cell = QStringLiteral("12345") + QString(10'000, u'0') + QStringLiteral("6789x");
        QApplication::clipboard()->setText(cell + u';');
        form_->Memo1->selectAll();
        form_->Memo1->paste();
        bool fits = false;
        // Measured while the box is open, since its size and label are gone afterwards. The label
        // is found by the name Qt gives it; if it is not found, fits stays false and the test
        // fails.
        DialogAnswerer answerer(Dismissal::Escape, [&](QMessageBox& box) {
            const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            // Two conditions: the box with its frame lies within the usable screen, and the text
            // wrapped at the label's width needs no more height than the label has.
            fits = label != nullptr && box.screen()->availableGeometry().contains(box.frameGeometry()) &&
                   label->heightForWidth(label->contentsRect().width()) <= label->contentsRect().height();
        });
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(answerer.Texts().size(), 2);
        // Each end keeps ShortenedEndLength characters, five of them the marking digits and the
        // rest zeros, hence end - 5 zeros on either side of the ellipsis.
        QCOMPARE(answerer.Texts().back(), u'\'' + QStringLiteral("12345") + QString(end - 5, u'0') + QChar(0x2026) +
                                              QString(end - 5, u'0') + QStringLiteral("6789x' is not a valid integer value."));
        QVERIFY2(fits, "the box shows less than the whole sentence");
    }

    void thousandRunsKeepMemo6AndMemory()
    {
        const QString kept = QStringLiteral("elle yazıldı\n1;0;0;0;\n");
        // The runs below use Minimum, which adds nothing to Memo6 for the sample, so this text
        // must survive all of them unchanged.
        form_->Memo6->setPlainText(kept);
        DialogAnswerer answerer(Dismissal::Button);
        const auto run = [&](int times) {
            for (int i = 0; i < times; ++i) QTest::mouseClick(form_->Button1, Qt::LeftButton);
        };
        run(50); // let allocators and caches settle
        const std::size_t before = ResidentBytes();
        run(1000);
        const std::size_t after = ResidentBytes();
        qInfo("resident memory %zu kB before, %zu kB after 1000 runs", before / 1024, after / 1024);

        // 50 runs to settle and 1000 measured ones make 1050, each showing the same number of
        // boxes.
        QCOMPARE(answerer.boxes.size(), 1050 * SampleMinimum.messages.size());
        QCOMPARE(form_->Memo6->toPlainText(), kept);
        QCOMPARE(PaneLines(form_->Memo5), SampleMinimum.Pane(QStringLiteral("Memo5")));
        // ResidentBytes returns 0 when it cannot measure. Without this check, two such zeros would
        // pass the comparison below.
        QVERIFY(before > 0);
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer holds freed memory back in its quarantine on purpose,
        // so resident memory says nothing there; LeakSanitizer checks that build.
        Q_UNUSED(after);
#else
        // 32 MiB over 1000 runs allows about 33 kB a run, which also has to cover the record of
        // each box that the answerer keeps.
        QVERIFY2(after < before + 32 * 1024 * 1024, "memory grows with the number of runs");
#endif
    }
};

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
