#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Replaces the first occurrence of word in text by replacement and searches the
// result again from the start, until no occurrence is left; so occurrences that a
// replacement forms with its neighbours, or holds itself, are replaced as well.
// An empty word leaves the text as it is.
//
// That loop need not end: it never does when the replacement holds the word, and
// other replacements can keep it going for rounds without number. So it may
// replace at most 4 × (text length) + 16 occurrences; when it needs more, and at
// once when the replacement holds the word, its result is dropped and each
// occurrence of the original text is replaced once instead, left to right,
// without overlap. Wherever the loop ends within the bound its result is kept.
QByteArray ReplaceAll(const QByteArray &text, QByteArrayView word, QByteArrayView replacement);
