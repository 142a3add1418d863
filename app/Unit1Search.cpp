// TForm1: search and replace.
#include "Unit1.h"

#include "CutAndSearch.h"
#include "ReplaceAll.h"
#include "ui_Unit1.h"

namespace {

// Selects what the step reached; the button that stepped disables itself at the
// end of the record, and the other one is enabled.
void showStep(TSynEdit &editor, const SearchStep &step, QWidget &stepper, QWidget &other)
{
    editor.SetSelStart(step.selStart);
    editor.SetSelEnd(step.selEnd);
    if (step.last)
        stepper.setEnabled(false);
    other.setEnabled(true);
}

} // namespace

void TForm1::BitBtn20Click(QObject *)
{
    Search.SearchWord = ui->search->text().toUtf8();
    const FoundWords found = CutAndSearch(ui->SynEdit1->Text(), Search.SearchWord, SearchState::Room);
    Search.Record(found);
    if (found.positions.isEmpty()) {
        Dialogs::Current().Message(QStringLiteral("No matching word founded"));
    } else {
        ui->next->setEnabled(true);
        ui->previous->setEnabled(true);
    }
    ui->Label14->setText(FoundCaption(found));
}

void TForm1::nextClick(QObject *) { showStep(*ui->SynEdit1, Search.Next(), *ui->next, *ui->previous); }

void TForm1::previousClick(QObject *) { showStep(*ui->SynEdit1, Search.Previous(), *ui->previous, *ui->next); }

// The text is set at once, with no change event (the class and function lists
// keep their entries), but as one undo step so that Replace can be taken back.
void TForm1::BitBtn23Click(QObject *)
{
    Search.SearchWord = ui->search->text().toUtf8();
    Search.SearchIndex = 0;
    TSynEdit &editor = *ui->SynEdit1;
    editor.SetTextAsOneUndoStep(ReplaceAll(editor.Text(), Search.SearchWord, ui->replace->text().toUtf8()));
}
