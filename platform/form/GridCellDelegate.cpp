#include "GridCellDelegate.h"

#include <QLineEdit>
#include <QPersistentModelIndex>

QWidget *GridCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line)
        return editor;
    // Signals are emitted from here, which changes nothing the const promises.
    auto *self = const_cast<GridCellDelegate *>(this);
    connect(line, &QLineEdit::textEdited, self, [self, line] { emit self->commitData(line); });
    const QPersistentModelIndex cell(index);
    const QVariant before = index.data(Qt::EditRole);
    connect(self, &QAbstractItemDelegate::closeEditor, line,
            [line, cell, before](QWidget *closed, QAbstractItemDelegate::EndEditHint hint) {
                if (closed == line && hint == QAbstractItemDelegate::RevertModelCache && cell.isValid())
                    const_cast<QAbstractItemModel *>(cell.model())->setData(cell, before, Qt::EditRole);
            });
    return editor;
}

void GridCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // Each change comes back here once it reaches the cell; setting the same text
    // again would move the caret to the end.
    const auto *line = qobject_cast<QLineEdit *>(editor);
    if (line && line->text() == index.data(Qt::EditRole).toString())
        return;
    QStyledItemDelegate::setEditorData(editor, index);
}
