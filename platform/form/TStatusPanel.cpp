#include "TStatusPanel.h"

TStatusPanel::TStatusPanel(int width, QWidget *parent) : QLabel(parent), storedWidth(width)
{
    setMinimumWidth(width);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    // Panels show paths, which are never markup.
    setTextFormat(Qt::PlainText);
}
