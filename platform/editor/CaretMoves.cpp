/*
 * Works out caret targets from the lines on screen and sets selections in stream, line or column
 * shape. The functions keep no state: each reads the editor, and those that move the caret or
 * select send Scintilla the result. SelectionAnchor and SelectionCaret give the two ends that
 * SelectShaped takes, so a selection can be read and set again in another shape.
 */
#include "CaretMoves.h"

#include "Sci.h"

using B = QsciScintillaBase;

namespace {

long atCaretColumn(const B &editor, int line)
{
    const int column = Sci::Column(editor, Sci::Caret(editor));
    // The line is clamped because PageBottom asks for a line past the end when the text is shorter
    // than the screen.
    return Sci::PositionAtColumn(editor, std::clamp(line, 0, Sci::LineCount(editor) - 1), column);
}

bool isBlankLine(const B &editor, int line)
{
    const QByteArray text = Sci::Bytes(editor, Sci::LineStart(editor, line), Sci::LineEnd(editor, line));
    return text.trimmed().isEmpty();
}

} // namespace

namespace CaretMoves {

long PageTop(const QsciScintillaBase &editor)
{
    return atCaretColumn(editor, Sci::FirstVisibleLine(editor));
}

long PageBottom(const QsciScintillaBase &editor)
{
    // At least one line is assumed, so an editor too low for a full line still yields its first
    // visible line.
    return atCaretColumn(editor, Sci::FirstVisibleLine(editor) + std::max(Sci::LinesOnScreen(editor), 1) - 1);
}

long SelectionAnchor(const QsciScintillaBase &editor)
{
    // A rectangular selection is made of one range per line, so its corners have to be asked for
    // separately.
    if (Sci::Send(editor, B::SCI_SELECTIONISRECTANGLE))
        return Sci::Send(editor, B::SCI_GETRECTANGULARSELECTIONANCHOR);
    return Sci::Anchor(editor);
}

long SelectionCaret(const QsciScintillaBase &editor)
{
    if (Sci::Send(editor, B::SCI_SELECTIONISRECTANGLE))
        return Sci::Send(editor, B::SCI_GETRECTANGULARSELECTIONCARET);
    return Sci::Caret(editor);
}

void MoveTo(QsciScintillaBase &editor, long position)
{
    Sci::Send(editor, B::SCI_SETEMPTYSELECTION, position);
    Sci::Send(editor, B::SCI_SCROLLCARET);
    // Makes the new x position the one that later up and down moves aim for.
    Sci::Send(editor, B::SCI_CHOOSECARETX);
}

void SelectShaped(QsciScintillaBase &editor, long anchor, long caret, TSynSelectionMode mode)
{
    if (mode == smColumn) {
        // The anchor goes first, then the caret spans the rectangle from it.
        Sci::Send(editor, B::SCI_SETRECTANGULARSELECTIONANCHOR, anchor);
        Sci::Send(editor, B::SCI_SETRECTANGULARSELECTIONCARET, caret);
    } else {
        Sci::Send(editor, B::SCI_SETSEL, anchor, caret);
        // Setting a mode also makes plain caret moves extend the selection; the
        // second call switches that off again and keeps the mode.
        const int shape = mode == smLine ? B::SC_SEL_LINES : B::SC_SEL_STREAM;
        Sci::Send(editor, B::SCI_SETSELECTIONMODE, shape);
        Sci::Send(editor, B::SCI_SETSELECTIONMODE, shape);
    }
    Sci::Send(editor, B::SCI_SCROLLCARET);
    Sci::Send(editor, B::SCI_CHOOSECARETX);
}

void SelectParagraph(QsciScintillaBase &editor, long position)
{
    const int line = Sci::LineOf(editor, position);
    const int count = Sci::LineCount(editor);
    int first = line;
    int last = line;
    // On a blank line neither search runs, and that line alone is selected.
    if (!isBlankLine(editor, line)) {
        while (first > 0 && !isBlankLine(editor, first - 1))
            --first;
        while (last + 1 < count && !isBlankLine(editor, last + 1))
            ++last;
    }
    const long end = last + 1 < count ? Sci::LineStart(editor, last + 1) : Sci::LineEnd(editor, last);
    Sci::Send(editor, B::SCI_SETSEL, Sci::LineStart(editor, first), end);
}

} // namespace CaretMoves
