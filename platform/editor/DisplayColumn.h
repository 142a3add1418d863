#pragma once

#include <QByteArrayView>

// The displayed column after the bytes of a line, from 0: a tab goes on to the
// next multiple of the tab width, and characters count as Scintilla counts them
// in UTF-8, a well-formed sequence as one and any other byte as one.
int DisplayColumn(QByteArrayView bytes, int tabWidth);
