// TForm1: running and debugging modules, interpreters and command lines.
#include "Unit1.h"

#include "CommandLine.h"
#include "DebugCopy.h"
#include "MemoText.h"
#include "TextFile.h"
#include "ui_Unit1.h"

bool TForm1::refusesEmptyPythonPath() const
{
    if (!PythonPath.isEmpty())
        return false;
    Dialogs::Current().Message(QStringLiteral("No Python path selected"));
    return true;
}

// Interpreter mode runs the scratch file through the interpreter; direct mode
// starts the scratch file itself. A settings folder whose path holds a blank
// must not split the scratch file's path into several arguments.
QString TForm1::runCommandLine() const
{
    return RunDirect ? QuotedWord(RunFile) : PythonPath + u' ' + QuotedWord(RunFile);
}

// A new child, whether or not an earlier one still runs.
void TForm1::start(const QString &commandLine)
{
    Process1.SetCommandLine(commandLine);
    Process1.Execute();
}

// Nothing while the last child started still runs.
void TForm1::startUnlessRunning(const QString &commandLine)
{
    Process1.SetCommandLine(commandLine);
    Process1.SetActive(true);
}

void TForm1::BitBtn2Click(QObject *)
{
    PythonPath = MemoText(*ui->Memo1);
    ui->SynEdit1->SaveToFile(RunFile);
    // Never turned off again: from now on every launch waits for its child.
    Process1.SetOptions(Process1.Options() | poWaitOnExit);
    if (refusesEmptyPythonPath())
        return;
    if (!RunDirect)
        Dialogs::Current().Message(QStringLiteral("Command: ") + runCommandLine());
    startUnlessRunning(runCommandLine());
}

void TForm1::MenuItem15Click(QObject *)
{
    PythonPath = MemoText(*ui->Memo1);
    ui->SynEdit1->SaveToFile(RunFile);
    start(runCommandLine());
}

void TForm1::BitBtn3Click(QObject *)
{
    PythonPath = MemoText(*ui->Memo1);
    ui->SynEdit2->SetText(DebugCopy(ui->SynEdit1->Text()));
    // The editor's text has LF line ends whatever the module's file had.
    WriteWholeFile(DebugFile, ui->SynEdit2->Text());
    ui->PageControl2->setCurrentWidget(ui->debug);
    if (refusesEmptyPythonPath())
        return;
    start(PythonPath + u' ' + QuotedWord(DebugFile));
}

void TForm1::MenuItem16Click(QObject *Sender) { BitBtn3Click(Sender); }

void TForm1::BitBtn1Click(QObject *)
{
    PythonPath = MemoText(*ui->Memo1);
    if (refusesEmptyPythonPath())
        return;
    start(PythonPath);
}

void TForm1::MenuItem17Click(QObject *)
{
    PythonPath = MemoText(*ui->Memo1);
    start(PythonPath);
}

void TForm1::BitBtn4Click(QObject *) { start(KorvelPath); }

void TForm1::BitBtn17Click(QObject *) { startUnlessRunning(ui->LabeledEdit1->Text()); }

// Each sets its mode whatever its button's new state: when the selection moves,
// the button switched off reports first, so the selected one has the last word.
void TForm1::RadioButton4Change(QObject *) { RunDirect = true; }
void TForm1::RadioButton5Change(QObject *) { RunDirect = false; }
