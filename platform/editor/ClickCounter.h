#pragma once

#include <QPoint>

// Counts quick presses at one place by their event times: 1 to 4, then round
// again, as single, double, triple and quadruple clicks.
class ClickCounter {
public:
    int Press(QPoint position, quint64 timestamp);

private:
    quint64 lastTime = 0;
    QPoint last;
    int count = 0;
};
