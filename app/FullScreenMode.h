#pragma once

#include <QRect>

class QWidget;

// Full-screen mode of a window: exactly when the window has no border. Entering
// keeps the window's state and rectangle, which leaving restores.
class FullScreenMode {
public:
    static bool IsOn(const QWidget &window);

    // Enters when the window has a border, leaves when it has none.
    void Toggle(QWidget &window);

private:
    void enter(QWidget &window);
    void leave(QWidget &window) const;

    bool wasMaximized = false;
    QRect savedBounds;
};
