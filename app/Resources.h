#pragma once

#include <QString>

// Makes the pictures, texts and the icon "MAINICON" stored with the program
// available under ":/". Calling it again does nothing.
void RegisterResources();

// A text stored with the program, without its final line end.
QString StoredText(const QString &name);
