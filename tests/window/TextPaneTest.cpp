// The window's panes: what a paste, a copy and the keys at the edges of a
// long line's pieces do to the text, and that no paragraph grows long.

#include "TextPane.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace {

constexpr int Max = TextPane::MaxPieceLength;

QString Repeated(const QString& part, qsizetype length)
{
    QString text;
    while (text.size() < length) text += part;
    return text.left(length);
}

// Every paragraph short enough to lay out at once, and no character drawn in
// two halves at the edge of a piece.
void CheckParagraphs(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        QVERIFY2(text.size() <= 2 * Max, qPrintable(QStringLiteral("paragraph %1 holds %2 characters")
                                                       .arg(block.blockNumber())
                                                       .arg(text.size())));
        if (!TextPane::ContinuesLine(block)) continue;
        QVERIFY2(!text.isEmpty() && !text.front().isLowSurrogate() && !text.front().isMark(),
                 qPrintable(QStringLiteral("piece %1 starts inside a character").arg(block.blockNumber())));
        const QString before = block.previous().text();
        QVERIFY2(!before.isEmpty() && !before.back().isHighSurrogate(),
                 qPrintable(QStringLiteral("piece %1 ends inside a character").arg(block.blockNumber() - 1)));
    }
}

} // namespace

class TextPaneTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TextPane> pane_;

    void Paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        pane_->paste();
    }

    void PlaceCursor(int position)
    {
        QTextCursor cursor = pane_->textCursor();
        cursor.setPosition(position);
        pane_->setTextCursor(cursor);
    }

    // The place in the text of a place in the pane.
    int TextPosition(int position) const
    {
        int text = position;
        for (QTextBlock block = pane_->document()->begin(); block.isValid() && block.position() <= position;
             block = block.next()) {
            if (TextPane::ContinuesLine(block)) --text;
        }
        return text;
    }

    // The position where the line's piece `piece` starts.
    int PieceStart(int piece) const { return pane_->document()->findBlockByNumber(piece).position(); }

private slots:
    void init()
    {
        pane_ = std::make_unique<TextPane>();
        pane_->resize(81, 73);
        pane_->show();
        QVERIFY(QTest::qWaitForWindowExposed(pane_.get()));
    }

    void cleanup()
    {
        pane_.reset();
        QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    }

    void pasteKeepsTheText_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("read"); // how the pasted text reads back
        const QString row = QStringLiteral("10;14;15;13;");
        const QString line = Repeated(row, 3 * Max + 17);
        QString rows;
        while (rows.size() < 3 * Max) rows += row + u'\n';
        QString windowsRows = rows;
        windowsRows.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        const QString mixed = Repeated(QStringLiteral("😀ğ\u0301\u00a0\u2028"), 3 * Max);
        QString mixedRead = mixed;
        mixedRead.replace(QChar::LineSeparator, u'\n');
        QTest::newRow("short text") << QStringLiteral("1;2;\n3;4;") << QStringLiteral("1;2;\n3;4;");
        QTest::newRow("line breaks of every kind") << QStringLiteral("1\r\n2\r3\u20294\n") << QStringLiteral("1\n2\n3\n4\n");
        QTest::newRow("long line") << line << line;
        QTest::newRow("many rows") << rows << rows;
        QTest::newRow("many rows, Windows breaks") << windowsRows << rows;
        QTest::newRow("long line among rows") << rows + line + u'\n' + rows << rows + line + u'\n' + rows;
        QTest::newRow("rows ending without a break") << rows + QStringLiteral("5;") << rows + QStringLiteral("5;");
        QTest::newRow("surrogates, accents, no-break spaces, line separators") << mixed << mixedRead;
        // After "ab", the first cut falls inside a character unless it is moved.
        QTest::newRow("emoji") << Repeated(QStringLiteral("a😀"), 3 * Max) << Repeated(QStringLiteral("a😀"), 3 * Max);
        QTest::newRow("accents") << Repeated(QStringLiteral("xe\u0301"), 3 * Max)
                                 << Repeated(QStringLiteral("xe\u0301"), 3 * Max);
    }

    // A paste, its undo and its redo keep the text exactly as pasted (line
    // breaks read as "\n"), and leave no long paragraph behind.
    void pasteKeepsTheText()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, read);
        const QString expected = QStringLiteral("ab") + read + QStringLiteral("cd");
        pane_->setPlainText(QStringLiteral("abcd"));
        PlaceCursor(2);
        Paste(pasted);
        QCOMPARE(pane_->Text(), expected);
        CheckParagraphs(*pane_->document());
        // A paragraph costs as much as a thousand characters: a large paste
        // holds its short lines together.
        if (pasted.size() > Max) QVERIFY(pane_->document()->blockCount() <= 4 * pasted.size() / Max);
        // The cursor stands after the pasted text, before "cd".
        QCOMPARE(pane_->document()->characterAt(pane_->textCursor().position()), u'c');

        pane_->undo();
        QCOMPARE(pane_->Text(), QStringLiteral("abcd"));
        pane_->redo();
        QCOMPARE(pane_->Text(), expected);
        CheckParagraphs(*pane_->document());
    }

    void copyGivesTheLinesAsPasted()
    {
        const QString line = Repeated(QStringLiteral("10;14;15;13;"), 2 * Max + 5);
        const QString text = QStringLiteral("1;2;\n") + line + QStringLiteral("\n3;4;");
        Paste(text);
        QVERIFY(pane_->document()->blockCount() > 3);
        pane_->selectAll();
        pane_->copy();
        QCOMPARE(QApplication::clipboard()->text(), text);
        // Part of the long line, from inside its first piece to inside its last.
        QTextCursor cursor = pane_->textCursor();
        cursor.setPosition(PieceStart(1) + 3);
        cursor.setPosition(PieceStart(3) + 2, QTextCursor::KeepAnchor);
        pane_->setTextCursor(cursor);
        pane_->copy();
        QCOMPARE(QApplication::clipboard()->text(), line.mid(3, 2 * Max - 1));
    }

    // At the edge of two pieces the keys work on the characters the user sees.
    void keysAtTheEdgeOfPieces()
    {
        const QString line = Repeated(QStringLiteral("0123456789"), 2 * Max);
        Paste(line);
        QCOMPARE(pane_->document()->blockCount(), 2);
        const int edge = PieceStart(1);
        const int cut = edge - 1; // characters of the line before the edge

        PlaceCursor(edge);
        QTest::keyClick(pane_.get(), Qt::Key_Backspace);
        QCOMPARE(pane_->Text(), QString(line).remove(cut - 1, 1));

        pane_->setPlainText(QString());
        Paste(line);
        PlaceCursor(edge - 1); // the end of the first piece
        QTest::keyClick(pane_.get(), Qt::Key_Delete);
        QCOMPARE(pane_->Text(), QString(line).remove(cut, 1));

        pane_->setPlainText(QString());
        Paste(line);
        PlaceCursor(edge + 5);
        QTest::keyClick(pane_.get(), Qt::Key_Return);
        QCOMPARE(pane_->Text(), QString(line).insert(cut + 5, u'\n'));
        QTest::keyClicks(pane_.get(), QStringLiteral("x"));
        QCOMPARE(pane_->Text(), QString(line).insert(cut + 5, QStringLiteral("\nx")));

        // A pasted line break inside a piece starts a line too.
        pane_->setPlainText(QString());
        Paste(line);
        PlaceCursor(edge + 5);
        Paste(QStringLiteral("1;\n2;"));
        QCOMPARE(pane_->Text(), QString(line).insert(cut + 5, QStringLiteral("1;\n2;")));
    }

    // Deleting the start of a long line, or everything, leaves the remaining
    // pieces as the rest of that line, and the keys at its start still end.
    void deletingAcrossPieces_data()
    {
        QTest::addColumn<QString>("before"); // the text before the long line
        QTest::addColumn<QString>("after");  // and after it
        QTest::addColumn<int>("from");       // the selection, in the long line's characters
        QTest::addColumn<int>("to");         // (-1: all of the text)
        QTest::addColumn<QString>("keys");   // D: Delete, X: Ctrl+X, 7: typed
        const QString sample = QStringLiteral("10;14;15;13;\n12;13;16;12;\n");
        const QString rows = QStringLiteral("\n5;6;\n");
        const QString none;
        QTest::newRow("select all, Delete") << sample << none << 0 << -1 << QStringLiteral("D");
        QTest::newRow("select all, type") << sample << none << 0 << -1 << QStringLiteral("7");
        QTest::newRow("the first piece with its break") << none << rows << 0 << Max << QStringLiteral("D");
        QTest::newRow("cut into the second piece") << none << none << 0 << Max + 10 << QStringLiteral("X");
        QTest::newRow("the first piece, after other lines") << sample << rows << 0 << Max << QStringLiteral("D");
        QTest::newRow("from a line before into the second piece") << sample << rows << -5 << Max + 10 << QStringLiteral("D");
        QTest::newRow("from inside the first piece into the last") << sample << rows << 7 << 2 * Max + 3 << QStringLiteral("D");
    }

    void deletingAcrossPieces()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, keys);
        const QString line = Repeated(QStringLiteral("0123456789"), 2 * Max + 100);
        Paste(before + line + after);
        QVERIFY(pane_->document()->blockCount() > 2);
        const int lineStart = static_cast<int>(before.size());
        // Places in the text, and where they are in the pane, past the edges of pieces.
        const auto placeOf = [this](int textPosition) {
            int position = textPosition;
            for (QTextBlock block = pane_->document()->begin(); block.isValid(); block = block.next()) {
                if (TextPane::ContinuesLine(block) && block.position() <= position) ++position;
            }
            return position;
        };
        QString expected = before + line + after;
        QTextCursor cursor = pane_->textCursor();
        if (to < 0) {
            cursor.select(QTextCursor::Document);
            expected.clear();
        } else {
            cursor.setPosition(placeOf(lineStart + from));
            cursor.setPosition(placeOf(lineStart + to), QTextCursor::KeepAnchor);
            expected.remove(lineStart + from, to - from);
        }
        pane_->setTextCursor(cursor);
        if (keys == u"X") {
            QTest::keyClick(pane_.get(), Qt::Key_X, Qt::ControlModifier);
        } else if (keys == u"D") {
            QTest::keyClick(pane_.get(), Qt::Key_Delete);
        } else {
            QTest::keyClicks(pane_.get(), keys);
            expected.insert(to < 0 ? 0 : lineStart + from, keys);
        }
        QCOMPARE(pane_->Text(), expected);
        // Backspace where the deletion ended, then at the very start.
        const int at = TextPosition(pane_->textCursor().position());
        QTest::keyClick(pane_.get(), Qt::Key_Backspace);
        if (at > 0) expected.remove(at - 1, 1);
        QCOMPARE(pane_->Text(), expected);
        QTest::keyClick(pane_.get(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(pane_.get(), Qt::Key_Backspace);
        QCOMPARE(pane_->Text(), expected);
        QTest::keyClick(pane_.get(), Qt::Key_Return);
        QCOMPARE(pane_->Text(), u'\n' + expected);
    }

    // Data without text, as an empty X11 selection gives it, inserts nothing
    // and leaves the pane as it was.
    void pasteOfNothing()
    {
        pane_->setPlainText(QStringLiteral("1;2;"));
        QApplication::clipboard()->setMimeData(new QMimeData);
        pane_->paste();
        QCOMPARE(pane_->Text(), QStringLiteral("1;2;"));
        QTest::keyClicks(pane_.get(), QStringLiteral("3;"));
        QCOMPARE(pane_->Text(), QStringLiteral("3;1;2;"));
    }
};

QTEST_MAIN(TextPaneTest)
#include "TextPaneTest.moc"
