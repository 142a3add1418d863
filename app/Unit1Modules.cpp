// TForm1: the module file commands.
#include "Unit1.h"

#include "Application.h"
#include "CodeAnalyser.h"
#include "UnsavedWork.h"
#include "ui_Unit1.h"

#include <QCloseEvent>
#include <QFileInfo>

void TForm1::MenuItem2Click(QObject *) { newModule(); }

void TForm1::BitBtn7Click(QObject *)
{
    if (newModule())
        showCodingPage();
}

bool TForm1::newModule()
{
    if (!MayDiscard(*ui->SynEdit1, NewFileQuestion))
        return false;
    emptyEditor();
    ui->SynEdit1->SetModified(false);
    Module->New();
    return true;
}

void TForm1::MenuItem3Click(QObject *) { openModule(); }
void TForm1::BitBtn5Click(QObject *) { openModule(); }

void TForm1::openModule()
{
    if (!MayDiscard(*ui->SynEdit1, NewFileQuestion))
        return;
    const std::optional<QString> path = Dialogs::Current().OpenFile(OpenDialog1);
    if (!path)
        return;
    ReadModuleLines(*path);
    // Only a file that was read becomes the one Save writes to: a file that could
    // not be read must not be overwritten by the module still in the editor.
    Module->Opened(*path);
    AddToHistory(Module->LastOpenedFile());
    Analyser->Run(ScanVariant::Load);
    showCodingPage();
}

void TForm1::MenuItem4Click(QObject *)
{
    if (QFileInfo::exists(Module->LastOpenedFile())) {
        saveModule(Module->LastOpenedFile());
        return;
    }
    const std::optional<QString> path = Dialogs::Current().SaveFile(SaveDialog1);
    if (!path)
        return;
    saveModule(*path);
    Module->SavedThroughDialog(*path);
}

void TForm1::MenuItem8Click(QObject *)
{
    const std::optional<QString> path = Dialogs::Current().SaveFile(SaveDialog1);
    if (!path)
        return;
    // The extension is added also to a name that has it already.
    const QString written = *path + QStringLiteral(".py");
    saveModule(written);
    Module->SavedAs(written, *path);
}

void TForm1::saveModule(const QString &path)
{
    ui->SynEdit1->SaveToFile(path);
    ui->SynEdit1->MarkTextAsSaved();
}

void TForm1::MenuItem5Click(QObject *) { exitProgram(); }
void TForm1::BitBtn6Click(QObject *) { exitProgram(); }

void TForm1::exitProgram()
{
    if (!MayDiscard(*ui->SynEdit1, ExitQuestion))
        return;
    emptyEditor();
    Module->Emptied();
    exitConfirmed = true;
    Application::Terminate();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (exitConfirmed || MayDiscard(*ui->SynEdit1, ExitQuestion))
        event->accept();
    else
        event->ignore();
}

void TForm1::emptyEditor()
{
    ui->SynEdit1->ClearAll();
    ui->SynEdit1->ClearLines();
}

void TForm1::showCodingPage() { ui->PageControl1->setCurrentWidget(ui->Coding); }
