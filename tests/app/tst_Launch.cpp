#include "Application.h"
#include "FileAccess.h"
#include "ScriptedDialogs.h"
#include "StandIn.h"
#include "TSynEdit.h"
#include "TextFile.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include <QDir>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

const QByteArray DebugHeader = "#  -*- coding: utf8 -*-\nimport pdb\npdb.set_trace()\n";

// Every process whose parent is this test, whether it runs or is a zombie.
QStringList childrenOfThisTest()
{
    const QByteArray self = QByteArray::number(getpid());
    QStringList children;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        const QByteArray stat = ReadBytes(QStringLiteral("/proc/%1/stat").arg(pid));
        // A process name may itself hold blanks and parentheses, so the last one ends it. For "42
        // (a) b) S 7 1" the text after it splits into "S", "7", "1", and fields[1] is the parent
        // 7. Without any parenthesis nameEnd is -1 and the entry is skipped.
        const qsizetype nameEnd = stat.lastIndexOf(')');
        // After the name come the state and the parent's pid.
        const QList<QByteArray> fields = stat.mid(nameEnd + 2).split(' ');
        if (nameEnd >= 0 && fields.size() > 1 && fields[1] == self)
            children << pid;
    }
    return children;
}

// One standard stream of this test points at a file while this lives, so that
// the children started meanwhile inherit it. The stream may have been closed
// (CI runs without standard input); it is closed again afterwards.
class StreamRedirected {
public:
    StreamRedirected(int stream, const QString &path, int flags)
        : stream(stream)
    {
        // Text still buffered belongs to the old target and has to leave before the descriptor
        // changes.
        std::fflush(nullptr);
        // The copy gets a number of 3 or more, clear of the standard streams, and closes on exec,
        // so children do not inherit it. A closed stream gives -1, which the destructor reads as
        // "close it again".
        saved = fcntl(stream, F_DUPFD_CLOEXEC, 3);
        // Lands on the stream itself when the stream was closed.
        const int file = open(QFile::encodeName(path), flags, 0600);
        // open() returns the lowest free number. If standard input was closed, that is 0, the
        // stream itself, and closing it here would undo the redirection.
        if (file != stream) {
            dup2(file, stream);
            close(file);
        }
    }
    ~StreamRedirected()
    {
        // Output buffered during the redirection must still reach the file, so it is flushed
        // before the stream is switched back.
        std::fflush(nullptr);
        if (saved < 0) {
            close(stream);
            return;
        }
        dup2(saved, stream);
        close(saved);
    }
    // A copy would restore the stream and close the saved descriptor a second time.
    StreamRedirected(const StreamRedirected &) = delete;
    StreamRedirected &operator=(const StreamRedirected &) = delete;

private:
    int stream;
    int saved;
};

// Mask for checking that a scratch file carries no execute permission for anybody.
constexpr QFile::Permissions AnyExecute = QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;

} // namespace

// The commands that start child processes, with real children: stand-in
// interpreters that record how they were started, and the real Python.
class LaunchTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each data row, so every row starts with a
    // new form and no recorded runs.
    void init();
    void cleanup();

    void commandLines_data();
    void commandLines();
    void pythonPathIsTheWholeMemoText();
    void refusesEmptyPythonPath_data();
    void refusesEmptyPythonPath();
    void startErrors_data();
    void startErrors();
    void failedScratchWrite_data();
    void failedScratchWrite();
    void launchesWaitOnlyAfterTheExecuteButton();
    void waitingLaunchTakesNoInput();
    void scratchFiles_data();
    void scratchFiles();
    void debuggShowsItsTabAndDiscardsEdits();
    void launchModeFollowsTheSelection();
    void scratchPathStaysOneArgument_data();
    void scratchPathStaysOneArgument();
    void realPython_data();
    void realPython();

private:
    QString path(const QString &name) const { return work->filePath(name); }
    QString python() const { return path(QStringLiteral("python")); }
    // Execute writes the module here, and Debugg writes its copy to file2.py beside it.
    QString runFile() const { return config->SettingsFolder() + QStringLiteral("file.py"); }
    QString debugFile() const { return config->SettingsFolder() + QStringLiteral("file2.py"); }
    QString expand(QString text) const;
    QStringList expand(QStringList texts) const;
    QList<StandInRun> runs() const { return ReadStandInRuns(path(QStringLiteral("record"))); }
    // Children started with this path in OMBRIX_HOLD stay alive until the file exists.
    QString hold() const { return path(QStringLiteral("hold")); }
    void use(const QString &command) const;
    void selectDirectMode() const;
    // A scratch file the user made executable, so that direct mode can start it.
    void makeRunFileExecutable() const;

    std::unique_ptr<TemporaryConfigFolder> config;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<QTemporaryDir> work;
    std::unique_ptr<TForm1> form;
    QString savedFolder;
};

void LaunchTest::init()
{
    Application::SetTitle("Ombrix");
    config = std::make_unique<TemporaryConfigFolder>();
    dialogs = std::make_unique<ScriptedDialogs>();
    work = std::make_unique<QTemporaryDir>();
    // The copy in "with blanks" makes quoting matter: its path falls apart at the blank unless the
    // command line quotes it.
    for (const char *name : {"python", "korvel", "with blanks/python"})
        InstallStandIn(path(name));
    // Children inherit the environment of this process. The marker has no other use than to show,
    // in commandLines, that it arrived.
    qputenv("OMBRIX_RECORD", path("record").toUtf8());
    qputenv("OMBRIX_MARKER", "from the test");
    savedFolder = QDir::currentPath();
    // A folder of its own, so that commandLines can tell that children start in the current folder
    // of the application.
    QDir().mkpath(path("cwd"));
    QDir::setCurrent(path("cwd"));

    QDir().mkpath(config->SettingsFolder());
    // The settings must exist before the form is built, which takes its Python path from them.
    WriteBytes(config->SettingsFolder() + "pypath.txt", python().toUtf8());
    WriteBytes(config->SettingsFolder() + "filee.txt", path("korvel").toUtf8());
    WriteBytes(config->SettingsFolder() + "project.txt", path("projects").toUtf8());
    WriteBytes(config->SettingsFolder() + "history.txt", "");
    form = std::make_unique<TForm1>(QStringList{});
    // Startup must be silent, because the tests compare the complete list of dialogs.
    QCOMPARE(dialogs->Texts(), QStringList());
}

void LaunchTest::cleanup()
{
    // A test that failed halfway may leave children held; creating the file lets them finish.
    WriteBytes(hold(), {});
    // Children that did not wait are reaped by the window's event handling.
    QTRY_VERIFY_WITH_TIMEOUT(childrenOfThisTest().isEmpty(), 25000);
    // The form goes first, while its folders and the scripted dialogs still exist.
    form.reset();
    qunsetenv("OMBRIX_HOLD");
    qunsetenv("OMBRIX_DELAY");
    // The current folder lies inside the work folder, so it is left before that folder is removed.
    QDir::setCurrent(savedFolder);
    work.reset();
    dialogs.reset();
    config.reset();
}

// Data functions run before init(), when no temporary folder exists yet. Their rows therefore
// carry placeholders, which the test functions fill in here.
QString LaunchTest::expand(QString text) const
{
    return text.replace("<work>", work->path()).replace("<run>", runFile()).replace("<debug>", debugFile());
}

QStringList LaunchTest::expand(QStringList texts) const
{
    for (QString &text : texts)
        text = expand(text);
    return texts;
}

// Commands are given by object name. A button is looked for first, then a menu action, so the name
// must belong to one of the two.
void LaunchTest::use(const QString &command) const
{
    if (auto *button = form->findChild<QAbstractButton *>(command))
        button->click();
    else
        form->findChild<QAction *>(command)->trigger();
}

void LaunchTest::selectDirectMode() const
{
    // The form shows "Lunch code from the source." selected without being in its mode.
    form->ui->RadioButton5->click();
    // A click on a button that is already checked changes nothing. Going through RadioButton5
    // turns this click into a real change, which sets RunDirect.
    form->ui->RadioButton4->click();
    QVERIFY(form->RunDirect);
}

void LaunchTest::makeRunFileExecutable() const
{
    // The file has to exist before its permissions can be set. A later launch replaces the content
    // but keeps the execute permission.
    WriteBytes(runFile(), "");
    QFile::setPermissions(runFile(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void LaunchTest::commandLines_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("messages");

    const QString quoted = "<work>/with blanks/python";
    const QString command = "Command: \"<work>/with blanks/python\" <run>";
    // The scratch file's first line names the stand-in with an argument of its own.
    const QStringList directRun{"direct", "<run>"};
    const QStringList none;
    // The mode matters only to the two Execute commands; the others must behave the same in both.
    for (const bool direct : {false, true}) {
        // Returns a pointer because a lambda with a deduced return type would copy the row; the
        // callers dereference it and stream the columns in.
        const auto row = [direct](const char *name) {
            return &QTest::newRow(qPrintable(QString(name) + (direct ? ", direct mode" : ", interpreter mode")));
        };
        *row("Execute button") << "BitBtn2" << direct << (direct ? "<work>/python" : quoted)
                               << (direct ? directRun : QStringList{"<run>"})
                               << (direct ? none : QStringList{command});
        *row("Code > Execute") << "MenuItem15" << direct << (direct ? "<work>/python" : quoted)
                               << (direct ? directRun : QStringList{"<run>"}) << none;
        *row("Debugg button") << "BitBtn3" << direct << quoted << QStringList{"<debug>"} << none;
        *row("Code > Debugg") << "MenuItem16" << direct << quoted << QStringList{"<debug>"} << none;
        *row("interpreter button") << "BitBtn1" << direct << quoted << none << none;
        *row("Code > Python Interpreter") << "MenuItem17" << direct << quoted << none << none;
        *row("Korvel button") << "BitBtn4" << direct << "<work>/korvel" << none << none;
        *row("Command: tab") << "BitBtn17" << direct << "<work>/python" << QStringList{"two  words", "x"} << none;
    }
}

void LaunchTest::commandLines()
{
    QFETCH(QString, command);
    QFETCH(bool, direct);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, messages);
    form->ui->Memo1->setPlainText(expand("\"<work>/with blanks/python\""));
    form->ui->LabeledEdit1->SetText(expand("<work>/python 'two  words' x"));
    // In direct mode the system reads this first line and starts "<work>/python direct <run>",
    // which explains the expected arguments "direct" and the scratch path.
    form->ui->SynEdit1->SetText(expand("#!<work>/python direct\nprint('module')\n").toUtf8());
    makeRunFileExecutable();
    if (direct)
        selectDirectMode();
    // The message is up before anything is started or the command line is set.
    QList<std::pair<qsizetype, QString>> whileMessage;
    // Has to be registered before the command runs, as it takes its snapshot while the dialog is
    // up.
    dialogs->WhileShown([&](const ScriptedDialogs::Shown &) {
        whileMessage.append({runs().size(), form->Process1.CommandLine()});
    });

    use(command);

    // Commands other than the Execute button return without waiting here, so the record may appear
    // a little later.
    QTRY_COMPARE(runs().size(), 1);
    const StandInRun run = runs().first();
    QCOMPARE(run.program, expand(program));
    QCOMPARE(run.arguments, expand(arguments));
    // The temporary folder may be reached through a symbolic link, so the canonical path is
    // compared.
    QCOMPARE(run.folder, QDir(path("cwd")).canonicalPath());
    QCOMPARE(run.marker, QString("from the test"));
    QCOMPARE(dialogs->Texts(), expand(messages));
    QCOMPARE(whileMessage.size(), messages.size());
    for (const auto &[started, commandLine] : whileMessage) {
        QCOMPARE(started, 0);
        QCOMPARE(commandLine, QString());
    }
    // Where the scratch file was handed over, it must hold exactly the text of the editor.
    if (run.arguments.contains(runFile()))
        QCOMPARE(ReadBytes(runFile()), form->ui->SynEdit1->Text());
}

void LaunchTest::pythonPathIsTheWholeMemoText()
{
    // A hand edit that was never applied, line end included.
    form->ui->Memo1->setPlainText(python() + "\n");
    form->ui->BitBtn2->click();

    QCOMPARE(form->PythonPath, python() + "\n");
    // The line end stays in the message, but in the command line it merely separates words like a
    // blank, so program and argument still come out right.
    QCOMPARE(dialogs->Texts(), QStringList{"Command: " + python() + "\n " + runFile()});
    // No polling is needed: the Execute button has turned waiting on, and the child has ended when
    // the click returns.
    QCOMPARE(runs().size(), 1);
    QCOMPARE(runs().first().program, python());
    QCOMPARE(runs().first().arguments, QStringList{runFile()});
    // Launching takes over the memo text for this session but does not save it.
    QCOMPARE(ReadBytes(config->SettingsFolder() + "pypath.txt"), python().toUtf8());
}

// These commands test for an empty path themselves. Code > Execute and Code > Python Interpreter
// do not, and their errors with an empty text are covered by startErrors.
void LaunchTest::refusesEmptyPythonPath_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<bool>("writesRunFile");
    QTest::addColumn<bool>("writesDebugCopy");
    QTest::addColumn<bool>("waitsAfter");
    QTest::newRow("Execute button") << "BitBtn2" << false << true << false << true;
    // The path is required in direct mode too, although the scratch file is then started by its
    // own first line.
    QTest::newRow("Execute button, direct mode") << "BitBtn2" << true << true << false << true;
    QTest::newRow("Debugg button") << "BitBtn3" << false << false << true << false;
    QTest::newRow("Code > Debugg") << "MenuItem16" << false << false << true << false;
    QTest::newRow("interpreter button") << "BitBtn1" << false << false << false << false;
}

void LaunchTest::refusesEmptyPythonPath()
{
    QFETCH(QString, command);
    QFETCH(bool, direct);
    QFETCH(bool, writesRunFile);
    QFETCH(bool, writesDebugCopy);
    QFETCH(bool, waitsAfter);
    if (direct)
        selectDirectMode();
    form->ui->Memo1->setPlainText("");
    // A usable old value, so that finding it empty afterwards proves that the command read the
    // memo again.
    form->PythonPath = python();
    // A known starting tab; otherwise the check for the debug tab could pass without any switch.
    form->ui->PageControl2->setCurrentWidget(form->ui->TabSheet1);
    form->ui->SynEdit1->SetText("x = 1\n");

    use(command);

    QCOMPARE(dialogs->Texts(), QStringList{"No Python path selected"});
    QCOMPARE(form->PythonPath, QString());
    QCOMPARE(runs().size(), 0);
    QVERIFY(!form->Process1.Active());
    // What the command did before its test stays done.
    QCOMPARE(QFile::exists(runFile()), writesRunFile);
    QCOMPARE(QFile::exists(debugFile()), writesDebugCopy);
    QCOMPARE(form->ui->PageControl2->currentWidget() == form->ui->debug, writesDebugCopy);
    // The Execute button turns waiting on before it looks at the path, so the option stays set
    // even though nothing was started.
    QCOMPARE(form->Process1.Options().testFlag(poWaitOnExit), waitsAfter);
}

void LaunchTest::startErrors_data()
{
    // The text goes into Memo1, KorvelPath and the "Command:" edit alike.
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("error");
    const QString empty = "Cannot execute empty command-line";
    const QString runFileRefused = "Cannot execute \"<run>\": Permission denied";
    QTest::newRow("Code > Python Interpreter, empty") << "MenuItem17" << false << "" << QStringList() << empty;
    QTest::newRow("Korvel button, empty") << "BitBtn4" << false << "" << QStringList() << empty;
    QTest::newRow("Command: tab, empty") << "BitBtn17" << false << "" << QStringList() << empty;
    // Three blanks are not an empty text, so they pass the check for a missing path. They hold no
    // word, however, and the program name comes out empty.
    QTest::newRow("interpreter button, only blanks")
        << "BitBtn1" << false << "   " << QStringList() << "Executable not found: \"\"";
    // Without quotes the line splits at the blank, and "<work>/with" is taken for the program.
    QTest::newRow("interpreter button, unquoted blanks")
        << "BitBtn1" << false << "<work>/with blanks/python" << QStringList()
        << "Executable not found: \"<work>/with\"";
    // Without an interpreter word the scratch file itself is the program, and
    // it was written without execute permission.
    QTest::newRow("Execute button, only blanks")
        << "BitBtn2" << false << "   " << QStringList{"Command:     <run>"} << runFileRefused;
    // With no interpreter in front, the scratch path becomes the first word and so the program.
    QTest::newRow("Code > Execute, empty") << "MenuItem15" << false << "" << QStringList() << runFileRefused;
    QTest::newRow("Execute button, direct mode")
        << "BitBtn2" << true << "<work>/python" << QStringList() << runFileRefused;
    QTest::newRow("Code > Execute, direct mode")
        << "MenuItem15" << true << "<work>/python" << QStringList() << runFileRefused;
}

void LaunchTest::startErrors()
{
    QFETCH(QString, command);
    QFETCH(bool, direct);
    QFETCH(QString, text);
    QFETCH(QStringList, messages);
    QFETCH(QString, error);
    if (direct)
        selectDirectMode();
    form->ui->Memo1->setPlainText(expand(text));
    form->KorvelPath = expand(text);
    form->ui->LabeledEdit1->SetText(expand(text));
    form->ui->SynEdit1->SetText(expand("#!<work>/python direct\n").toUtf8());
    {
        // Lives just for the command, so the checks below run without it.
        PermissionsEnforced asUser;
        use(command);
    }
    // The kinds are compared separately, because the Execute button shows its command before the
    // start fails.
    QCOMPARE(dialogs->Texts("message"), expand(messages));
    QCOMPARE(dialogs->Texts("error"), QStringList{expand(error)});
    QCOMPARE(runs().size(), 0);
    QVERIFY(!form->Process1.Active());
}

void LaunchTest::failedScratchWrite_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file");
    // Debugg fills its editor before it saves the copy, so the new text is there even when the
    // write fails.
    QTest::addColumn<bool>("refillsDebugEditor");
    QTest::newRow("Execute button") << "BitBtn2" << "file.py" << false;
    QTest::newRow("Code > Execute") << "MenuItem15" << "file.py" << false;
    QTest::newRow("Debugg button") << "BitBtn3" << "file2.py" << true;
}

void LaunchTest::failedScratchWrite()
{
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(bool, refillsDebugEditor);
    form->ui->SynEdit1->SetText("x = 1\n");
    form->ui->SynEdit2->SetText("before\n");
    form->ui->PageControl2->setCurrentWidget(form->ui->TabSheet1);
    // Creating a file needs write permission on its folder. Read and execute stay, so the existing
    // settings remain reachable.
    QFile::setPermissions(config->SettingsFolder(), QFile::ReadOwner | QFile::ExeOwner);
    {
        PermissionsEnforced asUser;
        use(command);
    }
    QCOMPARE(dialogs->Texts(), QStringList{"Unable to create file \"" + config->SettingsFolder() + file + "\""});
    QCOMPARE(dialogs->History().first().kind, QString("error"));
    QCOMPARE(runs().size(), 0);
    // The rest of the command is skipped: no wait option, no tab switch.
    QVERIFY(!form->Process1.Options().testFlag(poWaitOnExit));
    QCOMPARE(form->ui->PageControl2->currentWidget(), form->ui->TabSheet1);
    QCOMPARE(form->ui->SynEdit2->Text(), refillsDebugEditor ? DebugHeader + "x = 1\n" : QByteArray("before\n"));
}

void LaunchTest::launchesWaitOnlyAfterTheExecuteButton()
{
    form->ui->LabeledEdit1->SetText(python());
    QVERIFY(!form->Process1.Options().testFlag(poWaitOnExit));

    // Before the first click of the Execute button every launch returns at once.
    qputenv("OMBRIX_HOLD", hold().toUtf8());
    // The held children overlap: these commands start another one even while an earlier one is
    // still running.
    form->ui->BitBtn1->click();
    form->ui->MenuItem15->trigger();
    form->ui->MenuItem15->trigger();
    QTRY_COMPARE(runs().size(), 3);
    // Counting processes as well as records shows that the launches returned while their children
    // were still alive.
    QCOMPARE(childrenOfThisTest().size(), 3);

    // While the last child started runs, the launches through Active start nothing;
    // the Execute button still shows its message and turns the wait option on.
    form->ui->BitBtn17->click();
    form->ui->BitBtn2->click();
    QCOMPARE(dialogs->Texts(), QStringList{"Command: " + python() + " " + runFile()});
    QVERIFY(form->Process1.Options().testFlag(poWaitOnExit));
    // Releases the held children. The run count then stays at 3, so the two clicks made meanwhile
    // were dropped and not queued.
    WriteBytes(hold(), {});
    QTRY_VERIFY_WITH_TIMEOUT(childrenOfThisTest().isEmpty(), 25000);
    QCOMPARE(runs().size(), 3);

    // From now on every command waits for its child, which first sleeps: once the
    // command returns, the child has recorded itself and is gone.
    qunsetenv("OMBRIX_HOLD");
    qputenv("OMBRIX_DELAY", "0.2");
    for (const char *command : {"BitBtn2", "BitBtn17", "MenuItem15", "BitBtn3", "MenuItem16", "BitBtn1",
                                "MenuItem17", "BitBtn4"}) {
        // Plain comparisons on purpose: polling would also pass for a launch that returned too
        // early. The list of children includes zombies, so an empty one means the child was reaped
        // too.
        const qsizetype before = runs().size();
        use(command);
        QCOMPARE(runs().size(), before + 1);
        QCOMPARE(childrenOfThisTest(), QStringList());
    }
    QCOMPARE(dialogs->Texts("error"), QStringList());
}

void LaunchTest::waitingLaunchTakesNoInput()
{
    // This click turns waiting on for the launch below.
    form->ui->BitBtn2->click();
    QCOMPARE(runs().size(), 1);
    qputenv("OMBRIX_DELAY", "0.3");
    // Anything queued for the window, input included, waits for the child's end.
    qsizetype runsWhenHandled = -1;
    // A queued call runs as soon as the thread handles events. If the launch did so while waiting,
    // the value would no longer be -1 when it returns.
    QMetaObject::invokeMethod(form.get(), [&] { runsWhenHandled = runs().size(); }, Qt::QueuedConnection);
    form->ui->BitBtn1->click();
    QCOMPARE(runsWhenHandled, -1);
    // The call runs only now and finds 2 runs, the second child having recorded itself before the
    // launch returned.
    QCoreApplication::processEvents();
    QCOMPARE(runsWhenHandled, 2);
}

void LaunchTest::scratchFiles_data()
{
    // Files loaded whole into the main editor, in order.
    QTest::addColumn<QList<QByteArray>>("loads");
    QTest::addColumn<QByteArray>("runFile");
    QTest::addColumn<QByteArray>("debugCopy");
    QTest::newRow("LF") << QList<QByteArray>{"a\n\nb"} << QByteArray("a\n\nb\n") << DebugHeader + "a\n\nb\n";
    QTest::newRow("CR LF") << QList<QByteArray>{"a\r\nb\r\n"} << QByteArray("a\r\nb\r\n") << DebugHeader + "a\nb\n";
    // A single CR LF in the loaded text gives the whole run file CR LF ends, and the last line
    // gains one too. The debug copy uses LF throughout.
    QTest::newRow("one CR LF among LF")
        << QList<QByteArray>{"a\nb\r\nc"} << QByteArray("a\r\nb\r\nc\r\n") << DebugHeader + "a\nb\nc\n";
    // The line ends follow the latest load; nothing remains of the CR LF text loaded before it.
    QTest::newRow("LF load after CR LF load")
        << QList<QByteArray>{"a\r\n", "b\n"} << QByteArray("b\n") << DebugHeader + "b\n";
    QTest::newRow("empty module") << QList<QByteArray>{""} << QByteArray() << DebugHeader;
    QTest::newRow("editor's initial line")
        << QList<QByteArray>{"# -*- coding: utf8 -*-\nx = 1\n"} << QByteArray("# -*- coding: utf8 -*-\nx = 1\n")
        << DebugHeader + "# -*- coding: utf8 -*-\nx = 1\n";
}

void LaunchTest::scratchFiles()
{
    QFETCH(QList<QByteArray>, loads);
    QFETCH(QByteArray, runFile);
    QFETCH(QByteArray, debugCopy);
    const QString module = path("module.py");
    for (const QByteArray &content : loads) {
        WriteBytes(module, content);
        form->ui->SynEdit1->LoadFromFile(module);
    }
    // Set by hand after loading, so that the last check can tell whether a launch cleared it.
    form->ui->SynEdit1->SetModified(true);
    // With no path both commands still write their files and then refuse, so the files can be
    // checked without starting a child.
    form->ui->Memo1->setPlainText("");

    form->ui->BitBtn2->click();
    form->ui->BitBtn3->click();

    // The fetched column runFile hides the method of the same name, hence this->.
    QCOMPARE(ReadBytes(this->runFile()), runFile);
    QCOMPARE(ReadBytes(debugFile()), debugCopy);
    QCOMPARE(form->ui->SynEdit2->Text(), debugCopy);
    QCOMPARE(form->ui->SynEdit2->LineCount(), 3 + form->ui->SynEdit1->LineCount());
    for (const QString &file : {this->runFile(), debugFile()}) {
        QVERIFY((QFile::permissions(file) & (QFile::ReadOwner | QFile::WriteOwner))
                == (QFile::ReadOwner | QFile::WriteOwner));
        // The permission errors expected in startErrors depend on new scratch files not being
        // executable.
        QCOMPARE(QFile::permissions(file) & AnyExecute, QFile::Permissions());
    }
    // Neither the module's own file nor the editor's mark is touched.
    QCOMPARE(ReadBytes(module), loads.last());
    QVERIFY(form->ui->SynEdit1->Modified());
}

void LaunchTest::debuggShowsItsTabAndDiscardsEdits()
{
    form->ui->SynEdit1->SetText("first = 1\n");
    // Debugg may switch only PageControl2, so the other control gets a known page to compare with.
    form->ui->PageControl1->setCurrentWidget(form->ui->Index);
    form->ui->PageControl2->setCurrentWidget(form->ui->TabSheet1);
    form->ui->MenuItem16->trigger();
    QCOMPARE(form->ui->PageControl2->currentWidget(), form->ui->debug);
    QCOMPARE(form->ui->PageControl1->currentWidget(), form->ui->Index);
    QCOMPARE(form->ui->SynEdit2->Lines(),
             (QList<QByteArray>{"#  -*- coding: utf8 -*-", "import pdb", "pdb.set_trace()", "first = 1"}));
    QTRY_COMPARE(runs().size(), 1);

    form->ui->SynEdit2->setFocus();
    QTest::keyClicks(form->ui->SynEdit2, "edited");
    QVERIFY(form->ui->SynEdit2->Text().contains("edited"));
    form->ui->SynEdit1->SetText("second = 2\n");
    // The first child must be finished, so that it cannot get in the way of the second launch.
    QTRY_VERIFY(!form->Process1.Active());
    form->ui->BitBtn3->click();

    // The typed "edited" is gone, as Debugg refills its editor from the main one each time.
    QCOMPARE(form->ui->SynEdit2->Text(), DebugHeader + "second = 2\n");
    QCOMPARE(ReadBytes(debugFile()), DebugHeader + "second = 2\n");
    QTRY_COMPARE(runs().size(), 2);
}

void LaunchTest::launchModeFollowsTheSelection()
{
    // The form selects "Lunch code from the source." without its change event.
    QVERIFY(form->ui->RadioButton4->isChecked());
    QVERIFY(!form->RunDirect);
    form->ui->RadioButton4->click();
    QVERIFY(!form->RunDirect);

    // The first move leaves the mode false, the second sets it and the third clears it again.
    const std::pair<QRadioButton *, bool> moves[] = {
        {form->ui->RadioButton5, false}, {form->ui->RadioButton4, true}, {form->ui->RadioButton5, false}};
    for (const auto &[button, direct] : moves) {
        button->click();
        QVERIFY(button->isChecked());
        QCOMPARE(form->RunDirect, direct);
    }
    // Each handler sets its own mode, whatever its button's state.
    form->RadioButton4Change(form->ui->RadioButton4);
    // RadioButton5 has been the checked button since the last move, so the mode was set by the
    // call alone.
    QVERIFY(form->RunDirect);
    form->RadioButton5Change(form->ui->RadioButton5);
    QVERIFY(!form->RunDirect);
}

void LaunchTest::scratchPathStaysOneArgument_data()
{
    // The system configuration folder the settings folder lies in, and the quote
    // that keeps a scratch file's path in it whole.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("quote");
    QTest::newRow("blank") << "my settings" << "\"";
    QTest::newRow("single quote") << "it's" << "\"";
    // A path holding double quotes is wrapped in single ones, so that its own quotes do not end
    // the argument early.
    QTest::newRow("double quote") << "say \"hi\"" << "'";
}

// A settings folder whose path holds a blank or a quote: each launch that names a
// scratch file hands it to the child as one argument.
void LaunchTest::scratchPathStaysOneArgument()
{
    QFETCH(QString, folder);
    QFETCH(QString, quote);
    const QString settings = path(folder) + "/Ombrix/";
    QDir().mkpath(settings);
    // Set before the new form is built, which takes its settings folder from here; the RunFile
    // check confirms it.
    qputenv("OMBRIX_SYSCONFDIR", path(folder).toUtf8());
    for (const char *name : {"pypath.txt", "filee.txt", "project.txt", "history.txt"})
        QFile::copy(config->SettingsFolder() + name, settings + name);
    // Replaces the form from init(), which had started with the other settings folder.
    form = std::make_unique<TForm1>(QStringList{});
    // runFile() and debugFile() still point into the folder made by init(), so the paths are built
    // here.
    const QString run = settings + "file.py";
    const QString debug = settings + "file2.py";
    QCOMPARE(form->RunFile, run);
    form->ui->SynEdit1->SetText(expand("#!<work>/python direct\n").toUtf8());
    // The third launch starts this file directly and needs its execute permission; the first one
    // only replaces the content.
    WriteBytes(run, "");
    QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // This click also turns waiting on, so the launches run one after another and their records
    // below have a fixed order.
    form->ui->BitBtn2->click();
    form->ui->BitBtn3->click();
    selectDirectMode();
    form->ui->MenuItem15->trigger();

    // Only the Execute button announces its command, so three launches leave one message.
    QCOMPARE(dialogs->Texts(), QStringList{"Command: " + python() + " " + quote + run + quote});
    QTRY_COMPARE(runs().size(), 3);
    QCOMPARE(runs()[0].arguments, QStringList{run});
    QCOMPARE(runs()[1].arguments, QStringList{debug});
    QCOMPARE(runs()[2].arguments, (QStringList{"direct", run}));
    QCOMPARE(dialogs->Texts("error"), QStringList());
}

void LaunchTest::realPython_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("underDebugger");
    QTest::newRow("Execute") << "BitBtn2" << "2" << false;
    QTest::newRow("Debugg") << "BitBtn3" << "5" << true;
}

void LaunchTest::realPython()
{
    QFETCH(QString, command);
    QFETCH(QString, line);
    QFETCH(bool, underDebugger);
    const QString interpreter = "/usr/bin/python3";
    if (!QFileInfo(interpreter).isExecutable())
        QSKIP("no Python at /usr/bin/python3");
    // A first click with no path turns the wait option on for every launch.
    form->ui->Memo1->setPlainText("");
    form->ui->BitBtn2->click();
    // Drops the refusal caused by the click without a path, so that the final comparison sees only
    // the real launch.
    dialogs->Clear();

    form->ui->Memo1->setPlainText(interpreter);
    // The script leaves its line number in a file, which shows that it ran and with how many lines
    // ahead of it.
    form->ui->SynEdit1->SetText(("import inspect\n"
                                 "line = inspect.currentframe().f_lineno\n"
                                 "open(r'" + path("marker") + "', 'w').write(str(line))\n")
                                    .toUtf8());
    WriteBytes(path("in"), "c\n");
    {
        // The debugger reads its "continue" from the standard input the child inherits.
        StreamRedirected input(STDIN_FILENO, path("in"), O_RDONLY);
        StreamRedirected output(STDOUT_FILENO, path("out"), O_WRONLY | O_CREAT | O_TRUNC);
        // The launch waits, so the child has ended before the streams are restored and its output
        // is read.
        use(command);
    }
    QCOMPARE(dialogs->Texts("error"), QStringList());
    QCOMPARE(ReadBytes(path("marker")), line.toUtf8());
    // The debugger prints its prompt to standard output, so the text appears only in the Debugg
    // row.
    QCOMPARE(ReadBytes(path("out")).contains("(Pdb)"), underDebugger);
    if (!underDebugger)
        QCOMPARE(dialogs->Texts(), QStringList{"Command: " + interpreter + " " + runFile()});
}

// The generated main creates the application object that the form needs. The moc output is
// included below because the test class is declared in a source file.
QTEST_MAIN(LaunchTest)
#include "tst_Launch.moc"
