#include "Application.h"
#include "Exception.h"
#include "FileAccess.h"
#include "TextFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class TextFileTest : public QObject {
    Q_OBJECT

private slots:
    void splitsLines_data();
    void splitsLines();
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
    void readOnlyFolderKeepsOldContent();
    void configFolderFollowsEnvironment();

private:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
};

void TextFileTest::splitsLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::newRow("empty") << QByteArray() << QList<QByteArray>{};
    QTest::newRow("one line, no end") << QByteArray("a") << QList<QByteArray>{"a"};
    QTest::newRow("final LF adds nothing") << QByteArray("a\nb\n") << QList<QByteArray>{"a", "b"};
    QTest::newRow("CR LF") << QByteArray("a\r\nb") << QList<QByteArray>{"a", "b"};
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << QList<QByteArray>{"a", "b"};
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QList<QByteArray>{"a", "", "b"};
    QTest::newRow("empty middle line") << QByteArray("a\n\nb\n") << QList<QByteArray>{"a", "", "b"};
    QTest::newRow("only a line end") << QByteArray("\n") << QList<QByteArray>{""};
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
    WriteBytes(path("chunks.txt"), first + "\r\n" + big + "\rz");
    TextFileReader reader(path("chunks.txt"));
    QCOMPARE(reader.ReadLine(), first);
    QCOMPARE(reader.ReadLine(), big);
    QCOMPARE(reader.ReadLine(), QByteArray("z"));
    QVERIFY(reader.AtEnd());
}

void TextFileTest::readerReportsOpenFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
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
    const QByteArray bytes("no line end\0\xc3\xa9\xff", 16);
    WriteWholeFile(path("v.txt"), bytes);
    QCOMPARE(ReadBytes(path("v.txt")), bytes);
    QCOMPARE(ReadWholeFile(path("v.txt")), bytes);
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
    QVERIFY(!QFile::exists(target));
}

void TextFileTest::shortWriteKeepsOldContent_data()
{
    QTest::addColumn<int>("size");
    // A small write waits in the file's buffer and fails at the flush; a large one
    // goes straight to the disk and comes back short.
    QTest::newRow("4 KiB, the flush fails") << 4096;
    QTest::newRow("1 MiB, the write comes back short") << (1 << 20);
}

void TextFileTest::shortWriteKeepsOldContent()
{
    QFETCH(int, size);
    const QString target = path("full.txt");
    WriteBytes(target, "old content");
    {
        FileSizeLimit diskFull(1024);
        QVERIFY_THROWS_EXCEPTION(Exception, WriteWholeFile(target, QByteArray(size, 'n')));
    }
    QCOMPARE(ReadBytes(target), QByteArray("old content"));
    QCOMPARE(QDir(dir.path()).entryList({"full.txt*"}, QDir::Files), QStringList{"full.txt"});
}

void TextFileTest::fullFileSystemKeepsOldContent()
{
    SmallFileSystem disk(64 * 1024);
    if (!disk.Mounted())
        QSKIP("mounting a small file system takes root");
    const QString target = disk.Path() + "/module.py";
    WriteBytes(target, "old content\n");
    try {
        WriteWholeFile(target, QByteArray(1 << 20, 'n'));
        QFAIL("writing should fail");
    } catch (const Exception &e) {
        QVERIFY2(e.Message().startsWith("Unable to write file \"" + target + "\": "), qPrintable(e.Message()));
    }
    QCOMPARE(ReadBytes(target), QByteArray("old content\n"));
    QCOMPARE(QDir(disk.Path()).entryList(QDir::Files), QStringList{"module.py"});
}

void TextFileTest::failedCommitKeepsOldContent()
{
    // In a sticky folder of another user, a file of a third one can be written
    // beside but not replaced: the final rename fails, after every write succeeded.
    if (geteuid() != 0)
        QSKIP("handing files to other users takes root");
    constexpr uid_t nobody = 65534, someoneElse = 65533;
    QDir(dir.path()).mkdir("shared");
    const QString folder = path("shared");
    const QString target = folder + "/module.py";
    WriteBytes(target, "old content\n");
    QVERIFY(chown(QFile::encodeName(folder).constData(), nobody, nobody) == 0);
    QVERIFY(chmod(QFile::encodeName(folder).constData(), 01777) == 0);
    QVERIFY(chown(QFile::encodeName(target).constData(), someoneElse, someoneElse) == 0);
    QVERIFY(chmod(QFile::encodeName(target).constData(), 0666) == 0);
    {
        PermissionsEnforced asUser;
        try {
            WriteWholeFile(target, "new content\n");
            QFAIL("writing should fail");
        } catch (const Exception &e) {
            QVERIFY2(e.Message().startsWith("Unable to write file \"" + target + "\": "), qPrintable(e.Message()));
        }
    }
    QCOMPARE(ReadBytes(target), QByteArray("old content\n"));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"module.py"});
}

void TextFileTest::readOnlyFolderKeepsOldContent()
{
    QDir(dir.path()).mkdir("ro");
    const QString target = path("ro/v.txt");
    WriteBytes(target, "old");
    QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::ExeOwner);
    {
        PermissionsEnforced asUser;
        QVERIFY_THROWS_EXCEPTION(Exception, WriteWholeFile(target, "new"));
    }
    QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(ReadBytes(target), QByteArray("old"));
}

void TextFileTest::configFolderFollowsEnvironment()
{
    Application::SetTitle("Ombrix");
    {
        TemporaryConfigFolder config;
        QCOMPARE(Application::GlobalConfigDir(), config.Path() + "/Ombrix/");
    }
    qunsetenv("OMBRIX_SYSCONFDIR");
    QCOMPARE(Application::GlobalConfigDir(), QString("/etc/Ombrix/"));
}

QTEST_GUILESS_MAIN(TextFileTest)
#include "tst_TextFile.moc"
