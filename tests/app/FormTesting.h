#pragma once

#include "Application.h"
#include "FileAccess.h"
#include "ListEntries.h"
#include "ScriptedDialogs.h"
#include "TSynEdit.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// What a test of the main window needs before the window exists: the title, a
// settings folder holding every settings file (so the start asks nothing), the
// scripted dialogs, and a folder for the test's modules.
class FormTesting {
public:
    explicit FormTesting(const QByteArray &history = "")
    {
        QDir().mkpath(config.SettingsFolder());
        WriteBytes(SettingsFile(QStringLiteral("pypath.txt")), "/usr/bin/python3");
        WriteBytes(SettingsFile(QStringLiteral("filee.txt")), "/opt/korvel");
        WriteBytes(SettingsFile(QStringLiteral("project.txt")), "/home/u/projects");
        WriteBytes(SettingsFile(QStringLiteral("history.txt")), history);
    }

    // A new run of the program: the title is the program's own again.
    std::unique_ptr<TForm1> Start(const QStringList &parameters = {}) const
    {
        Application::SetTitle(QStringLiteral("Ombrix"));
        return std::make_unique<TForm1>(parameters);
    }

    QString SettingsFile(const QString &name) const { return config.SettingsFolder() + name; }
    QString HistoryFile() const { return SettingsFile(QStringLiteral("history.txt")); }

    // A file of the test's own folder, written with content.
    QString Module(const QString &name, const QByteArray &content) const
    {
        const QString path = Path(name);
        WriteBytes(path, content);
        return path;
    }
    QString Path(const QString &name) const { return modules.filePath(name); }

    TemporaryConfigFolder config;
    ScriptedDialogs dialogs;
    QTemporaryDir modules;
};

// Opens path with File > Open, answering the dialog (and a question, if asked, with OK).
inline void OpenModule(TForm1 &form, ScriptedDialogs &dialogs, const QString &path)
{
    if (form.ui->SynEdit1->Modified())
        dialogs.Answer(true);
    dialogs.Answer(path);
    form.ui->MenuItem3->trigger();
}

// Replaces the editor's whole text by pasting, an edit like any other.
inline void PasteOver(TSynEdit &editor, const QByteArray &text)
{
    QApplication::clipboard()->setText(QString::fromUtf8(text));
    editor.SelectAll();
    editor.PasteFromClipboard();
}

// Makes every tab page on the way to `widget` the current one, as clicks on the tabs would.
inline void Reveal(QWidget *widget)
{
    for (QWidget *child = widget; child->parentWidget(); child = child->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(child->parentWidget()->parentWidget());
            tabs && tabs->indexOf(child) >= 0)
            tabs->setCurrentWidget(child);
    QCoreApplication::processEvents();
}

inline QStringList HistoryEntries(const TForm1 &form) { return ItemTexts(*form.ui->history); }

// What the module commands leave behind, in one value so that rows compare it whole.
struct ModuleState {
    QList<QByteArray> lines;
    bool modified;
    QString currentFile;
    QString panel;
    QString lastOpened;
    QString caption;
    QString title;
    QStringList history;
    QString page;

    bool operator==(const ModuleState &) const = default;
};

inline ModuleState ModuleStateOf(const TForm1 &form)
{
    return {form.ui->SynEdit1->Lines(),       form.ui->SynEdit1->Modified(), form.Module->CurrentFileName(),
            form.ui->StatusBar1->Panels(2).Text(), form.Module->LastOpenedFile(),       form.windowTitle(),
            Application::Title(),              HistoryEntries(form),          form.ui->PageControl1->currentWidget()->objectName()};
}

inline QString Described(const ModuleState &s)
{
    QStringList lines;
    for (const QByteArray &line : s.lines)
        lines << QString::fromUtf8(line);
    return QStringLiteral("lines [%1] modified %2 current \"%3\" panel \"%4\" last \"%5\" caption \"%6\" "
                          "title \"%7\" history [%8] page %9")
        .arg(lines.join("|"), s.modified ? "yes" : "no", s.currentFile, s.panel, s.lastOpened, s.caption, s.title,
             s.history.join("|"), s.page);
}

namespace QTest {
template <>
inline char *toString(const ModuleState &s)
{
    return qstrdup(Described(s).toUtf8().constData());
}
} // namespace QTest
