/*
 * Splits a command line into words, puts a word into a form that splits back to itself, and finds
 * the file a program name stands for. SplitCommandLine holds the word rules, and QuotedWord tests
 * its own result against it, so a change to the splitting also changes which words can be quoted.
 */
#include "CommandLine.h"

#include "Exception.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

bool isSeparator(QChar c) { return c == u' ' || c == u'\n'; }
bool isQuote(QChar c) { return c == u'"' || c == u'\''; }

QString withoutEnclosingQuotes(const QString &word)
{
    if (word.size() >= 2 && isQuote(word.front()) && word.back() == word.front())
        return word.mid(1, word.size() - 2);
    return word;
}

bool isProgramFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

} // namespace

QStringList SplitCommandLine(const QString &commandLine)
{
    QStringList words;
    const qsizetype size = commandLine.size();
    qsizetype i = 0;
    while (i < size) {
        while (i < size && isSeparator(commandLine[i]))
            ++i;
        if (i == size)
            break;
        const qsizetype start = i;
        while (i < size && !isSeparator(commandLine[i])) {
            if (isQuote(commandLine[i])) {
                // The jump lands on the partner and the step below passes it, so a"b c"d stays one
                // word. Without a partner i does not move, and the quote is passed like a letter.
                const qsizetype closing = commandLine.indexOf(commandLine[i], i + 1);
                if (closing >= 0)
                    i = closing;
            }
            ++i;
        }
        // Quotes further inside stay: "a"b"c" comes out as a"b"c, as just the first and last
        // characters are compared.
        words.append(withoutEnclosingQuotes(commandLine.mid(start, i - start)));
    }
    return words;
}

QString QuotedWord(const QString &word)
{
    if (!std::any_of(word.begin(), word.end(), [](QChar c) { return isSeparator(c) || isQuote(c); }))
        return word;
    // Either quote may do it; the one the word does not hold reads best.
    const QChar first = word.contains(u'"') ? u'\'' : u'"';
    for (const QChar quote : {first, first == u'"' ? QChar(u'\'') : QChar(u'"')}) {
        const QString quoted = quote + word + quote;
        if (SplitCommandLine(quoted) == QStringList{word})
            return quoted;
    }
    throw Exception(QStringLiteral("Unable to pass \"") + word + QStringLiteral("\" to a program as one word"));
}

QString FindProgram(const QString &name)
{
    if (name.isEmpty())
        return {};
    if (isProgramFile(name))
        return name;
    // An empty entry in PATH is dropped and does not stand for the current folder.
    const QStringList folders = qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts);
    for (const QString &folder : folders) {
        const QString candidate = QDir(folder).filePath(name);
        if (isProgramFile(candidate))
            return candidate;
    }
    return {};
}
