/*
 * Presents the editor to Qt's accessibility layer as multi-line text and reports its changes.
 * Tools count in character offsets and Scintilla in byte positions, so AccessibleEditor converts
 * at its edge with position() and offset() and keeps no text of its own. AccessibleUpdates works
 * the other way: TextChanging queues each change before it happens, ChangeMade fills in an
 * insertion's text once it is there, and OperationEnded raises the queued events in order.
 */
#include "AccessibleEditor.h"

#include "CharacterOffsets.h"
#include "Sci.h"
#include "TSynEdit.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

using B = QsciScintillaBase;

QTextBoundaryFinder::BoundaryType finderType(QAccessible::TextBoundaryType type)
{
    return type == QAccessible::SentenceBoundary ? QTextBoundaryFinder::Sentence : QTextBoundaryFinder::Word;
}

} // namespace

AccessibleEditor::AccessibleEditor(TSynEdit *editor) : QAccessibleWidget(editor, QAccessible::EditableText) {}

QAccessibleInterface *AccessibleEditor::Create(const QString &, QObject *object)
{
    if (auto *editor = qobject_cast<TSynEdit *>(object))
        return new AccessibleEditor(editor);
    // A null result leaves the object to Qt's other factories.
    return nullptr;
}

void *AccessibleEditor::interface_cast(QAccessible::InterfaceType type)
{
    // The text interface is a second base class, so the cast must be made here, where the compiler
    // can adjust the pointer.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleEditor::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.multiLine = true;
    state.readOnly = editor().ReadOnly();
    state.editable = !state.readOnly;
    return state;
}

TSynEdit &AccessibleEditor::editor() const { return *static_cast<TSynEdit *>(widget()); }

long AccessibleEditor::position(int offset) const { return editor().Offsets().PositionOf(offset); }

int AccessibleEditor::offset(long position) const { return int(editor().Offsets().OffsetOf(position)); }

// There is at most one selection, with index 0; for another index, or with nothing selected, both
// offsets are 0.
void AccessibleEditor::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && selectionCount() == 1) {
        *startOffset = offset(Sci::SelectionStart(editor()));
        *endOffset = offset(Sci::SelectionEnd(editor()));
    }
}

int AccessibleEditor::selectionCount() const { return Sci::SelectionEmpty(editor()) ? 0 : 1; }

// With a single selection to offer, adding one replaces the current one.
void AccessibleEditor::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void AccessibleEditor::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        editor().SetSelStart(int(Sci::Caret(editor()) + 1));
}

void AccessibleEditor::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    // SetSelStart and SetSelEnd count from 1, so position 0 is passed as 1. The start goes first:
    // setCursorPosition uses SetSelStart alone to place the caret, so the end has to be set after
    // it.
    editor().SetSelStart(int(position(startOffset) + 1));
    editor().SetSelEnd(int(position(endOffset) + 1));
}

int AccessibleEditor::cursorPosition() const { return offset(Sci::Caret(editor())); }

void AccessibleEditor::setCursorPosition(int position) { editor().SetSelStart(int(this->position(position) + 1)); }

QString AccessibleEditor::text(int startOffset, int endOffset) const
{
    const long from = position(startOffset);
    // A reversed range gives an empty text, as the end is never taken before the start.
    return QString::fromUtf8(Sci::Bytes(editor(), from, std::max(from, position(endOffset))));
}

QString AccessibleEditor::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                       int *endOffset) const
{
    const TSynEdit &edit = editor();
    const long at = position(offset);
    const int line = Sci::LineOf(edit, at);
    long from = 0;
    long to = Sci::Length(edit);
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        from = at;
        // Steps over the whole character, which may be several bytes in UTF-8.
        to = Sci::Send(edit, B::SCI_POSITIONAFTER, at);
        break;
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        from = Sci::LineStart(edit, line);
        // The range runs to the start of the next line and so includes the line break; the last
        // line runs to the end of the text.
        to = line + 1 < Sci::LineCount(edit) ? Sci::LineStart(edit, line + 1) : to;
        break;
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        // Words and sentences are looked for within the line.
        const long lineStart = Sci::LineStart(edit, line);
        const QString lineText = QString::fromUtf8(Sci::Bytes(edit, lineStart, Sci::LineEnd(edit, line)));
        const int lineOffset = this->offset(lineStart);
        QTextBoundaryFinder finder(finderType(boundaryType), lineText);
        // An offset within the line break lies beyond lineText, so it is held to the line's end.
        const int inLine = std::clamp(offset - lineOffset, 0, int(lineText.size()));
        finder.setPosition(inLine);
        // In "ab cd", offset 1 is inside a word and steps back to 0; offset 3 is a boundary and
        // stays; offset 5, the line's end, steps back to 3 and so gives "cd". On an empty line
        // both searches return -1, and the result is an empty range at the line's start.
        const int start = finder.isAtBoundary() && inLine < lineText.size() ? inLine : int(finder.toPreviousBoundary());
        finder.setPosition(std::max(start, 0));
        const int end = int(finder.toNextBoundary());
        *startOffset = lineOffset + std::max(start, 0);
        *endOffset = end < 0 ? lineOffset + int(lineText.size()) : lineOffset + end;
        return lineText.mid(*startOffset - lineOffset, *endOffset - *startOffset);
    }
    case QAccessible::NoBoundary:
        from = 0;
        break;
    }
    *startOffset = this->offset(from);
    *endOffset = this->offset(to);
    return QString::fromUtf8(Sci::Bytes(edit, from, to));
}

QString AccessibleEditor::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                           int *endOffset) const
{
    // The first call only finds where the unit at offset begins; the second asks for the unit
    // holding the character before that. For words in "ab cd", offset 4 gives start 3, and asking
    // at 2 returns the space between them.
    textAtOffset(offset, boundaryType, startOffset, endOffset);
    if (*startOffset == 0 || boundaryType == QAccessible::NoBoundary) {
        *startOffset = *endOffset = 0;
        return {};
    }
    return textAtOffset(*startOffset - 1, boundaryType, startOffset, endOffset);
}

QString AccessibleEditor::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                          int *endOffset) const
{
    textAtOffset(offset, boundaryType, startOffset, endOffset);
    // A unit that reaches the end of the text has nothing after it, so the result is an empty
    // range there.
    if (*endOffset == characterCount() || boundaryType == QAccessible::NoBoundary) {
        *startOffset = *endOffset = characterCount();
        return {};
    }
    return textAtOffset(*endOffset, boundaryType, startOffset, endOffset);
}

int AccessibleEditor::characterCount() const { return int(editor().Offsets().Count()); }

QRect AccessibleEditor::characterRect(int offset) const
{
    const TSynEdit &edit = editor();
    const long at = position(offset);
    const int x = int(Sci::Send(edit, B::SCI_POINTXFROMPOSITION, 0, at));
    const int y = int(Sci::Send(edit, B::SCI_POINTYFROMPOSITION, 0, at));
    const long next = Sci::Send(edit, B::SCI_POSITIONAFTER, at);
    // The width is the distance to the next character's left edge. At a line's end the next
    // position is on another line, or is the same one at the end of the text, so the difference
    // can be zero or negative and 1 is used.
    const int width = std::max(1, int(Sci::Send(edit, B::SCI_POINTXFROMPOSITION, 0, next)) - x);
    const int height = int(Sci::Send(edit, B::SCI_TEXTHEIGHT, Sci::LineOf(edit, at)));
    return {edit.viewport()->mapToGlobal(QPoint(x, y)), QSize(width, height)};
}

int AccessibleEditor::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = editor().viewport()->mapFromGlobal(point);
    const long at = Sci::Send(editor(), B::SCI_POSITIONFROMPOINTCLOSE, local.x(), local.y());
    // Scintilla answers -1 when no character is close to the point, and that is passed on rather
    // than converted.
    return at < 0 ? -1 : offset(at);
}

void AccessibleEditor::scrollToSubstring(int startIndex, int endIndex)
{
    // Scintilla takes the secondary position first and favours the other: when both do not fit,
    // the start stays in view.
    Sci::Send(editor(), B::SCI_SCROLLRANGE, position(endIndex), position(startIndex));
}

QString AccessibleEditor::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}

void AccessibleUpdates::TextChanging(const TSynEdit &editor, long position, long removed, long inserted)
{
    // Settles the insertion announced before this one, while its record is still the last in
    // pending.
    ChangeMade(editor);
    if (!QAccessible::isActive())
        return;
    const int offset = int(editor.Offsets().OffsetOf(position));
    // Removed text has to be copied now, as it is gone once the change is made.
    if (removed > 0)
        pending.push_back({false, offset, QString::fromUtf8(Sci::Bytes(editor, position, position + removed))});
    if (inserted > 0) {
        pending.push_back({true, offset, {}});
        unread.emplace(editor, position, inserted);
    }
}

void AccessibleUpdates::ChangeMade(const TSynEdit &editor)
{
    // The unread insertion belongs to pending.back(), because TextChanging calls this before it
    // queues anything more. The bytes are copied into a QString at once, since Scintilla's pointer
    // holds only until the next change.
    if (unread && unread->Made(editor))
        pending.back().text = QString::fromUtf8(unread->Bytes(editor), unread->length);
    unread.reset();
}

void AccessibleUpdates::OperationEnded(TSynEdit &editor, bool caretMoved, bool selectionChanged)
{
    ChangeMade(editor);
    if (!QAccessible::isActive()) {
        // Changes gathered before the tool stopped listening are dropped, or they would be
        // reported to a later one.
        pending.clear();
        return;
    }
    // The queue is emptied before any event is raised, so a change made in response is queued
    // afresh and does not disturb this loop.
    for (const TextChange &change : std::exchange(pending, {})) {
        if (change.inserted) {
            QAccessibleTextInsertEvent event(&editor, change.offset, change.text);
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextRemoveEvent event(&editor, change.offset, change.text);
            QAccessible::updateAccessibility(&event);
        }
    }
    // Caret and selection follow the text events, because their offsets count in the changed text.
    if (caretMoved) {
        QAccessibleTextCursorEvent event(&editor, int(editor.Offsets().OffsetOf(Sci::Caret(editor))));
        QAccessible::updateAccessibility(&event);
    }
    if (selectionChanged) {
        const CharacterOffsets &offsets = editor.Offsets();
        QAccessibleTextSelectionEvent event(&editor, int(offsets.OffsetOf(Sci::SelectionStart(editor))),
                                            int(offsets.OffsetOf(Sci::SelectionEnd(editor))));
        QAccessible::updateAccessibility(&event);
    }
}
