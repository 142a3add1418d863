/*
 * Tells how many presses in a row a mouse press completes, judged by time and distance from the
 * previous one.
 */
#include "ClickCounter.h"

#include <QApplication>
#include <QStyleHints>

int ClickCounter::Press(QPoint position)
{
    const bool quick = sinceLast.isValid() && sinceLast.elapsed() <= QApplication::doubleClickInterval();
    const bool near = (position - last).manhattanLength() <= QApplication::styleHints()->startDragDistance();
    // After 4, 4 % 4 + 1 starts again at 1.
    count = quick && near ? count % 4 + 1 : 1;
    last = position;
    sinceLast.start();
    return count;
}
