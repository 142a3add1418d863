#pragma once

#include <QString>

// A window title that shows as it is written. Qt reads "[*]" in a title as the
// place of the window's modified mark and drops it; doubled, it shows once.
QString LiteralWindowTitle(const QString &title);
