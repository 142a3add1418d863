#include "StrikeOutMarks.h"

#include "Sci.h"

using B = QsciScintillaBase;

StrikeOutMarks::StrikeOutMarks(QsciScintillaBase &editor, int indicator) : editor(editor), indicator(indicator)
{
    Sci::Send(editor, B::SCI_INDICSETSTYLE, indicator, B::INDIC_STRIKE);
    Sci::Send(editor, B::SCI_INDICSETFLAGS, indicator, B::SC_INDICFLAG_VALUEBEFORE); // the value is the colour
}

void StrikeOutMarks::Commit(long from, long to)
{
    if (!marked && runs.empty())
        return;
    // The other indicators of the editor set their own current one before use;
    // leaving it as it was keeps any fill they are in the middle of intact.
    const long current = Sci::Send(editor, B::SCI_GETINDICATORCURRENT);
    const long value = Sci::Send(editor, B::SCI_GETINDICATORVALUE);
    Sci::Send(editor, B::SCI_SETINDICATORCURRENT, indicator);
    Sci::Send(editor, B::SCI_INDICATORCLEARRANGE, from, to - from);
    for (const Run &run : runs) {
        Sci::Send(editor, B::SCI_SETINDICATORVALUE, B::SC_INDICVALUEBIT | run.colour);
        Sci::Send(editor, B::SCI_INDICATORFILLRANGE, run.position, run.length);
    }
    Sci::Send(editor, B::SCI_SETINDICATORCURRENT, current);
    Sci::Send(editor, B::SCI_SETINDICATORVALUE, value);
    marked = marked || !runs.empty();
    runs.clear();
}

void StrikeOutMarks::Clear()
{
    runs.clear();
    Commit(0, Sci::Length(editor));
    marked = false;
}
