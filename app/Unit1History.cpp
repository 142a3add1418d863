// TForm1: the history of opened files.
#include "Unit1.h"

#include "HistoryFileContent.h"
#include "ListEntries.h"
#include "TextFile.h"
#include "UnsavedWork.h"
#include "ui_Unit1.h"

void TForm1::AddToHistory(const QString &path)
{
    ui->history->addItem(path);
    WriteWholeFile(HistoryFile, HistoryFileContent(ItemTexts(*ui->history)));
}

void TForm1::BitBtn25Click(QObject *) { openHistoryEntry(); }
void TForm1::historyDblClick(QObject *) { openHistoryEntry(); }

void TForm1::openHistoryEntry()
{
    const bool asked = ui->SynEdit1->Modified();
    if (!MayDiscard(*ui->SynEdit1, NewFileQuestion))
        return;
    const QString entry = SelectedText(*ui->history);
    ui->SynEdit1->LoadFromFile(entry);
    Module->LoadedWhole(entry);
    // Without a question the page comes before the history is written, after a
    // question last: it shows only when writing the history fails.
    if (!asked)
        showCodingPage();
    AddToHistory(Module->LastOpenedFile());
    if (asked)
        showCodingPage();
}

// The file is not written: the next start shows the entries again.
void TForm1::BitBtn26Click(QObject *) { ui->history->clear(); }
