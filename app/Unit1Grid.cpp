// TForm1: the organizer grid.
#include "Unit1.h"

#include "ui_Unit1.h"

namespace {
// The header row and one data row; the fixed column and the four of the notes.
constexpr int MinRows = 2;
constexpr int MinColumns = 5;
} // namespace

void TForm1::Arrow1Click(QObject *)
{
    TStringGrid &grid = *ui->StringGrid1;
    if (grid.ColCount() > MinColumns)
        grid.SetColCount(grid.ColCount() - 1);
}

void TForm1::Arrow2Click(QObject *) { ui->StringGrid1->SetRowCount(ui->StringGrid1->RowCount() + 1); }

void TForm1::Arrow3Click(QObject *) { ui->StringGrid1->SetColCount(ui->StringGrid1->ColCount() + 1); }

void TForm1::Arrow4Click(QObject *)
{
    TStringGrid &grid = *ui->StringGrid1;
    if (grid.RowCount() > MinRows)
        grid.SetRowCount(grid.RowCount() - 1);
}

void TForm1::SpeedButton1Click(QObject *)
{
    ui->StringGrid1->SetRowCount(MinRows);
    ui->StringGrid1->SetColCount(MinColumns);
}

void TForm1::BitBtn19Click(QObject *)
{
    const std::optional<QString> name = Dialogs::Current().SaveFile(SaveDialog2);
    if (!name)
        return;
    // The extension is added also to a name that has it already. The old file is
    // replaced only once the new one is whole.
    ui->StringGrid1->SaveToFile(*name + QStringLiteral(".grd"));
}

void TForm1::BitBtn22Click(QObject *)
{
    const std::optional<QString> path = Dialogs::Current().OpenFile(OpenDialog2);
    if (!path)
        return;
    ui->StringGrid1->LoadFromFile(*path);
}
