#pragma once

#include <QString>

class TSynEdit;

// The questions asked before unsaved work in the main editor is thrown away.
inline const QString NewFileQuestion =
    QStringLiteral("Are you sure you want to create a new file?  You will lose any unsaved work.");
inline const QString ExitQuestion =
    QStringLiteral("Are you sure you want to exit?  You will lose any unsaved work.");

// Whether the editor's text may go: its modified mark is clear, or the user
// answered OK to the question.
bool MayDiscard(const TSynEdit &editor, const QString &question);
