#pragma once

#include <QColor>

// A colour as the form description stores it: $00BBGGRR.
inline QColor ColorFromTColor(quint32 value)
{
    return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}
