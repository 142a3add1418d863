/*
 * Shows a picture scaled down to its room; the size hints and the paint rectangle all derive from
 * one pixmap.
 */
#include "TImage.h"

#include <QPainter>

namespace {
// The smallest share of its size to which the picture shrinks.
constexpr int SmallestShare = 3;
}

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void TImage::SetPicture(const QPixmap &pixmap)
{
    picture = pixmap;
    // Without a picture the limit is lifted again, or the previous picture's size would still
    // hold.
    setMaximumSize(picture.isNull() ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : picture.size());
    updateGeometry();
    update();
}

QRect TImage::PictureRect() const
{
    if (picture.isNull())
        return {};
    return QRect(QPoint(0, 0), picture.size().scaled(size(), Qt::KeepAspectRatio));
}

QSize TImage::sizeHint() const { return picture.size(); }

QSize TImage::minimumSizeHint() const { return picture.size() / SmallestShare; }

int TImage::heightForWidth(int width) const
{
    // A 400x300 picture at width 200 gives 200 * 300 / 400 = 150; the test avoids dividing by
    // zero.
    return picture.width() > 0 ? width * picture.height() / picture.width() : 0;
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(PictureRect(), picture);
}
