// TForm1: the editor commands, font and status bar.
#include "Unit1.h"

#include "ui_Unit1.h"

// Every command acts on the main editor, whichever control has the focus; the
// pop-up menu's items share the Edit menu's handlers.
void TForm1::MenuItem24Click(QObject *) { ui->SynEdit1->Undo(); }
void TForm1::MenuItem29Click(QObject *) { ui->SynEdit1->Redo(); }
void TForm1::MenuItem25Click(QObject *) { ui->SynEdit1->CutToClipboard(); }
void TForm1::MenuItem26Click(QObject *) { ui->SynEdit1->CopyToClipboard(); }
void TForm1::MenuItem27Click(QObject *) { ui->SynEdit1->PasteFromClipboard(); }
void TForm1::MenuItem28Click(QObject *) { ui->SynEdit1->SelectAll(); }
void TForm1::MenuItem6Click(QObject *Sender) { MenuItem25Click(Sender); }
void TForm1::MenuItem7Click(QObject *Sender) { MenuItem26Click(Sender); }
void TForm1::MenuItem12Click(QObject *Sender) { MenuItem27Click(Sender); }
void TForm1::MenuItem11Click(QObject *Sender) { MenuItem24Click(Sender); }
void TForm1::MenuItem13Click(QObject *Sender) { MenuItem29Click(Sender); }

void TForm1::MenuItem35Click(QObject *)
{
    const std::optional<QFont> font = Dialogs::Current().ChooseFont(FontDialog1);
    if (!font)
        return;
    // The dialog opens on the font chosen last.
    FontDialog1.font = *font;
    ui->SynEdit1->SetFont(*font);
    ui->SynEdit2->SetFont(*font);
}

void TForm1::SynEdit1StatusChange(QObject *)
{
    const TSynEdit &editor = *ui->SynEdit1;
    ui->StatusBar1->Panels(0).SetText(QString::number(editor.CaretY()) + QStringLiteral(": ")
                                      + QString::number(editor.CaretX()));
    ui->StatusBar1->Panels(1).SetText(QString::number(editor.TextLength()));
}
