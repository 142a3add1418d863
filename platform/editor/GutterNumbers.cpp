/*
 * Paints line numbers in a transparent-to-mouse widget laid over one of the editor's margins.
 * Configure and SetNumberFont mark the picture stale and call Refresh, which fits the widget to
 * the margin and repaints when needed. Refresh also has to run after scrolling or a change of
 * margin widths. Display lines are mapped through LinePieces, so a long line shown in pieces gets
 * one number.
 */
#include "GutterNumbers.h"

#include "Sci.h"

#include <QPainter>

using B = QsciScintillaBase;

GutterNumbers::GutterNumbers(QsciScintillaBase &editor, const LinePieces &pieces, int margin)
    : QWidget(editor.viewport()), editor(editor), pieces(pieces), margin(margin)
{
    // Clicks and the cursor belong to the margin underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GutterNumbers::Configure(int newDigits, bool newLeadingZeros, int newFirstNumber)
{
    digits = newDigits;
    leadingZeros = newLeadingZeros;
    firstNumber = newFirstNumber;
    stale = true;
    Refresh();
}

void GutterNumbers::SetNumberFont(const QFont &font)
{
    setFont(font);
    stale = true;
    Refresh();
}

QByteArray GutterNumbers::format(int line) const
{
    const QByteArray number = QByteArray::number(line + firstNumber);
    // Pads but never cuts: with 4 digits, 7 becomes 0007 and 12345 stays whole.
    return leadingZeros ? number.rightJustified(digits, '0') : number;
}

QRect GutterNumbers::marginRect() const
{
    // Margins lie side by side from the left edge, so the widths before this one add up to its
    // position.
    int left = 0;
    for (int before = 0; before < margin; ++before)
        left += int(Sci::Send(editor, B::SCI_GETMARGINWIDTHN, before));
    const int width = int(Sci::Send(editor, B::SCI_GETMARGINWIDTHN, margin));
    return QRect(left, 0, width, editor.viewport()->height());
}

void GutterNumbers::Refresh()
{
    const QRect place = marginRect();
    const bool shown = !place.isEmpty();
    if (geometry() != place)
        setGeometry(place);
    // A margin of width 0 hides the widget; Qt paints it anew when it is shown again, so clearing
    // stale while hidden loses nothing.
    setVisible(shown);
    const int first = Sci::FirstVisibleLine(editor);
    // Repaints only for a scroll or changed settings, which keeps frequent calls cheap.
    if (shown && (stale || first != shownFirst))
        update();
    shownFirst = first;
    stale = false;
}

QByteArray GutterNumbers::TextOf(int line) const
{
    // Visibility is checked in display lines, while the number itself comes from the logical line.
    const int shown = pieces.ToDisplayLine(line);
    if (marginRect().isEmpty() || shown < Sci::FirstVisibleLine(editor) || shown > Sci::LastVisibleLine(editor))
        return {};
    return format(line);
}

void GutterNumbers::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    // Scintilla's baseline: the font's ascent rounded down.
    const QFontMetricsF metrics(font());
    const int ascent = int(metrics.ascent());
    // The gap Scintilla leaves right of its margin texts, to the subpixel.
    const qreal right = width() - 2.5;
    const int last = Sci::LastVisibleLine(editor);
    for (int line = Sci::FirstVisibleLine(editor); line <= last; ++line) {
        // Asking Scintilla for the y position of each line keeps the numbers level with the text.
        const int top = int(Sci::Send(editor, B::SCI_POINTYFROMPOSITION, 0, Sci::Send(editor, B::SCI_POSITIONFROMLINE, line)));
        if (top >= height())
            break;
        // Only the first piece of a long line carries its number; the rest stay blank.
        if (pieces.Continues(line))
            continue;
        const QString text = QString::fromLatin1(format(pieces.ToLogicalLine(line)));
        // Subtracting the text's width aligns the numbers on the right, whatever their length.
        painter.drawText(QPointF(right - metrics.horizontalAdvance(text), top + ascent), text);
    }
}
