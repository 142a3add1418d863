/*
 * Cuts a path after its last slash of either kind; with none, -1 + 1 keeps it whole.
 */
#include "ModuleTitle.h"

QString FileNamePart(const QString &path)
{
    const qsizetype separator = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(separator + 1);
}

QString ModuleTitle(const QString &path) { return FileNamePart(path) + QStringLiteral(" ~ Ombrix"); }
