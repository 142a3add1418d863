// TForm1: projects.
#include "Unit1.h"

#include "FolderWalk.h"
#include "ListEntries.h"
#include "MemoText.h"
#include "ProjectFiles.h"
#include "TextFile.h"
#include "UnsavedWork.h"
#include "ui_Unit1.h"

void TForm1::SearchProjects(const QString &Folder, const QString &Mask, bool Recurse)
{
    WalkFolder(Folder, Mask, Recurse, [this](const QString &marker) {
        // Listed as read: the memo would turn a CR into a line break of its own.
        const QString project = QString::fromUtf8(ReadWholeFile(marker));
        ui->Memo4->setPlainText(project);
        ui->ListBox1->addItem(project);
    });
}

void TForm1::SearchFiles(const QString &Folder, const QString &Mask, bool Recurse)
{
    WalkFolder(Folder, Mask, Recurse, [this](const QString &file) { ui->ListBox2->addItem(file); });
}

void TForm1::Load_ProjectShow(QObject *)
{
    ui->ListBox1->clear();
    showProjectCount();
    SearchProjects(ProjectsRoot, QStringLiteral("*.pjct"), true);
    showProjectCount();
}

void TForm1::showProjectCount()
{
    ui->lblNumberFound->setText(QString::number(ui->ListBox1->count()) + QStringLiteral(" files found."));
}

void TForm1::BitBtn11Click(QObject *)
{
    const QString name = ui->Edit2->text();
    const QString folder = ProjectFolder(ProjectsRoot, name);
    if (!CreateProjectFolder(folder))
        return;
    WriteProjectDescriptions(folder, {MemoText(*ui->Author), MemoText(*ui->about), MemoText(*ui->license)});
    // The marker goes through the scratch memo, which is left empty.
    ui->Memo4->setPlainText(name);
    WriteWholeFile(MarkerPath(folder), MemoText(*ui->Memo4).toUtf8());
    ui->Memo4->clear();
    WriteWholeFile(MainModulePath(folder, name), MemoText(*ui->Memo4).toUtf8());
}

void TForm1::BitBtn12Click(QObject *) { listProjectFiles(); }
void TForm1::ListBox1DblClick(QObject *) { listProjectFiles(); }

void TForm1::listProjectFiles()
{
    ui->ListBox2->clear();
    SearchFiles(ProjectFolder(ProjectsRoot, SelectedText(*ui->ListBox1)), QStringLiteral("*.py"), true);
}

void TForm1::BitBtn13Click(QObject *) { openProjectFile(ProjectFileOpener::Button); }
void TForm1::ListBox2DblClick(QObject *) { openProjectFile(ProjectFileOpener::DoubleClick); }

void TForm1::openProjectFile(ProjectFileOpener opener)
{
    const bool asked = ui->SynEdit1->Modified();
    if (!MayDiscard(*ui->SynEdit1, NewFileQuestion))
        return;
    const QString file = SelectedText(*ui->ListBox2);
    ui->SynEdit1->LoadFromFile(file);
    if (asked) {
        Module->LoadedWhole(file);
        AddToHistory(Module->LastOpenedFile());
        showCodingPage();
        return;
    }
    // Without a question the page comes before the history is written, and the
    // two openers show the name on either side of it: the orders show only when
    // writing the history fails.
    Module->AimSaveAt(file);
    showCodingPage();
    Module->Name(file);
    if (opener == ProjectFileOpener::Button)
        Module->ShowName();
    AddToHistory(Module->LastOpenedFile());
    if (opener == ProjectFileOpener::DoubleClick)
        Module->ShowName();
}

void TForm1::BitBtn18Click(QObject *)
{
    const QString path = NewModulePath(ProjectsRoot, SelectedText(*ui->ListBox1), ui->Edit1->text());
    if (!MayDiscard(*ui->SynEdit1, NewFileQuestion) || !MayReplace(path))
        return;
    ui->SynEdit1->ClearLines();
    ui->SynEdit1->SaveToFile(path);
    Module->Created(path);
    showCodingPage();
    AddToHistory(Module->LastOpenedFile());
}
