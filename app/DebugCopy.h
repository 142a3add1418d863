#pragma once

#include <QByteArray>

// The module armed for the interpreter's line debugger: a header that imports it
// and stops before the module's first line, then the module's text unchanged, so
// line n of the module is line n + 3 of the copy.
QByteArray DebugCopy(const QByteArray &moduleText);
