/*
 * Runs the main form against a scratch folder of modules and scripted dialogs. A test starts a
 * form, queues the answers that the coming dialogs will take, triggers a command, and then
 * compares a snapshot of the form, the recorded dialogs and the bytes on disk. Answers have to be
 * queued before the command, because the dialogs open while it runs. Data tables pair commands
 * with their outcomes, while the single tests follow sequences such as New, then Save As, then
 * Save.
 */
#include "FormTesting.h"
#include "HistoryFileContent.h"

#include <QAction>
#include <QtTest>

// The module file commands New, Open, Save, Save As and Exit, the questions that
// guard unsaved work, and closing the window.
class ModuleFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandsLeaveTheirState_data();
    void commandsLeaveTheirState();
    void cancelledQuestionChangesNothing_data();
    void cancelledQuestionChangesNothing();
    void cancelledDialogChangesNothing_data();
    void cancelledDialogChangesNothing();
    void newWithClearMarkAsksNothing();
    void openLeavesTheMarkAsTheEditorHadText();
    void saveAsksForANameUntilAFileIsOpened();
    void saveWithoutLinesWritesAnEmptyFile();
    void onlyTheModulesSaveMarksLinesSaved();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();
    void closingTheWindowAsksWhenModified_data();
    void closingTheWindowAsksWhenModified();
    void openFailureNamesTheFileOnly_data();
    void openFailureNamesTheFileOnly();
    void openFailingPartWayKeepsSaveOffOtherFiles();
    void openRefusesWhatIsNoFile_data();
    void openRefusesWhatIsNoFile();
    void openWithUnwritableHistory();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();

private:
    // Start, open a.py ("a = 1"), type "x" at its start and show the start page.
    std::unique_ptr<TForm1> startWithModule();
    // Puts the modules folder in place of %1. The data functions need this because they run before
    // init() has made env, when the folder is not known yet. Text without %1, such as an empty
    // one, comes back unchanged.
    QString at(QString text) const { return text.replace("%1", env->modules.path()); }

    // Made anew for every data row. The form is a local of the test function, so it is destroyed
    // before cleanup() resets this.
    std::unique_ptr<FormTesting> env;
};

namespace {

const QString NewQuestion = "Are you sure you want to create a new file?  You will lose any unsaved work.";
const QString ExitQuestion = "Are you sure you want to exit?  You will lose any unsaved work.";

// Looks for a menu action first and falls back to a button, so a table can mix both by object
// name. The name must belong to one of the two, since the button is used without a check.
void run(TForm1 &form, const QString &command)
{
    if (auto *action = form.findChild<QAction *>(command))
        action->trigger();
    else
        form.findChild<QAbstractButton *>(command)->click();
}

using State = ModuleState;
const auto stateOf = ModuleStateOf;

} // namespace

void ModuleFilesTest::init() { env = std::make_unique<FormTesting>(); }
void ModuleFilesTest::cleanup() { env.reset(); }

// b.py is only put on disk, for tests that open a second file. The editor ends up with the line
// "xa = 1" and a set mark, while a.py still holds "a = 1", so a write to a.py can be told from no
// write.
std::unique_ptr<TForm1> ModuleFilesTest::startWithModule()
{
    env->Module("b.py", "b = 2\n");
    const QString a = env->Module("a.py", "a = 1\n");
    auto form = env->Start();
    OpenModule(*form, env->dialogs, a);
    // Positions count from 1, so this is the place before the "a".
    form->ui->SynEdit1->SetSelStart(1);
    QTest::keyClicks(form->ui->SynEdit1, "x");
    form->ui->PageControl1->setCurrentWidget(form->ui->Index);
    // Forgets the dialogs that opening a.py recorded, so tests see only those of their own
    // command.
    env->dialogs.Clear();
    return form;
}

// Answers are given in order: a bool for a question, a text for a file dialog. An empty "written"
// means that no file content is checked. File names carry %1 until the test fills it in.
void ModuleFilesTest::commandsLeaveTheirState_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QVariantList>("answers");
    QTest::addColumn<bool>("lastOpenedGone");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("currentFile");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("lastOpened");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QString>("page");

    const QString a = "%1/a.py";
    const QString aTitle = "a.py ~ Ombrix";
    const QList<QByteArray> typed{"xa = 1"};
    // New clears the current and the last opened file but leaves the panel, the caption and the
    // title on a.py. The button variant below differs only in switching to the Coding page.
    QTest::newRow("New") << "MenuItem2" << QVariantList{true} << false << QStringList{NewQuestion} << ""
                         << QList<QByteArray>{} << false << "" << a << "" << aTitle << aTitle << QStringList{a}
                         << "Index";
    QTest::newRow("New Module") << "BitBtn7" << QVariantList{true} << false << QStringList{NewQuestion} << ""
                                << QList<QByteArray>{} << false << "" << a << "" << aTitle << aTitle
                                << QStringList{a} << "Coding";
    // The mark is still set after a successful open, because emptying an editor that held text
    // counts as an edit.
    for (const char *open : {"MenuItem3", "BitBtn5"})
        QTest::addRow("Open by %s", open)
            << open << QVariantList{true, "%1/b.py"} << false << QStringList{NewQuestion} << ""
            << QList<QByteArray>{"b = 2"} << true << "%1/b.py" << "%1/b.py" << "%1/b.py" << "b.py ~ Ombrix"
            << "b.py ~ Ombrix" << QStringList{a, "%1/b.py"} << "Coding";
    // No answer is queued here: with a.py still on disk, Save writes to it without a dialog.
    QTest::newRow("Save, last opened file exists")
        << "MenuItem4" << QVariantList{} << false << QStringList{} << a << typed << true << a << a << a << aTitle
        << aTitle << QStringList{a} << "Index";
    // With a.py gone Save has to ask. The chosen name is used as it is, without an extension, and
    // shows up only in the window caption, as a full path. The current file, the last opened file
    // and the title stay with a.py.
    QTest::newRow("Save through the dialog")
        << "MenuItem4" << QVariantList{"%1/c"} << true << QStringList{} << "%1/c" << typed << true << a << a << a
        << "%1/c" << aTitle << QStringList{a} << "Index";
    // Save As appends .py even to a name that has it, so "d.py" is written as "d.py.py". The
    // module moves to that file, but the caption shows the name as chosen and the history gains no
    // entry.
    QTest::newRow("Save As doubles .py")
        << "MenuItem8" << QVariantList{"%1/d.py"} << false << QStringList{} << "%1/d.py.py" << typed << true
        << "%1/d.py.py" << "%1/d.py.py" << "%1/d.py.py" << "d.py ~ Ombrix" << "d.py ~ Ombrix" << QStringList{a}
        << "Index";
    // Exit empties the editor yet leaves the mark set and a.py as the last opened file. No event
    // loop runs in this test, so the form can still be examined afterwards.
    QTest::newRow("Exit") << "MenuItem5" << QVariantList{true} << false << QStringList{ExitQuestion} << ""
                          << QList<QByteArray>{} << true << "" << a << a << aTitle << aTitle << QStringList{a}
                          << "Index";
}

void ModuleFilesTest::commandsLeaveTheirState()
{
    QFETCH(QString, command);
    QFETCH(QVariantList, answers);
    QFETCH(bool, lastOpenedGone);
    QFETCH(QStringList, questions);
    QFETCH(QString, written);
    const auto form = startWithModule();
    // Removed only after the start, which has to open it; Save then finds its last opened file
    // missing.
    if (lastOpenedGone)
        QFile::remove(env->Path("a.py"));
    // Only text answers name paths; converting a bool would turn the reply to a question into a
    // file name.
    for (const QVariant &answer : answers)
        env->dialogs.Answer(answer.typeId() == QMetaType::QString ? QVariant(at(answer.toString())) : answer);

    run(*form, command);
    QCOMPARE(env->dialogs.Texts("confirm"), questions);
    QCOMPARE(env->dialogs.Texts("error"), QStringList());
    QFETCH(QStringList, history);
    for (QString &entry : history)
        entry = at(entry);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(bool, modified);
    QFETCH(QString, currentFile);
    QFETCH(QString, panel);
    QFETCH(QString, lastOpened);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(QString, page);
    // The values follow the field order of the state, which differs from the column order only in
    // that the history comes before the page.
    const State expected{lines, modified, at(currentFile), at(panel), at(lastOpened),
                         at(caption), at(title), history, page};
    QCOMPARE(stateOf(*form), expected);
    // Rows that write a file all save the typed line, and the save ends it with a line break.
    if (!written.isEmpty())
        QCOMPARE(ReadBytes(at(written)), QByteArray("xa = 1\n"));
    QCOMPARE(ReadBytes(env->HistoryFile()), HistoryFileContent(history));
}

void ModuleFilesTest::cancelledQuestionChangesNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("question");
    QTest::newRow("New") << "MenuItem2" << NewQuestion;
    QTest::newRow("New Module") << "BitBtn7" << NewQuestion;
    // Replacing unsaved work without a question would lose it.
    QTest::newRow("Open") << "MenuItem3" << NewQuestion;
    QTest::newRow("Load Module") << "BitBtn5" << NewQuestion;
    QTest::newRow("Exit") << "MenuItem5" << ExitQuestion;
    QTest::newRow("Quit") << "BitBtn6" << ExitQuestion;
}

// The list of dialogs must hold the question alone, which also proves that no file dialog follows
// a refusal.
void ModuleFilesTest::cancelledQuestionChangesNothing()
{
    QFETCH(QString, command);
    QFETCH(QString, question);
    const auto form = startWithModule();
    const State before = stateOf(*form);
    env->dialogs.Answer(false);
    run(*form, command);
    QCOMPARE(env->dialogs.Texts(), QStringList{question});
    QCOMPARE(stateOf(*form), before);
}

// "asks" marks the command that puts its question about unsaved work before the file dialog.
void ModuleFilesTest::cancelledDialogChangesNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("asks");
    QTest::newRow("Open") << "MenuItem3" << "open" << true;
    QTest::newRow("Save through the dialog") << "MenuItem4" << "save" << false;
    QTest::newRow("Save As") << "MenuItem8" << "save" << false;
}

void ModuleFilesTest::cancelledDialogChangesNothing()
{
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    QFETCH(bool, asks);
    const auto form = startWithModule();
    // Without this Save would write a.py straight away and show no dialog to cancel.
    QFile::remove(env->Path("a.py"));
    const State before = stateOf(*form);
    if (asks)
        env->dialogs.Answer(true);
    // An invalid QVariant stands for Cancel in a file dialog. It has to come after the reply to
    // the question, since answers are taken in order.
    env->dialogs.Answer(QVariant());
    run(*form, command);
    QCOMPARE(env->dialogs.History().last().kind, dialog);
    QCOMPARE(stateOf(*form), before);
    // Only b.py may be left: a.py must not come back, and no half-made file may stay behind.
    QCOMPARE(QDir(env->modules.path()).entryList(QDir::Files), QStringList{"b.py"});
}

// The question depends on the mark, not on whether the editor holds text, so New discards the
// pasted function silently once the mark is cleared.
void ModuleFilesTest::newWithClearMarkAsksNothing()
{
    const auto form = env->Start();
    PasteOver(*form->ui->SynEdit1, "def f():\n");
    form->ui->SynEdit1->SetModified(false);
    form->ui->MenuItem2->trigger();
    QCOMPARE(env->dialogs.Texts(), QStringList());
    QCOMPARE(form->ui->SynEdit1->LineCount(), 0);
    QVERIFY(!form->ui->SynEdit1->Modified());
    QCOMPARE(ShownEntries(*form->ui->modules), QList<QByteArray>());
}

void ModuleFilesTest::openLeavesTheMarkAsTheEditorHadText()
{
    const QString b = env->Module("b.py", "b = 2\n");
    const auto form = env->Start();
    // Right after start the editor holds its first line: emptying it is an edit.
    OpenModule(*form, env->dialogs, b);
    QVERIFY(form->ui->SynEdit1->Modified());
    // New is confirmed and leaves an empty editor with a clear mark. The second open then has
    // nothing to empty, so the mark stays clear.
    env->dialogs.Answer(true);
    form->ui->MenuItem2->trigger();
    OpenModule(*form, env->dialogs, b);
    QVERIFY(!form->ui->SynEdit1->Modified());
    // The only question came from New; neither open asked one.
    QCOMPARE(env->dialogs.Texts("confirm"), QStringList{NewQuestion});
}

// A file given at the start becomes the current file but not the last opened one, so Save has no
// target of its own. Saving through the dialog does not set one either, which is why the second
// round asks again.
void ModuleFilesTest::saveAsksForANameUntilAFileIsOpened()
{
    const QString started = env->Module("started.py", "s = 1\n");
    const QString named = env->Path("named");
    const auto form = env->Start({started});
    for (int save = 0; save < 2; ++save) {
        env->dialogs.Answer(named);
        form->ui->MenuItem4->trigger();
    }
    QCOMPARE(env->dialogs.Texts("save").size(), 2);
    QCOMPARE(ReadBytes(named), QByteArray("s = 1\n"));
    // Both saves went to the chosen name, so the file given at the start keeps its content, as do
    // the title and the current file name.
    QCOMPARE(ReadBytes(started), QByteArray("s = 1\n"));
    QCOMPARE(form->windowTitle(), named);
    QCOMPARE(Application::Title(), QString("started.py ~ Ombrix"));
    QCOMPARE(form->Module->CurrentFileName(), started);
}

// After New there are no lines at all, and such a module is saved as zero bytes rather than as one
// empty line.
void ModuleFilesTest::saveWithoutLinesWritesAnEmptyFile()
{
    const auto form = startWithModule();
    env->dialogs.Answer(true);
    form->ui->MenuItem2->trigger();
    env->dialogs.Answer(env->Path("empty"));
    form->ui->MenuItem8->trigger();
    QCOMPARE(ReadBytes(env->Path("empty.py")), QByteArray());
    // Checked separately from the content, since empty content alone might not show that a file
    // was made.
    QVERIFY(QFileInfo::exists(env->Path("empty.py")));
    // Save now writes the module where Save As put it, not over a.py.
    PasteOver(*form->ui->SynEdit1, "n = 1");
    form->ui->MenuItem4->trigger();
    QCOMPARE(ReadBytes(env->Path("empty.py")), QByteArray("n = 1\n"));
    QCOMPARE(ReadBytes(env->Path("a.py")), QByteArray("a = 1\n"));
}

// A line's change state may turn to Saved only when the module's own file is written, not with any
// other write of the same text.
void ModuleFilesTest::onlyTheModulesSaveMarksLinesSaved()
{
    const auto form = startWithModule();
    TSynEdit &editor = *form->ui->SynEdit1;
    PasteOver(editor, "b = 2");
    using State = ChangeMarks::State;
    QCOMPARE(editor.LineChangeState(0), State::Modified);
    // The scratch copy that Execute writes is not the module's file.
    form->ui->Memo1->setPlainText("/bin/true");
    // Makes the run finish before the trigger returns, so the next check sees the state after it.
    form->Process1.SetOptions(poWaitOnExit);
    form->ui->MenuItem15->trigger();
    QCOMPARE(editor.LineChangeState(0), State::Modified);
    form->ui->MenuItem4->trigger();
    QCOMPARE(editor.LineChangeState(0), State::Saved);
}

void ModuleFilesTest::exitEndsTheProgram_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("modified");
    QTest::newRow("Exit, mark clear") << "MenuItem5" << false;
    // The window's close that follows the confirmed Exit asks nothing more.
    QTest::newRow("Quit, mark set") << "BitBtn6" << true;
}

// The command has to run inside the event loop, because quitting has no effect on a loop that has
// not started. A timer with no delay therefore triggers it as soon as exec() is under way.
void ModuleFilesTest::exitEndsTheProgram()
{
    QFETCH(QString, command);
    QFETCH(bool, modified);
    const auto form = env->Start();
    form->ui->SynEdit1->SetModified(modified);
    env->dialogs.Answer(true);
    // Otherwise the closing of the last window would end the loop by itself and hide an Exit that
    // does not quit.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    form->show();
    QTimer::singleShot(0, form.get(), [&] { run(*form, command); });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    // If the command fails to quit, the loop ends after ten seconds with code 1, so the test fails
    // instead of hanging.
    connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(10000);

    QCOMPARE(QApplication::exec(), 0);
    // With a clear mark the queued answer is left unused.
    QCOMPARE(env->dialogs.Texts(), modified ? QStringList{ExitQuestion} : QStringList{});
    QVERIFY(!form->isVisible());
    QCOMPARE(form->ui->SynEdit1->LineCount(), 0);
    QCOMPARE(form->Module->CurrentFileName(), QString());
}

void ModuleFilesTest::closingTheWindowAsksWhenModified_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("closed");
    QTest::newRow("mark clear") << false << QVariant() << QStringList{} << true;
    QTest::newRow("mark set, OK") << true << QVariant(true) << QStringList{ExitQuestion} << true;
    QTest::newRow("mark set, Cancel") << true << QVariant(false) << QStringList{ExitQuestion} << false;
}

// close() returns whether the window accepted the request, so a cancelled question must make it
// false.
void ModuleFilesTest::closingTheWindowAsksWhenModified()
{
    QFETCH(bool, modified);
    QFETCH(QVariant, answer);
    QFETCH(QStringList, questions);
    QFETCH(bool, closed);
    const auto form = env->Start();
    form->ui->SynEdit1->SetModified(modified);
    env->dialogs.Answer(answer);
    QCOMPARE(form->close(), closed);
    QCOMPARE(env->dialogs.Texts(), questions);
    // Unlike Exit, closing the window does not empty the editor; the line it started with stays
    // whatever the answer.
    QCOMPARE(form->ui->SynEdit1->Lines(), QList<QByteArray>{"# -*- coding: utf8 -*-"});
}

// An empty error text means that a single error is expected but its wording is not compared.
void ModuleFilesTest::openFailureNamesTheFileOnly_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing") << false << "File not found";
    // The reason's wording differs between a user and root without its overrides.
    QTest::newRow("unreadable") << true << "";
}

void ModuleFilesTest::openFailureNamesTheFileOnly()
{
    QFETCH(bool, exists);
    QFETCH(QString, error);
    const QString locked = env->Path("locked.py");
    if (exists) {
        WriteBytes(locked, "secret = 1\n");
        // Write permission alone lets the file exist but not be read.
        QFile::setPermissions(locked, QFile::WriteOwner);
    }
    const auto form = startWithModule();
    State expected = stateOf(*form);
    // A failed open still moves the current file and the panel to the requested name. The text,
    // the mark, the last opened file and the history must stay as they were.
    expected.currentFile = expected.panel = locked;
    {
        PermissionsEnforced asUser;
        OpenModule(*form, env->dialogs, locked);
    }
    QCOMPARE(env->dialogs.Texts("error").size(), 1);
    if (!error.isEmpty())
        QCOMPARE(env->dialogs.Texts("error").first(), error);
    QCOMPARE(stateOf(*form), expected);
    QCOMPARE(ReadBytes(env->HistoryFile()), HistoryFileContent(expected.history));
    // Save still writes the module where it came from, never over the file not read.
    form->ui->MenuItem4->trigger();
    QCOMPARE(ReadBytes(env->Path("a.py")), QByteArray("xa = 1\n"));
    if (exists) {
        // Read permission has to return before the content can be compared.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(ReadBytes(locked), QByteArray("secret = 1\n"));
    }
}

void ModuleFilesTest::openFailingPartWayKeepsSaveOffOtherFiles()
{
    const auto form = startWithModule();
    // Opens, then fails at its first read, after the editor was emptied.
    OpenModule(*form, env->dialogs, QStringLiteral("/proc/self/mem"));
    QCOMPARE(env->dialogs.Texts("error").size(), 1);
    // Once the editor has been emptied, its text no longer belongs to a.py. Clearing the last
    // opened file makes the next Save ask for a name instead of writing an empty module over a.py.
    QCOMPARE(form->Module->LastOpenedFile(), QString());
    env->dialogs.Clear();
    env->dialogs.Answer(QVariant());
    form->ui->MenuItem4->trigger();
    QCOMPARE(env->dialogs.History().size(), 1);
    QCOMPARE(env->dialogs.History().first().kind, QStringLiteral("save"));
    QCOMPARE(ReadBytes(env->Path("a.py")), QByteArray("a = 1\n"));
}

void ModuleFilesTest::openRefusesWhatIsNoFile_data() { AddSpecialFileRows(); }

// Refused at once, as a file that cannot be opened: the editor and Save's file stay.
void ModuleFilesTest::openRefusesWhatIsNoFile()
{
    // The rows come from a shared helper and give the kind of special file and the reason expected
    // at the end of the message.
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString special = MakeSpecialFile(kind, env->Path("special"));
    const auto form = startWithModule();
    State expected = stateOf(*form);
    expected.currentFile = expected.panel = special;
    OpenModule(*form, env->dialogs, special);
    QCOMPARE(env->dialogs.Texts("error"), QStringList{"Unable to open file \"" + special + "\": " + reason});
    QCOMPARE(stateOf(*form), expected);
    QCOMPARE(ReadBytes(env->HistoryFile()), HistoryFileContent(expected.history));
}

// The file itself loads and b.py joins the history in memory, but the history on disk keeps only
// a.py and the page does not switch to Coding.
void ModuleFilesTest::openWithUnwritableHistory()
{
    const auto form = startWithModule();
    const QString b = env->Path("b.py");
    // Only the folder is locked, not the history file in it. That this is enough to fail shows
    // that writing the history creates a new file there.
    QFile::setPermissions(env->config.SettingsFolder(), QFile::ReadOwner | QFile::ExeOwner);
    {
        PermissionsEnforced asUser;
        OpenModule(*form, env->dialogs, b);
    }
    QCOMPARE(env->dialogs.Texts("error"), QStringList{"Unable to create file \"" + env->HistoryFile() + "\""});
    const State expected{{"b = 2"}, true, b, b, b, "b.py ~ Ombrix", "b.py ~ Ombrix",
                         {env->Path("a.py"), b}, "Index"};
    QCOMPARE(stateOf(*form), expected);
    QCOMPARE(ReadBytes(env->HistoryFile()), HistoryFileContent({env->Path("a.py")}));
    // The load variant did not run: the lists hold what emptying the editor left.
    QCOMPARE(ShownEntries(*form->ui->modules), QList<QByteArray>());
}

// An empty answer stands for a Save that needs no dialog. The target is the file really written,
// so "d" for Save As becomes "d.py".
void ModuleFilesTest::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("target");
    QTest::newRow("Save to the last opened file") << "MenuItem4" << "" << "a.py";
    QTest::newRow("Save through the dialog") << "MenuItem4" << "c" << "c";
    QTest::newRow("Save As") << "MenuItem8" << "d" << "d.py";
}

// The target exists already, and only its folder refuses writing. An overwrite in place would
// still succeed there, so the expected error shows that a save goes through a newly created file
// and the old content survives a failure.
void ModuleFilesTest::failedSaveKeepsTheOldFile()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(QString, target);
    const auto form = startWithModule();
    if (!answer.isEmpty()) {
        // Drops the last opened file so that Save turns to its dialog and takes the answer.
        QFile::remove(env->Path("a.py"));
        env->dialogs.Answer(env->Path(answer));
    }
    const QString path = env->Path(target);
    WriteBytes(path, "old content\n");
    const State before = stateOf(*form);
    QFile::setPermissions(env->modules.path(), QFile::ReadOwner | QFile::ExeOwner);
    {
        PermissionsEnforced asUser;
        run(*form, command);
    }
    // Restored before the checks, because a failing comparison returns at once and would leave the
    // folder locked.
    QFile::setPermissions(env->modules.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(env->dialogs.Texts("error"), QStringList{"Unable to create file \"" + path + "\""});
    QCOMPARE(ReadBytes(path), QByteArray("old content\n"));
    QCOMPARE(stateOf(*form), before);
    // The typed line is still unsaved.
    QCOMPARE(form->ui->SynEdit1->LineChangeState(0), ChangeMarks::State::Modified);
}

QTEST_MAIN(ModuleFilesTest)
#include "tst_ModuleFiles.moc"
