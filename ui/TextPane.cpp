#include "TextPane.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// The mark of a paragraph break that is no line break, but the edge between
// two pieces of one line. It is a property of the break character itself (its
// character format, the "block character format" of the paragraph after it),
// so it lives and dies with that character: the toolkit, joining paragraphs,
// keeps the format of the first or of the last paragraph depending on where
// the deleted stretch starts, but a break that is not deleted keeps its own
// character format, and one that is deleted takes its mark with it.
constexpr int PieceEdgeProperty = QTextFormat::UserProperty + 1;

// What the toolkit turns into a paragraph break when it inserts plain text.
bool IsParagraphBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

// Where the line that starts at `from` ends: at the next paragraph break or at the end.
qsizetype LineEnd(const QString& text, qsizetype from)
{
    while (from < text.size() && !IsParagraphBreak(text[from])) ++from;
    return from;
}

// The character format of a break: a piece's edge or a line break. Text typed
// into an empty paragraph takes the format of the break before it, so every
// break that this pane inserts says which it is, and none inherits a mark.
QTextCharFormat BreakFormat(bool pieceEdge)
{
    QTextCharFormat format;
    if (pieceEdge) format.setProperty(PieceEdgeProperty, true);
    return format;
}

// Where a piece that should end near `wanted` ends: at the start of a grapheme
// cluster (a letter and its accents, an emoji sequence, a surrogate pair), so
// that no character is drawn in two halves.
int PieceEnd(const QTextDocument& document, const QTextBlock& block, int wanted)
{
    constexpr int Reach = 32;
    const int from = std::max(block.position() + 1, wanted - Reach);
    const int to = std::min(block.position() + block.length() - 1, wanted + Reach);
    QString around;
    for (int position = from; position < to; ++position) around += document.characterAt(position);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, around);
    finder.setPosition(wanted - from);
    if (finder.isAtBoundary()) return wanted;
    const qsizetype previous = finder.toPreviousBoundary();
    return previous > 0 ? from + static_cast<int>(previous) : wanted;
}

// Splits every paragraph from the one holding `first` up to the one holding
// `last` into pieces of at most MaxPieceLength characters.
void SplitLongParagraphs(QTextDocument& document, int first, const QTextCursor& last)
{
    for (QTextBlock block = document.findBlock(first); block.isValid() && block.position() <= last.position();
         block = block.next()) {
        while (block.length() - 1 > TextPane::MaxPieceLength) {
            QTextCursor splitter(&document);
            splitter.setPosition(PieceEnd(document, block, block.position() + TextPane::MaxPieceLength));
            splitter.insertBlock(block.blockFormat(), BreakFormat(true));
            // The rest of the paragraph, shorter by one piece.
            block = splitter.block();
        }
    }
}

// Whether the stretch between two places holds nothing but edges of pieces:
// no character that the user sees.
bool OnlyEdgesBetween(const QTextDocument& document, int from, int to)
{
    if (from > to) std::swap(from, to);
    for (int position = from; position < to; ++position) {
        const QTextBlock next = document.findBlock(position + 1);
        if (next.position() != position + 1 || !TextPane::ContinuesLine(next)) return false;
    }
    return true;
}

} // namespace

TextPane::TextPane(QWidget* parent)
    : QPlainTextEdit(parent)
{
}

bool TextPane::ContinuesLine(const QTextBlock& block)
{
    return block.isValid() && block.previous().isValid() && block.charFormat().boolProperty(PieceEdgeProperty);
}

QString TextPane::Text() const
{
    const QTextDocument& document = *this->document();
    QString text;
    text.reserve(document.characterCount());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin() && !ContinuesLine(block)) text += u'\n';
        text += block.text();
    }
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

void TextPane::insertFromMimeData(const QMimeData* source)
{
    // An empty X11 selection comes as data without a single format, which the
    // toolkit's own insertion must never see. Only text goes into a plain pane.
    if (source == nullptr || !source->hasText()) return;
    InsertLines(source->text());
}

void TextPane::InsertLines(const QString& text)
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const int start = cursor.position();
    const QTextBlockFormat paragraph = cursor.blockFormat();
    // Every paragraph costs the toolkit about as much as a thousand characters,
    // so a large text keeps short lines together in one paragraph, apart by line
    // separators, which break the line as a paragraph break does. A long line
    // gets paragraphs of its own, and the last line break stays a paragraph
    // break, which the rule of appending a line looks for.
    const bool packed = text.size() > MaxPieceLength;
    qsizetype used = cursor.positionInBlock();
    QString run;
    qsizetype from = 0;
    qsizetype end = LineEnd(text, from);
    while (end < text.size()) {
        run += QStringView(text).sliced(from, end - from);
        used += end - from;
        const qsizetype next = end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
        const qsizetype nextEnd = LineEnd(text, next);
        if (packed && next < text.size() && used + 1 + (nextEnd - next) <= MaxPieceLength) {
            run += QChar::LineSeparator;
            ++used;
        } else {
            cursor.insertText(run);
            run.clear();
            cursor.insertBlock(paragraph, BreakFormat(false));
            used = 0;
        }
        from = next;
        end = nextEnd;
    }
    if (from == 0) {
        // Text of one line (a pasted row, or a file run together) goes in as
        // it is, without a copy.
        cursor.insertText(text);
    } else {
        run += QStringView(text).sliced(from, end - from);
        cursor.insertText(run);
    }
    // Within one edit block the toolkit lays out nothing until the end, so a
    // long line is never laid out whole.
    SplitLongParagraphs(*document(), start, cursor);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

QMimeData* TextPane::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    bool acrossPieces = false;
    for (QTextBlock block = first.next(); block.isValid() && block.position() <= last.position(); block = block.next()) {
        if (ContinuesLine(block)) {
            acrossPieces = true;
            break;
        }
    }
    if (!acrossPieces) return QPlainTextEdit::createMimeDataFromSelection();

    QString text;
    for (QTextBlock block = first; block.isValid() && block.position() <= last.position(); block = block.next()) {
        if (block != first && !ContinuesLine(block)) text += u'\n';
        const int from = std::max(cursor.selectionStart() - block.position(), 0);
        const int to = std::min(cursor.selectionEnd() - block.position(), block.length() - 1);
        text += block.text().sliced(from, to - from);
    }
    // As the toolkit's own copy of plain text gives them.
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QChar::Nbsp, u' ');
    auto* copied = new QMimeData;
    copied->setText(text);
    return copied;
}

void TextPane::keyPressEvent(QKeyEvent* event)
{
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    QTextCursor cursor = textCursor();
    if (event->matches(QKeySequence::InsertParagraphSeparator)) {
        // A typed line break is a line break, even where the text before the
        // cursor was typed into an empty piece and carries the piece's mark.
        cursor.beginEditBlock();
        cursor.removeSelectedText();
        cursor.insertBlock(cursor.blockFormat(), BreakFormat(false));
        cursor.endEditBlock();
        setTextCursor(cursor);
        ensureCursorVisible();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::MoveToNextChar) || event->matches(QKeySequence::MoveToPreviousChar) ||
        event->matches(QKeySequence::SelectNextChar) || event->matches(QKeySequence::SelectPreviousChar)) {
        // An arrow key passes one character the user sees, not an edge
        // between pieces. Each edge is passed at most once.
        int before = cursor.position();
        QPlainTextEdit::keyPressEvent(event);
        for (int edges = document()->blockCount(); edges > 0; --edges) {
            const int after = textCursor().position();
            if (after == before || !OnlyEdgesBetween(*document(), before, after)) break;
            before = after;
            QPlainTextEdit::keyPressEvent(event);
        }
        return;
    }
    const bool backspace = event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier);
    if (backspace || event->matches(QKeySequence::Delete)) {
        // A selection of nothing but edges selects nothing the user sees.
        if (OnlyEdgesBetween(*document(), cursor.selectionStart(), cursor.selectionEnd())) cursor.clearSelection();
        // Step over the edges of pieces to the character the user sees beyond
        // the cursor. Every step moves the cursor by one towards an end of the
        // document, where no edge is left, so the steps come to an end.
        if (!cursor.hasSelection() && backspace) {
            while (cursor.atBlockStart() && ContinuesLine(cursor.block())) {
                if (!cursor.movePosition(QTextCursor::PreviousCharacter)) break;
            }
        } else if (!cursor.hasSelection()) {
            while (cursor.atBlockEnd() && ContinuesLine(cursor.block().next())) {
                if (!cursor.movePosition(QTextCursor::NextCharacter)) break;
            }
        }
        setTextCursor(cursor);
    }
    QPlainTextEdit::keyPressEvent(event);
}
