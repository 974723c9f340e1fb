#pragma once

#include <QPlainTextEdit>

class QMimeData;
class QTextBlock;

// A pane of the window: a plain-text edit box with word wrap, in two ways
// safer than the toolkit's own.
//
// Pasting nothing does nothing. Debian's Qt 6.4 reads the first format of a
// paste without checking that there is one, so a middle click with the X11
// selection empty (a fresh session, or after the program that owned it quit)
// killed the program.
//
// A long line stays fast. The toolkit lays out a paragraph as a whole, on every
// keystroke and again whenever it draws the cursor there; one pasted line of a
// megabyte made every action take seconds. So a line longer than
// MaxPieceLength is held as several paragraphs: the break between two pieces
// carries a mark saying that it is no line break (see TextPane.cpp), and
// wrapped in the pane it looks as the line would, except that each piece
// starts on a display line of its own. Text() and copying give the lines as
// the user gave them; Backspace and Delete at a piece's edge remove the
// character beyond it, as in one paragraph. Every loop over pieces moves
// towards an end of the text.
class TextPane : public QPlainTextEdit {
public:
    // A piece of a line is laid out in a few milliseconds.
    static constexpr int MaxPieceLength = 4096;

    explicit TextPane(QWidget* parent = nullptr);

    // The pane's text: its lines joined by "\n" (a line separator typed with
    // Shift+Enter counts as a line break too), every character as typed.
    QString Text() const;

    // Whether the paragraph continues the line of the paragraph before it.
    static bool ContinuesLine(const QTextBlock& block);

protected:
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InsertLines(const QString& text);
};
