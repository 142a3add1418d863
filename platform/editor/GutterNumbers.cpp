#include "GutterNumbers.h"

#include "Sci.h"

GutterNumbers::GutterNumbers(QsciScintillaBase &editor, int margin, int style)
    : editor(editor), margin(margin), style(style)
{
}

void GutterNumbers::Configure(int newDigits, bool newLeadingZeros, int newFirstNumber)
{
    digits = newDigits;
    leadingZeros = newLeadingZeros;
    firstNumber = newFirstNumber;
    stale = true;
    Refresh();
}

QByteArray GutterNumbers::format(int line) const
{
    const QByteArray number = QByteArray::number(line + firstNumber);
    return leadingZeros ? number.rightJustified(digits, '0') : number;
}

void GutterNumbers::Refresh()
{
    if (Sci::Send(editor, QsciScintillaBase::SCI_GETMARGINWIDTHN, margin) == 0)
        return;
    const int first = Sci::FirstVisibleLine(editor);
    const int last = Sci::LastVisibleLine(editor);
    if (!stale && first >= numberedFirst && last <= numberedLast)
        return;
    for (int line = first; line <= last; ++line) {
        Sci::SendText(editor, QsciScintillaBase::SCI_MARGINSETTEXT, uintptr_t(line), format(line).constData());
        Sci::Send(editor, QsciScintillaBase::SCI_MARGINSETSTYLE, line, style);
    }
    numberedFirst = first;
    numberedLast = last;
    stale = false;
}
