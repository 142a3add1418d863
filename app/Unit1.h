#pragma once

#include "CodeAnalyser.h"
#include "Dialogs.h"
#include "FullScreenMode.h"
#include "ModuleIdentity.h"
#include "SearchState.h"
#include "SynHighlighterPython.h"
#include "TPopupNotifier.h"
#include "TProcess.h"

#include <QByteArray>
#include <QMainWindow>
#include <QStringList>

#include <memory>
#include <optional>

namespace Ui {
class TForm1;
}

// The main window. Its components come from the form Unit1.ui and are reached
// through `ui` or by their names (findChild); every event of the form runs one of
// the handlers below, each guarded so that no exception leaves it.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // `parameters`: the command-line arguments after the program's name.
    explicit TForm1(const QStringList &parameters, QWidget *parent = nullptr);
    ~TForm1() override;

    const std::unique_ptr<Ui::TForm1> ui;

    // Run-time state.
    QString PythonPath;
    QString KorvelPath;
    QString ProjectsRoot;
    QString RunFile;
    QString DebugFile;
    QString HistoryFile;
    bool RunDirect = false;
    QByteArray LineBuffer;
    // `CurrentFileName`, `LastOpenedFile` and the module title; set up with the
    // status bar it shows the name in.
    std::optional<ModuleIdentity> Module;
    // `SearchWord`, `MatchPositions`, `SearchTotal`, `SearchIndex`.
    SearchState Search;
    // Fills `modules` and `classes` from the main editor.
    std::optional<CodeAnalyser> Analyser;

    // The form's components that show nothing.
    FileDialogSettings OpenDialog1;
    FileDialogSettings SaveDialog1;
    FileDialogSettings OpenDialog2;
    FileDialogSettings SaveDialog2;
    FontDialogSettings FontDialog1;
    FileDialogSettings SelectDirectoryDialog1;
    FileDialogSettings SelectDirectoryDialog2;
    TPopupNotifier PopupNotifier1;
    TProcess Process1{this};
    // The Python highlighter of each colour theme.
    TSynPythonSyn SynPythonSyn1;
    TSynPythonSyn SynPythonSyn2;
    TSynPythonSyn SynPythonSyn3;
    // The saved window state and rectangle of both full-screen controls.
    FullScreenMode FullScreen;

    void FormCreate(QObject *Sender);
    // Reads a module file line by line into the main editor and makes its
    // module title the application's and the window's.
    void ReadModuleLines(const QString &path);
    void BitBtn14Click(QObject *Sender);
    void BitBtn15Click(QObject *Sender);
    void BitBtn16Click(QObject *Sender);

    void BitBtn2Click(QObject *Sender);
    void MenuItem15Click(QObject *Sender);
    void BitBtn3Click(QObject *Sender);
    void MenuItem16Click(QObject *Sender);
    void BitBtn1Click(QObject *Sender);
    void MenuItem17Click(QObject *Sender);
    void BitBtn4Click(QObject *Sender);
    void BitBtn17Click(QObject *Sender);
    void RadioButton4Change(QObject *Sender);
    void RadioButton5Change(QObject *Sender);

    void SynEdit1Change(QObject *Sender);
    void classesDblClick(QObject *Sender);
    void modulesDblClick(QObject *Sender);

    // Appends path to the history list and rewrites the whole history file.
    void AddToHistory(const QString &path);
    void BitBtn25Click(QObject *Sender);
    void historyDblClick(QObject *Sender);
    void BitBtn26Click(QObject *Sender);

    void MenuItem2Click(QObject *Sender);
    void BitBtn7Click(QObject *Sender);
    void MenuItem3Click(QObject *Sender);
    void BitBtn5Click(QObject *Sender);
    void MenuItem4Click(QObject *Sender);
    void MenuItem8Click(QObject *Sender);
    void MenuItem5Click(QObject *Sender);
    void BitBtn6Click(QObject *Sender);

    // Walk Folder for files matching Mask: each marker's content is listed in
    // ListBox1 (through Memo4), each module's full path in ListBox2.
    void SearchProjects(const QString &Folder, const QString &Mask, bool Recurse);
    void SearchFiles(const QString &Folder, const QString &Mask, bool Recurse);
    void Load_ProjectShow(QObject *Sender);
    void BitBtn11Click(QObject *Sender);
    void BitBtn12Click(QObject *Sender);
    void ListBox1DblClick(QObject *Sender);
    void BitBtn13Click(QObject *Sender);
    void ListBox2DblClick(QObject *Sender);
    void BitBtn18Click(QObject *Sender);

    void BitBtn20Click(QObject *Sender);
    void nextClick(QObject *Sender);
    void previousClick(QObject *Sender);
    void BitBtn23Click(QObject *Sender);

    void MenuItem24Click(QObject *Sender);
    void MenuItem29Click(QObject *Sender);
    void MenuItem25Click(QObject *Sender);
    void MenuItem26Click(QObject *Sender);
    void MenuItem27Click(QObject *Sender);
    void MenuItem28Click(QObject *Sender);
    void MenuItem6Click(QObject *Sender);
    void MenuItem7Click(QObject *Sender);
    void MenuItem12Click(QObject *Sender);
    void MenuItem11Click(QObject *Sender);
    void MenuItem13Click(QObject *Sender);
    void MenuItem35Click(QObject *Sender);
    void SynEdit1StatusChange(QObject *Sender);

    void Arrow1Click(QObject *Sender);
    void Arrow2Click(QObject *Sender);
    void Arrow3Click(QObject *Sender);
    void Arrow4Click(QObject *Sender);
    void SpeedButton1Click(QObject *Sender);
    void BitBtn19Click(QObject *Sender);
    void BitBtn22Click(QObject *Sender);

    void RadioButton1Change(QObject *Sender);
    void RadioButton2Change(QObject *Sender);
    void RadioButton3Change(QObject *Sender);
    void BitBtn24Click(QObject *Sender);
    void MenuItem19Click(QObject *Sender);
    void BitBtn10Click(QObject *Sender);
    void BitBtn8Click(QObject *Sender);
    void BitBtn9Click(QObject *Sender);
    void MenuItem10Click(QObject *Sender);
    void BitBtn21Click(QObject *Sender);

protected:
    // Closing the window with unsaved work asks first, as Exit does.
    void closeEvent(QCloseEvent *event) override;

private:
    using Handler = void (TForm1::*)(QObject *Sender);

    template <class Component, class Signal>
    void bind(Component *component, Signal signal, Handler handler);
    void bindEvents();
    void setUpComponents();
    void setUpNonVisualComponents();

    void loadSavedSettings();
    void runFirstSetUp();
    QString settingsValue(const QString &fileName) const;
    void storeSettingsValue(const QString &fileName, const QString &value) const;

    // Running and debugging.
    bool refusesEmptyPythonPath() const;
    QString runCommandLine() const;
    void start(const QString &commandLine);
    void startUnlessRunning(const QString &commandLine);

    // The history's Open, of its button and of a double click.
    void openHistoryEntry();

    // Projects.
    enum class ProjectFileOpener { Button, DoubleClick };
    void showProjectCount();
    void listProjectFiles();
    void openProjectFile(ProjectFileOpener opener);

    // Module files. newModule() tells whether it ran (not cancelled).
    bool newModule();
    void openModule();
    void exitProgram();
    // Writes the module where it lives; the scratch copies of a launch do not count.
    void saveModule(const QString &path);
    void emptyEditor();
    void showCodingPage();
    // Themes: applies `theme` when radioButton is the one now selected.
    void applyThemeOf(QObject *radioButton, int theme);
    // Set once Exit has asked: the window's close that follows asks nothing more.
    bool exitConfirmed = false;

    const QStringList parameters;
    // Fixed once when the window is created; a later title does not move it.
    QString settingsFolder;
};

// The one main window, set as soon as its construction begins.
extern TForm1 *Form1;
