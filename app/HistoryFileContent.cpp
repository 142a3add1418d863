/*
 * Encodes the entries as UTF-8 and joins them in their given order.
 */
#include "HistoryFileContent.h"

#include "TextFile.h"

QByteArray HistoryFileContent(const QStringList &entries)
{
    QList<QByteArray> lines;
    lines.reserve(entries.size());
    for (const QString &entry : entries)
        lines.append(entry.toUtf8());
    return JoinLines(lines);
}
