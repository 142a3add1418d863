/*
 * Doubles each "[*]", so "a[*]b" becomes "a[*][*]b".
 */
#include "LiteralWindowTitle.h"

QString LiteralWindowTitle(const QString &title)
{
    QString literal = title;
    literal.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return literal;
}
