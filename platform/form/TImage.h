#pragma once

#include <QPixmap>
#include <QWidget>

// A picture that shrinks with its room and keeps its proportions; it never
// grows beyond the picture's own size.
class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap Picture READ Picture WRITE SetPicture)

public:
    explicit TImage(QWidget *parent = nullptr);

    QPixmap Picture() const { return picture; }
    void SetPicture(const QPixmap &pixmap);

    // Where the picture is drawn: the largest rectangle of its proportions that
    // fits the widget, at the top left.
    QRect PictureRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return !picture.isNull(); }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture;
};
