#pragma once

#include <QString>

class QMainWindow;
class TStatusBar;

// Which file the main editor's module is: the name shown in status panel 2
// (`CurrentFileName`), the file Save writes to (`LastOpenedFile`), and the module
// title of the application and the window. Handlers call these steps in their
// own orders; a step that fails before another leaves the later one undone.
class ModuleIdentity {
public:
    ModuleIdentity(QMainWindow &window, TStatusBar &statusBar);

    const QString &CurrentFileName() const { return currentFileName; }
    const QString &LastOpenedFile() const { return lastOpenedFile; }

    // Reading a module line by line begins: its name shows at once.
    void ReadingLines(const QString &path);
    // The file opened and the editor emptied for it: Save aims nowhere until the
    // caller names the file once it was read.
    void ReadingReplacedModule() { lastOpenedFile.clear(); }
    // ... and ended: the module title becomes the application's and the window's.
    void LinesRead(const QString &path);
    // A file read by Open becomes the one Save writes to.
    void Opened(const QString &path);
    // A file created for a project: named and Save's target, but not shown.
    void Created(const QString &path);
    // A file read whole (history, project file): Save's target, named and shown.
    void LoadedWhole(const QString &path);
    // Save As wrote `written` under the name the user chose.
    void SavedAs(const QString &written, const QString &chosen);
    // Save asked for a name: only the caption changes, to the full path.
    void SavedThroughDialog(const QString &path);
    // New: no file any more; status panel 2 keeps the previous name.
    void New();
    // Exit emptied the editor.
    void Emptied();

    // The single steps, for handlers whose order puts others between them.
    void Name(const QString &path) { currentFileName = path; }
    void ShowName();
    void AimSaveAt(const QString &path) { lastOpenedFile = path; }

private:
    void showModuleTitle(const QString &path);

    QMainWindow &window;
    TStatusBar &statusBar;
    QString currentFileName;
    QString lastOpenedFile;
};
