#pragma once

#include <QAbstractButton>

// A clickable arrow: a triangle filling the control, pointing one way.
class TArrow : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(Qt::ArrowType ArrowType READ ArrowType WRITE SetArrowType)

public:
    explicit TArrow(QWidget *parent = nullptr);

    Qt::ArrowType ArrowType() const { return direction; }
    void SetArrowType(Qt::ArrowType type);

    QSize sizeHint() const override { return {24, 24}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::ArrowType direction = Qt::UpArrow;
};
