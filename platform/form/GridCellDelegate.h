#pragma once

#include <QStyledItemDelegate>

// Cell editing as a grid of texts needs it: every change reaches the cell at once,
// so the cell always holds what its editor shows, and Escape puts back the text
// the cell held when editing began.
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
};
