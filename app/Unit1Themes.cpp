// TForm1: themes, full-screen mode and navigation.
#include "Unit1.h"

#include "EditorThemes.h"
#include "ui_Unit1.h"

#include <QRadioButton>

namespace {

const QString AboutText = QStringLiteral(
    "Ombrix 2.1\n\n"
    "A small development environment for Python scripts: syntax highlighting, "
    "projects, a simple code analyser and a line debugger.\n\n"
    "Free software under the GNU General Public License, version 2.");

} // namespace

// A radio button that loses its selection raises the event too; only the one
// that becomes selected applies its theme.
void TForm1::applyThemeOf(QObject *radioButton, int theme)
{
    if (!qobject_cast<QRadioButton *>(radioButton)->isChecked())
        return;
    TSynPythonSyn *highlighters[] = {&SynPythonSyn1, &SynPythonSyn2, &SynPythonSyn3};
    ApplyTheme({ThemeBackground(theme), highlighters[theme - 1]}, {ui->SynEdit1, ui->SynEdit2, ui->SynMemo1});
}

void TForm1::RadioButton1Change(QObject *Sender) { applyThemeOf(Sender, 1); }
void TForm1::RadioButton2Change(QObject *Sender) { applyThemeOf(Sender, 2); }
void TForm1::RadioButton3Change(QObject *Sender) { applyThemeOf(Sender, 3); }

void TForm1::BitBtn24Click(QObject *) { FullScreen.Toggle(*this); }
void TForm1::MenuItem19Click(QObject *) { FullScreen.Toggle(*this); }

void TForm1::BitBtn10Click(QObject *) { ui->PageControl1->setCurrentWidget(ui->Tools); }
void TForm1::BitBtn8Click(QObject *) { ui->PageControl1->setCurrentWidget(ui->New_Project); }
void TForm1::BitBtn9Click(QObject *) { ui->PageControl1->setCurrentWidget(ui->Load_Project); }

void TForm1::MenuItem10Click(QObject *) { Dialogs::Current().Message(AboutText); }

void TForm1::BitBtn21Click(QObject *)
{
    if (const auto folder = Dialogs::Current().SelectDirectory(SelectDirectoryDialog2))
        ui->FileListBox1->SetDirectory(*folder);
}
