#include "TextPane.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// The mark of a paragraph that continues the line before it.
constexpr int ContinuesLineProperty = QTextFormat::UserProperty + 1;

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

QTextBlockFormat WithoutMark(QTextBlockFormat format)
{
    format.clearProperty(ContinuesLineProperty);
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
            QTextBlockFormat continuation = block.blockFormat();
            continuation.setProperty(ContinuesLineProperty, true);
            splitter.insertBlock(continuation);
            block = splitter.block();
        }
    }
}

} // namespace

TextPane::TextPane(QWidget* parent)
    : QPlainTextEdit(parent)
{
}

bool TextPane::ContinuesLine(const QTextBlock& block)
{
    return block.isValid() && block.blockFormat().boolProperty(ContinuesLineProperty);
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
    // Each line break of the text starts a line of its own: the toolkit would
    // give the new paragraph the format of the current one, mark included.
    const QTextBlockFormat lineStart = WithoutMark(cursor.blockFormat());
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
            cursor.insertBlock(lineStart);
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
    QTextCursor cursor = textCursor();
    if (!isReadOnly() && !cursor.hasSelection()) {
        if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier)) {
            // Step back over the edges of pieces to the character the user sees before the cursor.
            while (cursor.atBlockStart() && ContinuesLine(cursor.block())) cursor.movePosition(QTextCursor::PreviousCharacter);
            setTextCursor(cursor);
        } else if (event->matches(QKeySequence::Delete)) {
            while (cursor.atBlockEnd() && ContinuesLine(cursor.block().next())) cursor.movePosition(QTextCursor::NextCharacter);
            setTextCursor(cursor);
        }
    }
    if (!isReadOnly() && event->matches(QKeySequence::InsertParagraphSeparator) &&
        ContinuesLine(document()->findBlock(cursor.selectionStart()))) {
        // A typed line break starts a line, not a piece of the one before.
        cursor.beginEditBlock();
        cursor.removeSelectedText();
        cursor.insertBlock(WithoutMark(cursor.blockFormat()));
        cursor.endEditBlock();
        setTextCursor(cursor);
        ensureCursorVisible();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
