/*
 * Shows a status text in a sunken frame of minimum width.
 */
#include "TStatusPanel.h"

TStatusPanel::TStatusPanel(int width, QWidget *parent) : QLabel(parent), width(width)
{
    setMinimumWidth(width);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
}
