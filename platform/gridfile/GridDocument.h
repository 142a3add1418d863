#pragma once

#include "GridCell.h"

#include <QByteArray>
#include <QList>

// The grid file's document: root "CONFIG", the version and save options under
// "grid", and one element "cell<k>" per saved cell under "grid/content/cells".

// The document of cells, numbered in the order given. Fails with an Exception
// when a text holds a character that XML cannot carry.
QByteArray WriteGridDocument(const QList<GridCell> &cells);

// The cells a document gives, each cell at most once: where entries name the
// same cell the lower-numbered one wins. Entries with a negative or unreadable
// position are left out, as are entries beyond "cellcount"; a document whose
// content flag is not "true" (in any letter case) gives none. Fails with an
// Exception on a document that is not well-formed (the reader's message, its line
// and column), whose root is not "CONFIG", whose version is missing or not a
// number, or whose entities could expand beyond a sane size.
QList<GridCell> ReadGridDocument(const QByteArray &document);
