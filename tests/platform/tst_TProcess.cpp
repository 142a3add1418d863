#include "ChildWatcher.h"
#include "CommandLine.h"
#include "Exception.h"
#include "FileAccess.h"
#include "StandIn.h"
#include "TProcess.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The process's state letter from /proc ('Z' for a zombie), or 0 once it is gone.
char processState(const QString &pid)
{
    // The program name stands in parentheses and may itself hold blanks or ')', so the search goes
    // for the last one. In "42 (a) b) S 1" that is index 8, and the letter follows one blank later
    // at index 10.
    const QByteArray stat = ReadBytes(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype end = stat.lastIndexOf(')');
    // Text without ')' gives -1 and so 0; the size check keeps the index inside a text that is cut
    // short.
    return end < 0 || end + 2 >= stat.size() ? 0 : stat[end + 2];
}

// Gives the message of a failed start, or an empty string on success. As the exception ends here,
// callers can first restore descriptors, user and limits and compare afterwards.
QString startError(TProcess &process)
{
    try {
        process.Execute();
    } catch (const Exception &error) {
        return error.Message();
    }
    return {};
}

// Makes creating a process fail, as on a system out of processes. The process
// limit does not bind root, so a root test meanwhile runs under another real user
// id, keeping root as the saved id it returns to.
class ProcessLimitReached {
public:
    ProcessLimitReached()
    {
        // Read before the early return below, because the destructor writes this value back in
        // every case.
        getrlimit(RLIMIT_NPROC, &previous);
        constexpr uid_t nobody = 65534;
        // The third argument keeps 0 as the saved id; without it the destructor could not switch
        // back. For any other user the first condition fails and nothing is switched.
        switchedUser = getuid() == 0 && setresuid(nobody, nobody, 0) == 0;
        // Still root means that the switch failed. The limit would have no effect, so reached
        // stays false.
        if (getuid() == 0)
            return;
        // Only the soft limit drops to 0. An ordinary user may raise the soft limit up to the hard
        // one but never the hard one itself, so lowering both could not be undone.
        const rlimit none{0, previous.rlim_max};
        reached = setrlimit(RLIMIT_NPROC, &none) == 0;
    }
    ~ProcessLimitReached()
    {
        setrlimit(RLIMIT_NPROC, &previous);
        // qFatal ends the whole run, since later tests would otherwise go on under the wrong user.
        if (switchedUser && setresuid(0, 0, 0) != 0)
            qFatal("cannot return to root");
    }
    // A test must ask this before it expects a start to fail.
    bool Reached() const { return reached; }

private:
    rlimit previous{};
    bool switchedUser = false;
    bool reached = false;
};

} // namespace

// Qt Test calls init and cleanup around every slot, and for a slot with a _data partner around
// every row.
class TProcessTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void splitsCommandLine_data();
    void splitsCommandLine();
    void quotedWordSplitsBackWhole_data();
    void quotedWordSplitsBackWhole();
    void wordNoQuotesKeepWholeIsRefused();
    void findsProgram_data();
    void findsProgram();
    void passesWordsFolderAndEnvironment();
    void firstWordIsTheArgumentZero();
    void sharesStandardStreams();
    void handsOnNoOtherDescriptor();
    void waitsOnlyWithWaitOption();
    void activeStartsOnlyOnceLastChildEnded();
    void everyStartStartsNewChild();
    void leavesNoZombie();
    void watcherOutlivesItsNotifiersSignal();
    void reportsStartErrors_data();
    void reportsStartErrors();
    void reportsFailedFork();
    void reportsProgramThatCannotRun_data();
    void reportsProgramThatCannotRun();

private:
    QString path(const QString &name) const { return work->filePath(name); }
    // The blank in the folder name makes each start of this copy depend on correct quoting.
    QString standin() const { return path(QStringLiteral("with blanks/standin")); }
    QString standinCommand() const { return '"' + standin() + '"'; }
    QList<StandInRun> runs() const { return ReadStandInRuns(path(QStringLiteral("record"))); }
    // A file whose existence lets a holding stand-in end.
    QString hold(const QString &name) const { return path(QStringLiteral("hold-") + name); }
    // The file's existence is the signal, so it can stay empty.
    void release(const QString &name) const { WriteBytes(hold(name), {}); }

    // Replaced for every test, so runs() never sees the records of an earlier one.
    std::unique_ptr<QTemporaryDir> work;
    QByteArray savedSearchPath;
    QString savedFolder;
};

void TProcessTest::init()
{
    // The assignment deletes the previous folder. By then cleanup has moved the current folder out
    // of it.
    work = std::make_unique<QTemporaryDir>();
    savedSearchPath = qgetenv("PATH");
    savedFolder = QDir::currentPath();
    qputenv("OMBRIX_RECORD", path(QStringLiteral("record")).toUtf8());
    qputenv("OMBRIX_MARKER", "from the test");
    InstallStandIn(standin());
}

void TProcessTest::cleanup()
{
    for (const char *name : {"1", "2"})
        release(name);
    qunsetenv("OMBRIX_HOLD");
    qunsetenv("OMBRIX_DELAY");
    qputenv("PATH", savedSearchPath);
    QDir::setCurrent(savedFolder);
}

// The rows fix these rules: blanks and line feeds separate words, and two equal quotes anywhere in
// a word protect the separators between them. The quotes themselves go only if the word both
// begins and ends with the same one.
void TProcessTest::splitsCommandLine_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("only blanks") << "   " << QStringList{};
    QTest::newRow("blanks and line feeds separate")
        << "  /usr/bin/python3\n /etc/Ombrix/file.py \n" << QStringList{"/usr/bin/python3", "/etc/Ombrix/file.py"};
    QTest::newRow("tab is no separator") << "a\tb c" << QStringList{"a\tb", "c"};
    QTest::newRow("double quotes keep blanks") << "\"/opt/my python/py\" x" << QStringList{"/opt/my python/py", "x"};
    QTest::newRow("single quotes keep blanks") << "'a  b' c" << QStringList{"a  b", "c"};
    QTest::newRow("quoted line feed") << "\"a\nb\"" << QStringList{"a\nb"};
    QTest::newRow("other quote inside") << "\"say 'hi'\" 'it\"s'" << QStringList{"say 'hi'", "it\"s"};
    // The pair protects the blank although it stands inside the word, so this is one word. It does
    // not enclose the word, so it stays.
    QTest::newRow("quotes inside a word stay") << "a\"b c\"d" << QStringList{"a\"b c\"d"};
    QTest::newRow("quoted start only stays") << "\"a b\"c" << QStringList{"\"a b\"c"};
    // Neither quote finds an equal partner, so neither protects the blank.
    QTest::newRow("different quotes at the ends stay") << "'a b\"" << QStringList{"'a", "b\""};
    QTest::newRow("quoted empty word") << "x \"\" ''" << QStringList{"x", "", ""};
    QTest::newRow("unpaired quote is a character") << "\"a b" << QStringList{"\"a", "b"};
    QTest::newRow("lone quote") << "\" x" << QStringList{"\"", "x"};
    // Of the six characters only the first and last go, which leaves the four characters a""b.
    QTest::newRow("only the enclosing pair goes") << "\"a\"\"b\"" << QStringList{"a\"\"b"};
}

void TProcessTest::splitsCommandLine()
{
    QFETCH(QString, commandLine);
    QFETCH(QStringList, words);
    QCOMPARE(SplitCommandLine(commandLine), words);
}

// A word gets quotes only if it holds a blank, a line feed or a quote. Double quotes come first,
// single ones when the word has a double quote inside.
void TProcessTest::quotedWordSplitsBackWhole_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain path stays as it is") << "/etc/Ombrix/file.py" << "/etc/Ombrix/file.py";
    QTest::newRow("tab needs no quotes") << "a\tb" << "a\tb";
    QTest::newRow("blank") << "/my etc/Ombrix/file.py" << "\"/my etc/Ombrix/file.py\"";
    QTest::newRow("line feed") << "/a\nb/file.py" << "\"/a\nb/file.py\"";
    QTest::newRow("single quote") << "/it's/file.py" << "\"/it's/file.py\"";
    QTest::newRow("double quote") << "/say \"hi\"/file.py" << "'/say \"hi\"/file.py'";
    // The opening single quote pairs with the inner one and covers the blank; no separator follows
    // after that, so the word runs on to its last quote. Double quotes would pair before the blank
    // and split the word there.
    QTest::newRow("both quotes") << "/a\" 'b/file.py" << "'/a\" 'b/file.py'";
}

void TProcessTest::quotedWordSplitsBackWhole()
{
    QFETCH(QString, word);
    QFETCH(QString, quoted);
    QCOMPARE(QuotedWord(word), quoted);
    // Neighbours on both sides show whether the quoting spills over. The parentheses keep the
    // commas in the braces from being taken as macro arguments.
    QCOMPARE(SplitCommandLine("python " + QuotedWord(word) + " x"), (QStringList{"python", word, "x"}));
}

void TProcessTest::wordNoQuotesKeepWholeIsRefused()
{
    try {
        // No quote can hold this word: ""' x" pairs after two characters and '"' x' after three,
        // both before the blank, which then splits it.
        QuotedWord("\"' x");
        QFAIL("quoting should fail");
    } catch (const Exception &e) {
        QCOMPARE(e.Message(), QString("Unable to pass \"\"' x\" to a program as one word"));
    }
}

void TProcessTest::findsProgram_data()
{
    // Copies of the stand-in, relative to the test folder; a final "/" makes a folder.
    QTest::addColumn<QStringList>("copies");
    // A hit in the current folder is expected as the bare word, a hit on PATH with its folder in
    // front.
    QTest::addColumn<QString>("found");
    QTest::newRow("current folder") << QStringList{"cwd/standin"} << "standin";
    QTest::newRow("current folder before PATH")
        << QStringList{"cwd/standin", "first/standin", "second/standin"} << "standin";
    QTest::newRow("first PATH folder wins") << QStringList{"first/standin", "second/standin"} << "first/standin";
    QTest::newRow("later PATH folder") << QStringList{"second/standin"} << "second/standin";
    // Folders usually carry execute permission too, so a lookup that tested only that would stop
    // at the first one.
    QTest::newRow("a folder of that name does not count")
        << QStringList{"cwd/standin/", "first/standin/", "second/standin"} << "second/standin";
}

void TProcessTest::findsProgram()
{
    QFETCH(QStringList, copies);
    QFETCH(QString, found);
    for (const char *folder : {"cwd", "first", "second"})
        QDir().mkpath(path(folder));
    for (const QString &copy : copies) {
        if (copy.endsWith(u'/'))
            QDir().mkpath(path(copy));
        else
            InstallStandIn(path(copy));
    }
    // The saved search path stays at the end, so ordinary programs are still found.
    qputenv("PATH", (path("first") + ':' + path("second") + ':').toUtf8() + savedSearchPath);
    QDir::setCurrent(path("cwd"));

    TProcess process;
    // Waiting makes sure the record is complete when runs() reads it.
    process.SetOptions(poWaitOnExit);
    process.SetCommandLine(QStringLiteral("standin x"));
    process.Execute();

    const QList<StandInRun> started = runs();
    QCOMPARE(started.size(), 1);
    QCOMPARE(started[0].program, found == u"standin" ? found : path(found));
    QCOMPARE(started[0].arguments, QStringList{"x"});
}

void TProcessTest::passesWordsFolderAndEnvironment()
{
    const QString program = standin();
    QDir::setCurrent(path("with blanks"));
    TProcess process;
    process.SetOptions(poWaitOnExit);
    // The line feed separates here like a blank, and the empty pair at the end still counts, which
    // makes four arguments after the program.
    process.SetCommandLine('"' + program + "\"  plain 'two  words'\n\"say 'hi'\" \"\"");
    process.Execute();

    const QList<StandInRun> started = runs();
    QCOMPARE(started.size(), 1);
    QCOMPARE(started[0].program, program);
    QCOMPARE(started[0].arguments, (QStringList{"plain", "two  words", "say 'hi'", ""}));
    // The recorded folder has symbolic links resolved, so the expected one must be resolved too.
    QCOMPARE(started[0].folder, QDir(path("with blanks")).canonicalPath());
    QCOMPARE(started[0].marker, QStringLiteral("from the test"));
}

void TProcessTest::firstWordIsTheArgumentZero()
{
    // The program is found on PATH, yet it sees the word as written, not the path.
    TProcess process;
    process.SetOptions(poWaitOnExit);
    // The single quotes lie inside a double-quoted word and so reach sh untouched. As no name
    // follows the -c text, sh takes $0 from its own argument zero.
    process.SetCommandLine("sh -c \"echo $0 > '" + path("zero") + "'\"");
    process.Execute();
    QCOMPARE(ReadBytes(path("zero")), QByteArray("sh\n"));
}

void TProcessTest::sharesStandardStreams()
{
    WriteBytes(path("in"), "typed\n");
    // Buffered test output must leave before descriptor 1 changes, or it would end up in the file
    // "out".
    std::fflush(nullptr);
    int saved[3];
    const int redirected[3] = {open(QFile::encodeName(path("in")), O_RDONLY),
                               open(QFile::encodeName(path("out")), O_WRONLY | O_CREAT, 0600),
                               open(QFile::encodeName(path("err")), O_WRONLY | O_CREAT, 0600)};
    // dup keeps the real stream under a new number, then dup2 puts the file in its place. Until
    // the second loop nothing may be reported, as the report would go into the files.
    for (int fd = 0; fd < 3; ++fd) {
        saved[fd] = dup(fd);
        dup2(redirected[fd], fd);
        close(redirected[fd]);
    }

    TProcess process;
    process.SetOptions(poWaitOnExit);
    process.SetCommandLine(QStringLiteral("sh -c \"read line; echo out:$line; echo err:$line >&2\""));
    // The error is only kept here: a failing check returns at once and would leave the streams
    // redirected.
    const QString error = startError(process);

    for (int fd = 0; fd < 3; ++fd) {
        dup2(saved[fd], fd);
        close(saved[fd]);
    }
    QCOMPARE(error, QString());
    QCOMPARE(ReadBytes(path("out")), QByteArray("out:typed\n"));
    QCOMPARE(ReadBytes(path("err")), QByteArray("err:typed\n"));
}

void TProcessTest::handsOnNoOtherDescriptor()
{
    // An inheritable descriptor, as a library may leave open.
    constexpr int inheritable = 200;
    WriteBytes(path("open"), "x");
    const int fd = open(QFile::encodeName(path("open")), O_RDONLY);
    // dup2 gives a copy without the close-on-exec flag, so the child would inherit it unless the
    // start prevents that.
    QVERIFY(dup2(fd, inheritable) == inheritable);
    close(fd);

    TProcess process;
    process.SetOptions(poWaitOnExit);
    // The child looks in its own descriptor table, the only place where the result shows.
    process.SetCommandLine(QStringLiteral("sh -c \"if [ -e /proc/self/fd/%1 ]; then echo open; else echo closed; fi > '%2'\"")
                               .arg(inheritable)
                               .arg(path("fd")));
    const QString error = startError(process);
    // Closed before the checks, so that a failure does not leave it open for later tests.
    close(inheritable);
    QCOMPARE(error, QString());
    QCOMPARE(ReadBytes(path("fd")), QByteArray("closed\n"));
}

void TProcessTest::waitsOnlyWithWaitOption()
{
    TProcess process;
    process.SetCommandLine(standinCommand());

    // Without the option the start returns while the child still holds.
    qputenv("OMBRIX_HOLD", hold("1").toUtf8());
    process.Execute();
    QVERIFY(process.Active());
    release("1");
    // The end is noticed through the event loop, which QTRY_VERIFY keeps running while it polls.
    QTRY_VERIFY(!process.Active());
    QCOMPARE(runs().size(), 1);

    // With it the start returns after a child that first sleeps has recorded and ended.
    qunsetenv("OMBRIX_HOLD");
    qputenv("OMBRIX_DELAY", "0.3");
    process.SetOptions(process.Options() | poWaitOnExit);
    process.Execute();
    // Compared without polling: had the start not waited, the sleeping child would not have
    // recorded yet and the count would be 1.
    QCOMPARE(runs().size(), 2);
    QVERIFY(!process.Active());
    process.SetActive(true);
    QCOMPARE(runs().size(), 3);
}

void TProcessTest::activeStartsOnlyOnceLastChildEnded()
{
    TProcess process;
    process.SetCommandLine(standinCommand());
    qputenv("OMBRIX_HOLD", hold("1").toUtf8());

    QVERIFY(!process.Active());
    process.SetActive(true);
    // The child records itself some time after the start returns, so the count is polled.
    QTRY_COMPARE(runs().size(), 1);
    QVERIFY(process.Active());

    process.SetActive(true);
    release("1");
    // Had the second switch started a child, that child would be the last one and
    // would have recorded itself before it ended.
    QTRY_VERIFY(!process.Active());
    QCOMPARE(runs().size(), 1);

    // The file "1" exists by now, so this child ends although OMBRIX_HOLD still names it.
    process.SetActive(true);
    QTRY_COMPARE(runs().size(), 2);
    QTRY_VERIFY(!process.Active());
}

void TProcessTest::everyStartStartsNewChild()
{
    TProcess process;
    process.SetCommandLine(standinCommand());
    qputenv("OMBRIX_HOLD", hold("1").toUtf8());
    process.Execute();
    // With the first record in place before the second start, runs()[0] surely is the older child.
    QTRY_COMPARE(runs().size(), 1);
    // The first child has its own copy of the environment, so only the second waits for "2" and
    // each can be released alone.
    qputenv("OMBRIX_HOLD", hold("2").toUtf8());
    process.Execute();
    QTRY_COMPARE(runs().size(), 2);
    const QString first = runs()[0].pid;
    QVERIFY(first != runs()[1].pid);

    // Only the newer child counts for Active.
    release("2");
    QTRY_VERIFY(!process.Active());
    QVERIFY(processState(first) != 0 && processState(first) != 'Z');
    release("1");
    // An ended child that nobody reaps would stay at 'Z'; 0 shows that the older one is reaped
    // too.
    QTRY_COMPARE(processState(first), char(0));
}

void TProcessTest::leavesNoZombie()
{
    // Two children that end at once, neither waited for nor asked about.
    TProcess process;
    process.SetCommandLine(standinCommand());
    process.Execute();
    process.Execute();
    QTRY_COMPARE(runs().size(), 2);
    for (const StandInRun &run : runs())
        QTRY_COMPARE(processState(run.pid), char(0));
}

void TProcessTest::watcherOutlivesItsNotifiersSignal()
{
    // The watcher reaps its child from the notifier's signal; it and the notifier
    // go only after the signal has reached every receiver.
    const pid_t pid = fork();
    // _exit skips the exit handlers and buffered output that the child copied from the test
    // process.
    if (pid == 0)
        _exit(0);
    QObject owner;
    // The QPointer turns null once the watcher is deleted, which is how the test notices its end.
    QPointer<ChildWatcher> watcher = new ChildWatcher(pid, &owner);
    auto *notifier = watcher->findChild<QSocketNotifier *>();
    if (!notifier)
        QSKIP("the kernel gives no pidfd");
    bool reachedLaterReceiver = false;
    // Qt calls receivers in the order they were connected. A notifier deleted inside an earlier
    // slot would not get to this one.
    connect(notifier, &QSocketNotifier::activated, &owner, [&] { reachedLaterReceiver = true; });
    QTRY_VERIFY(watcher.isNull());
    QVERIFY(reachedLaterReceiver);
    QCOMPARE(processState(QString::number(pid)), char(0));
}

void TProcessTest::reportsStartErrors_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << "Cannot execute empty command-line";
    // Only a command line of no characters counts as empty. Blanks alone get past that check and
    // give no word, so the name in the message is empty.
    QTest::newRow("only blanks") << "   " << "Executable not found: \"\"";
    QTest::newRow("only a line feed") << "\n" << "Executable not found: \"\"";
    QTest::newRow("unknown program")
        << "no-such-program-7f3 --version" << "Executable not found: \"no-such-program-7f3\"";
    // Qt Test builds the rows before init makes the folder, so <dir> holds its place until the
    // test fills it in.
    QTest::newRow("path with blanks unquoted")
        << "<dir>/with blanks/standin" << "Executable not found: \"<dir>/with\"";
    QTest::newRow("unpaired quote") << "\"<dir>/with blanks/standin" << "Executable not found: \"\"<dir>/with\"";
}

void TProcessTest::reportsStartErrors()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, message);
    TProcess process;
    process.SetCommandLine(commandLine.replace(QStringLiteral("<dir>"), work->path()));
    QCOMPARE(startError(process), message.replace(QStringLiteral("<dir>"), work->path()));
    QVERIFY(!process.Active());
    QCOMPARE(runs().size(), 0);
}

void TProcessTest::reportsFailedFork()
{
    // A program the other user may run too.
    TProcess process;
    process.SetOptions(poWaitOnExit);
    process.SetCommandLine(QStringLiteral("true"));
    QString error;
    {
        // The block ends the limit and the user switch before the checks, and also when the test
        // is skipped.
        ProcessLimitReached limit;
        if (!limit.Reached())
            QSKIP("the process limit cannot be set here");
        error = startError(process);
    }
    QCOMPARE(error, QStringLiteral("Failed to Fork process"));
    QVERIFY(!process.Active());
}

// In these rows the program is found but the system refuses to run it; the reasons are the
// system's own error texts.
void TProcessTest::reportsProgramThatCannotRun_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no execute permission") << QByteArray("#!/bin/sh\nexit 0\n") << false << "Permission denied";
    // execvp would hand such a file to a shell; the expected error shows that this does not happen
    // here.
    QTest::newRow("not an executable file") << QByteArray("print('hi')\n") << true << "Exec format error";
    // The system reports a missing interpreter with the same error as a missing file, though the
    // script itself exists.
    QTest::newRow("bad interpreter line")
        << QByteArray("#!/no/such/interpreter\n") << true << "No such file or directory";
}

void TProcessTest::reportsProgramThatCannotRun()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, executable);
    QFETCH(QString, reason);
    const QString program = path(QStringLiteral("program"));
    WriteBytes(program, content);
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner
                                       | (executable ? QFile::ExeOwner : QFile::Permissions()));

    PermissionsEnforced asUser;
    TProcess process;
    process.SetCommandLine(program + " arg");
    // No wait option is set, yet the failure must come back before Execute returns.
    QCOMPARE(startError(process), "Cannot execute \"" + program + "\": " + reason);
    QVERIFY(!process.Active());
}

// This main makes a QCoreApplication, so the polling macros have an event loop and no display is
// needed.
QTEST_GUILESS_MAIN(TProcessTest)
#include "tst_TProcess.moc"
