#include "Unit1.h"

#include "Application.h"
#include "CodeAnalyser.h"
#include "CreateFolder.h"
#include "DebugCopy.h"
#include "EditorSettings.h"
#include "ErrorGuard.h"
#include "HistoryFileContent.h"
#include "ListEntries.h"
#include "LiteralWindowTitle.h"
#include "MemoText.h"
#include "ModuleTitle.h"
#include "Resources.h"
#include "TextFile.h"
#include "ThemeHighlighters.h"
#include "UnsavedWork.h"
#include "ui_Unit1.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QScopeGuard>

TForm1 *Form1 = nullptr;

namespace {

// The first pane gets `size`, the second the rest, also when the window grows.
void SetFirstPane(QSplitter *splitter, int size)
{
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({size, 1});
}

FontDialogSettings StoredFontDialog()
{
    QFont font(QStringLiteral("Ombrix Draft Fixed"));
    font.setPixelSize(15);
    font.setItalic(true);
    font.setFixedPitch(true);
    return {QStringLiteral("Select Font Properties (Font selection is ignored)"), font, true, true};
}

} // namespace

TForm1::TForm1(const QStringList &parameters, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()), parameters(parameters)
{
    Form1 = this;
    RegisterResources();
    ui->setupUi(this);
    setUpComponents();
    setUpNonVisualComponents();
    // Connected only now, so that the radio buttons the form selects run no handler.
    bindEvents();
    Guarded([this] { FormCreate(this); });
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::setUpComponents()
{
    move(136, 118);
    ApplyMainEditorSettings(*ui->SynEdit1);
    ApplyDebugEditorSettings(*ui->SynEdit2);
    ApplyOutputEditorSettings(*ui->SynMemo1);

    ui->SynEdit1->SetPopupMenu(ui->PopupMenu1);

    ui->StatusBar1->SetPanels({50, 50, 50});

    const int columnWidths[] = {60, 93, 93, 93, 96};
    for (int col = 0; col < ui->StringGrid1->ColCount(); ++col)
        ui->StringGrid1->SetColWidth(col, columnWidths[col]);

    const std::pair<QSplitter *, int> firstPanes[] = {
        {ui->PairSplitter1, 232}, {ui->PairSplitter2, 237}, {ui->PairSplitter6, 429},
        {ui->PairSplitter8, 439}, {ui->PairSplitter10, 573}, {ui->PairSplitter3, 560},
        {ui->PairSplitter4, 576}, {ui->PairSplitter5, 480}};
    for (const auto &[splitter, size] : firstPanes)
        SetFirstPane(splitter, size);

    ui->license->setPlainText(StoredText(QStringLiteral("license.txt")));
    ui->Memo5->setPlainText(StoredText(QStringLiteral("about.txt")));
    ui->Memo6->setPlainText(StoredText(QStringLiteral("whatsnew.txt")));
    ui->Memo7->setPlainText(StoredText(QStringLiteral("license.txt")));
    ui->Memo8->setPlainText(StoredText(QStringLiteral("tips.txt")));

    ui->PageControl1->setFocus();
}

void TForm1::setUpNonVisualComponents()
{
    const QString gridFiles = QStringLiteral("Grid Save Files|*.grd");
    OpenDialog2.filter = gridFiles;
    SaveDialog2.filter = gridFiles;
    SaveDialog2.initialDir = QStringLiteral("C:\\");
    FontDialog1 = StoredFontDialog();
    PopupNotifier1 = {QStringLiteral("Caption"), QStringLiteral("Text"), QColor(0xFF, 0xFF, 0xDC), false};
    Process1.setObjectName(QStringLiteral("Process1"));

    SetUpThemeHighlighter(SynPythonSyn1, 1);
    SetUpThemeHighlighter(SynPythonSyn2, 2);
    SetUpThemeHighlighter(SynPythonSyn3, 3);
    // Theme 1's instance colours the main and debug editors from the start;
    // the output editor has none until a theme is chosen.
    ui->SynEdit1->SetHighlighter(&SynPythonSyn1);
    ui->SynEdit2->SetHighlighter(&SynPythonSyn1);
}

template <class Component, class Signal>
void TForm1::bind(Component *component, Signal signal, Handler handler)
{
    connect(component, signal, this, [this, component, handler] {
        Guarded([&] { (this->*handler)(component); });
    });
}

void TForm1::bindEvents()
{
    const std::pair<QAbstractButton *, Handler> clicks[] = {
        {ui->BitBtn14, &TForm1::BitBtn14Click}, {ui->BitBtn15, &TForm1::BitBtn15Click},
        {ui->BitBtn16, &TForm1::BitBtn16Click}, {ui->BitBtn2, &TForm1::BitBtn2Click},
        {ui->BitBtn3, &TForm1::BitBtn3Click}, {ui->BitBtn1, &TForm1::BitBtn1Click},
        {ui->BitBtn4, &TForm1::BitBtn4Click}, {ui->BitBtn17, &TForm1::BitBtn17Click},
        {ui->BitBtn25, &TForm1::BitBtn25Click}, {ui->BitBtn26, &TForm1::BitBtn26Click},
        {ui->BitBtn7, &TForm1::BitBtn7Click}, {ui->BitBtn5, &TForm1::BitBtn5Click},
        {ui->BitBtn6, &TForm1::BitBtn6Click}, {ui->BitBtn11, &TForm1::BitBtn11Click},
        {ui->BitBtn12, &TForm1::BitBtn12Click}, {ui->BitBtn13, &TForm1::BitBtn13Click},
        {ui->BitBtn18, &TForm1::BitBtn18Click}, {ui->BitBtn20, &TForm1::BitBtn20Click},
        {ui->next, &TForm1::nextClick}, {ui->previous, &TForm1::previousClick},
        {ui->BitBtn23, &TForm1::BitBtn23Click}, {ui->Arrow1, &TForm1::Arrow1Click},
        {ui->Arrow2, &TForm1::Arrow2Click}, {ui->Arrow3, &TForm1::Arrow3Click},
        {ui->Arrow4, &TForm1::Arrow4Click}, {ui->SpeedButton1, &TForm1::SpeedButton1Click},
        {ui->BitBtn19, &TForm1::BitBtn19Click}, {ui->BitBtn22, &TForm1::BitBtn22Click},
        {ui->BitBtn24, &TForm1::BitBtn24Click}, {ui->BitBtn10, &TForm1::BitBtn10Click},
        {ui->BitBtn8, &TForm1::BitBtn8Click}, {ui->BitBtn9, &TForm1::BitBtn9Click},
        {ui->BitBtn21, &TForm1::BitBtn21Click}};
    for (const auto &[button, handler] : clicks)
        bind(button, &QAbstractButton::clicked, handler);

    const std::pair<QAction *, Handler> menuClicks[] = {
        {ui->MenuItem15, &TForm1::MenuItem15Click}, {ui->MenuItem16, &TForm1::MenuItem16Click},
        {ui->MenuItem17, &TForm1::MenuItem17Click}, {ui->MenuItem2, &TForm1::MenuItem2Click},
        {ui->MenuItem3, &TForm1::MenuItem3Click}, {ui->MenuItem4, &TForm1::MenuItem4Click},
        {ui->MenuItem8, &TForm1::MenuItem8Click}, {ui->MenuItem5, &TForm1::MenuItem5Click},
        {ui->MenuItem24, &TForm1::MenuItem24Click}, {ui->MenuItem29, &TForm1::MenuItem29Click},
        {ui->MenuItem25, &TForm1::MenuItem25Click}, {ui->MenuItem26, &TForm1::MenuItem26Click},
        {ui->MenuItem27, &TForm1::MenuItem27Click}, {ui->MenuItem28, &TForm1::MenuItem28Click},
        {ui->MenuItem6, &TForm1::MenuItem6Click}, {ui->MenuItem7, &TForm1::MenuItem7Click},
        {ui->MenuItem12, &TForm1::MenuItem12Click}, {ui->MenuItem11, &TForm1::MenuItem11Click},
        {ui->MenuItem13, &TForm1::MenuItem13Click}, {ui->MenuItem35, &TForm1::MenuItem35Click},
        {ui->MenuItem19, &TForm1::MenuItem19Click}, {ui->MenuItem10, &TForm1::MenuItem10Click}};
    for (const auto &[action, handler] : menuClicks)
        bind(action, &QAction::triggered, handler);

    const std::pair<QRadioButton *, Handler> changes[] = {
        {ui->RadioButton1, &TForm1::RadioButton1Change}, {ui->RadioButton2, &TForm1::RadioButton2Change},
        {ui->RadioButton3, &TForm1::RadioButton3Change}, {ui->RadioButton4, &TForm1::RadioButton4Change},
        {ui->RadioButton5, &TForm1::RadioButton5Change}};
    for (const auto &[radio, handler] : changes)
        bind(radio, &QAbstractButton::toggled, handler);

    const std::pair<TListBox *, Handler> doubleClicks[] = {
        {ui->classes, &TForm1::classesDblClick}, {ui->modules, &TForm1::modulesDblClick},
        {ui->history, &TForm1::historyDblClick}, {ui->ListBox1, &TForm1::ListBox1DblClick},
        {ui->ListBox2, &TForm1::ListBox2DblClick}};
    for (const auto &[list, handler] : doubleClicks)
        bind(list, &TListBox::DblClick, handler);

    bind(ui->Load_Project, &TTabSheet::Shown, &TForm1::Load_ProjectShow);
    bind(ui->SynEdit1, &TSynEdit::OnChange, &TForm1::SynEdit1Change);
    bind(ui->SynEdit1, &TSynEdit::OnStatusChange, &TForm1::SynEdit1StatusChange);
}

void TForm1::FormCreate(QObject *)
{
    settingsFolder = Application::GlobalConfigDir();
    ui->Label15->setText(settingsFolder);
    RunFile = settingsFolder + QStringLiteral("file.py");
    HistoryFile = settingsFolder + QStringLiteral("history.txt");
    DebugFile = settingsFolder + QStringLiteral("file2.py");
    // An empty first argument names no file.
    if (!parameters.isEmpty() && !parameters.first().isEmpty())
        ReadModuleLines(parameters.first());
    if (QFileInfo(settingsFolder).isDir())
        loadSavedSettings();
    else
        runFirstSetUp();
}

void TForm1::loadSavedSettings()
{
    ui->history->clear();
    for (const QByteArray &entry : SplitLines(ReadWholeFile(HistoryFile)))
        ui->history->addItem(QString::fromUtf8(entry));
    ui->Memo1->setPlainText(settingsValue(QStringLiteral("pypath.txt")));
    ui->Memo2->setPlainText(settingsValue(QStringLiteral("filee.txt")));
    ui->Memo3->setPlainText(settingsValue(QStringLiteral("project.txt")));
    PythonPath = MemoText(*ui->Memo1);
    KorvelPath = MemoText(*ui->Memo2);
    ProjectsRoot = MemoText(*ui->Memo3);
}

void TForm1::runFirstSetUp()
{
    ProjectsRoot = settingsFolder + QStringLiteral("projects");
    QString reason;
    if (!CreateFolder(settingsFolder, reason)) {
        // Saying it was created would be false, and every write into it would fail.
        Dialogs::Current().Message(QStringLiteral("Unable to create the settings folder ") + settingsFolder
                                   + QStringLiteral(" (") + reason
                                   + QStringLiteral("). Settings will not be kept until it can be created."));
        return;
    }
    Dialogs::Current().Message(QStringLiteral("Main Directory not found but created ") + settingsFolder
                               + QStringLiteral("please do not erase that directory. You have to configure "
                                                "your application before using it."));
    storeSettingsValue(QStringLiteral("pypath.txt"), MemoText(*ui->Memo1));
    ui->Memo3->setPlainText(settingsFolder + QStringLiteral("projects"));
    storeSettingsValue(QStringLiteral("project.txt"), MemoText(*ui->Memo3));
    ui->SynEdit2->AddLines(ui->SynEdit1->Lines());
    ui->PageControl1->setCurrentWidget(ui->Tools);
}

QString TForm1::settingsValue(const QString &fileName) const
{
    return QString::fromUtf8(ReadWholeFile(settingsFolder + fileName));
}

void TForm1::storeSettingsValue(const QString &fileName, const QString &value) const
{
    WriteWholeFile(settingsFolder + fileName, value.toUtf8());
}

void TForm1::ReadModuleLines(const QString &path)
{
    CurrentFileName = path;
    ui->StatusBar1->Panels(2).SetText(CurrentFileName);
    TextFileReader sourceFile(path);
    ui->SynEdit1->ClearAll();
    ui->SynEdit1->ClearLines();
    // The editor no longer holds the module Save would write there; a caller
    // names this file once it was read whole, so a read failing part-way never
    // leaves Save aimed at the file opened before.
    LastOpenedFile.clear();
    {
        QList<QByteArray> moduleLines;
        // Also when a read fails: the editor keeps the lines read before it.
        const auto addReadLines = qScopeGuard([&] { ui->SynEdit1->AddLines(moduleLines); });
        // The end test follows the first read, so an empty file gives one empty line.
        do {
            LineBuffer = sourceFile.ReadLine();
            moduleLines.append(LineBuffer);
        } while (!sourceFile.AtEnd());
    }
    setModuleTitle(path);
}

void TForm1::setModuleTitle(const QString &path)
{
    Application::SetTitle(ModuleTitle(path));
    setWindowTitle(LiteralWindowTitle(Application::Title()));
}

void TForm1::BitBtn14Click(QObject *)
{
    ui->Memo1->setPlainText(ui->FileNameEdit2->Text());
    storeSettingsValue(QStringLiteral("pypath.txt"), MemoText(*ui->Memo1));
    PythonPath = MemoText(*ui->Memo1);
}

void TForm1::BitBtn15Click(QObject *)
{
    KorvelPath = ui->FileNameEdit1->Text();
    ui->Memo2->setPlainText(KorvelPath);
    storeSettingsValue(QStringLiteral("filee.txt"), MemoText(*ui->Memo2));
}

void TForm1::BitBtn16Click(QObject *)
{
    ProjectsRoot = ui->DirectoryEdit2->Text();
    ui->Memo3->setPlainText(ProjectsRoot);
    storeSettingsValue(QStringLiteral("project.txt"), MemoText(*ui->Memo3));
}

bool TForm1::refusesEmptyPythonPath() const
{
    if (!PythonPath.isEmpty())
        return false;
    Dialogs::Current().Message(QStringLiteral("No Python path selected"));
    return true;
}

// Interpreter mode runs the scratch file through the interpreter; direct mode
// starts the scratch file itself.
QString TForm1::runCommandLine() const
{
    return RunDirect ? RunFile : PythonPath + u' ' + RunFile;
}

// A new child, whether or not an earlier one still runs.
void TForm1::start(const QString &commandLine)
{
    Process1.SetCommandLine(commandLine);
    Process1.Execute();
}

// Nothing while the last child started still runs.
void TForm1::startUnlessRunning(const QString &commandLine)
{
    Process1.SetCommandLine(commandLine);
    Process1.SetActive(true);
}

void TForm1::BitBtn2Click(QObject *)
{
    PythonPath = MemoText(*ui->Memo1);
    ui->SynEdit1->SaveToFile(RunFile);
    // Never turned off again: from now on every launch waits for its child.
    Process1.SetOptions(Process1.Options() | poWaitOnExit);
    if (refusesEmptyPythonPath())
        return;
    if (!RunDirect)
        Dialogs::Current().Message(QStringLiteral("Command: ") + PythonPath + u' ' + RunFile);
    startUnlessRunning(runCommandLine());
}

void TForm1::MenuItem15Click(QObject *)
{
    PythonPath = MemoText(*ui->Memo1);
    ui->SynEdit1->SaveToFile(RunFile);
    start(runCommandLine());
}

void TForm1::BitBtn3Click(QObject *)
{
    PythonPath = MemoText(*ui->Memo1);
    ui->SynEdit2->SetText(DebugCopy(ui->SynEdit1->Text()));
    // The editor's text has LF line ends whatever the module's file had.
    WriteWholeFile(DebugFile, ui->SynEdit2->Text());
    ui->PageControl2->setCurrentWidget(ui->debug);
    if (refusesEmptyPythonPath())
        return;
    start(PythonPath + u' ' + DebugFile);
}

void TForm1::MenuItem16Click(QObject *Sender) { BitBtn3Click(Sender); }

void TForm1::BitBtn1Click(QObject *)
{
    PythonPath = MemoText(*ui->Memo1);
    if (refusesEmptyPythonPath())
        return;
    start(PythonPath);
}

void TForm1::MenuItem17Click(QObject *)
{
    PythonPath = MemoText(*ui->Memo1);
    start(PythonPath);
}

void TForm1::BitBtn4Click(QObject *) { start(KorvelPath); }

void TForm1::BitBtn17Click(QObject *) { startUnlessRunning(ui->LabeledEdit1->Text()); }

// Each sets its mode whatever its button's new state: when the selection moves,
// the button switched off reports first, so the selected one has the last word.
void TForm1::RadioButton4Change(QObject *) { RunDirect = true; }
void TForm1::RadioButton5Change(QObject *) { RunDirect = false; }

// ---- Class and function lists ---------------------------------------------

void TForm1::SynEdit1Change(QObject *)
{
    RunCodeAnalyser(*ui->SynEdit1, *ui->modules, *ui->classes, ScanVariant::Edit);
}

void TForm1::classesDblClick(QObject *) { SelectFirstOccurrence(*ui->SynEdit1, *ui->classes); }
void TForm1::modulesDblClick(QObject *) { SelectFirstOccurrence(*ui->SynEdit1, *ui->modules); }

// ---- History of opened files ----------------------------------------------

void TForm1::AddToHistory(const QString &path)
{
    ui->history->addItem(path);
    WriteWholeFile(HistoryFile, HistoryFileContent(ItemTexts(*ui->history)));
}

void TForm1::BitBtn25Click(QObject *) { openHistoryEntry(); }
void TForm1::historyDblClick(QObject *) { openHistoryEntry(); }

void TForm1::openHistoryEntry()
{
    const bool asked = ui->SynEdit1->Modified();
    if (!MayDiscard(*ui->SynEdit1, NewFileQuestion))
        return;
    const QString entry = SelectedText(*ui->history);
    ui->SynEdit1->LoadFromFile(entry);
    LastOpenedFile = entry;
    // Without a question the page comes before the history is written, after a
    // question last: it shows only when writing the history fails.
    if (!asked)
        showCodingPage();
    showCurrentFileName(entry);
    AddToHistory(LastOpenedFile);
    if (asked)
        showCodingPage();
}

// The file is not written: the next start shows the entries again.
void TForm1::BitBtn26Click(QObject *) { ui->history->clear(); }

// ---- Module files ---------------------------------------------------------

void TForm1::MenuItem2Click(QObject *) { newModule(); }

void TForm1::BitBtn7Click(QObject *)
{
    if (newModule())
        showCodingPage();
}

bool TForm1::newModule()
{
    if (!MayDiscard(*ui->SynEdit1, NewFileQuestion))
        return false;
    emptyEditor();
    ui->SynEdit1->SetModified(false);
    // Status panel 2 keeps showing the previous name.
    CurrentFileName.clear();
    // Save must not write the new module over the file opened last.
    LastOpenedFile.clear();
    return true;
}

void TForm1::MenuItem3Click(QObject *) { openModule(); }
void TForm1::BitBtn5Click(QObject *) { openModule(); }

void TForm1::openModule()
{
    if (!MayDiscard(*ui->SynEdit1, NewFileQuestion))
        return;
    const std::optional<QString> path = Dialogs::Current().OpenFile(OpenDialog1);
    if (!path)
        return;
    ReadModuleLines(*path);
    // Only a file that was read becomes the one Save writes to: a file that could
    // not be read must not be overwritten by the module still in the editor.
    LastOpenedFile = *path;
    AddToHistory(LastOpenedFile);
    RunCodeAnalyser(*ui->SynEdit1, *ui->modules, *ui->classes, ScanVariant::Load);
    showCodingPage();
}

void TForm1::MenuItem4Click(QObject *)
{
    if (QFileInfo::exists(LastOpenedFile)) {
        saveModule(LastOpenedFile);
        return;
    }
    const std::optional<QString> path = Dialogs::Current().SaveFile(SaveDialog1);
    if (!path)
        return;
    saveModule(*path);
    setWindowTitle(LiteralWindowTitle(*path));
}

void TForm1::MenuItem8Click(QObject *)
{
    const std::optional<QString> path = Dialogs::Current().SaveFile(SaveDialog1);
    if (!path)
        return;
    // The extension is added also to a name that has it already.
    const QString written = *path + QStringLiteral(".py");
    saveModule(written);
    showCurrentFileName(written);
    setModuleTitle(*path);
    // Save goes on writing where the module now lives.
    LastOpenedFile = written;
}

void TForm1::saveModule(const QString &path)
{
    ui->SynEdit1->SaveToFile(path);
    ui->SynEdit1->MarkTextAsSaved();
}

void TForm1::MenuItem5Click(QObject *) { exitProgram(); }
void TForm1::BitBtn6Click(QObject *) { exitProgram(); }

void TForm1::exitProgram()
{
    if (!MayDiscard(*ui->SynEdit1, ExitQuestion))
        return;
    emptyEditor();
    CurrentFileName.clear();
    exitConfirmed = true;
    Application::Terminate();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (exitConfirmed || MayDiscard(*ui->SynEdit1, ExitQuestion))
        event->accept();
    else
        event->ignore();
}

void TForm1::emptyEditor()
{
    ui->SynEdit1->ClearAll();
    ui->SynEdit1->ClearLines();
}

void TForm1::showCurrentFileName(const QString &path)
{
    CurrentFileName = path;
    ui->StatusBar1->Panels(2).SetText(CurrentFileName);
}

void TForm1::showCodingPage() { ui->PageControl1->setCurrentWidget(ui->Coding); }

void TForm1::Load_ProjectShow(QObject *) {}
void TForm1::BitBtn11Click(QObject *) {}
void TForm1::BitBtn12Click(QObject *) {}
void TForm1::ListBox1DblClick(QObject *) {}
void TForm1::BitBtn13Click(QObject *) {}
void TForm1::ListBox2DblClick(QObject *) {}
void TForm1::BitBtn18Click(QObject *) {}

void TForm1::BitBtn20Click(QObject *) {}
void TForm1::nextClick(QObject *) {}
void TForm1::previousClick(QObject *) {}
void TForm1::BitBtn23Click(QObject *) {}

void TForm1::MenuItem24Click(QObject *) {}
void TForm1::MenuItem29Click(QObject *) {}
void TForm1::MenuItem25Click(QObject *) {}
void TForm1::MenuItem26Click(QObject *) {}
void TForm1::MenuItem27Click(QObject *) {}
void TForm1::MenuItem28Click(QObject *) {}
void TForm1::MenuItem6Click(QObject *) {}
void TForm1::MenuItem7Click(QObject *) {}
void TForm1::MenuItem12Click(QObject *) {}
void TForm1::MenuItem11Click(QObject *) {}
void TForm1::MenuItem13Click(QObject *) {}
void TForm1::MenuItem35Click(QObject *) {}
void TForm1::SynEdit1StatusChange(QObject *) {}

void TForm1::Arrow1Click(QObject *) {}
void TForm1::Arrow2Click(QObject *) {}
void TForm1::Arrow3Click(QObject *) {}
void TForm1::Arrow4Click(QObject *) {}
void TForm1::SpeedButton1Click(QObject *) {}
void TForm1::BitBtn19Click(QObject *) {}
void TForm1::BitBtn22Click(QObject *) {}

void TForm1::RadioButton1Change(QObject *) {}
void TForm1::RadioButton2Change(QObject *) {}
void TForm1::RadioButton3Change(QObject *) {}
void TForm1::BitBtn24Click(QObject *) {}
void TForm1::MenuItem19Click(QObject *) {}
void TForm1::BitBtn10Click(QObject *) {}
void TForm1::BitBtn8Click(QObject *) {}
void TForm1::BitBtn9Click(QObject *) {}
void TForm1::MenuItem10Click(QObject *) {}
void TForm1::BitBtn21Click(QObject *) {}
