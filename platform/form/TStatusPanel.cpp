#include "TStatusPanel.h"

TStatusPanel::TStatusPanel(int width, bool takesRest, QWidget *parent)
    : QLabel(parent), storedWidth(width), takesRest(takesRest)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    if (takesRest) {
        setMinimumWidth(width);
    } else {
        // Fixed both ways, a new text repaints the panel without laying out the
        // window again: the caret's panel changes at every keystroke.
        setFixedSize(width, sizeHint().height());
    }
    // Panels show paths, which are never markup.
    setTextFormat(Qt::PlainText);
}

void TStatusPanel::SetText(const QString &text)
{
    setText(text);
    if (takesRest)
        return;
    if (const int needed = sizeHint().width(); needed > width())
        setFixedWidth(needed);
}
