// TForm1: start-up, the settings and the line-wise module reader.
#include "Unit1.h"

#include "Application.h"
#include "CreateFolder.h"
#include "MemoText.h"
#include "TextFile.h"
#include "ui_Unit1.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <malloc.h>

#include <utility>

namespace {

// The first run writes only some of the settings files: one that is not there
// holds nothing, while one that is there but cannot be read is still an error.
QByteArray savedContent(const QString &path) { return ReadWholeFileIfExists(path).value_or(QByteArray()); }

// How many lines a module read line by line hands the editor at once.
constexpr qsizetype LinesPerBatch = 16384;

} // namespace

void TForm1::FormCreate(QObject *)
{
    settingsFolder = Application::GlobalConfigDir();
    ui->Label15->setText(settingsFolder);
    RunFile = settingsFolder + QStringLiteral("file.py");
    HistoryFile = settingsFolder + QStringLiteral("history.txt");
    DebugFile = settingsFolder + QStringLiteral("file2.py");
    // An empty first argument names no file.
    if (!parameters.isEmpty() && !parameters.first().isEmpty())
        ReadModuleLines(parameters.first());
    if (QFileInfo(settingsFolder).isDir())
        loadSavedSettings();
    else
        runFirstSetUp();
}

void TForm1::loadSavedSettings()
{
    ui->history->clear();
    for (const QByteArray &entry : SplitLines(savedContent(HistoryFile)))
        ui->history->addItem(QString::fromUtf8(entry));
    ui->Memo1->setPlainText(settingsValue(QStringLiteral("pypath.txt")));
    ui->Memo2->setPlainText(settingsValue(QStringLiteral("filee.txt")));
    ui->Memo3->setPlainText(settingsValue(QStringLiteral("project.txt")));
    PythonPath = MemoText(*ui->Memo1);
    KorvelPath = MemoText(*ui->Memo2);
    ProjectsRoot = MemoText(*ui->Memo3);
}

void TForm1::runFirstSetUp()
{
    ProjectsRoot = settingsFolder + QStringLiteral("projects");
    QString reason;
    if (!CreateFolder(settingsFolder, reason)) {
        // Saying it was created would be false, and every write into it would fail.
        Dialogs::Current().Message(QStringLiteral("Unable to create the settings folder ") + settingsFolder
                                   + QStringLiteral(" (") + reason
                                   + QStringLiteral("). Settings will not be kept until it can be created."));
        return;
    }
    Dialogs::Current().Message(QStringLiteral("Main Directory not found but created ") + settingsFolder
                               + QStringLiteral("please do not erase that directory. You have to configure "
                                                "your application before using it."));
    storeSettingsValue(QStringLiteral("pypath.txt"), MemoText(*ui->Memo1));
    ui->Memo3->setPlainText(settingsFolder + QStringLiteral("projects"));
    storeSettingsValue(QStringLiteral("project.txt"), MemoText(*ui->Memo3));
    ui->SynEdit2->AddLines(ui->SynEdit1->Lines());
    ui->PageControl1->setCurrentWidget(ui->Tools);
}

QString TForm1::settingsValue(const QString &fileName) const
{
    return QString::fromUtf8(savedContent(settingsFolder + fileName));
}

void TForm1::storeSettingsValue(const QString &fileName, const QString &value) const
{
    WriteWholeFile(settingsFolder + fileName, value.toUtf8());
}

void TForm1::ReadModuleLines(const QString &path)
{
    Module->ReadingLines(path);
    TextFileReader sourceFile(path);
    emptyEditor();
    Module->ReadingReplacedModule();
    ui->SynEdit1->Reserve(QFileInfo(path).size());
    {
        QList<QByteArray> moduleLines;
        // Also when a read fails: the editor keeps the lines read before it.
        const auto addReadLines = qScopeGuard([&] { ui->SynEdit1->AddLines(moduleLines); });
        // The end test follows the first read, so an empty file gives one empty line.
        do {
            LineBuffer = sourceFile.ReadLine();
            moduleLines.append(LineBuffer);
            // Handed over in batches: millions of small line copies held at once
            // would stay in the process's memory long after they are freed.
            if (moduleLines.size() == LinesPerBatch)
                ui->SynEdit1->AddLines(std::exchange(moduleLines, {}));
        } while (!sourceFile.AtEnd());
    }
    // The batches are freed, but the allocator keeps their pages; a large module
    // would leave tens of megabytes resident for nothing.
    malloc_trim(0);
    Module->LinesRead(path);
}

void TForm1::BitBtn14Click(QObject *)
{
    ui->Memo1->setPlainText(ui->FileNameEdit2->Text());
    storeSettingsValue(QStringLiteral("pypath.txt"), MemoText(*ui->Memo1));
    PythonPath = MemoText(*ui->Memo1);
}

void TForm1::BitBtn15Click(QObject *)
{
    KorvelPath = ui->FileNameEdit1->Text();
    ui->Memo2->setPlainText(KorvelPath);
    storeSettingsValue(QStringLiteral("filee.txt"), MemoText(*ui->Memo2));
}

void TForm1::BitBtn16Click(QObject *)
{
    ProjectsRoot = ui->DirectoryEdit2->Text();
    ui->Memo3->setPlainText(ProjectsRoot);
    storeSettingsValue(QStringLiteral("project.txt"), MemoText(*ui->Memo3));
}
