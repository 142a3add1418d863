/*
 * Keeps numbered bookmarks as Scintilla markers, one marker number per bookmark. Scintilla moves
 * the marker with its line, while the column is remembered in columns; Toggle records both and
 * GoTo reads both back.
 */
#include "Bookmarks.h"

#include "Sci.h"

#include <QColor>

using B = QsciScintillaBase;

Bookmarks::Bookmarks(QsciScintillaBase &editor)
    : editor(editor)
{
}

void Bookmarks::Configure(const QColor &background)
{
    for (int number = 0; number < Count; ++number) {
        Sci::Send(editor, B::SCI_MARKERDEFINE, number, B::SC_MARK_CHARACTER + '0' + number);
        editor.SendScintilla(B::SCI_MARKERSETBACK, number, background);
        editor.SendScintilla(B::SCI_MARKERSETFORE, number, QColor(Qt::black));
    }
}

int Bookmarks::LineOf(int number) const
{
    // Markers are searched by bit mask: bookmark 3 asks for 1 << 3 = 8. The result is -1 when no
    // line has it.
    return int(Sci::Send(editor, B::SCI_MARKERNEXT, 0, 1 << number));
}

void Bookmarks::Toggle(int number)
{
    const long caret = Sci::Caret(editor);
    const int line = Sci::LineOf(editor, caret);
    const int previous = LineOf(number);
    Sci::Send(editor, B::SCI_MARKERDELETEALL, number);
    if (previous == line)
        return;
    Sci::Send(editor, B::SCI_MARKERADD, line, number);
    columns[number] = Sci::Column(editor, caret) + Sci::CaretVirtualSpace(editor);
}

void Bookmarks::GoTo(int number)
{
    const int line = LineOf(number);
    if (line < 0)
        return;
    Sci::GoTo(editor, Sci::PositionAtColumn(editor, line, columns[number]));
}
