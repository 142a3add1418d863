#pragma once

#include "GridCell.h"

#include <QList>
#include <QString>

// Grid files on disk. Failures raise an Exception with a message for the user.

// Replaces the file atomically: a save that fails leaves an existing file whole.
void SaveGridFile(const QString &path, const QList<GridCell> &cells);

// The cells of the file (see ReadGridDocument). Fails with "Grid file doesn't
// exists" when there is no such file.
QList<GridCell> LoadGridFile(const QString &path);
