/*
 * Highlights the whole-word occurrences of one remembered word by filling an indicator over the
 * lines on screen. Toggle takes the word at the caret or forgets the current one, then Refresh
 * clears the indicator in the whole document and fills it again in the visible range. The marked
 * flag tells whether fills may exist, so a Refresh with neither word nor fills leaves the editor
 * alone.
 */
#include "MarkAll.h"

#include "Sci.h"

#include <algorithm>
#include <string_view>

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
    // Searched in the bytes themselves: the editor's search flags and target
    // belong to whoever searches or replaces, and a scroll must not move them.
    const long from = Sci::LineStart(editor, Sci::FirstVisibleLine(editor));
    const long to = Sci::LineEnd(editor, Sci::LastVisibleLine(editor));
    const std::string_view shown(Sci::RangePointer(editor, from, to), std::size_t(std::max(to - from, 0L)));
    const std::string_view wanted(word.constData(), std::size_t(word.size()));
    // Refresh has returned already for an empty word, so each step moves on by at least one byte.
    for (std::size_t at = shown.find(wanted); at != shown.npos; at = shown.find(wanted, at + wanted.size())) {
        const long found = from + long(at);
        if (isWholeWord(found, found + word.size()))
            Sci::Send(editor, B::SCI_INDICATORFILLRANGE, found, word.size());
    }
}

bool MarkAll::isWholeWord(long start, long end) const
{
    // For "cat" within "concat" the word starts three bytes before start, so the match is
    // rejected.
    return Sci::Send(editor, B::SCI_WORDSTARTPOSITION, start, true) == start
        && Sci::Send(editor, B::SCI_WORDENDPOSITION, start, true) == end;
}
