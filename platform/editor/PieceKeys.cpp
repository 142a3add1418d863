/*
 * Takes over line commands when the caret's line is stored as several pieces, and moves the caret
 * off piece breaks before Scintilla runs a character or word command. Run finds the first and last
 * piece around the caret and carries out the command on that span, or returns false so that the
 * caller passes the key on. StepOverBreak only shifts the caret or the moving end of the selection
 * and leaves the command itself to Scintilla.
 */
#include "PieceKeys.h"

#include "Sci.h"

using B = QsciScintillaBase;

namespace {

void moveCaret(B &editor, long position, bool extend)
{
    // Setting only the current position leaves the anchor in place, so the selection grows or
    // shrinks.
    if (extend)
        Sci::Send(editor, B::SCI_SETCURRENTPOS, position);
    else
        Sci::Send(editor, B::SCI_SETEMPTYSELECTION, position);
    Sci::Send(editor, B::SCI_SCROLLCARET);
}

// To the line above or below the whole line, at the caret's column in its piece.
void moveToNeighbour(B &editor, int line, bool extend)
{
    const long caret = Sci::Caret(editor);
    moveCaret(editor, Sci::PositionAtColumn(editor, line, Sci::Column(editor, caret)), extend);
}

} // namespace

namespace PieceKeys {

bool Run(QsciScintillaBase &editor, const LinePieces &pieces, unsigned message)
{
    if (!pieces.Any())
        return false;
    const long caret = Sci::Caret(editor);
    const int caretLine = Sci::LineOf(editor, caret);
    int first = caretLine;
    while (pieces.Continues(first))
        --first;
    const int last = pieces.LastPiece(caretLine);
    if (first == last)
        return false;
    const long start = Sci::LineStart(editor, first);
    const long end = Sci::LineEnd(editor, last);
    const bool final = last + 1 == Sci::LineCount(editor);
    switch (message) {
    case B::SCI_HOME:
    case B::SCI_HOMEEXTEND: moveCaret(editor, start, message == B::SCI_HOMEEXTEND); break;
    case B::SCI_LINEEND:
    case B::SCI_LINEENDEXTEND: moveCaret(editor, end, message == B::SCI_LINEENDEXTEND); break;
    case B::SCI_LINEUP:
    case B::SCI_LINEUPEXTEND:
        if (first == 0)
            return false; // Scintilla goes to the first piece's start
        moveToNeighbour(editor, first - 1, message == B::SCI_LINEUPEXTEND);
        break;
    case B::SCI_LINEDOWN:
    case B::SCI_LINEDOWNEXTEND:
        if (final)
            return false;
        moveToNeighbour(editor, last + 1, message == B::SCI_LINEDOWNEXTEND);
        break;
    case B::SCI_LINEDELETE:
    case B::SCI_DELLINERIGHT: {
        if (Sci::Send(editor, B::SCI_GETREADONLY))
            return true;
        const long from = message == B::SCI_DELLINERIGHT ? caret : start;
        const long to = message == B::SCI_DELLINERIGHT || final ? end : Sci::LineStart(editor, last + 1);
        Sci::Send(editor, B::SCI_DELETERANGE, from, to - from);
        break;
    }
    default: return false;
    }
    // Makes the new column the one that later moves up and down aim for.
    Sci::Send(editor, B::SCI_CHOOSECARETX);
    return true;
}

void StepOverBreak(QsciScintillaBase &editor, const LinePieces &pieces, unsigned message)
{
    if (!pieces.Any())
        return;
    const bool empty = Sci::SelectionEmpty(editor);
    const long caret = Sci::Caret(editor);
    const bool breakBefore = caret > 0 && Sci::CharAt(editor, caret - 1) == LinePieces::Break;
    const bool breakAfter = Sci::CharAt(editor, caret) == LinePieces::Break;
    switch (message) {
    case B::SCI_DELETEBACK:
    case B::SCI_DELETEBACKNOTLINE:
    case B::SCI_DELWORDLEFT:
    case B::SCI_CHARLEFT:
        // With a break at byte 9 and the caret at 10, the caret goes to 9 and the command then
        // acts on the character before the break. A selection is left as it is, since the command
        // applies to it.
        if (empty && breakBefore)
            Sci::Send(editor, B::SCI_SETEMPTYSELECTION, caret - 1);
        break;
    case B::SCI_CLEAR:
    case B::SCI_DELWORDRIGHT:
    case B::SCI_DELWORDRIGHTEND:
    case B::SCI_CHARRIGHT:
        if (empty && breakAfter)
            Sci::Send(editor, B::SCI_SETEMPTYSELECTION, caret + 1);
        break;
    case B::SCI_CHARLEFTEXTEND:
        if (breakBefore)
            Sci::Send(editor, B::SCI_SETCURRENTPOS, caret - 1);
        break;
    case B::SCI_CHARRIGHTEXTEND:
        if (breakAfter)
            Sci::Send(editor, B::SCI_SETCURRENTPOS, caret + 1);
        break;
    default: break;
    }
}

} // namespace PieceKeys
