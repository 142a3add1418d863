/*
 * Finds the bracket beside the caret and its partner, for a jump command and for Scintilla's brace
 * highlight. BracketAtCaret picks a position and Match scans from there within a given range:
 * JumpToMatch passes the whole text, Refresh only the lines on screen. The highlighted pair is a
 * snapshot taken by Refresh, so it has to run again after the caret, the text or the scroll
 * position changes.
 */
#include "BracketMatch.h"

#include "Sci.h"

#include <cstring>

using B = QsciScintillaBase;

namespace {

constexpr char brackets[] = "()[]{}";

// strchr also finds the terminating zero, so a NUL byte in the text has to be ruled out first.
bool isBracket(char c) { return c != '\0' && std::strchr(brackets, c); }

} // namespace

namespace BracketMatch {

long BracketAtCaret(const QsciScintillaBase &editor, TSynBracketHighlightStyle side)
{
    const long caret = Sci::Caret(editor);
    if (side != sbhsLeftOfCursor && caret < Sci::Length(editor) && isBracket(Sci::CharAt(editor, caret)))
        return caret;
    if (side != sbhsRightOfCursor && caret > 0 && isBracket(Sci::CharAt(editor, caret - 1)))
        return caret - 1;
    return -1;
}

long Match(const QsciScintillaBase &editor, long position, long from, long to)
{
    if (position < from || position >= to)
        return -1;
    const char *text = Sci::RangePointer(editor, from, to);
    const char c = text[position - from];
    if (!isBracket(c))
        return -1;
    // Openers sit at even indexes with their closers right after them, so the lowest bit tells the
    // two apart: ']' has index 3, which gives '[' at 2 and ']' at 3.
    const long pair = std::strchr(brackets, c) - brackets;
    const char open = brackets[pair & ~1L];
    const char close = brackets[pair | 1L];
    const bool forward = c == open;
    int depth = 0;
    // The scan starts on the bracket itself, which brings depth to 1. From position 0 of "(a(b))"
    // depth runs 1, 2, 1, 0 and the answer is 5. Other kinds of bracket are ignored.
    for (long p = position; forward ? p < to : p >= from; p += forward ? 1 : -1) {
        const char here = text[p - from];
        if (here == c)
            ++depth;
        else if (here == (forward ? close : open) && --depth == 0)
            return p;
    }
    return -1;
}

void JumpToMatch(QsciScintillaBase &editor)
{
    const long bracket = BracketAtCaret(editor, sbhsBoth);
    if (bracket < 0)
        return;
    const long match = Match(editor, bracket, 0, Sci::Length(editor));
    if (match >= 0)
        Sci::GoTo(editor, match);
}

} // namespace BracketMatch

BracketHighlight::BracketHighlight(QsciScintillaBase &editor)
    : editor(editor)
{
}

void BracketHighlight::Configure(bool newEnabled, TSynBracketHighlightStyle newSide)
{
    enabled = newEnabled;
    side = newSide;
    Refresh();
}

void BracketHighlight::Refresh()
{
    long bracket = -1;
    long match = -1;
    if (enabled && (bracket = BracketMatch::BracketAtCaret(editor, side)) >= 0) {
        const long from = Sci::LineStart(editor, Sci::FirstVisibleLine(editor));
        const long to = Sci::LineEnd(editor, Sci::LastVisibleLine(editor));
        match = BracketMatch::Match(editor, bracket, from, to);
    }
    // A bracket without a match in range is not highlighted alone; sending -1 for both clears the
    // earlier highlight.
    if (match < 0)
        bracket = -1;
    highlighted = {bracket, match};
    Sci::Send(editor, B::SCI_BRACEHIGHLIGHT, bracket, match);
}
