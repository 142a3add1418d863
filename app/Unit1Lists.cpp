// TForm1: the class and function lists.
#include "Unit1.h"

#include "CodeAnalyser.h"
#include "ui_Unit1.h"

void TForm1::SynEdit1Change(QObject *)
{
    Analyser->Run(ScanVariant::Edit);
}

void TForm1::classesDblClick(QObject *) { SelectFirstOccurrence(*ui->SynEdit1, *ui->classes); }
void TForm1::modulesDblClick(QObject *) { SelectFirstOccurrence(*ui->SynEdit1, *ui->modules); }
