#pragma once

#include <Qsci/qsciscintillabase.h>

// Editing commands of the key table that Scintilla lacks or does otherwise.
// Each is one undo step.
namespace EditCommands {

// Deletes from the caret to the end of the next word, blanks before it included;
// at the end of a line, the line end.
void DeleteWord(QsciScintillaBase &editor);

// Breaks the line at the caret and leaves the caret where it was.
void InsertLine(QsciScintillaBase &editor);

// Enter: a new line (indented by the editor when it indents automatically),
// optionally without the blanks that ended the line it broke.
void LineBreak(QsciScintillaBase &editor, bool trimTrailingBlanks);

// Tab: replaces the selection and moves on to the next tab stop, or with smart
// tabs to the next word start of the nearest longer line above; with blanks the
// gap is filled with blanks, otherwise one tab character is typed.
void Tab(QsciScintillaBase &editor, bool smart, bool blanks, int tabWidth);

// Indents or unindents every line the selection touches (the caret's line
// without one) by width blanks; unindenting removes a leading tab as one.
void IndentBlock(QsciScintillaBase &editor, int width);
void UnindentBlock(QsciScintillaBase &editor, int width);

} // namespace EditCommands
