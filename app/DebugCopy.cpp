#include "DebugCopy.h"

QByteArray DebugCopy(const QByteArray &moduleText)
{
    // Two blanks after the hash sign, unlike the editor's own first line.
    return QByteArrayLiteral("#  -*- coding: utf8 -*-\n"
                             "import pdb\n"
                             "pdb.set_trace()\n")
           + moduleText;
}
