#pragma once

#include "Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// Stands in for every dialog while a test runs: records what each dialog said and
// gives the answers the test queued, in order. Without a queued answer a question
// is cancelled, a file dialog cancelled and an error dialog answered "go on".
class ScriptedDialogs final : public Dialogs {
public:
    struct Shown {
        QString kind;   // "message", "confirm", "error", "open", "save", "directory", "font"
        QString text;   // the dialog's text, or its title for file, folder and font dialogs
        QString caption;
    };

    ScriptedDialogs() { Install(this); }
    ~ScriptedDialogs() override { Install(nullptr); }

    // Answers for the coming dialogs: a bool for Confirm, a QString path (or an
    // empty QVariant to cancel) for file dialogs, a QFont for the font dialog,
    // an ErrorChoice for Error.
    void Answer(const QVariant &answer) { answers.append(answer); }

    const QList<Shown> &History() const { return shown; }
    QStringList Texts(const QString &kind) const;
    QStringList Texts() const;
    // The file dialog settings of the last file, folder or font dialog.
    FileDialogSettings LastFileSettings() const { return lastFile; }
    FontDialogSettings LastFontSettings() const { return lastFont; }
    void Clear() { shown.clear(); }
    // Runs as each dialog is shown, so a test sees the program's state while the
    // dialog is open.
    void WhileShown(std::function<void(const Shown &)> probe) { this->probe = std::move(probe); }

    void Message(const QString &text) override;
    bool Confirm(const QString &text) override;
    ErrorChoice Error(const QString &text) override;
    std::optional<QString> OpenFile(const FileDialogSettings &settings) override;
    std::optional<QString> SaveFile(const FileDialogSettings &settings) override;
    std::optional<QString> SelectDirectory(const FileDialogSettings &settings) override;
    std::optional<QFont> ChooseFont(const FontDialogSettings &settings) override;

private:
    void show(const Shown &dialog);
    QVariant next();
    std::optional<QString> path(const QString &kind, const FileDialogSettings &settings);

    QList<QVariant> answers;
    QList<Shown> shown;
    FileDialogSettings lastFile;
    FontDialogSettings lastFont;
    std::function<void(const Shown &)> probe;
};

Q_DECLARE_METATYPE(ErrorChoice)
