#pragma once

#include "SynEditTypes.h"

#include <Qsci/qsciscintillabase.h>

#include <QFont>

// How an editor looks: the text's font and paper, the gutter's parts and colours.
namespace EditorLook {

enum Margin { BookmarkMargin, NumberMargin, ChangeMargin, SeparatorMargin, FoldMargin };

// Every style starts from the font and paper; the bracket highlight gets its own on top.
void ApplyStyles(QsciScintillaBase &editor, const QFont &font, const QColor &paper);

// The text's font as the line numbers show it.
QFont NumberFont(const QsciScintillaBase &editor, const QFont &font, const TSynGutter &gutter);

// The gutter's parts as margins; the markers each part shows are given by mask.
void LayOutGutter(QsciScintillaBase &editor, const TSynGutter &gutter, int bookmarkMask, int changeMask);

} // namespace EditorLook
