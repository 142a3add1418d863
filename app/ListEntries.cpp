#include "ListEntries.h"

#include <algorithm>

namespace {

constexpr int EntryRole = Qt::UserRole;

QByteArray entryOf(const QListWidgetItem &item) { return item.data(EntryRole).toByteArray(); }

void setEntry(QListWidgetItem &item, const QByteArray &entry)
{
    item.setText(QString::fromUtf8(entry));
    item.setData(EntryRole, entry);
}

} // namespace

void ShowEntries(QListWidget &list, const QList<QByteArray> &entries)
{
    const int shown = list.count();
    const int wanted = int(entries.size());
    int same = 0; // leading rows already right
    while (same < shown && same < wanted && entryOf(*list.item(same)) == entries[same])
        ++same;
    int sameAtEnd = 0; // trailing rows already right
    while (sameAtEnd < shown - same && sameAtEnd < wanted - same
           && entryOf(*list.item(shown - 1 - sameAtEnd)) == entries[wanted - 1 - sameAtEnd])
        ++sameAtEnd;

    // Rows [same, shown - sameAtEnd) become entries [same, wanted - sameAtEnd).
    const int oldRows = shown - same - sameAtEnd;
    const int newRows = wanted - same - sameAtEnd;
    const int rewritten = std::min(oldRows, newRows);
    for (int i = 0; i < rewritten; ++i)
        setEntry(*list.item(same + i), entries[same + i]);
    if (oldRows > rewritten)
        list.model()->removeRows(same + rewritten, oldRows - rewritten);
    for (int i = rewritten; i < newRows; ++i) {
        auto *item = new QListWidgetItem;
        setEntry(*item, entries[same + i]);
        list.insertItem(same + i, item);
    }
    // Refilling a list leaves no entry selected.
    list.setCurrentItem(nullptr);
    list.clearSelection();
}

QList<QByteArray> ShownEntries(const QListWidget &list)
{
    QList<QByteArray> entries;
    entries.reserve(list.count());
    for (int row = 0; row < list.count(); ++row)
        entries.append(entryOf(*list.item(row)));
    return entries;
}

QByteArray SelectedEntry(const QListWidget &list)
{
    const QList<QListWidgetItem *> selected = list.selectedItems();
    return selected.isEmpty() ? QByteArray() : entryOf(*selected.first());
}

QString SelectedText(const QListWidget &list)
{
    const QList<QListWidgetItem *> selected = list.selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

QStringList ItemTexts(const QListWidget &list)
{
    QStringList texts;
    texts.reserve(list.count());
    for (int row = 0; row < list.count(); ++row)
        texts.append(list.item(row)->text());
    return texts;
}
