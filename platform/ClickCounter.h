#pragma once

#include <QElapsedTimer>
#include <QPoint>

// Counts quick presses at one place: 1 to 4, then round again, as single,
// double, triple and quadruple clicks.
class ClickCounter {
public:
    int Press(QPoint position);

private:
    QElapsedTimer sinceLast;
    QPoint last;
    int count = 0;
};
