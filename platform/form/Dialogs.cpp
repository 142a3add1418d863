/*
 * Implements the Dialogs interface with Qt's modal dialogs and keeps the pointer that selects
 * which implementation is in use. Callers go through Dialogs::Current(), which falls back to the
 * static QtDialogs object when nothing is installed. The message boxes share caption, parent and
 * plain-text setup, and the three path dialogs share askForPath, which differs for them only in
 * file and accept mode. Cancelled path and font dialogs answer with an empty optional.
 */
#include "Dialogs.h"

#include "Application.h"
#include "LiteralWindowTitle.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

// Looked up anew for each dialog; it is null when no window of the program is active, and the
// dialog then has no parent.
QWidget *dialogParent() { return QApplication::activeWindow(); }

QString caption() { return LiteralWindowTitle(Application::Title()); }

// The texts name the user's files; a path is never markup.
void showPlainText(QMessageBox &box) { box.setTextFormat(Qt::PlainText); }

class QtDialogs final : public Dialogs {
public:
    void Message(const QString &text) override
    {
        QMessageBox box(QMessageBox::Information, caption(), text, QMessageBox::Ok, dialogParent());
        showPlainText(box);
        box.exec();
    }

    bool Confirm(const QString &text) override
    {
        QMessageBox box(QMessageBox::Question, caption(), text,
                        QMessageBox::Ok | QMessageBox::Cancel, dialogParent());
        showPlainText(box);
        box.setEscapeButton(QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok;
    }

    ErrorChoice Error(const QString &text) override
    {
        // Starts without buttons, because goOn is needed below as a pointer for the default, the
        // Escape key and the comparison.
        QMessageBox box(QMessageBox::Critical, caption(), text, QMessageBox::NoButton,
                        dialogParent());
        showPlainText(box);
        box.setInformativeText(QStringLiteral("Press OK to ignore and risk data corruption.\n"
                                              "Press Abort to kill the program."));
        QPushButton *goOn = box.addButton(QMessageBox::Ok);
        box.addButton(QMessageBox::Abort);
        box.setDefaultButton(goOn);
        // Escape or closing the box therefore counts as going on; only Abort ends the program.
        box.setEscapeButton(goOn);
        box.exec();
        return box.clickedButton() == goOn ? ErrorChoice::GoOn : ErrorChoice::EndProgram;
    }

    std::optional<QString> OpenFile(const FileDialogSettings &s) override
    {
        return askForPath(s, QFileDialog::ExistingFile, QFileDialog::AcceptOpen);
    }

    std::optional<QString> SaveFile(const FileDialogSettings &s) override
    {
        return askForPath(s, QFileDialog::AnyFile, QFileDialog::AcceptSave);
    }

    std::optional<QString> SelectDirectory(const FileDialogSettings &s) override
    {
        return askForPath(s, QFileDialog::Directory, QFileDialog::AcceptOpen);
    }

    std::optional<QFont> ChooseFont(const FontDialogSettings &s) override
    {
        QFontDialog::FontDialogOptions options;
        if (s.fixedPitchOnly)
            options |= QFontDialog::MonospacedFonts;
        bool ok = false;
        QFont font = QFontDialog::getFont(&ok, s.font, dialogParent(), s.title, options);
        if (!ok)
            return std::nullopt;
        // Qt's dialog cannot hide its style list: a style picked there is not taken.
        if (s.noStyleChoice) {
            // Family and size come from the dialog, while slant and weight are those passed in:
            // choosing a bold 12 point font over a regular 10 point one gives regular 12 point.
            font.setStyle(s.font.style());
            font.setWeight(s.font.weight());
        }
        return font;
    }

private:
    static std::optional<QString> askForPath(const FileDialogSettings &s, QFileDialog::FileMode mode,
                                             QFileDialog::AcceptMode accept)
    {
        // Without a folder of its own a dialog opens in the current folder, not in
        // the one that the last file dialog of any kind was left in.
        QFileDialog dialog(dialogParent(), s.title, s.initialDir.isEmpty() ? QDir::currentPath() : s.initialDir,
                           QtFilter(s.filter));
        dialog.setFileMode(mode);
        dialog.setAcceptMode(accept);
        if (mode == QFileDialog::Directory)
            dialog.setOption(QFileDialog::ShowDirsOnly);
        // Room for the name, size, type and date columns uncut.
        const QSize roomy(900, 560);
        // Each dimension is limited separately: with 800 by 600 available, the dialog becomes 800
        // by 560.
        dialog.resize(roomy.boundedTo(dialog.screen()->availableGeometry().size()));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        // None of the modes used here allows several files, so the first entry is the whole
        // answer.
        return dialog.selectedFiles().constFirst();
    }
};

QtDialogs qtDialogs;
// Not owned, so an installed object must outlive its use here or be replaced through Install()
// first.
Dialogs *installed = nullptr;

} // namespace

Dialogs &Dialogs::Current() { return installed ? *installed : qtDialogs; }

void Dialogs::Install(Dialogs *dialogs) { installed = dialogs; }

QString QtFilter(const QString &storedFilter)
{
    const QStringList parts = storedFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Takes the parts in pairs of description and patterns: "Text|*.txt;*.log|All|*" becomes "Text
    // (*.txt *.log);;All (*)". A last part without a partner is dropped, so an empty filter, which
    // splits into one empty part, gives an empty result.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}
