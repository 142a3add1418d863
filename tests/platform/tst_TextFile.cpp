/*
 * Runs the text file helpers against real files in a temporary folder: line splitting, the chunked
 * reader, whole-file reading and whole-file saving. The saving tests share one pattern: prepare a
 * target, make the write fail or run with fewer rights, then compare bytes, metadata and the
 * folder listing with the state before. Data functions supply the rows that the test of the same
 * name fetches. One test object serves the whole run, so files left by one row or test are still
 * there for the next. Tests that need root for mounts or foreign owners skip themselves without
 * it.
 */
#include "Application.h"
#include "Exception.h"
#include "FileAccess.h"
#include "TextFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct FileState {
    // Zeroed so that a path stat cannot read has mode 0, which is no regular file, and the content
    // stays empty.
    struct stat info {};
    QByteArray content;
};

// Follows symbolic links, so the result describes the file behind the link. Bytes are read from
// regular files only, because opening a named pipe without a writer would block.
FileState stateOf(const QString &path)
{
    FileState state;
    stat(QFile::encodeName(path).constData(), &state.info);
    if (S_ISREG(state.info.st_mode))
        state.content = ReadBytes(path);
    return state;
}

} // namespace

class TextFileTest : public QObject {
    Q_OBJECT

private slots:
    void splitsLines_data();
    void splitsLines();
    // Shares the rows, so the reader is held to the same expected lines as SplitLines.
    void readerSplitsLikeSplitLines_data() { splitsLines_data(); }
    void readerSplitsLikeSplitLines();
    void readerKeepsLineEndAcrossChunks();
    void readerReportsOpenFailures_data();
    void readerReportsOpenFailures();
    void readsAndWritesExactBytes();
    void failedOpenNamesTheFile();
    void failedCreateKeepsNothingAndNamesTheFile();
    void shortWriteKeepsOldContent_data();
    void shortWriteKeepsOldContent();
    void fullFileSystemKeepsOldContent();
    void failedCommitKeepsOldContent();
    void readOnlyFolderKeepsOldContent_data();
    void readOnlyFolderKeepsOldContent();
    void configFolderFollowsEnvironment();
    void readersRefuseWhatIsNoFile_data();
    void readersRefuseWhatIsNoFile();
    void missingFileIsNothingOnlyWhenAsked();
    void writeReplacesNoSpecialFile_data();
    void writeReplacesNoSpecialFile();
    void writeKeepsOwnerModeAndLinks_data();
    void writeKeepsOwnerModeAndLinks();

private:
    // Shared by the tests that go through path(), and deleted with the test object. A test that
    // changes modes or adds links here has to think of the rows that follow.
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
};

void TextFileTest::splitsLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QByteArray>>("lines");
    // A line end closes a line rather than separating two. Empty text therefore has no lines,
    // while a single LF further down gives one empty line.
    QTest::newRow("empty") << QByteArray() << QList<QByteArray>{};
    QTest::newRow("one line, no end") << QByteArray("a") << QList<QByteArray>{"a"};
    QTest::newRow("final LF adds nothing") << QByteArray("a\nb\n") << QList<QByteArray>{"a", "b"};
    QTest::newRow("CR LF") << QByteArray("a\r\nb") << QList<QByteArray>{"a", "b"};
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << QList<QByteArray>{"a", "b"};
    // Only CR followed by LF is a pair. Here LF closes "a", CR closes an empty line, and "b"
    // remains.
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QList<QByteArray>{"a", "", "b"};
    QTest::newRow("empty middle line") << QByteArray("a\n\nb\n") << QList<QByteArray>{"a", "", "b"};
    QTest::newRow("only a line end") << QByteArray("\n") << QList<QByteArray>{""};
    // The explicit lengths are needed because the array would otherwise stop at the NUL. The text
    // is six bytes with its LF, and the expected line is the five before it.
    QTest::newRow("NUL and invalid UTF-8 kept")
        << QByteArray("a\0b\xff\xfe\n", 6) << QList<QByteArray>{QByteArray("a\0b\xff\xfe", 5)};
}

void TextFileTest::splitsLines()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<QByteArray>, lines);
    QCOMPARE(SplitLines(text), lines);
}

void TextFileTest::readerSplitsLikeSplitLines()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<QByteArray>, lines);
    WriteBytes(path("r.txt"), text);
    TextFileReader reader(path("r.txt"));
    QList<QByteArray> read;
    // AtEnd is asked before each read, so it must be true at once for an empty file and must not
    // promise another line after a final line end.
    while (!reader.AtEnd())
        read << reader.ReadLine();
    QCOMPARE(read, lines);
}

void TextFileTest::readerKeepsLineEndAcrossChunks()
{
    // A CR LF pair split by the reader's buffer boundary is still one line end,
    // and a line of several megabytes comes back whole.
    const QByteArray first((1 << 16) - 1, 'x');
    const QByteArray big(3 << 20, 'y');
    // The x bytes fill offsets 0 to 65534, CR sits at 65535 and LF at 65536, so a 64 KiB boundary
    // falls between the two. The lone CR before "z" checks that a CR with no LF behind it ends a
    // line too.
    WriteBytes(path("chunks.txt"), first + "\r\n" + big + "\rz");
    TextFileReader reader(path("chunks.txt"));
    QCOMPARE(reader.ReadLine(), first);
    // If the LF of the split pair counted as a line end of its own, this read would return an
    // empty line instead.
    QCOMPARE(reader.ReadLine(), big);
    QCOMPARE(reader.ReadLine(), QByteArray("z"));
    QVERIFY(reader.AtEnd());
}

void TextFileTest::readerReportsOpenFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // The system gives the same error for both rows, so the message has to depend on whether the
    // folder exists.
    QTest::newRow("missing file") << "missing.py" << "File not found";
    QTest::newRow("missing folder") << "nowhere/missing.py" << "Path not found";
}

void TextFileTest::readerReportsOpenFailures()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    try {
        TextFileReader reader(path(name));
        QFAIL("opening should fail");
    } catch (const Exception &e) {
        QCOMPARE(e.Message(), message);
    }
}

void TextFileTest::readsAndWritesExactBytes()
{
    // Length 16 covers the 15 bytes written out plus the literal's closing NUL, so a NUL at the
    // very end has to survive as well.
    const QByteArray bytes("no line end\0\xc3\xa9\xff", 16);
    WriteWholeFile(path("v.txt"), bytes);
    QCOMPARE(ReadBytes(path("v.txt")), bytes);
    QCOMPARE(ReadWholeFile(path("v.txt")), bytes);
    // Saving empty text over existing content must leave an empty file, with none of the earlier
    // bytes.
    WriteWholeFile(path("v.txt"), "");
    QCOMPARE(ReadWholeFile(path("v.txt")), QByteArray());
}

void TextFileTest::failedOpenNamesTheFile()
{
    const QString missing = path("absent.txt");
    try {
        ReadWholeFile(missing);
        QFAIL("reading should fail");
    } catch (const Exception &e) {
        QCOMPARE(e.Message(), "Unable to open file \"" + missing + "\"");
    }
}

void TextFileTest::failedCreateKeepsNothingAndNamesTheFile()
{
    const QString target = path("no-such-folder/v.txt");
    try {
        WriteWholeFile(target, "x");
        QFAIL("writing should fail");
    } catch (const Exception &e) {
        QCOMPARE(e.Message(), "Unable to create file \"" + target + "\"");
    }
    // A failed save must not create the missing folder or the file on the way.
    QVERIFY(!QFile::exists(target));
}

// A small write waits in the file's buffer and fails at the flush; a large one
// goes straight to the disk and comes back short. A file with a second name is
// written in place, which must keep the old bytes on a failure just as the
// replace does.
void TextFileTest::shortWriteKeepsOldContent_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("hardLink");
    QTest::newRow("4 KiB, the flush fails") << 4096 << false;
    QTest::newRow("1 MiB, the write comes back short") << (1 << 20) << false;
    QTest::newRow("4 KiB, hard link") << 4096 << true;
    QTest::newRow("1 MiB, hard link") << (1 << 20) << true;
}

void TextFileTest::shortWriteKeepsOldContent()
{
    QFETCH(int, size);
    QFETCH(bool, hardLink);
    const QString target = path("full.txt");
    WriteBytes(target, "old content");
    // The second name raises the link count to 2, which is what selects writing in place.
    if (hardLink)
        QVERIFY(link(QFile::encodeName(target).constData(), QFile::encodeName(path("linked")).constData()) == 0);
    {
        // Both sizes exceed 1024 bytes, while the 11 old bytes were written before the limit
        // applied. The block ends the limit before the checks run.
        FileSizeLimit diskFull(1024);
        QVERIFY_THROWS_EXCEPTION(Exception, WriteWholeFile(target, QByteArray(size, 'n')));
    }
    QCOMPARE(ReadBytes(target), QByteArray("old content"));
    // The pattern and the hidden flag also catch a leftover whose name merely begins with the
    // target's name.
    QCOMPARE(QDir(dir.path()).entryList({"full.txt*"}, QDir::Files | QDir::Hidden), QStringList{"full.txt"});
    // The rows share one folder, and link() fails when the new name already exists, so the next
    // hard link row needs this name free.
    QFile::remove(path("linked"));
}

void TextFileTest::fullFileSystemKeepsOldContent()
{
    // The save of 1 MiB is sixteen times the size of this disk, so it runs out of real space
    // instead of meeting a size limit.
    SmallFileSystem disk(64 * 1024);
    if (!disk.Mounted())
        QSKIP("mounting a small file system takes root");
    const QString target = disk.Path() + "/module.py";
    WriteBytes(target, "old content\n");
    try {
        WriteWholeFile(target, QByteArray(1 << 20, 'n'));
        QFAIL("writing should fail");
    } catch (const Exception &e) {
        // The text after the colon is the reason for the failure and is not pinned down. Only the
        // start is compared, and the whole message is printed on a mismatch.
        QVERIFY2(e.Message().startsWith("Unable to write file \"" + target + "\": "), qPrintable(e.Message()));
    }
    QCOMPARE(ReadBytes(target), QByteArray("old content\n"));
    QCOMPARE(QDir(disk.Path()).entryList(QDir::Files), QStringList{"module.py"});
}

void TextFileTest::failedCommitKeepsOldContent()
{
    // A file mounted over the target can be written beside but not replaced: the
    // final rename fails (busy), after every write succeeded. The target is ours
    // and has one name, so the save takes the replacing way.
    const QString target = path("module.py");
    const QString mounted = path("mounted.py");
    WriteBytes(target, "old content\n");
    // Same text as the target, because reading the target during the mount shows this file's
    // bytes. Writing through the mount instead of replacing would change them and be noticed.
    WriteBytes(mounted, "old content\n");
    if (mount(QFile::encodeName(mounted).constData(), QFile::encodeName(target).constData(), nullptr, MS_BIND,
              nullptr)
        != 0)
        QSKIP("mounting a file takes root");
    // Created only once the mount has succeeded, and run on every way out of the test. The mount
    // must be gone before the temporary folder can be deleted.
    const auto unmount = qScopeGuard([&] { umount2(QFile::encodeName(target).constData(), MNT_DETACH); });
    try {
        WriteWholeFile(target, "new content\n");
        QFAIL("writing should fail");
    } catch (const Exception &e) {
        QVERIFY2(e.Message().startsWith("Unable to write file \"" + target + "\": "), qPrintable(e.Message()));
    }
    QCOMPARE(ReadBytes(target), QByteArray("old content\n"));
    QCOMPARE(QDir(dir.path()).entryList({"module.py*"}, QDir::Files | QDir::Hidden), QStringList{"module.py"});
}

void TextFileTest::readOnlyFolderKeepsOldContent_data()
{
    QTest::addColumn<bool>("hardLink");
    QTest::newRow("one name") << false;
    QTest::newRow("hard link") << true;
}

void TextFileTest::readOnlyFolderKeepsOldContent()
{
    QFETCH(bool, hardLink);
    // On the second row the folder already exists and mkdir just returns false.
    QDir(dir.path()).mkdir("ro");
    const QString target = path("ro/v.txt");
    WriteBytes(target, "old");
    if (hardLink)
        QVERIFY(link(QFile::encodeName(target).constData(), QFile::encodeName(path("linked")).constData()) == 0);
    // Without write permission on the folder no new name can be created or renamed in it. The
    // file's own mode stays as it was.
    QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::ExeOwner);
    {
        // Root is not held back by mode bits, so the save could succeed without this guard.
        PermissionsEnforced asUser;
        QVERIFY_THROWS_EXCEPTION(Exception, WriteWholeFile(target, "new"));
    }
    // Write permission is given back so that the temporary folder can be emptied at the end.
    QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(ReadBytes(target), QByteArray("old"));
    QCOMPARE(QDir(path("ro")).entryList(QDir::Files | QDir::Hidden), QStringList{"v.txt"});
    QFile::remove(path("linked"));
}

void TextFileTest::configFolderFollowsEnvironment()
{
    Application::SetTitle("Ombrix");
    {
        TemporaryConfigFolder config;
        QCOMPARE(Application::GlobalConfigDir(), config.Path() + "/Ombrix/");
    }
    // Cleared explicitly because the variable may be set where the tests are run. It stays unset
    // for the rest of the process.
    qunsetenv("OMBRIX_SYSCONFDIR");
    QCOMPARE(Application::GlobalConfigDir(), QString("/etc/Ombrix/"));
}

void TextFileTest::readersRefuseWhatIsNoFile_data() { AddSpecialFileRows(); }

// Every reader refuses at once: none blocks on a pipe or reads a device forever.
void TextFileTest::readersRefuseWhatIsNoFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // Later steps use the returned path, which need not be the one passed in.
    const QString special = MakeSpecialFile(kind, path(kind));
    // One loop holds all three to the same message. The reader must throw from its constructor,
    // and the second function must not treat a special file as a missing one.
    const std::function<void()> readers[] = {
        [&] { ReadWholeFile(special); },
        [&] { ReadWholeFileIfExists(special); },
        [&] { TextFileReader reader(special); },
    };
    for (const auto &read : readers) {
        try {
            read();
            QFAIL("reading should be refused");
        } catch (const Exception &e) {
            QCOMPARE(e.Message(), "Unable to open file \"" + special + "\": " + reason);
        }
    }
}

void TextFileTest::missingFileIsNothingOnlyWhenAsked()
{
    QCOMPARE(ReadWholeFileIfExists(path("absent")), std::nullopt);
    WriteBytes(path("empty"), "");
    // An empty file must give a value holding no bytes, distinct from the nullopt of a missing
    // file.
    QCOMPARE(ReadWholeFileIfExists(path("empty")), QByteArray(""));
    // A file that is there but cannot be read is still an error.
    WriteBytes(path("locked"), "x");
    QFile::setPermissions(path("locked"), QFile::WriteOwner);
    // Lasts to the end of the test, so the file and its mode are set up before it.
    PermissionsEnforced asUser;
    QVERIFY_THROWS_EXCEPTION(Exception, ReadWholeFileIfExists(path("locked")));
}

void TextFileTest::writeReplacesNoSpecialFile_data()
{
    QTest::addColumn<QString>("kind");
    // The kind is also the file name and part of the expected message, as in "it is a folder, not
    // a file".
    for (const char *kind : {"named pipe", "socket", "folder"})
        QTest::newRow(kind) << kind;
}

void TextFileTest::writeReplacesNoSpecialFile()
{
    QFETCH(QString, kind);
    const QString special = MakeSpecialFile(kind, path(kind));
    const FileState before = stateOf(special);
    try {
        WriteWholeFile(special, "text");
        QFAIL("writing should be refused");
    } catch (const Exception &e) {
        QCOMPARE(e.Message(), "Unable to create file \"" + special + "\": it is a " + kind + ", not a file");
    }
    const FileState after = stateOf(special);
    // An equal inode shows that the same object is still there. The mode includes the file type,
    // so a regular file put in its place would fail the next check too.
    QCOMPARE(after.info.st_ino, before.info.st_ino);
    QCOMPARE(after.info.st_mode, before.info.st_mode);
}

void TextFileTest::writeKeepsOwnerModeAndLinks_data()
{
    QTest::addColumn<uint>("mode");
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<bool>("otherGroup");
    QTest::addColumn<bool>("hardLink");
    QTest::addColumn<bool>("symbolicLink");
    QTest::addColumn<bool>("privileged");
    QTest::newRow("setuid") << 04755u << false << false << false << false << true;
    QTest::newRow("setgid") << 02755u << false << false << false << false << true;
    QTest::newRow("setuid, another owner") << 04755u << true << true << false << false << true;
    QTest::newRow("another owner, private") << 0600u << true << true << false << false << true;
    QTest::newRow("hard link") << 0644u << false << false << true << false << true;
    QTest::newRow("setuid, another owner, hard link") << 04755u << true << true << true << false << true;
    QTest::newRow("symbolic link to a hard link") << 0640u << false << false << true << true << true;
    // Linux clears the setuid and setgid bits of an executable when an unprivileged process writes
    // to it, so the mode has to be restored after the bytes are written.
    QTest::newRow("setuid, unprivileged") << 04755u << false << false << false << false << false;
    QTest::newRow("setgid, unprivileged") << 02775u << false << false << false << false << false;
    // Mode 0666 lets anyone write the file, but an unprivileged process cannot give a new file to
    // another owner. A replacement would therefore fail the owner check.
    QTest::newRow("another owner, unprivileged") << 0666u << true << true << false << false << false;
    QTest::newRow("another group, unprivileged") << 0664u << false << true << false << false << false;
    QTest::newRow("hard link, unprivileged") << 0644u << false << false << true << false << false;
}

// The saved file is the same file: owner, group, whole mode, inode and every name.
void TextFileTest::writeKeepsOwnerModeAndLinks()
{
    QFETCH(uint, mode);
    QFETCH(bool, otherOwner);
    QFETCH(bool, otherGroup);
    QFETCH(bool, hardLink);
    QFETCH(bool, symbolicLink);
    QFETCH(bool, privileged);
    if ((otherOwner || otherGroup) && geteuid() != 0)
        QSKIP("giving a file to another owner needs root");
    // A folder per row keeps changed owners and extra names away from other rows.
    QTemporaryDir rowDir;
    const auto in = [&rowDir](const QString &name) { return rowDir.filePath(name); };
    // Holds the target alone, with the other names one level up, so the last check can demand
    // exactly one entry.
    QDir(rowDir.path()).mkdir("keep");
    const QString target = in("keep/module.py");
    WriteBytes(target, "old content\n");
    // The half that should not change is given the current effective id.
    if (otherOwner || otherGroup)
        QCOMPARE(chown(QFile::encodeName(target).constData(), otherOwner ? NobodyId : geteuid(),
                       otherGroup ? NobodyId : getegid()),
                 0);
    // Must follow chown, which clears setuid and setgid on an executable: 04755 set earlier would
    // end up as 0755.
    QCOMPARE(chmod(QFile::encodeName(target).constData(), mode), 0);
    const QString otherName = in("other-name.py");
    if (hardLink)
        QCOMPARE(link(QFile::encodeName(target).constData(), QFile::encodeName(otherName).constData()), 0);
    QString written = target;
    if (symbolicLink) {
        written = in("symbolic.py");
        QVERIFY(QFile::link(target, written));
    }
    const FileState before = stateOf(target);

    {
        // Optional, so that only unprivileged rows create the guard. It ends with the block,
        // before the result is inspected.
        std::optional<PermissionsEnforced> asUser;
        if (!privileged)
            asUser.emplace(PermissionsEnforced::PermissionsAndOwners);
        try {
            WriteWholeFile(written, "new\n");
        } catch (const Exception &e) {
            QFAIL(qPrintable(e.Message()));
        }
    }

    const FileState after = stateOf(target);
    QCOMPARE(after.content, QByteArray("new\n"));
    QCOMPARE(after.info.st_uid, before.info.st_uid);
    QCOMPARE(after.info.st_gid, before.info.st_gid);
    QCOMPARE(after.info.st_mode, before.info.st_mode);
    // Replacing a file that has two names would leave the target with a count of 1 instead of 2.
    QCOMPARE(after.info.st_nlink, before.info.st_nlink);
    // The inode is compared only for hard links, since a file with one name may be replaced by a
    // new one. The other name must show the new bytes too.
    if (hardLink) {
        QCOMPARE(after.info.st_ino, before.info.st_ino);
        QCOMPARE(ReadBytes(otherName), QByteArray("new\n"));
    }
    // A save that renamed over the link itself would turn it into a regular file and leave the
    // target unchanged.
    QCOMPARE(QFileInfo(written).isSymLink(), symbolicLink);
    QCOMPARE(QDir(in("keep")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"module.py"});
}

// Runs without a GUI, so no display is needed. The moc output is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TextFileTest)
#include "tst_TextFile.moc"
