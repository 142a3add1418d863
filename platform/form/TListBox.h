#pragma once

#include <QListWidget>

// A list box whose DblClick fires on a double click anywhere in it, also where no
// entry lies: the handlers then act on the current selection, which may be none.
class TListBox : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

signals:
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
