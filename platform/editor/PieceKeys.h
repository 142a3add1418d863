#pragma once

#include "LinePieces.h"

#include <Qsci/qsciscintillabase.h>

// Scintilla's line and character commands act on what it shows; on a long line
// shown in pieces these make them act on the whole line, and never on a break
// alone.
namespace PieceKeys {

// Runs the command in place of Scintilla where the caret's line is in pieces;
// false when Scintilla is to run it.
bool Run(QsciScintillaBase &editor, const LinePieces &pieces, unsigned message);

// Moves the caret past a break that the command would otherwise take for a
// character.
void StepOverBreak(QsciScintillaBase &editor, const LinePieces &pieces, unsigned message);

} // namespace PieceKeys
