#pragma once

#include <QWidget>

// A page of a tab control that tells when it is shown.
class TTabSheet : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

signals:
    void Shown();

protected:
    void showEvent(QShowEvent *event) override;
};
