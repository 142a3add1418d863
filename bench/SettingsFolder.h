#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A settings folder with every settings file, so the window starts without a dialog.
class SettingsFolder {
public:
    SettingsFolder()
    {
        qputenv("OMBRIX_SYSCONFDIR", dir.path().toUtf8());
        const QString folder = dir.path() + QStringLiteral("/Ombrix/");
        QDir().mkpath(folder);
        for (const char *name : {"pypath.txt", "filee.txt", "project.txt", "history.txt"}) {
            QFile file(folder + QLatin1String(name));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write the settings file %s", name);
        }
    }

private:
    QTemporaryDir dir;
};
