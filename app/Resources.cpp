#include "Resources.h"

#include <QFile>

void RegisterResources()
{
    // The resources live in a static library, whose unreferenced parts the linker
    // drops; this call references them.
    static const bool registered = [] {
        Q_INIT_RESOURCE(Ombrix);
        return true;
    }();
    (void)registered;
}

QString StoredText(const QString &name)
{
    QFile file(QStringLiteral(":/texts/") + name);
    file.open(QIODevice::ReadOnly);
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}
