/*
 * Keeps the state of each line in two Scintilla markers, so the marks travel with their lines and
 * no table is held here. LinesEdited turns lines modified, MarkSaved turns the modified ones
 * saved, and StateOf reads the markers back.
 */
#include "ChangeMarks.h"

#include "Sci.h"

using B = QsciScintillaBase;

ChangeMarks::ChangeMarks(QsciScintillaBase &editor, int modifiedMarker, int savedMarker)
    : editor(editor), modifiedMarker(modifiedMarker), savedMarker(savedMarker)
{
}

void ChangeMarks::Configure(const QColor &modified, const QColor &saved)
{
    for (auto [marker, color] : {std::pair{modifiedMarker, modified}, std::pair{savedMarker, saved}}) {
        Sci::Send(editor, B::SCI_MARKERDEFINE, marker, B::SC_MARK_FULLRECT);
        editor.SendScintilla(B::SCI_MARKERSETBACK, marker, color);
        editor.SendScintilla(B::SCI_MARKERSETFORE, marker, color);
    }
}

void ChangeMarks::LinesEdited(int first, int last)
{
    for (int line = first; line <= last; ++line) {
        const long markers = Sci::Send(editor, B::SCI_MARKERGET, line);
        // The saved mark gives way, since the line differs from the saved text again.
        if (markers & (1 << savedMarker))
            Sci::Send(editor, B::SCI_MARKERDELETE, line, savedMarker);
        // Scintilla stacks repeated markers on a line and deletes one copy at a time, so a second
        // copy would outlast MarkSaved.
        if (!(markers & (1 << modifiedMarker)))
            Sci::Send(editor, B::SCI_MARKERADD, line, modifiedMarker);
    }
}

void ChangeMarks::MarkSaved()
{
    // MARKERNEXT includes the line it starts from and answers -1 when no marked line is left.
    for (long line = Sci::Send(editor, B::SCI_MARKERNEXT, 0, 1 << modifiedMarker); line >= 0;
         line = Sci::Send(editor, B::SCI_MARKERNEXT, line + 1, 1 << modifiedMarker)) {
        Sci::Send(editor, B::SCI_MARKERDELETE, line, modifiedMarker);
        Sci::Send(editor, B::SCI_MARKERADD, line, savedMarker);
    }
}

ChangeMarks::State ChangeMarks::StateOf(int line) const
{
    const long markers = Sci::Send(editor, B::SCI_MARKERGET, line);
    // Modified wins when a line carries both marks, as can happen when lines are joined.
    if (markers & (1 << modifiedMarker))
        return State::Modified;
    return markers & (1 << savedMarker) ? State::Saved : State::Unchanged;
}
