/*
 * Counts a press as part of a series when it follows the last one within the system's double-click
 * interval and drag distance; after 4 the count returns to 1.
 */
#include "ClickCounter.h"

#include <QApplication>
#include <QStyleHints>

int ClickCounter::Press(QPoint position, quint64 timestamp)
{
    const bool quick = count > 0 && timestamp - lastTime <= quint64(QApplication::doubleClickInterval());
    const bool near = (position - last).manhattanLength() <= QApplication::styleHints()->startDragDistance();
    count = quick && near ? count % 4 + 1 : 1;
    last = position;
    lastTime = timestamp;
    return count;
}
