/*
 * Wraps Scintilla messages that need pointer casts, several calls in a row or a correction of the
 * result.
 */
#include "Sci.h"

#include <QColor>

namespace Sci {

int LastVisibleLine(const Base &e)
{
    const long visible = Send(e, Base::SCI_GETFIRSTVISIBLELINE) + LinesOnScreen(e);
    const int line = int(Send(e, Base::SCI_DOCLINEFROMVISIBLE, visible));
    // The line after the full ones may lie beyond the text of a short document, so it is capped at
    // the last line.
    return std::min(line, LineCount(e) - 1);
}

const char *RangePointer(const Base &e, long from, long to)
{
    return reinterpret_cast<const char *>(Send(e, Base::SCI_GETRANGEPOINTER, from, to - from));
}

QByteArray Bytes(const Base &e, long from, long to)
{
    if (to <= from)
        return {};
    return QByteArray(RangePointer(e, from, to), to - from);
}

void DefineIndicator(const Base &e, int indicator, int style, const QColor &color, int alpha)
{
    Send(e, Base::SCI_INDICSETSTYLE, indicator, style);
    e.SendScintilla(Base::SCI_INDICSETFORE, indicator, color);
    Send(e, Base::SCI_INDICSETALPHA, indicator, alpha);
    Send(e, Base::SCI_INDICSETUNDER, indicator, true);
}

void Replace(const Base &e, long from, long to, const QByteArray &text)
{
    Send(e, Base::SCI_SETTARGETRANGE, from, to);
    e.SendScintilla(Base::SCI_REPLACETARGET, static_cast<uintptr_t>(text.size()), text.constData());
}

long CharacterStart(const Base &e, long position)
{
    const long before = Send(e, Base::SCI_POSITIONBEFORE, position);
    // With a three-byte character at 4, position 5 gives 4 for before and 7, not 5, for the
    // position after it, so the start is 4.
    return Send(e, Base::SCI_POSITIONAFTER, before) == position ? position : before;
}

} // namespace Sci
