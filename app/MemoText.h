#pragma once

#include <QString>

class QPlainTextEdit;

// A memo's text as the user sees it: its line breaks as LF, every other character
// as typed. QPlainTextEdit::toPlainText would turn a no-break space into a blank,
// so a stored path would no longer name its file.
QString MemoText(const QPlainTextEdit &memo);
