/*
 * Keeps numbered bookmarks as Scintilla markers drawn as small digit tags. Configure must run to
 * give the markers their pictures; after that Toggle places or clears one at the caret, and GoTo
 * returns to its line and saved column.
 */
#include "Bookmarks.h"

#include "Sci.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>

using B = QsciScintillaBase;

Bookmarks::Bookmarks(QsciScintillaBase &editor)
    : editor(editor)
{
}

// A small tag with the bookmark's digit (Scintilla's character markers do not
// show under Qt).
static QImage tag(int number, const QColor &background)
{
    QImage image(12, 14, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(background.darker(180));
    painter.setBrush(background);
    // The half-pixel inset centres the one-pixel outline on whole pixels and keeps it inside the
    // 12 by 14 image.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 11, 13), 2, 2);
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(number));
    return image;
}

void Bookmarks::Configure(const QColor &background)
{
    for (int number = 0; number < Count; ++number)
        editor.SendScintilla(B::SCI_MARKERDEFINEPIXMAP, number, QPixmap::fromImage(tag(number, background)));
}

int Bookmarks::LineOf(int number) const
{
    return int(Sci::Send(editor, B::SCI_MARKERNEXT, 0, 1 << number));
}

void Bookmarks::Toggle(int number)
{
    const long caret = Sci::Caret(editor);
    const int line = Sci::LineOf(editor, caret);
    const int previous = LineOf(number);
    // Deleting first keeps a number on one line; if that was the caret's line, the toggle ends
    // there with the bookmark cleared.
    Sci::Send(editor, B::SCI_MARKERDELETEALL, number);
    if (previous == line)
        return;
    Sci::Send(editor, B::SCI_MARKERADD, line, number);
    // Virtual space is added so that a caret beyond the line's end is remembered where it stood.
    columns[number] = Sci::Column(editor, caret) + Sci::CaretVirtualSpace(editor);
}

void Bookmarks::GoTo(int number)
{
    const int line = LineOf(number);
    if (line < 0)
        return;
    Sci::GoTo(editor, Sci::PositionAtColumn(editor, line, columns[number]));
}
