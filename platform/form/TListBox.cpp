/*
 * Lets the list handle a double click before announcing it.
 */
#include "TListBox.h"

void TListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListWidget::mouseDoubleClickEvent(event);
    emit DblClick();
}
