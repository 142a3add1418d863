#include "ListEntries.h"

#include <QSignalBlocker>

#include <algorithm>

namespace {

constexpr int EntryRole = Qt::UserRole;
constexpr qsizetype ManyRows = 64;

QByteArray entryOf(const QListWidgetItem &item)
{
    const QVariant bytes = item.data(EntryRole);
    return bytes.isValid() ? bytes.toByteArray() : item.text().toUtf8();
}

// Whether the item's text gives the entry back.
bool exactText(const QByteArray &entry) { return QUtf8StringView(entry).isValidUtf8(); }

void setEntry(QListWidgetItem &item, const QByteArray &entry)
{
    item.setText(QString::fromUtf8(entry));
    item.setData(EntryRole, exactText(entry) ? QVariant() : QVariant(entry));
}

} // namespace

void ReplaceEntries(QListWidget &list, qsizetype row, qsizetype removed, const QList<QByteArray> &inserted)
{
    QAbstractItemModel &model = *list.model();
    // The view answers a removal and an insertion of a few rows faster than a
    // rewrite, but the list widget removes row by row, at a cost that grows with
    // the square of their number: many rows are rewritten in place instead, with
    // one change report for all.
    const qsizetype rewritten = std::min(removed, inserted.size()) > ManyRows ? std::min(removed, inserted.size()) : 0;
    if (rewritten > 0) {
        {
            const QSignalBlocker oneReport(model);
            for (qsizetype index = 0; index < rewritten; ++index)
                setEntry(*list.item(int(row + index)), inserted[index]);
        }
        emit model.dataChanged(model.index(int(row), 0), model.index(int(row + rewritten - 1), 0));
    }
    if (removed > rewritten)
        model.removeRows(int(row + rewritten), int(removed - rewritten));
    QStringList texts;
    texts.reserve(inserted.size() - rewritten);
    for (qsizetype index = rewritten; index < inserted.size(); ++index)
        texts.append(QString::fromUtf8(inserted[index]));
    list.insertItems(int(row + rewritten), texts);
    for (qsizetype index = rewritten; index < inserted.size(); ++index)
        if (!exactText(inserted[index]))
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
