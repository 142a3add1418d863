#include "MarkAll.h"

#include "Sci.h"

using B = QsciScintillaBase;

MarkAll::MarkAll(QsciScintillaBase &editor, int indicator)
    : editor(editor), indicator(indicator)
{
}

void MarkAll::Configure(const QColor &color)
{
    Sci::DefineIndicator(editor, indicator, B::INDIC_ROUNDBOX, color, 100);
}

void MarkAll::Toggle()
{
    if (word.isEmpty()) {
        const long caret = Sci::Caret(editor);
        const long start = Sci::Send(editor, B::SCI_WORDSTARTPOSITION, caret, true);
        const long end = Sci::Send(editor, B::SCI_WORDENDPOSITION, caret, true);
        word = Sci::Bytes(editor, start, end);
    } else {
        word.clear();
    }
    Refresh();
}

void MarkAll::Refresh()
{
    if (!marked && word.isEmpty())
        return;
    Sci::Send(editor, B::SCI_SETINDICATORCURRENT, indicator);
    Sci::Send(editor, B::SCI_INDICATORCLEARRANGE, 0, Sci::Length(editor));
    marked = !word.isEmpty();
    if (!marked)
        return;
    const long end = Sci::LineEnd(editor, Sci::LastVisibleLine(editor));
    Sci::Send(editor, B::SCI_SETSEARCHFLAGS, B::SCFIND_MATCHCASE | B::SCFIND_WHOLEWORD);
    long from = Sci::LineStart(editor, Sci::FirstVisibleLine(editor));
    while (from < end) {
        Sci::Send(editor, B::SCI_SETTARGETRANGE, from, end);
        const long found = editor.SendScintilla(B::SCI_SEARCHINTARGET, static_cast<uintptr_t>(word.size()),
                                                word.constData());
        if (found < 0)
            break;
        Sci::Send(editor, B::SCI_INDICATORFILLRANGE, found, word.size());
        from = found + word.size();
    }
}
