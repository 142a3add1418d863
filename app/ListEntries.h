#pragma once

#include <QByteArray>
#include <QList>
#include <QListWidget>
#include <QString>
#include <QStringList>

// The entries of list boxes. Code-list entries are bytes that need not be valid
// UTF-8 (a long entry is cut at a byte count), so each item keeps its entry's
// exact bytes beside the text it shows.

// Makes the list show exactly these entries, in order, and selects none. Only the
// items that differ are touched: on a keystroke the lists rarely change.
void ShowEntries(QListWidget &list, const QList<QByteArray> &entries);

// The bytes of every entry, in order.
QList<QByteArray> ShownEntries(const QListWidget &list);

// The selected entry's bytes; empty when none is selected.
QByteArray SelectedEntry(const QListWidget &list);

// The selected item's text; empty when none is selected.
QString SelectedText(const QListWidget &list);

// The text of every item, in order.
QStringList ItemTexts(const QListWidget &list);
