#include "FullScreenMode.h"

#include <QScreen>
#include <QWidget>

bool FullScreenMode::IsOn(const QWidget &window)
{
    return window.windowFlags().testFlag(Qt::FramelessWindowHint);
}

void FullScreenMode::Toggle(QWidget &window)
{
    if (IsOn(window))
        leave(window);
    else
        enter(window);
}

void FullScreenMode::enter(QWidget &window)
{
    wasMaximized = window.isMaximized();
    savedBounds = window.geometry();
    const QRect monitor = window.screen()->geometry();
    window.setWindowFlag(Qt::FramelessWindowHint, true);
    // A maximised window's bounds are the window system's; only the saved state
    // remembers it.
    window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
    window.setGeometry(monitor);
    // Changing the border hides the window.
    window.show();
}

void FullScreenMode::leave(QWidget &window) const
{
    window.setWindowFlag(Qt::FramelessWindowHint, false);
    if (wasMaximized) {
        window.showMaximized();
        return;
    }
    window.setGeometry(savedBounds);
    window.show();
}
