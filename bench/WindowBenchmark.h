#pragma once

// What the benchmarks of a whole main window share: an offscreen application
// and a settings folder of their own.
#include "Application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

// Shows every tab page on the way to the widget, as clicks on the tabs would.
inline void RevealPage(QWidget *widget)
{
    for (QWidget *child = widget; child->parentWidget(); child = child->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(child->parentWidget()->parentWidget()); tabs && tabs->indexOf(child) >= 0)
            tabs->setCurrentWidget(child);
}

// The main() of a window benchmark.
inline int RunWindowBenchmarks(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Application::SetTitle(QStringLiteral("Ombrix"));
    const SettingsFolder settings;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
