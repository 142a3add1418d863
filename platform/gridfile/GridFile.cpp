/*
 * Connects whole-file reading and writing with the grid document format.
 */
#include "GridFile.h"

#include "Exception.h"
#include "GridDocument.h"
#include "TextFile.h"

#include <QFileInfo>

void SaveGridFile(const QString &path, const QList<GridCell> &cells)
{
    // The document is complete before writing starts, so an unstorable text never touches the
    // file.
    WriteWholeFile(path, WriteGridDocument(cells));
}

QList<GridCell> LoadGridFile(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists() || file.isDir())
        throw Exception(QStringLiteral("Grid file doesn't exists"));
    return ReadGridDocument(ReadWholeFile(path));
}
