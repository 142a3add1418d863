#pragma once

#include <QColor>
#include <QString>

// The settings of a pop-up notice. The window keeps one but never shows it.
struct TPopupNotifier {
    QString Title;
    QString Text;
    QColor Color;
    bool Visible = false;
};
