// A pane under random editing, checked against a plain text model: typing,
// Enter, Backspace and Delete anywhere (at the edges of a long line's pieces
// too), selections, select all, cut, copy and paste of long lines and of many
// lines, undo and redo, Home and End, the arrows, Ctrl+Home and Ctrl+End,
// word deletion; in left-to-right and right-to-left text. After every step
// the text that a run reads and the place of the cursor are what the model
// holds, and no step may take longer than a bound (a watchdog thread ends the
// test when one does, since a step that never returns would stop the event
// loop and every check inside it).
//
//   ATAMA_PANE_SEQUENCES=20000 ATAMA_PANE_SEED=7 pane_editing_tests

#include "TextPane.h"

#include <QApplication>
#include <QClipboard>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>

namespace {

// A line longer than this is held by the pane as several blocks, and from there on places in the
// document and in the text no longer have the same number.
constexpr int Max = TextPane::MaxPieceLength;

int EnvironmentNumber(const char* name, int fallback)
{
    // An unset variable and one that is not a whole number both give the fallback.
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Ends the process when a step has not returned within the limit: whatever
// hangs holds the thread that would otherwise notice.
class Watchdog {
public:
    // The clock is already running when the thread starts, so the time before the first Step
    // counts against the limit too.
    explicit Watchdog(std::chrono::seconds limit)
        : limit_(limit)
        , thread_([this] { Watch(); })
    {
    }

    ~Watchdog()
    {
        {
            // The lock is held just for setting the flag. If it were still held at the join, Watch
            // could not take the mutex again after its wait, and the join would not return.
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Call this before each step: it names the step for the report and starts its time anew.
    void Step(std::string what)
    {
        const std::lock_guard lock(mutex_);
        step_ = std::move(what);
        started_ = std::chrono::steady_clock::now();
    }

private:
    void Watch()
    {
        std::unique_lock lock(mutex_);
        while (!done_) {
            // The look comes about every 100 ms, so with a limit of 30 s the process ends shortly
            // after 30 s, not exactly then. The wait below gives the mutex free, which is what
            // lets Step in.
            if (std::chrono::steady_clock::now() - started_ > limit_) {
                std::fprintf(stderr, "FAIL: a step did not return within %lld s: %s\n",
                             static_cast<long long>(limit_.count()), step_.c_str());
                std::fflush(stderr);
                // The hung thread cannot be joined or unwound, so the process is ended at once,
                // without destructors.
                std::abort();
            }
            wake_.wait_for(lock, std::chrono::milliseconds(100));
        }
    }

    std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::string step_ = "start";
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    // Declared last because members are initialised in this order: Watch reads the limit, the
    // mutex, the flag and the start time as soon as the thread runs.
    std::thread thread_;
};

// What the user has typed: the text as the run reads it, and the selection in
// its characters.
struct Model {
    QString text;
    int anchor = 0;
    int position = 0;

    // A selection made backwards has its anchor behind its position: anchor 7 and position 3 give
    // the range 3 to 7.
    int Start() const { return std::min(anchor, position); }
    int End() const { return std::max(anchor, position); }
    QString Selected() const { return text.mid(Start(), End() - Start()); }

    // Puts the new text in the place of the selection and leaves the cursor behind it. With anchor
    // 7, position 3 and "ab", characters 3 to 6 go and both ends become 5. With nothing selected
    // it inserts, and with an empty text it deletes.
    void Replace(const QString& with)
    {
        text.replace(Start(), End() - Start(), with);
        anchor = position = Start() + static_cast<int>(with.size());
    }
};

// The place in the text of a place in the pane's document: the edge between
// two pieces of a line is no character.
int TextPosition(const QTextDocument& document, int position)
{
    // Each block start takes one place in the document, also where the block merely continues a
    // line, and those are taken off here. If pieces were ten long, a line of fifteen would have
    // its second block at 11; place 11 gives 10, and so does place 10, the end of the first piece.
    // Two places in the document can thus be one place in the text.
    int text = position;
    for (QTextBlock block = document.begin().next(); block.isValid() && block.position() <= position;
         block = block.next()) {
        if (TextPane::ContinuesLine(block)) --text;
    }
    return text;
}

// The way back from TextPosition. Where two places in the document fit, it gives the later one,
// the start of the next piece: with pieces of ten, 10 becomes 11 and 12 becomes 13.
int DocumentPosition(const QTextDocument& document, int position)
{
    int inDocument = position;
    for (QTextBlock block = document.begin().next(); block.isValid() && TextPosition(document, block.position()) <= position;
         block = block.next()) {
        if (TextPane::ContinuesLine(block)) ++inDocument;
    }
    return inDocument;
}

} // namespace

// Each data row gets a new pane from init and runs many sequences on it. A sequence pastes a long
// text and then calls Step again and again; Step sends keys to the pane and makes the same change
// in model_, and the test compares the two after each step. Where the model cannot know the
// outcome, it takes it over from the pane once a weaker check has passed or the layout has decided
// it.
class PaneEditingTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TextPane> pane_;
    // Seeded anew for each sequence, so the draws of one do not depend on how many the sequence
    // before it made.
    std::mt19937 random_;
    Model model_;
    QSet<QString> seen_; // every text of this sequence, for undo and redo
    std::deque<QString> steps_;
    QStringList letters_;
    // Set by Step and looked at by the test after each step. QVERIFY2 cannot stand in Step itself,
    // since it contains a return without a value and Step returns a bool.
    QString failure_;

    // By remainder, not by a <random> distribution, so that a seed gives the
    // same actions with every standard library.
    int Below(int bound) { return static_cast<int>(random_() % static_cast<std::uint32_t>(bound)); }

    void Note(const QString& step)
    {
        // Only the last forty steps are kept for the report.
        steps_.push_back(step);
        if (steps_.size() > 40) steps_.pop_front();
    }

    QString Letters(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i) text += letters_[Below(static_cast<int>(letters_.size()))];
        return text;
    }

    // A line longer than a piece, rows of short lines, or both.
    QString LongText()
    {
        switch (Below(3)) {
        // From Max + 1 to 3 * Max letters, so the line needs at least two pieces.
        case 0: return Letters(Max + 1 + Below(2 * Max));
        case 1: {
            // Each row ends in a line break, so the text ends in an empty line.
            QString rows;
            const int count = 1 + Below(6);
            for (int i = 0; i < count; ++i) rows += Letters(1 + Below(12)) + u'\n';
            return rows;
        }
        // The middle line has Max - 8 to 3 * Max - 9 letters: sometimes it just fits into one
        // piece, sometimes it just does not.
        default: return Letters(Below(20)) + u'\n' + Letters(Max - 8 + Below(2 * Max)) + u'\n' + Letters(Below(20));
        }
    }

    int CursorText(bool anchor) const
    {
        // The document's places are turned into the text's, so it makes no difference on which
        // side of a piece's edge the pane has put its cursor.
        const QTextCursor cursor = pane_->textCursor();
        return TextPosition(*pane_->document(), anchor ? cursor.anchor() : cursor.position());
    }

    // Takes the pane's selection as the model's, after a step whose place
    // depends on the layout.
    void FollowCursor()
    {
        model_.anchor = CursorText(true);
        model_.position = CursorText(false);
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(pane_.get(), key, modifiers); }

    void Type(const QString& text)
    {
        for (const QChar c : text) {
            // The character travels in the event's text and the key code stays unknown, so letters
            // that the keyboard layout lacks can be typed as well.
            QTest::sendKeyEvent(QTest::Press, pane_.get(), Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, pane_.get(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    void Paste(const QString& text)
    {
        // The text stays on the clipboard afterwards, where a later paste step may find it.
        QApplication::clipboard()->setText(text);
        Key(Qt::Key_V, Qt::ControlModifier);
    }

    void Select(int anchor, int position)
    {
        QTextCursor cursor = pane_->textCursor();
        // The order matters: the first call moves both ends to the anchor, the second moves the
        // position alone. The cursor is a copy, so the pane must be given it back.
        cursor.setPosition(DocumentPosition(*pane_->document(), anchor));
        cursor.setPosition(DocumentPosition(*pane_->document(), position), QTextCursor::KeepAnchor);
        pane_->setTextCursor(cursor);
        model_.anchor = anchor;
        model_.position = position;
    }

    // One random step; false when the model cannot foretell its text (undo
    // and redo), which is then checked another way.
    bool Step()
    {
        // The length before the step, which the cases below need for the end of the text.
        const int length = static_cast<int>(model_.text.size());
        // The numbers 21 to 23 have no case of their own and go to the default.
        switch (Below(24)) {
        case 0: case 1: {
            const QString text = Letters(1 + Below(6));
            Note(QStringLiteral("type %1").arg(text));
            Type(text);
            model_.Replace(text);
            return true;
        }
        case 2:
            Note(QStringLiteral("Enter"));
            Key(Qt::Key_Return);
            model_.Replace(QStringLiteral("\n"));
            return true;
        case 3: case 4:
            Note(QStringLiteral("Backspace"));
            Key(Qt::Key_Backspace);
            // With nothing selected, the model selects the character before the cursor and then
            // removes it: at 5 the range is 4 to 5, and the cursor ends at 4. At the start of the
            // text nothing is selected and nothing goes.
            if (model_.Start() == model_.End() && model_.position > 0) model_.anchor = model_.position - 1;
            model_.Replace({});
            return true;
        case 5: case 6:
            Note(QStringLiteral("Delete"));
            Key(Qt::Key_Delete);
            // The same towards the end: at 5 the range is 5 to 6, and the cursor stays at 5. At
            // the end of the text nothing goes.
            if (model_.Start() == model_.End() && model_.position < length) model_.anchor = model_.position + 1;
            model_.Replace({});
            return true;
        case 7:
            Note(QStringLiteral("Ctrl+A"));
            Key(Qt::Key_A, Qt::ControlModifier);
            model_.anchor = 0;
            model_.position = length;
            return true;
        case 8:
            Note(QStringLiteral("Ctrl+X"));
            Key(Qt::Key_X, Qt::ControlModifier);
            // The comparison must come before Replace, which takes the selected text out of the
            // model. An empty selection is left out, as the clipboard then says nothing about this
            // step.
            if (model_.Start() != model_.End()) {
                if (QApplication::clipboard()->text() != model_.Selected()) failure_ = QStringLiteral("the cut gave other text");
                model_.Replace({});
            }
            return true;
        case 9:
            Note(QStringLiteral("Ctrl+C"));
            Key(Qt::Key_C, Qt::ControlModifier);
            if (model_.Start() != model_.End() && QApplication::clipboard()->text() != model_.Selected()) {
                failure_ = QStringLiteral("the copy gave other text");
            }
            return true;
        case 10: {
            // What the last cut or copy left, or a text from elsewhere.
            QString text = QApplication::clipboard()->text();
            // An empty clipboard would make a paste without effect, so a new text is made then.
            if (text.isEmpty() || Below(2) == 0) text = LongText();
            Note(QStringLiteral("paste %1 characters").arg(text.size()));
            Paste(text);
            model_.Replace(text);
            return true;
        }
        case 11: case 12: {
            // The + 1 lets the place behind the last character be drawn, and keeps the bound above
            // zero when the text is empty.
            const int anchor = Below(length + 1);
            // One time in three both ends are the same, which is a plain cursor.
            const int position = Below(3) == 0 ? anchor : Below(length + 1);
            Note(QStringLiteral("select %1..%2").arg(anchor).arg(position));
            Select(anchor, position);
            return true;
        }
        case 13: {
            // The edge between two pieces, where the keys must step over a break that is no character.
            QList<int> edges;
            for (QTextBlock block = pane_->document()->begin(); block.isValid(); block = block.next()) {
                if (TextPane::ContinuesLine(block)) edges << TextPosition(*pane_->document(), block.position());
            }
            // No line is split at the moment, so there is no edge to go to and the step does
            // nothing.
            if (edges.isEmpty()) return true;
            // One character before the edge, on it, or one behind it.
            const int edge = edges[Below(static_cast<int>(edges.size()))] + Below(3) - 1;
            const int place = std::clamp(edge, 0, length);
            Note(QStringLiteral("cursor near an edge, at %1").arg(place));
            QTextCursor cursor = pane_->textCursor();
            // Either side of the break: the end of a piece or the start of the next.
            cursor.setPosition(DocumentPosition(*pane_->document(), place) - (Below(2) == 0 ? 1 : 0));
            // One place less is the same place in the text only on an edge. With pieces of ten,
            // place 10 is 11 in the document, and 10 reads as 10 too. Place 11 is 12, but 11 reads
            // as 10, so the cursor is set again without the step back.
            if (TextPosition(*pane_->document(), cursor.position()) != place) {
                cursor.setPosition(DocumentPosition(*pane_->document(), place));
            }
            pane_->setTextCursor(cursor);
            model_.anchor = model_.position = place;
            return true;
        }
        case 14:
            Note(QStringLiteral("Ctrl+Home"));
            Key(Qt::Key_Home, Qt::ControlModifier);
            model_.anchor = model_.position = 0;
            return true;
        case 15:
            Note(QStringLiteral("Ctrl+Shift+End"));
            Key(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
            // Shift leaves the anchor where it was, so only the position moves.
            model_.position = length;
            return true;
        case 16: case 17: {
            static constexpr struct {
                Qt::Key key;
                Qt::KeyboardModifiers modifiers;
                const char* name;
            } Moves[] = {
                {Qt::Key_Home, {}, "Home"},       {Qt::Key_End, {}, "End"},         {Qt::Key_Left, {}, "Left"},
                {Qt::Key_Right, {}, "Right"},     {Qt::Key_Up, {}, "Up"},           {Qt::Key_Down, {}, "Down"},
                {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"}, {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
                {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"}, {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
                {Qt::Key_End, Qt::ControlModifier, "Ctrl+End"},
            };
            const auto& move = Moves[Below(static_cast<int>(std::size(Moves)))];
            Note(QString::fromLatin1(move.name));
            Key(move.key, move.modifiers);
            // Where these keys lead depends on wrapping and text direction, which the model does
            // not know. The place is therefore taken from the pane, and what remains to be checked
            // is that the text has not changed.
            FollowCursor();
            return true;
        }
        case 18:
            Note(QStringLiteral("Ctrl+Z"));
            Key(Qt::Key_Z, Qt::ControlModifier);
            return false;
        case 19:
            Note(QStringLiteral("Ctrl+Shift+Z"));
            Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            return false;
        case 20: {
            const bool back = Below(2) == 0;
            Note(back ? QStringLiteral("Ctrl+Backspace") : QStringLiteral("Ctrl+Delete"));
            Key(back ? Qt::Key_Backspace : Qt::Key_Delete, Qt::ControlModifier);
            // With a selection the keys must delete just that, and the model can foretell it.
            if (model_.Start() != model_.End()) {
                model_.Replace({});
                return true;
            }
            // A word next to the cursor has gone, and nothing else.
            const QString text = pane_->Text();
            // How far a word reaches is left to the pane; the model takes the length from what is
            // missing and checks the place. With "ab cd", the cursor at 5 and "ab " left, two
            // characters are gone from 3 on. At an end of the text nothing may go, and the check
            // holds with zero.
            const int removed = static_cast<int>(model_.text.size() - text.size());
            const int from = back ? model_.position - removed : model_.position;
            if (removed < 0 || from < 0 || text != QString(model_.text).remove(from, removed)) {
                failure_ = QStringLiteral("word deletion changed more than a word next to the cursor");
            }
            model_.anchor = model_.position = from;
            model_.text = text;
            return true;
        }
        default: {
            // One time in four an Enter, otherwise one to three letters. With nothing selected
            // this is plain typing.
            const QString text = Below(4) == 0 ? QStringLiteral("\n") : Letters(1 + Below(3));
            Note(QStringLiteral("type %1 over the selection").arg(text == u"\n" ? QStringLiteral("Enter") : text));
            if (text == u"\n") {
                Key(Qt::Key_Return);
            } else {
                Type(text);
            }
            model_.Replace(text);
            return true;
        }
        }
    }

    QString Report(std::uint64_t seed, int sequence) const
    {
        // Seed and sequence together fix the random numbers, so they are what is needed to repeat
        // a failure.
        QStringList steps(steps_.begin(), steps_.end());
        return QStringLiteral("seed %1, sequence %2; its steps:\n  %3").arg(seed).arg(sequence).arg(steps.join(QStringLiteral("\n  ")));
    }

private slots:
    // Qt Test calls this before each data row and cleanup after it, also when the row has failed.
    void init()
    {
        pane_ = std::make_unique<TextPane>();
        // So narrow that even short lines wrap, and with WrapAnywhere they may break between any
        // two letters, which gives Up, Down, Home and End wrapped rows to move in.
        pane_->resize(81, 73);
        pane_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        pane_->setWordWrapMode(QTextOption::WrapAnywhere);
        pane_->show();
        // Keys are sent only once the window is on the display.
        QVERIFY(QTest::qWaitForWindowExposed(pane_.get()));
        pane_->setFocus();
    }

    void cleanup()
    {
        pane_.reset();
        QApplication::clipboard()->clear();
    }

    // Qt Test finds this by its name, the test's with "_data", and runs the test once for each
    // row.
    void randomEditingKeepsTheText_data()
    {
        QTest::addColumn<QStringList>("letters");
        // The semicolon stands twice in the list and so is drawn two times in ten. Each letter is
        // a single QChar, as Type sends one QChar per event, and none is a line break, so Letters
        // stays within one line.
        QTest::newRow("left to right")
            << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("7"), QStringLiteral(";"),
                           QStringLiteral(";"), QStringLiteral("-"), QStringLiteral("x"), QStringLiteral(" "),
                           QStringLiteral("ğ"), QStringLiteral("İ")};
        QTest::newRow("right to left")
            << QStringList{QStringLiteral("א"), QStringLiteral("ב"), QStringLiteral("ש"), QStringLiteral("ع"),
                           QStringLiteral("م"), QStringLiteral("1"), QStringLiteral(";"), QStringLiteral(" ")};
    }

    void randomEditingKeepsTheText()
    {
        QFETCH(QStringList, letters);
        letters_ = letters;
        // Without the variables, a row runs 1000 sequences of 12 steps, which is 12,000 steps.
        const int sequences = EnvironmentNumber("ATAMA_PANE_SEQUENCES", 1000);
        const int steps = EnvironmentNumber("ATAMA_PANE_STEPS", 12);
        const auto seed = static_cast<std::uint64_t>(EnvironmentNumber("ATAMA_PANE_SEED", 20261215));
        // A local object, so its thread is also joined when a failed check returns early.
        Watchdog watchdog(std::chrono::seconds(EnvironmentNumber("ATAMA_PANE_STEP_SECONDS", 30)));
        for (int sequence = 0; sequence < sequences; ++sequence) {
            // Seed 7 and sequence 2 give 7,000,023. Up to 1,000,003 sequences, two neighbouring
            // seeds have no number in common.
            random_.seed(static_cast<std::mt19937::result_type>(seed * 1'000'003 + static_cast<std::uint64_t>(sequence)));
            steps_.clear();
            seen_.clear();
            pane_->setPlainText(QString());
            model_ = {};
            // The empty text counts as held, since undo may take back the first paste.
            seen_.insert({});
            // A line longer than a piece, reached from either end.
            const QString start = LongText();
            Note(QStringLiteral("paste %1 characters").arg(start.size()));
            Paste(start);
            model_.Replace(start);
            seen_.insert(model_.text);
            if (Below(2) == 0) {
                Note(QStringLiteral("Ctrl+Home"));
                Key(Qt::Key_Home, Qt::ControlModifier);
                model_.anchor = model_.position = 0;
            }
            for (int step = 0; step < steps; ++step) {
                watchdog.Step(Report(seed, sequence).toStdString());
                const bool foretold = Step();
                // Looked at first, because it names the cause more closely than the comparison of
                // the texts below.
                QVERIFY2(failure_.isEmpty(), qPrintable(failure_ + u'\n' + Report(seed, sequence)));
                const QString text = pane_->Text();
                if (!foretold) {
                    // Undo and redo go back and forth between texts the pane has held.
                    QVERIFY2(seen_.contains(text), qPrintable(QStringLiteral("undo or redo gave a text never held\n") +
                                                                  Report(seed, sequence)));
                    // From here the model goes on with the pane's text and selection, so the
                    // comparisons below hold for this step and the next step starts from the same
                    // state.
                    model_.text = text;
                    FollowCursor();
                }
                // Only the texts between steps are kept. An undo that stopped in the middle of a
                // step would therefore be reported, unless the pane had held that text before.
                seen_.insert(model_.text);
                if (text != model_.text) {
                    // Counts the characters that agree from the start. The report shows 60
                    // characters from 20 before the first difference: at 50 it starts at 30, at 5
                    // it starts at 0. Line breaks are shown as bars.
                    qsizetype same = 0;
                    while (same < text.size() && same < model_.text.size() && text[same] == model_.text[same]) ++same;
                    const qsizetype from = std::max<qsizetype>(0, same - 20);
                    QFAIL(qPrintable(QStringLiteral("the text (%1 characters) differs from the model's (%2) at %3:\n  "
                                                    "%4\nwhere the model holds\n  %5\n")
                                         .arg(text.size())
                                         .arg(model_.text.size())
                                         .arg(same)
                                         .arg(text.mid(from, 60).replace(u'\n', u'|'),
                                              model_.text.mid(from, 60).replace(u'\n', u'|')) +
                                     Report(seed, sequence)));
                }
                // Compared in places of the text, so both sides of a piece's edge count as right.
                QVERIFY2(CursorText(false) == model_.position && CursorText(true) == model_.anchor,
                         qPrintable(QStringLiteral("the selection is %1..%2 where the model has %3..%4\n")
                                        .arg(CursorText(true))
                                        .arg(CursorText(false))
                                        .arg(model_.anchor)
                                        .arg(model_.position) +
                                    Report(seed, sequence)));
            }
        }
    }
};

// Makes the QApplication and runs the slots. The moc file is included below because the Q_OBJECT
// class stands in this source file and not in a header.
QTEST_MAIN(PaneEditingTest)
#include "PaneEditingTest.moc"
