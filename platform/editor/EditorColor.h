#pragma once

#include "Graphics.h"

#include <QColor>

// A $00BBGGRR colour for a Qt widget. `clNone` has no colour of its own, so the
// caller says what stands in for it (the editor's font colour or its paper).
inline QColor ToQColor(TColor color, const QColor &none)
{
    if (color == clNone)
        return none;
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}
