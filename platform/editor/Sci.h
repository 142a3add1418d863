#pragma once

#include <Qsci/qsciscintillabase.h>

#include <QByteArray>

// Typed access to the Scintilla document under an editor. Positions and lines
// are Scintilla's: 0-based byte positions, line ends stored as one LF.
namespace Sci {

using Base = QsciScintillaBase;

inline long Send(const Base &e, unsigned msg, unsigned long w = 0, long l = 0) { return e.SendScintilla(msg, w, l); }
inline long SendText(const Base &e, unsigned msg, uintptr_t w, const char *text) { return e.SendScintilla(msg, w, text); }

inline long Length(const Base &e) { return Send(e, Base::SCI_GETLENGTH); }
inline long Caret(const Base &e) { return Send(e, Base::SCI_GETCURRENTPOS); }
inline long Anchor(const Base &e) { return Send(e, Base::SCI_GETANCHOR); }
inline long SelectionStart(const Base &e) { return Send(e, Base::SCI_GETSELECTIONSTART); }
inline long SelectionEnd(const Base &e) { return Send(e, Base::SCI_GETSELECTIONEND); }
inline bool SelectionEmpty(const Base &e) { return SelectionStart(e) == SelectionEnd(e); }
inline int LineCount(const Base &e) { return int(Send(e, Base::SCI_GETLINECOUNT)); }
inline int LineOf(const Base &e, long position) { return int(Send(e, Base::SCI_LINEFROMPOSITION, position)); }
inline long LineStart(const Base &e, int line) { return Send(e, Base::SCI_POSITIONFROMLINE, line); }
inline long LineEnd(const Base &e, int line) { return Send(e, Base::SCI_GETLINEENDPOSITION, line); }
inline int Column(const Base &e, long position) { return int(Send(e, Base::SCI_GETCOLUMN, position)); }
inline long PositionAtColumn(const Base &e, int line, int column) { return Send(e, Base::SCI_FINDCOLUMN, line, column); }
inline char CharAt(const Base &e, long position) { return char(Send(e, Base::SCI_GETCHARAT, position)); }
inline int FirstVisibleLine(const Base &e) { return int(Send(e, Base::SCI_GETFIRSTVISIBLELINE)); }
inline int LinesOnScreen(const Base &e) { return int(Send(e, Base::SCI_LINESONSCREEN)); }
inline int CaretVirtualSpace(const Base &e) { return int(Send(e, Base::SCI_GETSELECTIONNCARETVIRTUALSPACE, 0)); }

// Puts the caret at position, scrolled into view; moves up and down keep its column.
inline void GoTo(const Base &e, long position)
{
    Send(e, Base::SCI_GOTOPOS, position);
    Send(e, Base::SCI_CHOOSECARETX);
}

// The last document line on screen, partly shown lines included.
int LastVisibleLine(const Base &e);

// The bytes of [from, to), read in place without moving more than needed.
QByteArray Bytes(const Base &e, long from, long to);

// A pointer to the bytes of [from, to), valid until the next change of the text.
const char *RangePointer(const Base &e, long from, long to);

// Sets how an indicator is drawn, below the text.
void DefineIndicator(const Base &e, int indicator, int style, const QColor &color, int alpha);

// Replaces [from, to) by text as one change.
void Replace(const Base &e, long from, long to, const QByteArray &text);

// The start of the character holding the byte at position.
long CharacterStart(const Base &e, long position);

} // namespace Sci
