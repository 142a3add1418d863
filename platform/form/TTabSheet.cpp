#include "TTabSheet.h"

#include <QShowEvent>

void TTabSheet::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window's own showing (spontaneous) does not show the page anew.
    if (!event->spontaneous())
        emit Shown();
}
