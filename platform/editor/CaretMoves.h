#pragma once

#include "SynEditTypes.h"

#include <Qsci/qsciscintillabase.h>

// Caret targets and selection shapes Scintilla has no command for.
namespace CaretMoves {

// The caret's column on the first or the last line fully on screen.
long PageTop(const QsciScintillaBase &editor);
long PageBottom(const QsciScintillaBase &editor);

// The fixed and the moving end of the selection in its current shape.
long SelectionAnchor(const QsciScintillaBase &editor);
long SelectionCaret(const QsciScintillaBase &editor);

void MoveTo(QsciScintillaBase &editor, long position);

// Selects from anchor to caret as a stream, a column or whole lines.
void SelectShaped(QsciScintillaBase &editor, long anchor, long caret, TSynSelectionMode mode);

// The lines around position up to the nearest blank lines, with their line ends.
void SelectParagraph(QsciScintillaBase &editor, long position);

} // namespace CaretMoves
