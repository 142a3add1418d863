#pragma once

#include <QString>
#include <QStringList>

// How a command line becomes a program and its arguments, without any shell.

// Splits at blanks and line feeds. Text between a pair of double quotes, or of
// single quotes, stays within one word, blanks included; a quote without its
// partner is an ordinary character. A word that begins and ends with the same
// quote character loses those two characters ('""' gives an empty word).
QStringList SplitCommandLine(const QString &commandLine);

// The word as SplitCommandLine gives it back as one word: unchanged unless it
// holds a blank, a line feed or a quote, else between quotes. Fails with an
// Exception for a word that no pair of quotes keeps whole.
QString QuotedWord(const QString &word);

// The file that the program name refers to: the name itself when a file of that
// name exists (a relative name counts from the current folder), else the first
// folder of PATH, in order, that holds it. Folders do not count. Empty when none.
QString FindProgram(const QString &name);
