#include "ListEntries.h"

namespace {

constexpr int EntryRole = Qt::UserRole;

QByteArray entryOf(const QListWidgetItem &item)
{
    const QVariant bytes = item.data(EntryRole);
    return bytes.isValid() ? bytes.toByteArray() : item.text().toUtf8();
}

} // namespace

void ReplaceEntries(QListWidget &list, qsizetype row, qsizetype removed, const QList<QByteArray> &inserted)
{
    // Removing and inserting rows costs the view less than rewriting items.
    if (removed > 0)
        list.model()->removeRows(int(row), int(removed));
    QStringList texts;
    texts.reserve(inserted.size());
    for (const QByteArray &entry : inserted)
        texts.append(QString::fromUtf8(entry));
    list.insertItems(int(row), texts);
    for (qsizetype index = 0; index < inserted.size(); ++index)
        if (!QUtf8StringView(inserted[index]).isValidUtf8())
            list.item(int(row + index))->setData(EntryRole, inserted[index]);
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
