#pragma once

#include <QFont>
#include <QString>

#include <optional>

// Every modal dialog the program opens goes through this interface, so that
// tests can install a scripted stand-in instead of blocking on a real dialog.

enum class ErrorChoice { GoOn, EndProgram };

struct FileDialogSettings {
    QString title;
    QString filter;     // "Description|pattern;pattern|..." as stored with the form
    QString initialDir;
};

struct FontDialogSettings {
    QString title;
    QFont font;
    bool fixedPitchOnly = false;
    bool noStyleChoice = false;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // An information: the custom kind, one OK button, the application title as caption.
    virtual void Message(const QString &text) = 0;
    // A question with OK and Cancel; only OK answers true, closing counts as Cancel.
    virtual bool Confirm(const QString &text) = 0;
    // The default error dialog: go on (skipping the rest of the handler) or end.
    virtual ErrorChoice Error(const QString &text) = 0;

    virtual std::optional<QString> OpenFile(const FileDialogSettings &settings) = 0;
    virtual std::optional<QString> SaveFile(const FileDialogSettings &settings) = 0;
    virtual std::optional<QString> SelectDirectory(const FileDialogSettings &settings) = 0;
    virtual std::optional<QFont> ChooseFont(const FontDialogSettings &settings) = 0;

    // The dialogs in use; Qt's own unless Install() put others in place.
    static Dialogs &Current();
    // Takes no ownership; nullptr restores Qt's dialogs.
    static void Install(Dialogs *dialogs);
};

// Converts a stored filter ("Grid Save Files|*.grd") to Qt's form ("Grid Save Files (*.grd)").
QString QtFilter(const QString &storedFilter);
