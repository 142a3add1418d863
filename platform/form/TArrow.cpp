/*
 * Paints a button as a single triangle whose corners are computed from the widget's size at each
 * paint, so it scales with the control. Setting the direction only stores it and schedules a
 * repaint.
 */
#include "TArrow.h"

#include <QPainter>
#include <QPolygonF>

TArrow::TArrow(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TArrow::SetArrowType(Qt::ArrowType type)
{
    direction = type;
    update();
}

void TArrow::paintEvent(QPaintEvent *)
{
    // At 24 by 24 the box runs from 3 to 21 both ways, so an up arrow has its tip at (12, 3) and
    // its base along y = 21.
    const QRectF box = QRectF(rect()).adjusted(3, 3, -3, -3);
    QPolygonF triangle;
    switch (direction) {
    case Qt::LeftArrow:
        triangle << QPointF(box.left(), box.center().y()) << box.topRight() << box.bottomRight();
        break;
    case Qt::RightArrow:
        triangle << QPointF(box.right(), box.center().y()) << box.topLeft() << box.bottomLeft();
        break;
    case Qt::DownArrow:
        triangle << QPointF(box.center().x(), box.bottom()) << box.topLeft() << box.topRight();
        break;
    // Up, and also Qt::NoArrow, end here.
    default:
        triangle << QPointF(box.center().x(), box.top()) << box.bottomLeft() << box.bottomRight();
        break;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPalette::ColorRole role = isDown() ? QPalette::Highlight : QPalette::WindowText;
    painter.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, role));
    painter.drawPolygon(triangle);
}
