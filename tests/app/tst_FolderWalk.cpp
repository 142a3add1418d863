/*
 * Checks which files WalkFolder reports, in which order, and how MatchesMask compares a name with
 * a mask. A walk test builds a small tree in a temporary folder, collects the paths handed to the
 * callback and compares them with the expected list. init gives each test a new folder; replacing
 * the previous one deletes its tree. make, folder and link take paths relative to that folder, and
 * at turns them into full paths. Where the order is not part of what is tested, the results are
 * sorted before the comparison.
 */
#include "FileAccess.h"
#include "FileNameMask.h"
#include "FolderWalk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

// The folder walk over trees the tests build, and the file-name mask.
class FolderWalkTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void ownFilesFirstThenSubtreesInListingOrder();
    void withoutRecurseOnlyTheFolderItself();
    void folderWithOrWithoutSeparator_data();
    void folderWithOrWithoutSeparator();
    void emptyFolderIsTheRoot();
    void hiddenFilesFoundHiddenFoldersNotEntered();
    void linksCountAsWhatTheyPointTo();
    void linkToAFolderAboveEnds();
    void folderReachedByTwoLinksIsWalkedEachTime();
    void unreadableFolderIsSkipped();
    void anExceptionEndsTheWalk();
    void mask_data();
    void mask();

private:
    QString make(const QString &relative, const QByteArray &content = "") const;
    QString folder(const QString &relative) const;
    void link(const QString &target, const QString &relative) const;
    QString at(const QString &relative) const { return dir->filePath(relative); }

    std::unique_ptr<QTemporaryDir> dir;
};

namespace {

// Keeps the paths in the order of the calls and keeps duplicates, so that order and repeated
// visits stay visible to the tests.
QStringList walk(const QString &folder, const QString &mask = QStringLiteral("*.py"), bool recurse = true)
{
    QStringList found;
    WalkFolder(folder, mask, recurse, [&](const QString &path) { found.append(path); });
    return found;
}

// The folder's entries as the system lists them, without sorting.
QStringList listing(const QString &folder, QDir::Filters filters)
{
    return QDir(folder).entryList(filters | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
}

} // namespace

void FolderWalkTest::init() { dir = std::make_unique<QTemporaryDir>(); }

QString FolderWalkTest::make(const QString &relative, const QByteArray &content) const
{
    const QString path = at(relative);
    // Creates all missing parent folders, so a test can name a deep file without preparing its
    // folders.
    QDir().mkpath(QFileInfo(path).path());
    WriteBytes(path, content);
    return path;
}

QString FolderWalkTest::folder(const QString &relative) const
{
    QDir().mkpath(at(relative));
    return at(relative);
}

// The target is stored as given: a relative one such as ".." is resolved from the folder that
// holds the link, not from the test's root. That folder must exist already, as no parents are
// created here.
void FolderWalkTest::link(const QString &target, const QString &relative) const
{
    QVERIFY(QFile::link(target, at(relative)));
}

void FolderWalkTest::ownFilesFirstThenSubtreesInListingOrder()
{
    // Enough names that the system's order is unlikely to be the sorted one.
    const QStringList names{"m", "c", "x", "a", "q", "f", "k", "b"};
    // Each name gives one matching file, one that the mask must drop, and a folder with matching
    // files on two levels.
    for (const QString &name : names) {
        make(name + ".py");
        make(name + ".txt");
        make(name + "/" + name + "1.py");
        make(name + "/deeper/" + name + "2.py");
    }
    const QString root = dir->path();
    QStringList expected;
    for (const QString &file : listing(root, QDir::Files))
        if (file.endsWith(".py"))
            expected.append(root + "/" + file);
    // Each subtree is finished before the next begins: for the folder m, m/m1.py comes first and
    // then m/deeper/m2.py.
    for (const QString &sub : listing(root, QDir::Dirs))
        expected << root + "/" + sub + "/" + sub + "1.py" << root + "/" + sub + "/deeper/" + sub + "2.py";
    QStringList sortedFolders = listing(root, QDir::Dirs);
    sortedFolders.sort();
    // Guards the test itself: if the system happened to list in sorted order, a walk that sorts
    // would pass as well.
    QVERIFY2(listing(root, QDir::Dirs) != sortedFolders, "the system lists sorted: the order proves nothing");
    QCOMPARE(walk(root), expected);
}

void FolderWalkTest::withoutRecurseOnlyTheFolderItself()
{
    const QString own = make("own.py");
    make("sub/deep.py");
    QCOMPARE(walk(dir->path(), "*.py", false), QStringList{own});
}

void FolderWalkTest::folderWithOrWithoutSeparator_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("without") << "";
    QTest::newRow("with") << "/";
}

void FolderWalkTest::folderWithOrWithoutSeparator()
{
    QFETCH(QString, suffix);
    make("sub/a.py");
    // Both rows expect the same path: a separator at the end of the folder must not give "//" in
    // the results.
    QCOMPARE(walk(dir->path() + suffix), QStringList{dir->path() + "/sub/a.py"});
}

void FolderWalkTest::emptyFolderIsTheRoot()
{
    // Without recursion, as the walk would otherwise go through the whole file system.
    const QStringList rootFiles = walk("/", "*", false);
    // The comparison would prove nothing with two empty lists, and first() below needs an entry.
    // The test thus relies on at least one file directly in "/".
    QVERIFY(!rootFiles.isEmpty());
    QCOMPARE(walk("", "*", false), rootFiles);
    QVERIFY(rootFiles.first().startsWith("/") && !rootFiles.first().startsWith("//"));
}

void FolderWalkTest::hiddenFilesFoundHiddenFoldersNotEntered()
{
    const QString hiddenFile = make(".hidden.py");
    // A name that is nothing but the extension: it counts as hidden, and the star matches the
    // empty part before the dot.
    const QString onlyExtension = make("sub/.py");
    make(".git/config.py");
    // Here the hidden folder lies below a visible one, so the rule must hold deeper down and not
    // just in the starting folder.
    make("sub/.cache/deep/x.py");
    QCOMPARE(walk(dir->path()), (QStringList{hiddenFile, onlyExtension}));
}

void FolderWalkTest::linksCountAsWhatTheyPointTo()
{
    // Lies outside the walked root, so t.py can be found only through the links.
    const QString elsewhere = folder("elsewhere");
    WriteBytes(elsewhere + "/t.py", "");
    make("root/real.py");
    link(elsewhere + "/t.py", "root/file-link.py");
    link(elsewhere, "root/folder-link");
    // The name fits the mask, but the target does not exist, so the link is neither file nor
    // folder and must not be reported.
    link(at("missing.py"), "root/broken.py");
    // A link to a folder is no file, whatever its name.
    link(elsewhere, "root/folder.py");
    const QString root = at("root");
    const QStringList found = walk(root);
    // The first two paths must be the root's own files and the rest come from the linked folders.
    // Sorting the parts separately leaves the order within each open but still checks that files
    // precede subtrees.
    QStringList own = found.mid(0, 2);
    QStringList below = found.mid(2);
    own.sort();
    below.sort();
    QCOMPARE(own, (QStringList{root + "/file-link.py", root + "/real.py"}));
    QCOMPARE(below, (QStringList{root + "/folder-link/t.py", root + "/folder.py/t.py"}));
}

void FolderWalkTest::linkToAFolderAboveEnds()
{
    const QString top = make("top.py");
    const QString inner = make("a/b/inner.py");
    // The three links lead to the walked folder itself, to a and again to a, each of which the
    // walk is already inside when it meets the link. Following one would repeat files under ever
    // longer paths; the expected list has each file once.
    link(dir->path(), "a/b/up");
    link("..", "a/b/parent");
    link(".", "a/self");
    QCOMPARE(walk(dir->path()), (QStringList{top, inner}));
}

void FolderWalkTest::folderReachedByTwoLinksIsWalkedEachTime()
{
    make("shared/s.py");
    // Neither link leads back to a folder above it, so this is no loop. A walk that remembered
    // every folder it had visited would report s.py once instead of three times.
    link(at("shared"), "one");
    link(at("shared"), "two");
    QStringList found = walk(dir->path());
    found.sort();
    QCOMPARE(found, (QStringList{at("one/s.py"), at("shared/s.py"), at("two/s.py")}));
}

void FolderWalkTest::unreadableFolderIsSkipped()
{
    const QString before = make("open/a.py");
    make("locked/secret.py");
    make("locked/inner/deeper.py");
    const QString after = make("zopen/z.py");
    // Leaves neither the right to list the folder nor to enter it. The files in it must be missing
    // from the result, yet the walk has to go on with the other folders.
    QFile::setPermissions(at("locked"), QFile::WriteOwner);
    QStringList found;
    {
        PermissionsEnforced asUser;
        found = walk(dir->path());
    }
    // Gives the rights back so that the temporary folder can be deleted with its content.
    QFile::setPermissions(at("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    found.sort();
    QCOMPARE(found, (QStringList{before, after}));
}

void FolderWalkTest::anExceptionEndsTheWalk()
{
    for (const char *name : {"a.py", "b.py", "c.py"})
        make(name);
    int calls = 0;
    // The callback throws at the first of three files. The exception must reach the caller of
    // WalkFolder, and the single counted call shows that the walk did not continue.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, WalkFolder(dir->path(), "*.py", true, [&](const QString &) {
                                 ++calls;
                                 throw std::runtime_error("unreadable");
                             }));
    QCOMPARE(calls, 1);
}

void FolderWalkTest::mask_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");
    QTest::newRow("extension") << "*.py" << "a.py" << true;
    QTest::newRow("other case") << "*.py" << "a.PY" << false;
    QTest::newRow("longer extension") << "*.py" << "a.pyw" << false;
    QTest::newRow("after the extension") << "*.py" << "a.py.bak" << false;
    QTest::newRow("star takes nothing") << "*.pjct" << ".pjct" << true;
    QTest::newRow("star takes dots") << "*.pjct" << "a.b.pjct" << true;
    QTest::newRow("question mark one") << "?.py" << "a.py" << true;
    QTest::newRow("question mark not none") << "?.py" << ".py" << false;
    QTest::newRow("question mark not two") << "?.py" << "ab.py" << false;
    // The second star first tries to take only "y", but then "ab" is followed by another "ab" and
    // the mask is used up. It must widen to "yab" for the last "ab" to end the name.
    QTest::newRow("retried star") << "*ab*ab" << "xabyabab" << true;
    // Both "ab" are found, but no choice for the stars can cover the "_" left at the end.
    QTest::newRow("star needs the rest") << "*ab*ab" << "xabyab_" << false;
    QTest::newRow("only star, empty") << "*" << "" << true;
    QTest::newRow("empty mask") << "" << "a" << false;
    // The mask must cover the whole name; matching its beginning is not enough.
    QTest::newRow("whole name") << "a" << "ab" << false;
    QTest::newRow("prefix") << "py*" << "python" << true;
}

void FolderWalkTest::mask()
{
    QFETCH(QString, mask);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    // The name comes first and the mask second, the reverse of the column order. Both are QString,
    // so a swap would compile.
    QCOMPARE(MatchesMask(name, mask), matches);
}

// Walk and mask use no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(FolderWalkTest)
#include "tst_FolderWalk.moc"
