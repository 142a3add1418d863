#pragma once

#include "SynEditTypes.h"

#include <Qsci/qsciscintillabase.h>

#include <utility>

// Brackets ( ) [ ] { } and their matches, found by nesting depth.
namespace BracketMatch {

// The bracket beside the caret that the side looks at first: right of the caret,
// then left of it for sbhsBoth; -1 when there is none.
long BracketAtCaret(const QsciScintillaBase &editor, TSynBracketHighlightStyle side);

// The position of the bracket matching the one at position, searched within
// [from, to), or -1.
long Match(const QsciScintillaBase &editor, long position, long from, long to);

// Moves the caret to the bracket matching the one beside it.
void JumpToMatch(QsciScintillaBase &editor);

} // namespace BracketMatch

// Highlights the bracket at the caret and its match. The match is looked for on
// the lines on screen only, so a bracket without one costs nothing in a long file.
class BracketHighlight {
public:
    explicit BracketHighlight(QsciScintillaBase &editor);

    void Configure(bool enabled, TSynBracketHighlightStyle side);
    void Refresh();

    // The highlighted pair of positions, or (-1, -1).
    std::pair<long, long> Highlighted() const { return highlighted; }

private:
    QsciScintillaBase &editor;
    std::pair<long, long> highlighted{-1, -1};
    bool enabled = false;
    TSynBracketHighlightStyle side = sbhsBoth;
};
