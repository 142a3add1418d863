#include "Dialogs.h"

#include "Application.h"
#include "LiteralWindowTitle.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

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
        QMessageBox box(QMessageBox::Critical, caption(), text, QMessageBox::NoButton,
                        dialogParent());
        showPlainText(box);
        box.setInformativeText(QStringLiteral("Press OK to ignore and risk data corruption.\n"
                                              "Press Abort to kill the program."));
        QPushButton *goOn = box.addButton(QMessageBox::Ok);
        box.addButton(QMessageBox::Abort);
        box.setDefaultButton(goOn);
        box.setEscapeButton(goOn);
        box.exec();
        return box.clickedButton() == goOn ? ErrorChoice::GoOn : ErrorChoice::EndProgram;
    }

    std::optional<QString> OpenFile(const FileDialogSettings &s) override
    {
        return chosen(QFileDialog::getOpenFileName(dialogParent(), s.title, s.initialDir,
                                                   QtFilter(s.filter)));
    }

    std::optional<QString> SaveFile(const FileDialogSettings &s) override
    {
        return chosen(QFileDialog::getSaveFileName(dialogParent(), s.title, s.initialDir,
                                                   QtFilter(s.filter)));
    }

    std::optional<QString> SelectDirectory(const FileDialogSettings &s) override
    {
        return chosen(QFileDialog::getExistingDirectory(dialogParent(), s.title, s.initialDir));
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
            font.setStyle(s.font.style());
            font.setWeight(s.font.weight());
        }
        return font;
    }

private:
    static std::optional<QString> chosen(const QString &path)
    {
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    }
};

QtDialogs qtDialogs;
Dialogs *installed = nullptr;

} // namespace

Dialogs &Dialogs::Current() { return installed ? *installed : qtDialogs; }

void Dialogs::Install(Dialogs *dialogs) { installed = dialogs; }

QString QtFilter(const QString &storedFilter)
{
    const QStringList parts = storedFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}
