/*
 * Lists a folder's entries by name, with folders in square brackets. SetDirectory stores the path
 * and refills the list; UpdateFileList can be called again to reread the same folder.
 */
#include "TFileListBox.h"

#include <QDir>

namespace {
constexpr int RowHeight = 15;
}

TFileListBox::TFileListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
}

void TFileListBox::SetDirectory(const QString &folder)
{
    directory = folder;
    UpdateFileList();
}

void TFileListBox::UpdateFileList()
{
    clear();
    // An empty path would make QDir read the current folder, so the list stays empty instead.
    if (directory.isEmpty())
        return;
    const QFileInfoList entries = QDir(directory).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList names;
    for (const QFileInfo &entry : entries)
        names << (entry.isDir() ? QLatin1Char('[') + entry.fileName() + QLatin1Char(']')
                                : entry.fileName());
    names.sort(Qt::CaseInsensitive);
    for (const QString &name : names) {
        // Given the list as parent, the item is appended to it and owned by it, so clear() deletes
        // it.
        auto *item = new QListWidgetItem(name, this);
        item->setSizeHint(QSize(fontMetrics().horizontalAdvance(name) + 8, RowHeight));
    }
}
