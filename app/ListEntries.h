#pragma once

#include <QByteArray>
#include <QList>
#include <QListWidget>
#include <QString>
#include <QStringList>

// The entries of list boxes. Code-list entries are bytes that need not be valid
// UTF-8 (a long entry is cut at a byte count), so an item whose text cannot give
// its entry back keeps the entry's exact bytes beside the text it shows.

// Replaces `removed` items from `row` on by `inserted`, in one step each, and
// selects none: a keystroke can change thousands of entries.
void ReplaceEntries(QListWidget &list, qsizetype row, qsizetype removed, const QList<QByteArray> &inserted);

// The bytes of every entry, in order.
QList<QByteArray> ShownEntries(const QListWidget &list);

// The selected entry's bytes; empty when none is selected.
QByteArray SelectedEntry(const QListWidget &list);

// The selected item's text; empty when none is selected.
QString SelectedText(const QListWidget &list);

// The text of every item, in order.
QStringList ItemTexts(const QListWidget &list);
