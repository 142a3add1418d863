/*
 * Carries out editing commands through Scintilla messages, working on byte positions within
 * display lines. A long line may be shown in several pieces, so the block commands ask LinePieces
 * which lines only continue another and leave their starts alone. Commands that send several
 * changes hold an UndoStep, which groups them until it goes out of scope.
 */
#include "EditCommands.h"

#include "LinePieces.h"
#include "Sci.h"

#include <utility>

using B = QsciScintillaBase;

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// One undo step for everything done while it lives.
class UndoStep {
public:
    explicit UndoStep(B &editor) : editor(editor) { Sci::Send(editor, B::SCI_BEGINUNDOACTION); }
    ~UndoStep() { Sci::Send(editor, B::SCI_ENDUNDOACTION); }
    UndoStep(const UndoStep &) = delete;
    UndoStep &operator=(const UndoStep &) = delete;

private:
    B &editor;
};

void trimTrailingBlanks(B &editor, int line)
{
    const long start = Sci::LineStart(editor, line);
    const long end = Sci::LineEnd(editor, line);
    long from = end;
    while (from > start && isBlank(Sci::CharAt(editor, from - 1)))
        --from;
    if (from < end)
        Sci::Replace(editor, from, end, {});
}

// The display column where the next word starts on the nearest line above that
// reaches past column, or -1.
int nextWordStartAbove(const B &editor, int line, int column)
{
    for (int above = line - 1; above >= 0; --above) {
        const long end = Sci::LineEnd(editor, above);
        long p = Sci::PositionAtColumn(editor, above, column);
        // Passes over lines that end before the column, and positions that fall short of it.
        if (p >= end || Sci::Column(editor, p) < column)
            continue;
        // Words may hold multibyte characters, so this steps by character; blanks are one byte
        // each and need only an increment.
        while (p < end && !isBlank(Sci::CharAt(editor, p)))
            p = Sci::Send(editor, B::SCI_POSITIONAFTER, p);
        while (p < end && isBlank(Sci::CharAt(editor, p)))
            ++p;
        // The nearest line that reaches the column decides: if no word follows there, lines higher
        // up are not tried.
        return p < end ? Sci::Column(editor, p) : -1;
    }
    return -1;
}

std::pair<int, int> blockLines(const B &editor)
{
    const long start = Sci::SelectionStart(editor);
    const long end = Sci::SelectionEnd(editor);
    int first = Sci::LineOf(editor, start);
    while (LinePieces::Continues(editor, first))
        --first; // from the start of a long line shown in pieces
    int last = Sci::LineOf(editor, end);
    if (last > first && end == Sci::LineStart(editor, last))
        --last;
    return {first, last};
}

} // namespace

namespace EditCommands {

void DeleteWord(QsciScintillaBase &editor)
{
    const long caret = Sci::Caret(editor);
    const long lineEnd = Sci::LineEnd(editor, Sci::LineOf(editor, caret));
    long end = caret;
    // In "foo  bar" with the caret at 3, the blanks lead to 5 and the word end to 8, so 3 to 8
    // goes. Blanks that run to the line end are deleted alone, without the line end.
    while (end < lineEnd && isBlank(Sci::CharAt(editor, end)))
        ++end;
    if (end < lineEnd)
        end = Sci::Send(editor, B::SCI_WORDENDPOSITION, end, false);
    else if (end == caret)
        end = Sci::Send(editor, B::SCI_POSITIONAFTER, caret);
    if (end > caret)
        Sci::Send(editor, B::SCI_DELETERANGE, caret, end - caret);
}

void InsertLine(QsciScintillaBase &editor)
{
    // SCI_INSERTTEXT shifts the caret only when it lies beyond the insertion point, so here it
    // stays before the break.
    Sci::SendText(editor, B::SCI_INSERTTEXT, uintptr_t(Sci::Caret(editor)), "\n");
}

void LineBreak(QsciScintillaBase &editor, bool trimTrailing)
{
    UndoStep step(editor);
    const int lines = Sci::LineCount(editor);
    Sci::Send(editor, B::SCI_NEWLINE);
    // Without a gained line, as in a read-only text, the line above the caret was not broken here
    // and keeps its blanks.
    if (trimTrailing && Sci::LineCount(editor) > lines)
        trimTrailingBlanks(editor, Sci::LineOf(editor, Sci::Caret(editor)) - 1);
}

void Tab(QsciScintillaBase &editor, bool smart, bool blanks, int tabWidth)
{
    UndoStep step(editor);
    // The selection goes first, so that the column below is measured where the text will be
    // inserted.
    Sci::SendText(editor, B::SCI_REPLACESEL, 0, "");
    const long caret = Sci::Caret(editor);
    const int column = Sci::Column(editor, caret);
    const int virtualColumn = column + Sci::CaretVirtualSpace(editor);
    // Virtual space past the line end has to become real blanks before the tab. With the caret at
    // column 5, 2 columns of virtual space and a tab width of 4, the target is 8 and 3 blanks are
    // inserted.
    QByteArray text(virtualColumn - column, ' ');
    if (blanks) {
        int target = smart ? nextWordStartAbove(editor, Sci::LineOf(editor, caret), virtualColumn) : -1;
        // Also covers the -1 of a failed or unwanted smart search, which falls back to the next
        // tab stop.
        if (target <= virtualColumn)
            target = (virtualColumn / tabWidth + 1) * tabWidth;
        text.append(target - virtualColumn, ' ');
    } else {
        text.append('\t');
    }
    Sci::SendText(editor, B::SCI_REPLACESEL, 0, text.constData());
}

void IndentBlock(QsciScintillaBase &editor, int width)
{
    UndoStep step(editor);
    const auto [first, last] = blockLines(editor);
    const QByteArray indent(width, ' ');
    // An indent at the start of a continuing piece would land in the middle of the long line.
    for (int line = first; line <= last; ++line)
        if (!LinePieces::Continues(editor, line))
            Sci::SendText(editor, B::SCI_INSERTTEXT, uintptr_t(Sci::LineStart(editor, line)), indent.constData());
}

void UnindentBlock(QsciScintillaBase &editor, int width)
{
    UndoStep step(editor);
    const auto [first, last] = blockLines(editor);
    for (int line = first; line <= last; ++line) {
        if (LinePieces::Continues(editor, line))
            continue; // the middle of a long line
        const long start = Sci::LineStart(editor, line);
        const long end = Sci::LineEnd(editor, line);
        long to = start;
        // One tab counts as a whole indent whatever the width. Otherwise up to width blanks go,
        // stopping at the first other character: with width 4, two blanks before a tab are all
        // that is removed.
        if (to < end && Sci::CharAt(editor, to) == '\t')
            ++to;
        else
            while (to < end && to - start < width && Sci::CharAt(editor, to) == ' ')
                ++to;
        if (to > start)
            Sci::Send(editor, B::SCI_DELETERANGE, start, to - start);
    }
}

} // namespace EditCommands
