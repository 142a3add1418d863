/*
 * Keeps a copy of the selection as an indicator fill and reads its bounds back from that fill, so
 * edits before or inside it need no bookkeeping here. Keep replaces an earlier block, Drop clears
 * the fill, and the active flag spares Drop and Range their work when nothing is kept.
 */
#include "PersistentBlock.h"

#include "Sci.h"

using B = QsciScintillaBase;

PersistentBlock::PersistentBlock(QsciScintillaBase &editor, int indicator)
    : editor(editor), indicator(indicator)
{
}

void PersistentBlock::Configure(const QColor &selectionColor)
{
    Sci::DefineIndicator(editor, indicator, B::INDIC_STRAIGHTBOX, selectionColor, 255);
}

void PersistentBlock::Keep()
{
    if (Sci::SelectionEmpty(editor) || Sci::Send(editor, B::SCI_GETSELECTIONMODE) != B::SC_SEL_STREAM)
        return;
    Drop();
    const long start = Sci::SelectionStart(editor);
    Sci::Send(editor, B::SCI_SETINDICATORCURRENT, indicator);
    Sci::Send(editor, B::SCI_INDICATORFILLRANGE, start, Sci::SelectionEnd(editor) - start);
    active = true;
}

void PersistentBlock::Drop()
{
    if (!active)
        return;
    Sci::Send(editor, B::SCI_SETINDICATORCURRENT, indicator);
    Sci::Send(editor, B::SCI_INDICATORCLEARRANGE, 0, Sci::Length(editor));
    active = false;
}

std::optional<std::pair<long, long>> PersistentBlock::Range() const
{
    if (!active)
        return std::nullopt;
    // With [5, 9) filled, position 0 is unfilled and its run ends at 5; the run from 5 ends at 9.
    const long start = Sci::Send(editor, B::SCI_INDICATORVALUEAT, indicator, 0)
                           ? 0
                           : Sci::Send(editor, B::SCI_INDICATOREND, indicator, 0);
    const long end = Sci::Send(editor, B::SCI_INDICATOREND, indicator, start);
    if (start >= end || !Sci::Send(editor, B::SCI_INDICATORVALUEAT, indicator, start))
        return std::nullopt;
    return std::pair{start, end};
}
