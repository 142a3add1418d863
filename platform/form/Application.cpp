/*
 * Keeps the program's title and halt flag in file-level variables, builds configuration paths and
 * ends the Qt event loop.
 */
#include "Application.h"

#include <QCoreApplication>

namespace {
QString title;
bool haltRequested = false;
} // namespace

namespace Application {

QString Title() { return title; }

void SetTitle(const QString &newTitle) { title = newTitle; }

QString SystemConfigFolder()
{
    QString folder = qEnvironmentVariable("OMBRIX_SYSCONFDIR");
    if (folder.isEmpty())
        return QStringLiteral("/etc");
    // "/opt/conf//" becomes "/opt/conf", while a lone "/" is kept.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString GlobalConfigDir()
{
    return SystemConfigFolder() + QLatin1Char('/') + Title() + QLatin1Char('/');
}

void Terminate() { QCoreApplication::quit(); }

void Halt()
{
    // Stays set, since exit() has no effect when no event loop is running.
    haltRequested = true;
    QCoreApplication::exit(1);
}

bool HaltRequested() { return haltRequested; }

} // namespace Application
