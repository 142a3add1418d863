/*
 * Runs the main form against a temporary settings folder and checks what a start loads, writes and
 * reports. Before each test a fresh folder and a recorder for dialogs are put in place; the test
 * then writes settings files, builds a form through start() and compares its widgets, its
 * variables, the files and the recorded dialogs. Destroying one form and building another over the
 * same folder stands for ending the program and starting it again. Files must be written and
 * dialog answers queued before the step that uses them, since the form reads its settings while it
 * is constructed.
 */
#include "Application.h"
#include "FileAccess.h"
#include "ScriptedDialogs.h"
#include "TSynEdit.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include <QDir>
#include <QtTest>

// Start-up and the settings kept in the settings folder.
class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartCreatesTheSettings();
    void laterStartsAfterAFirstRun();
    void settingsFileThatCannotBeReadStopsTheLoads_data();
    void settingsFileThatCannotBeReadStopsTheLoads();
    void startWithAFileOpensItAndLoadsTheSettings();
    void argumentLineEnds_data();
    void argumentLineEnds();
    void titleShowsTheFileName_data();
    void titleShowsTheFileName();
    void missingArgumentFileSkipsTheSettings();
    void argumentThatIsNoFileSkipsTheSettings_data();
    void argumentThatIsNoFileSkipsTheSettings();
    void emptyArgumentNamesNoFile();
    void longArgumentPathOpensTheWholePath();
    void historyEntries_data();
    void historyEntries();
    void valueWithLineEndKeepsIt();
    void applyStoresExactValues_data();
    void applyStoresExactValues();
    void applyWritesIntoTheFolderFixedAtStart();
    void failedApplyKeepsTheOldValue();
    void uncreatableSettingsFolderIsReported();

private:
    // The caller owns the form, and its lifetime is that of one program run. The file to open, if
    // there is one, is the first entry of the list.
    std::unique_ptr<TForm1> start(const QStringList &parameters = {});
    void writeAllSettings(const QByteArray &history = "");
    // Joins by plain concatenation, which relies on SettingsFolder() ending in a separator.
    QString settingsFile(const QString &name) const { return config->SettingsFolder() + name; }

    std::unique_ptr<TemporaryConfigFolder> config;
    std::unique_ptr<ScriptedDialogs> dialogs;
};

void StartUpTest::init()
{
    // The title belongs to the whole process, and a test that opens a module leaves it as, say,
    // "m.py ~ Ombrix", so it is put back before each test.
    Application::SetTitle("Ombrix");
    config = std::make_unique<TemporaryConfigFolder>();
    dialogs = std::make_unique<ScriptedDialogs>();
}

void StartUpTest::cleanup()
{
    // Taken down in the reverse order of init(). The forms are locals of the tests, so they are
    // already destroyed when this runs.
    dialogs.reset();
    config.reset();
}

std::unique_ptr<TForm1> StartUpTest::start(const QStringList &parameters)
{
    // A new run of the program: the title is the program's own again.
    Application::SetTitle("Ombrix");
    return std::make_unique<TForm1>(parameters);
}

// Gives a start all four files it may read. The contents end up in PythonPath (pypath.txt),
// KorvelPath (filee.txt) and ProjectsRoot (project.txt); the default empty history yields no
// entries.
void StartUpTest::writeAllSettings(const QByteArray &history)
{
    // With the folder already there, the next start is not a first run and shows no message about
    // creating it. mkpath() also succeeds when the folder exists.
    QDir().mkpath(config->SettingsFolder());
    WriteBytes(settingsFile("pypath.txt"), "/usr/bin/python3");
    WriteBytes(settingsFile("filee.txt"), "/opt/korvel");
    WriteBytes(settingsFile("project.txt"), "/home/u/projects");
    WriteBytes(settingsFile("history.txt"), history);
}

void StartUpTest::firstStartCreatesTheSettings()
{
    const auto form = start();
    const QString folder = config->SettingsFolder();

    // Comparing the whole list also proves that no second dialog was shown.
    QCOMPARE(dialogs->Texts(), QStringList{"Main Directory not found but created " + folder
                                           + "please do not erase that directory. You have to configure "
                                             "your application before using it."});
    QCOMPARE(dialogs->History().first().caption, QString("Ombrix"));
    QCOMPARE(ReadBytes(folder + "pypath.txt"), QByteArray(""));
    QVERIFY(QFile::exists(folder + "pypath.txt"));
    QCOMPARE(ReadBytes(folder + "project.txt"), (folder + "projects").toUtf8());
    // The listing takes in folders as well as files, so it shows that the start names a projects
    // folder in project.txt without creating it, and that history.txt and filee.txt are not
    // written. Entries come sorted by name, hence project.txt first.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"project.txt", "pypath.txt"}));

    // Unlike the settings folder itself, this path carries no separator at its end.
    QCOMPARE(form->ProjectsRoot, folder + "projects");
    QCOMPARE(form->ui->Memo1->toPlainText(), QString());
    QCOMPARE(form->ui->Memo3->toPlainText(), folder + "projects");
    // Four lines belong to a first run; the debug editor counts three on the later starts below.
    QCOMPARE(form->ui->SynEdit2->Lines(),
             (QList<QByteArray>{"import pdb", "pdb.set_trace()", "", "# -*- coding: utf8 -*-"}));
    QCOMPARE(form->ui->PageControl1->currentWidget(), form->ui->Tools);
    QCOMPARE(form->ui->Label15->text(), folder);
    QCOMPARE(form->RunFile, folder + "file.py");
    QCOMPARE(form->DebugFile, folder + "file2.py");
    QCOMPARE(form->HistoryFile, folder + "history.txt");
}

// The first run writes neither the history nor the second interpreter's path:
// the starts after it take what is there and count the rest as empty.
void StartUpTest::laterStartsAfterAFirstRun()
{
    {
        // The block ends this form's life before the second one is built, as two runs of the
        // program would follow each other.
        const auto form = start();
        // The first start left pypath.txt empty. Setting the field alone stores nothing; the click
        // writes the file that the second start reads.
        form->ui->FileNameEdit2->SetText("/usr/bin/python3");
        form->ui->BitBtn14->click();
    }
    // Drops the first run's message, so that the empty list expected below speaks for the second
    // start alone.
    dialogs->Clear();
    QTemporaryDir modules;
    const QString module = modules.filePath("m.py");
    WriteBytes(module, "x = 1\n");
    {
        const auto second = start();
        QCOMPARE(dialogs->Texts(), QStringList());
        QCOMPARE(second->ui->Memo1->toPlainText(), QString("/usr/bin/python3"));
        QCOMPARE(second->PythonPath, QString("/usr/bin/python3"));
        QCOMPARE(second->ProjectsRoot, config->SettingsFolder() + "projects");
        QCOMPARE(second->ui->Memo3->toPlainText(), config->SettingsFolder() + "projects");
        QCOMPARE(second->ui->history->count(), 0);
        QCOMPARE(second->ui->SynEdit2->LineCount(), 3);
        // Opening a module writes the history; the second interpreter is still unset.
        if (second->ui->SynEdit1->Modified())
            dialogs->Answer(true);
        // Queued after the possible answer to the question about the modified text, because that
        // question comes before the file dialog asks for the module.
        dialogs->Answer(module);
        second->ui->MenuItem3->trigger();
        QVERIFY(QFile::exists(settingsFile("history.txt")));
    }
    dialogs->Clear();
    const auto third = start();
    QCOMPARE(dialogs->Texts(), QStringList());
    // The single entry is the module opened in the second run, read back from the history file
    // written then.
    QCOMPARE(third->ui->history->count(), 1);
    QCOMPARE(third->KorvelPath, QString());
    QCOMPARE(third->PythonPath, QString("/usr/bin/python3"));
    QCOMPARE(third->ProjectsRoot, config->SettingsFolder() + "projects");
    // A missing filee.txt counts as an empty path, and starting does not create it.
    QVERIFY(!QFile::exists(settingsFile("filee.txt")));
}

// The memo1 column shows how far the loads got. History is read before the Python path, so a
// failure in either leaves Memo1 empty; the Korvel path comes after it, so that failure finds
// Memo1 already filled.
void StartUpTest::settingsFileThatCannotBeReadStopsTheLoads_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("memo1");
    QTest::newRow("unreadable history") << "history.txt" << "unreadable" << "" << "";
    QTest::newRow("history is a folder") << "history.txt" << "folder" << ": it is a folder, not a file" << "";
    QTest::newRow("Python path is a named pipe")
        << "pypath.txt" << "named pipe" << ": it is a named pipe, not a file" << "";
    QTest::newRow("Korvel path links to /dev/zero")
        << "filee.txt" << "character device" << ": it is a character device, not a file" << "/usr/bin/python3";
}

// Still reported, and the loads after it skipped, as for any failing read.
void StartUpTest::settingsFileThatCannotBeReadStopsTheLoads()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QFETCH(QString, memo1);
    writeAllSettings();
    const QString path = settingsFile(file);
    // QFile::link() does not replace an existing file, so the one written by writeAllSettings()
    // has to go first.
    QFile::remove(path);
    if (kind == "unreadable") {
        WriteBytes(path, "x");
        // Write permission without read permission: the file exists, but opening it for reading
        // fails.
        QFile::setPermissions(path, QFile::WriteOwner);
    } else {
        // A link lets the settings file's own name stand for /dev/zero.
        QFile::link(MakeSpecialFile(kind, config->Path() + "/special"), path);
    }
    std::unique_ptr<TForm1> form;
    {
        // Permission bits do not stop the root user, so the start runs under this guard. Its block
        // ends before the checks.
        PermissionsEnforced asUser;
        form = start();
    }
    // The message names the settings file, not the special file behind the link. The reason column
    // brings its own colon, and where it is empty the text ends at the closing quote.
    QCOMPARE(dialogs->Texts("error"), QStringList{"Unable to open file \"" + path + "\"" + reason});
    QCOMPARE(form->ui->Memo1->toPlainText(), memo1);
    QCOMPARE(form->ui->Memo3->toPlainText(), QString());
    // Empty even in the row where Memo1 was filled: the variables are set after all the loads, so
    // one failing read leaves them all unset.
    QCOMPARE(form->PythonPath, QString());
    QCOMPARE(form->ProjectsRoot, QString());
}

void StartUpTest::startWithAFileOpensItAndLoadsTheSettings()
{
    writeAllSettings("a\nb\n");
    QTemporaryDir modules;
    const QString module = modules.filePath("hello.py");
    WriteBytes(module, "import sys\nprint(sys.argv)\n");

    // The second argument names no existing file; it is passed to show that it is neither opened
    // nor reported.
    const auto form = start({module, "ignored.py"});

    QCOMPARE(dialogs->Texts(), QStringList());
    QCOMPARE(form->ui->SynEdit1->Lines(), (QList<QByteArray>{"import sys", "print(sys.argv)"}));
    // A module opened from the command line counts as modified at once, and it becomes the current
    // file without becoming the last opened one.
    QVERIFY(form->ui->SynEdit1->Modified());
    QCOMPARE(Application::Title(), QString("hello.py ~ Ombrix"));
    QCOMPARE(form->windowTitle(), QString("hello.py ~ Ombrix"));
    QCOMPARE(form->ui->StatusBar1->Panels(2).Text(), module);
    QCOMPARE(form->Module->CurrentFileName(), module);
    QCOMPARE(form->Module->LastOpenedFile(), QString());
    // The two lines written above; opening the argument file adds no entry to the list.
    QCOMPARE(form->ui->history->count(), 2);
    QCOMPARE(form->ui->PageControl1->currentWidget(), form->ui->Tools);
    QCOMPARE(form->PythonPath, QString("/usr/bin/python3"));
    QCOMPARE(form->KorvelPath, QString("/opt/korvel"));
    QCOMPARE(form->ProjectsRoot, QString("/home/u/projects"));
    // The settings folder was fixed before the title changed.
    QCOMPARE(QDir(config->Path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Ombrix"});
}

void StartUpTest::argumentLineEnds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<QByteArray>>("lines");
    // An empty file still gives the editor one empty line, not an empty list.
    QTest::newRow("empty file") << QByteArray() << QList<QByteArray>{""};
    QTest::newRow("CR LF") << QByteArray("a\r\nb") << QList<QByteArray>{"a", "b"};
    QTest::newRow("final LF") << QByteArray("a\n") << QList<QByteArray>{"a"};
    QTest::newRow("no final end") << QByteArray("a\nb") << QList<QByteArray>{"a", "b"};
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << QList<QByteArray>{"a", "b"};
    // The length is given because the array holds a zero byte, at which a plain literal would end.
    // Neither that byte nor the 0xFF, which is not valid UTF-8, may be changed.
    QTest::newRow("bytes kept") << QByteArray("\xff\0x", 3) << QList<QByteArray>{QByteArray("\xff\0x", 3)};
    // Long modules reach the editor in batches; empty lines fall on their seams.
    for (const int count : {16383, 40000}) {
        QList<QByteArray> many;
        for (int n = 0; n < count; ++n)
            many.append(n % 16384 == 0 || n % 16384 == 16383 ? QByteArray() : "line " + QByteArray::number(n));
        // The text must not end in an empty line: joined, it would end in a line feed, which the
        // editor takes as the end of the line before, and the counts would differ by one.
        many.append("last");
        QTest::addRow("%d lines", count) << many.join('\n') << many;
    }
}

void StartUpTest::argumentLineEnds()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<QByteArray>, lines);
    writeAllSettings();
    QTemporaryDir modules;
    WriteBytes(modules.filePath("m.py"), content);
    const auto form = start({modules.filePath("m.py")});
    QCOMPARE(form->ui->SynEdit1->Lines(), lines);
}

void StartUpTest::titleShowsTheFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "m.py" << "m.py ~ Ombrix";
    // On Unix a backslash is an ordinary character in a file name, yet the title shows just the
    // part after it.
    QTest::newRow("backslash") << "old\\m.py" << "m.py ~ Ombrix";
    // Qt would take "[*]" for the place of its modified mark and drop it.
    QTest::newRow("modified-mark placeholder") << "m[*].py" << "m[*].py ~ Ombrix";
}

// The title the window manager shows, not only the one the window was given.
void StartUpTest::titleShowsTheFileName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    writeAllSettings();
    QTemporaryDir modules;
    WriteBytes(modules.filePath(fileName), "x = 1\n");
    const auto form = start({modules.filePath(fileName)});
    // Asking for the id creates the native window; without it windowHandle() would be null, as the
    // form is not shown here.
    form->winId();
    QCOMPARE(Application::Title(), title);
    QCOMPARE(form->windowHandle()->title(), title);
}

// All the settings files are in place, so the empty Memo1 and PythonPath below come from the
// failed open, which ends the start-up work before the settings are read.
void StartUpTest::missingArgumentFileSkipsTheSettings()
{
    writeAllSettings();
    const QString missing = config->Path() + "/missing.py";
    const auto form = start({missing});

    QCOMPARE(dialogs->Texts("error"), QStringList{"File not found"});
    // The path is kept as the current file and shown in the status bar although nothing was
    // opened; the title and the editor's first text stay as they were.
    QCOMPARE(form->Module->CurrentFileName(), missing);
    QCOMPARE(form->ui->StatusBar1->Panels(2).Text(), missing);
    QCOMPARE(form->ui->SynEdit1->Lines(), QList<QByteArray>{"# -*- coding: utf8 -*-"});
    QCOMPARE(form->windowTitle(), QString("Ombrix"));
    QCOMPARE(form->ui->Memo1->toPlainText(), QString());
    QCOMPARE(form->PythonPath, QString());
}

// The shared rows fill the two columns, kind and reason, that the test fetches.
void StartUpTest::argumentThatIsNoFileSkipsTheSettings_data() { AddSpecialFileRows(); }

void StartUpTest::argumentThatIsNoFileSkipsTheSettings()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    writeAllSettings();
    const QString special = MakeSpecialFile(kind, config->Path() + "/special");
    const auto form = start({special});

    // Here the colon and space belong to the expected text, while the settings rows above carry
    // them inside their reason.
    QCOMPARE(dialogs->Texts("error"), QStringList{"Unable to open file \"" + special + "\": " + reason});
    QCOMPARE(form->ui->SynEdit1->Lines(), QList<QByteArray>{"# -*- coding: utf8 -*-"});
    QCOMPARE(form->ui->StatusBar1->Panels(2).Text(), special);
    QCOMPARE(form->windowTitle(), QString("Ombrix"));
    QCOMPARE(form->PythonPath, QString());
}

void StartUpTest::emptyArgumentNamesNoFile()
{
    writeAllSettings();
    // A list with one empty string, which differs from an empty list. It must be treated as no
    // file, so the settings load as usual.
    const auto form = start({""});
    QCOMPARE(dialogs->Texts(), QStringList());
    QCOMPARE(form->Module->CurrentFileName(), QString());
    QCOMPARE(form->PythonPath, QString("/usr/bin/python3"));
}

void StartUpTest::longArgumentPathOpensTheWholePath()
{
    writeAllSettings();
    // A path far over 255 characters whose first 255 name another file.
    const QString deep = config->Path() + "/" + QString(120, 'd') + "/" + QString(120, 'e');
    // Creates both nested folders. Each name stays below the usual limit of 255 bytes for one path
    // component; it is the path as a whole that is long.
    QDir().mkpath(deep);
    const QString module = deep + "/" + QString(60, 'm') + ".py";
    // The path is 306 characters longer than config->Path() (1 + 120 + 1 + 120 + 1 + 63), so this
    // holds for any temporary folder. It fails if the names above are shortened too far.
    QVERIFY(module.size() > 255);
    WriteBytes(module, "whole = True\n");
    // A decoy at the shortened path: a start that cut the path at 255 characters would open it and
    // show "cut = True" instead of failing with a less telling error.
    WriteBytes(module.left(255), "cut = True\n");

    const auto form = start({module});
    QCOMPARE(form->ui->SynEdit1->Lines(), QList<QByteArray>{"whole = True"});
}

void StartUpTest::historyEntries_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("two lines") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    // No entries at all, whereas the same empty content gives the editor one empty line.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // CR LF is one line end and the CR after it another, so an empty entry lies between them; "b"
    // counts without an end of its own.
    QTest::newRow("mixed ends, no final end") << QByteArray("a\r\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("duplicates kept") << QByteArray("x\nx\n") << QStringList{"x", "x"};
}

void StartUpTest::historyEntries()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, entries);
    writeAllSettings(content);
    const auto form = start();
    QStringList shown;
    for (int i = 0; i < form->ui->history->count(); ++i)
        shown << form->ui->history->item(i)->text();
    QCOMPARE(shown, entries);
    QCOMPARE(dialogs->Texts(), QStringList());
}

void StartUpTest::valueWithLineEndKeepsIt()
{
    writeAllSettings();
    // Replaces the plain path. The line feed must survive loading: it is neither trimmed nor taken
    // as the end of the value.
    WriteBytes(settingsFile("pypath.txt"), "/usr/bin/python3\n");
    const auto form = start();
    QCOMPARE(form->PythonPath, QString("/usr/bin/python3\n"));
    // Text that ends in a line feed opens a second, empty block in the memo.
    QCOMPARE(form->ui->Memo1->document()->blockCount(), 2);
}

// The button, field and memo columns are object names from the form and are looked up at run time;
// a misspelt one makes findChild() return null, and the test crashes instead of failing a check.
void StartUpTest::applyStoresExactValues_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("value");
    QTest::newRow("python") << "BitBtn14" << "FileNameEdit2" << "Memo1" << "pypath.txt" << "/usr/bin/python3";
    QTest::newRow("python, empty") << "BitBtn14" << "FileNameEdit2" << "Memo1" << "pypath.txt" << "";
    QTest::newRow("korvel") << "BitBtn15" << "FileNameEdit1" << "Memo2" << "filee.txt" << "/opt/k v/korvel";
    QTest::newRow("projects") << "BitBtn16" << "DirectoryEdit2" << "Memo3" << "project.txt" << "/home/u/p";
    QTest::newRow("no-break space") << "BitBtn14" << "FileNameEdit2" << "Memo1" << "pypath.txt"
                                    << QString::fromUtf8("/opt/my\u00a0python");
}

void StartUpTest::applyStoresExactValues()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, memo);
    QFETCH(QString, file);
    QFETCH(QString, value);
    writeAllSettings();
    {
        const auto form = start();
        form->findChild<TEditButton *>(field)->SetText(value);
        form->findChild<QAbstractButton *>(button)->click();
        QCOMPARE(ReadBytes(settingsFile(file)), value.toUtf8());
        // toRawText() is needed for the row with the no-break space: toPlainText() turns U+00A0
        // into an ordinary space and would hide a difference.
        QCOMPARE(form->findChild<QPlainTextEdit *>(memo)->document()->toRawText(), value);
    }
    // After a restart the memo and the variable hold exactly the value.
    const auto form = start();
    QCOMPARE(form->findChild<QPlainTextEdit *>(memo)->document()->toRawText(), value);
    // Picks the variable that belongs to the file; project.txt is the case left over, so a row
    // with a new file needs a branch here.
    const QString variable = file == "pypath.txt" ? form->PythonPath
                             : file == "filee.txt" ? form->KorvelPath
                                                   : form->ProjectsRoot;
    QCOMPARE(variable, value);
    QCOMPARE(dialogs->Texts(), QStringList());
}

void StartUpTest::applyWritesIntoTheFolderFixedAtStart()
{
    writeAllSettings();
    QTemporaryDir modules;
    WriteBytes(modules.filePath("mod.py"), "x = 1\n");
    const auto form = start({modules.filePath("mod.py")});
    // Makes sure the title has really changed before the click, since a folder worked out again
    // from the title would now be a different one.
    QCOMPARE(Application::Title(), QString("mod.py ~ Ombrix"));
    form->ui->FileNameEdit2->SetText("/bin/python");
    form->ui->BitBtn14->click();
    QCOMPARE(ReadBytes(settingsFile("pypath.txt")), QByteArray("/bin/python"));
}

void StartUpTest::failedApplyKeepsTheOldValue()
{
    writeAllSettings();
    const auto form = start();
    // Without write permission on the folder no entry can be created or replaced in it, while the
    // files inside stay readable for the checks at the end.
    QFile::setPermissions(config->SettingsFolder(), QFile::ReadOwner | QFile::ExeOwner);
    {
        PermissionsEnforced asUser;
        form->ui->FileNameEdit2->SetText("/new/python");
        form->ui->BitBtn14->click();
        form->ui->FileNameEdit1->SetText("/new/korvel");
        form->ui->BitBtn15->click();
    }
    // Both clicks report their failure, in the order of the clicks, so the first failure does not
    // keep the second from being tried.
    QCOMPARE(dialogs->Texts("error"),
             (QStringList{"Unable to create file \"" + settingsFile("pypath.txt") + "\"",
                          "Unable to create file \"" + settingsFile("filee.txt") + "\""}));
    QCOMPARE(ReadBytes(settingsFile("pypath.txt")), QByteArray("/usr/bin/python3"));
    QCOMPARE(ReadBytes(settingsFile("filee.txt")), QByteArray("/opt/korvel"));
    QCOMPARE(form->ui->Memo1->toPlainText(), QString("/new/python"));
    // The two buttons differ after a failed write: the memo and KorvelPath take the new value,
    // PythonPath keeps the old one until a write succeeds. Both files keep their old content.
    QCOMPARE(form->PythonPath, QString("/usr/bin/python3"));
    QCOMPARE(form->KorvelPath, QString("/new/korvel"));
}

void StartUpTest::uncreatableSettingsFolderIsReported()
{
    // The system configuration folder is a file: nothing can be created in it.
    const QString blocked = config->Path() + "/etc";
    WriteBytes(blocked, "");
    // Has to be set before start(), because the form settles its folder while it is constructed.
    qputenv("OMBRIX_SYSCONFDIR", blocked.toUtf8());
    const auto form = start();

    QCOMPARE(dialogs->History().size(), 1);
    QCOMPARE(dialogs->History().first().kind, QString("message"));
    // "Not a directory" is the system's own error text for a path that leads through a plain file.
    // Just the beginning is compared, so the rest of the message is free to change.
    QVERIFY(dialogs->Texts().first().startsWith("Unable to create the settings folder " + blocked
                                                + "/Ombrix/ (Not a directory)"));
    // The start goes on after the failure: the projects path is still derived from the folder that
    // could not be made.
    QCOMPARE(form->ProjectsRoot, blocked + "/Ombrix/projects");
    QCOMPARE(form->ui->SynEdit2->LineCount(), 3);
    QVERIFY(!QFileInfo::exists(blocked + "/Ombrix"));
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(StartUpTest)
#include "tst_StartUp.moc"
