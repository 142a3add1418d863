/*
 * Drives the form's project commands through its widgets and checks the dialogs shown, the files
 * on disk and what the form displays. A test fills a temporary projects root, starts a form
 * pointed at that root, sets fields and selections, queues dialog answers and then clicks. Several
 * tests take a State before the click, change the expected members in a copy and compare the
 * whole, so an unexpected side effect fails too. The Load Project page reads the disk when it is
 * shown, so markers must exist and ProjectsRoot must be set before that. Rights and size limits
 * are imposed in a small block around the click, so that the checks run without them.
 */
#include "FormTesting.h"
#include "MemoText.h"

#include <QtTest>

// Projects: creating one, listing the projects and a project's modules, opening
// one of them and creating a new one.
class ProjectsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void createsAProjectAndNothingElse();
    void refusedProjectWritesNothing_data();
    void refusedProjectWritesNothing();
    void failingWriteKeepsWhatWasWritten_data();
    void failingWriteKeepsWhatWasWritten();
    void listsTheMarkers_data();
    void listsTheMarkers();
    void everyShowingRebuildsTheProjectList();
    void unreadableMarkerStopsTheListing();
    void listsTheProjectsModules_data();
    void listsTheProjectsModules();
    void opensTheSelectedModule_data();
    void opensTheSelectedModule();
    void openingNothingSelectedChangesNothing_data();
    void openingNothingSelectedChangesNothing();
    void openingWithUnwritableHistory_data();
    void openingWithUnwritableHistory();
    void createsAnEmptyModule_data();
    void createsAnEmptyModule();
    void createFileQuestions_data();
    void createFileQuestions();
    void createFileInAMissingFolder();
    void createFileWithUnwritableHistory();

private:
    // Needs init() to have run. The caller owns the form, and as a local of the test it is gone
    // before cleanup() removes the folders it works in.
    std::unique_ptr<TForm1> start();
    QString inRoot(const QString &relative) const { return root->path() + "/" + relative; }
    // Creates the parent folders as needed and returns the absolute path, in the same form in
    // which the tests expect it in lists and error texts.
    QString make(const QString &relative, const QByteArray &content) const;
    void showLoadProject(TForm1 &form) const;
    // On the Load Project page with module listed and selected.
    std::unique_ptr<TForm1> startWithModuleSelected(const QString &module, bool modified);
    // Takes away the write permission of the settings folder, so a history file that does not
    // exist yet cannot be created there. An already existing file would stay writable, so call it
    // before the first entry is saved.
    void lockHistoryFile() const;

    std::unique_ptr<FormTesting> env;
    std::unique_ptr<QTemporaryDir> root;
};

namespace {

// Asked both before opening and before creating a module, and only while the editor's modified
// mark is set.
const QString NewQuestion = "Are you sure you want to create a new file?  You will lose any unsaved work.";
// Shown when the joined path is already a folder, which includes the root itself and a link to a
// folder.
const QString Exists = "Error: Directory Exists ...";
// Shown when the folder cannot be made: the root or a parent is missing, or a plain file has the
// name.
const QString Refused = "Unable to create Project/Directory, please review project`s name.";
const QList<QByteArray> InitialLines{"# -*- coding: utf8 -*-"};

// The two ways to run one command. The data tables hold it as an int, and the tests cast it back.
enum class Opener { Button, DoubleClick };

// The double click is emitted as a signal, not played with the mouse, so it leaves the current row
// alone. That lets a test double click with nothing selected.
void open(TForm1 &form, Opener opener)
{
    if (opener == Opener::Button)
        form.ui->BitBtn13->click();
    else
        emit form.ui->ListBox2->DblClick();
}

void listModules(TForm1 &form, Opener opener)
{
    if (opener == Opener::Button)
        form.ui->BitBtn12->click();
    else
        emit form.ui->ListBox1->DblClick();
}

// Takes its own copy and sorts that. Used where the order in which the folders are walked is not
// part of what is tested.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Hidden entries are included so that a stray dot file would be noticed. The sort by name is
// case-sensitive, which puts License.txt before demo.py, and a folder that does not exist gives an
// empty list.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// What the project commands may change, in one value so that it compares whole.
struct State {
    ModuleState module;
    QStringList projects;
    QStringList modules;

    // Compares every member, so a member added to State takes part in all the before and after
    // checks without further work.
    bool operator==(const State &) const = default;
};

// The values must follow the order of the members in State. Both lists have the same type, so
// swapping them would still compile.
State stateOf(const TForm1 &form)
{
    return {ModuleStateOf(form), ItemTexts(*form.ui->ListBox1), ItemTexts(*form.ui->ListBox2)};
}

} // namespace

namespace QTest {
// QCOMPARE calls this to print both values when they differ. Qt Test frees the result with
// delete[], hence qstrdup, which copies the text before the temporary byte array goes away.
template <>
char *toString(const State &s)
{
    return qstrdup((Described(s.module) + QStringLiteral(" projects [%1] modules [%2]")
                                              .arg(s.projects.join("|"), s.modules.join("|")))
                       .toUtf8()
                       .constData());
}
} // namespace QTest

// Qt Test calls this before each test function and again before each data row, so no row sees the
// files or settings of another.
void ProjectsTest::init()
{
    env = std::make_unique<FormTesting>();
    root = std::make_unique<QTemporaryDir>();
}

// Runs after a failed row too. Deleting the QTemporaryDir removes the tree under the projects
// root.
void ProjectsTest::cleanup()
{
    root.reset();
    env.reset();
}

std::unique_ptr<TForm1> ProjectsTest::start()
{
    auto form = env->Start();
    // Set before any page is switched, because showing the Load Project page lists what lies under
    // this folder.
    form->ProjectsRoot = root->path();
    // The form has to be really shown: listsTheMarkers checks that a label is visible, which no
    // child of a hidden window is.
    form->show();
    return form;
}

QString ProjectsTest::make(const QString &relative, const QByteArray &content) const
{
    const QString path = inRoot(relative);
    // mkpath also succeeds when the folder is already there, so several files can be made in one
    // folder.
    QDir().mkpath(QFileInfo(path).path());
    WriteBytes(path, content);
    return path;
}

// By its tab, as the user does; the page shows anew only when another was shown.
void ProjectsTest::showLoadProject(TForm1 &form) const
{
    form.ui->PageControl1->setCurrentWidget(form.ui->Index);
    form.ui->PageControl1->setCurrentWidget(form.ui->Load_Project);
}

// Puts the module into the list by hand, so no project or marker is needed. The page is left on
// Load Project, which makes a later switch to Coding visible in the State.
std::unique_ptr<TForm1> ProjectsTest::startWithModuleSelected(const QString &module, bool modified)
{
    auto form = start();
    form->ui->PageControl1->setCurrentWidget(form->ui->Load_Project);
    form->ui->ListBox2->addItem(module);
    form->ui->ListBox2->setCurrentRow(0);
    // Set last, so that nothing done while preparing the form can change the mark the test asked
    // for.
    form->ui->SynEdit1->SetModified(modified);
    return form;
}

void ProjectsTest::lockHistoryFile() const
{
    // Read and execute are kept, so files in the folder can still be reached, but creating one
    // needs the write permission that is gone.
    QFile::setPermissions(env->config.SettingsFolder(), QFile::ReadOwner | QFile::ExeOwner);
}

void ProjectsTest::createsAProjectAndNothingElse()
{
    const auto form = start();
    form->ui->Edit2->setText("demo");
    form->ui->Author->setPlainText("Ann\nBee");
    form->ui->about->setPlainText("About\n");
    // Text planted here shows that a completed creation empties this memo;
    // failingWriteKeepsWhatWasWritten checks that an aborted one leaves it.
    form->ui->Memo4->setPlainText("left over");
    const State before = stateOf(*form);

    form->ui->BitBtn11->click();
    QCOMPARE(env->dialogs.Texts(), QStringList());
    const QString folder = inRoot("demo");
    // The full listing also proves that no further file was made. Upper case sorts first, hence
    // demo.py after License.txt.
    QCOMPARE(filesIn(folder), (QStringList{"About.txt", "Author.txt", "License.txt", "demo.py", "project.pjct"}));
    QCOMPARE(ReadBytes(folder + "/Author.txt"), QByteArray("Ann\nBee"));
    QCOMPARE(ReadBytes(folder + "/About.txt"), QByteArray("About\n"));
    QCOMPARE(ReadBytes(folder + "/License.txt"), MemoText(*form->ui->license).toUtf8());
    QVERIFY(ReadBytes(folder + "/License.txt").contains("GNU GENERAL PUBLIC LICENSE"));
    // The marker holds the bare project name without a line end. That matters because the listing
    // shows the content of a marker unchanged.
    QCOMPARE(ReadBytes(folder + "/project.pjct"), QByteArray("demo"));
    QCOMPARE(ReadBytes(folder + "/demo.py"), QByteArray());
    QCOMPARE(MemoText(*form->ui->Memo4), QString());
    // Creating a project neither opens its module nor adds it to the list. It appears only once
    // the page is shown again, as the next steps check.
    QCOMPARE(stateOf(*form), before);

    showLoadProject(*form);
    QCOMPARE(ItemTexts(*form->ui->ListBox1), QStringList{"demo"});
    form->ui->ListBox1->setCurrentRow(0);
    form->ui->BitBtn12->click();
    QCOMPARE(ItemTexts(*form->ui->ListBox2), QStringList{folder + "/demo.py"});
}

void ProjectsTest::refusedProjectWritesNothing_data()
{
    // Either "demo/", for a project made beforehand through the form, or "demo", for a plain file
    // of that name, or empty for neither.
    QTest::addColumn<QString>("existing");
    QTest::addColumn<bool>("rootMissing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("same name twice") << "demo/" << false << "demo" << Exists;
    QTest::newRow("link to a folder") << "" << false << "linked" << Exists;
    // An empty name joined to the root gives the root folder itself, which exists.
    QTest::newRow("empty name is the root") << "" << false << "" << Exists;
    QTest::newRow("missing projects root") << "" << true << "demo" << Refused;
    QTest::newRow("a file of that name") << "demo" << false << "demo" << Refused;
    // Only the last folder of a path is created. With no group folder present, group/demo is
    // refused and group is not made either.
    QTest::newRow("parent missing") << "" << false << "group/demo" << Refused;
}

void ProjectsTest::refusedProjectWritesNothing()
{
    QFETCH(QString, existing);
    QFETCH(bool, rootMissing);
    QFETCH(QString, name);
    QFETCH(QString, message);
    const auto form = start();
    if (existing == "demo/") {
        form->ui->Edit2->setText("demo");
        form->ui->BitBtn11->click();
        // Differs from the text the first creation wrote, so a second write to Author.txt would
        // show in the comparison below.
        form->ui->Author->setPlainText("changed");
    } else if (!existing.isEmpty()) {
        make(existing, "a file");
    }
    // The link's target is made right after it, so at the click "linked" leads to an existing
    // empty folder. Anything written through the link would turn up in elsewhere.
    QFile::link(inRoot("elsewhere"), inRoot("linked"));
    QDir().mkpath(inRoot("elsewhere"));
    if (rootMissing)
        form->ProjectsRoot = inRoot("missing");
    // These values are taken after all preparation, so that any difference comes from the refused
    // click alone.
    const QStringList rootBefore = filesIn(root->path());
    const QStringList projectBefore = filesIn(inRoot("demo"));
    const QByteArray authorBefore = ReadBytes(inRoot("demo/Author.txt"));

    form->ui->Edit2->setText(name);
    form->ui->BitBtn11->click();
    // Compares all dialogs of the test, so in the row with the same name twice it also shows that
    // the first creation was silent.
    QCOMPARE(env->dialogs.Texts(), QStringList{message});
    QCOMPARE(filesIn(root->path()), rootBefore);
    QCOMPARE(filesIn(inRoot("demo")), projectBefore);
    QCOMPARE(ReadBytes(inRoot("demo/Author.txt")), authorBefore);
    QCOMPARE(filesIn(inRoot("elsewhere")), QStringList());
    QVERIFY(!QFileInfo::exists(inRoot("missing")));
}

// The files are written in the order Author.txt, About.txt, License.txt. In the first row
// About.txt, with 3000 bytes, breaks the limit of 2000 and only Author.txt remains. In the second
// row the five bytes of "short" pass, and the licence fails next.
void ProjectsTest::failingWriteKeepsWhatWasWritten_data()
{
    QTest::addColumn<QByteArray>("about");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QStringList>("written");
    // The licence the form presets is far longer than the limit.
    QTest::newRow("About.txt") << QByteArray(3000, 'a') << "About.txt" << QStringList{"Author.txt"};
    QTest::newRow("License.txt") << QByteArray("short") << "License.txt" << QStringList{"About.txt", "Author.txt"};
}

void ProjectsTest::failingWriteKeepsWhatWasWritten()
{
    QFETCH(QByteArray, about);
    QFETCH(QString, failing);
    QFETCH(QStringList, written);
    const auto form = start();
    form->ui->Edit2->setText("demo");
    form->ui->about->setPlainText(QString::fromUtf8(about));
    form->ui->Memo4->setPlainText("left over");
    {
        // The limit lasts only as long as this block, so it covers the writes of the click and
        // nothing that the test does afterwards.
        FileSizeLimit full(2000);
        form->ui->BitBtn11->click();
    }
    const QStringList errors = env->dialogs.Texts("error");
    QCOMPARE(errors.size(), 1);
    // Only the beginning is compared; what follows the file name in the message is left open.
    QVERIFY2(errors.first().startsWith("Unable to write file \"" + inRoot("demo/" + failing) + "\""),
             qPrintable(errors.first()));
    // The failing file itself is not left behind, and the files after it are not begun. As
    // project.pjct is missing too, the folder would not be listed as a project.
    QCOMPARE(filesIn(inRoot("demo")), written);
    QCOMPARE(MemoText(*form->ui->Memo4), QString("left over"));
}

void ProjectsTest::listsTheMarkers_data()
{
    // files and contents run in parallel: contents[i] is written to files[i], so a row needs as
    // many of one as of the other. The projects are given in sorted order.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("contents");
    QTest::addColumn<QStringList>("projects");
    QTest::newRow("one") << QStringList{"demo/project.pjct", "demo/demo.py"} << QStringList{"demo", ""}
                         << QStringList{"demo"};
    QTest::newRow("one level deeper") << QStringList{"group/demo/project.pjct"} << QStringList{"demo"}
                                      << QStringList{"demo"};
    QTest::newRow("content with a line end") << QStringList{"p/project.pjct"} << QStringList{"p\n"}
                                             << QStringList{"p\n"};
    // Each marker gives an entry, even two in one folder, and a file named just .pjct counts as
    // one.
    QTest::newRow("two markers in one folder") << QStringList{"p/project.pjct", "p/.pjct"}
                                               << QStringList{"p", "q"} << QStringList{"p", "q"};
    QTest::newRow("equal markers") << QStringList{"a/project.pjct", "b/project.pjct"}
                                   << QStringList{"same", "same"} << QStringList{"same", "same"};
    // Hidden folders are not entered, so p is missing, while a hidden marker in a visible folder
    // is found and gives q.
    QTest::newRow("hidden folder") << QStringList{".trash/p/project.pjct", "q/.hidden.pjct"}
                                   << QStringList{"p", "q"} << QStringList{"q"};
    // The file name must end in exactly .pjct: neither the upper-case ending nor a further .bak
    // matches.
    QTest::newRow("case counts") << QStringList{"p/project.PJCT", "p/project.pjct.bak"} << QStringList{"p", "p"}
                                 << QStringList{};
}

void ProjectsTest::listsTheMarkers()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, contents);
    QFETCH(QStringList, projects);
    for (qsizetype i = 0; i < files.size(); ++i)
        make(files[i], contents[i].toUtf8());
    const auto form = start();
    // The text before the first listing, which shows that the count checked below was written by
    // showing the page.
    QCOMPARE(form->ui->lblNumberFound->text(), QString("Files found..."));

    showLoadProject(*form);
    QCOMPARE(env->dialogs.Texts(), QStringList());
    QCOMPARE(sorted(ItemTexts(*form->ui->ListBox1)), projects);
    QCOMPARE(form->ui->lblNumberFound->text(), QString::number(projects.size()) + " files found.");
    // The memo is left with the content of the marker read last. It is compared with the last
    // entry of the unsorted list, since the order of the walk decides which marker that is.
    QCOMPARE(MemoText(*form->ui->Memo4), projects.isEmpty() ? QString() : ItemTexts(*form->ui->ListBox1).last());
    // The label has room to be read.
    const QLabel &label = *form->ui->lblNumberFound;
    QVERIFY(label.isVisible());
    QVERIFY2(label.width() >= label.sizeHint().width() && label.height() >= label.sizeHint().height(),
             qPrintable(QString("%1 x %2").arg(label.width()).arg(label.height())));
}

void ProjectsTest::everyShowingRebuildsTheProjectList()
{
    make("demo/project.pjct", "demo");
    make("demo/demo.py", "");
    const auto form = start();
    showLoadProject(*form);
    form->ui->ListBox1->setCurrentRow(0);
    form->ui->BitBtn12->click();
    // Made after the first showing, so only a fresh walk over the disk can find it.
    make("second/project.pjct", "second");

    // Shown twice more on purpose. If the entries were only appended, the list would hold 1 + 2 +
    // 2 = 5 of them instead of 2.
    showLoadProject(*form);
    showLoadProject(*form);
    QCOMPARE(sorted(ItemTexts(*form->ui->ListBox1)), (QStringList{"demo", "second"}));
    QCOMPARE(form->ui->lblNumberFound->text(), QString("2 files found."));
    // The module list belongs to the earlier button click. Showing the page rebuilds the projects
    // but leaves this list alone.
    QCOMPARE(ItemTexts(*form->ui->ListBox2), QStringList{inRoot("demo/demo.py")});

    // A missing root finds nothing.
    form->ProjectsRoot = inRoot("missing");
    showLoadProject(*form);
    QCOMPARE(ItemTexts(*form->ui->ListBox1), QStringList());
    QCOMPARE(form->ui->lblNumberFound->text(), QString("0 files found."));
    QCOMPARE(env->dialogs.Texts(), QStringList());
}

void ProjectsTest::unreadableMarkerStopsTheListing()
{
    // Lies directly in the root while the locked marker is one folder down. The files of a folder
    // are read before its subfolders, so this one is listed before the error.
    make("good.pjct", "good");
    const QString locked = make("sub/locked.pjct", "locked");
    // Write permission alone makes the file impossible to read, though the walk still finds its
    // name.
    QFile::setPermissions(locked, QFile::WriteOwner);
    const auto form = start();
    {
        PermissionsEnforced asUser;
        showLoadProject(*form);
    }
    QCOMPARE(env->dialogs.Texts("error"), QStringList{"Unable to open file \"" + locked + "\""});
    // What was read before the error stays in the list, while the label reads 0.
    QCOMPARE(ItemTexts(*form->ui->ListBox1), QStringList{"good"});
    QCOMPARE(form->ui->lblNumberFound->text(), QString("0 files found."));
}

void ProjectsTest::listsTheProjectsModules_data()
{
    QTest::addColumn<int>("opener");
    // Appended to the root path to try a root that ends in a separator.
    QTest::addColumn<QString>("rootSuffix");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QStringList>("modules");
    const QStringList demo{"/demo/demo.py", "/demo/pkg/mod.py"};
    for (const Opener opener : {Opener::Button, Opener::DoubleClick}) {
        const char *by = opener == Opener::Button ? "button" : "double click";
        QTest::addRow("demo by %s", by) << int(opener) << "" << "demo" << demo;
        // Without a selection the project part of the path is empty, so the walk covers the whole
        // root and finds the modules of all projects, including other/x.py, which has no marker
        // beside it.
        QTest::addRow("nothing selected by %s", by)
            << int(opener) << "" << ""
            << QStringList{"/demo/demo.py", "/demo/pkg/mod.py", "/group/other/o.py", "/other/x.py"};
    }
    // The folder is named by the marker, wherever the marker lies.
    QTest::newRow("marker one level deeper") << int(Opener::Button) << "" << "other" << QStringList{"/other/x.py"};
    // The separator is added regardless of the one already there, so the listed paths contain two:
    // root, "/" and then "/demo/demo.py".
    QTest::newRow("root ending in a separator") << int(Opener::Button) << "/" << "demo"
                                                << QStringList{"/demo/demo.py", "/demo/pkg/mod.py"};
}

void ProjectsTest::listsTheProjectsModules()
{
    QFETCH(int, opener);
    QFETCH(QString, rootSuffix);
    QFETCH(QString, project);
    QFETCH(QStringList, modules);
    make("demo/project.pjct", "demo");
    make("demo/demo.py", "");
    // Must not appear in any row, since only .py files count as modules.
    make("demo/notes.txt", "");
    make("demo/pkg/mod.py", "");
    // This marker names "other" but lies in group/other. Selecting it lists root/other, so x.py is
    // expected and o.py is not.
    make("group/other/project.pjct", "other");
    make("group/other/o.py", "");
    make("other/x.py", "");
    const auto form = start();
    form->ProjectsRoot = root->path() + rootSuffix;
    showLoadProject(*form);
    // Clears the selection explicitly. For an empty project name findItems matches no entry, so
    // nothing is selected when the modules are listed.
    form->ui->ListBox1->setCurrentItem(nullptr);
    for (QListWidgetItem *item : form->ui->ListBox1->findItems(project, Qt::MatchExactly))
        form->ui->ListBox1->setCurrentItem(item);
    // A planted entry that must be gone afterwards, which shows that the list is replaced and not
    // extended.
    form->ui->ListBox2->addItem("earlier listing");
    const QString label = form->ui->lblNumberFound->text();

    listModules(*form, Opener(opener));
    // The expected paths start with the root exactly as the form was given it, suffix included,
    // because the form does not tidy the path.
    for (QString &module : modules)
        module.prepend(root->path() + rootSuffix);
    QCOMPARE(sorted(ItemTexts(*form->ui->ListBox2)), modules);
    QCOMPARE(form->ui->lblNumberFound->text(), label);
    QCOMPARE(env->dialogs.Texts(), QStringList());
}

void ProjectsTest::opensTheSelectedModule_data()
{
    QTest::addColumn<int>("opener");
    QTest::addColumn<bool>("modified");
    // In the rows with a clear mark no question comes up. There true only tells the test to expect
    // the module to be opened.
    QTest::addColumn<bool>("answer");
    for (const Opener opener : {Opener::Button, Opener::DoubleClick}) {
        const char *by = opener == Opener::Button ? "button" : "double click";
        QTest::addRow("%s, mark clear", by) << int(opener) << false << true;
        QTest::addRow("%s, mark set, OK", by) << int(opener) << true << true;
        QTest::addRow("%s, mark set, Cancel", by) << int(opener) << true << false;
    }
}

void ProjectsTest::opensTheSelectedModule()
{
    QFETCH(int, opener);
    QFETCH(bool, modified);
    QFETCH(bool, answer);
    const QString module = make("demo/demo.py", "a = 1\r\nb = 2\r\n");
    const auto form = startWithModuleSelected(module, modified);
    const State before = stateOf(*form);
    // Queued before the click, since the question is asked and answered while the click is still
    // being handled.
    env->dialogs.Answer(answer);

    open(*form, Opener(opener));
    QCOMPARE(env->dialogs.Texts("confirm"), modified ? QStringList{NewQuestion} : QStringList());
    State expected = before;
    // Only these members may change. After Cancel the state must equal the earlier one in full,
    // including the page.
    if (answer) {
        expected.module.lines = {"a = 1", "b = 2"};
        expected.module.currentFile = expected.module.panel = expected.module.lastOpened = module;
        expected.module.history << module;
        expected.module.page = "Coding";
    }
    QCOMPARE(stateOf(*form), expected);
    // One path per line, written as soon as the module is opened. After Cancel the history file
    // has no content.
    QCOMPARE(ReadBytes(env->HistoryFile()), answer ? (module + "\n").toUtf8() : QByteArray());
    if (answer) {
        // Save writes to the opened file, with its CR LF line ends.
        form->ui->MenuItem4->trigger();
        QCOMPARE(ReadBytes(module), QByteArray("a = 1\r\nb = 2\r\n"));
    }
}

void ProjectsTest::openingNothingSelectedChangesNothing_data()
{
    QTest::addColumn<int>("opener");
    QTest::newRow("button") << int(Opener::Button);
    QTest::newRow("double click") << int(Opener::DoubleClick);
}

void ProjectsTest::openingNothingSelectedChangesNothing()
{
    QFETCH(int, opener);
    const auto form = start();
    // Adding an entry does not select it, so the command gets an empty file name and fails with
    // the empty quotes expected below, without leaving the page.
    form->ui->ListBox2->addItem(make("demo/demo.py", "a = 1\n"));
    const State before = stateOf(*form);
    open(*form, Opener(opener));
    QCOMPARE(env->dialogs.Texts("error"), QStringList{"Unable to open file \"\""});
    QCOMPARE(stateOf(*form), before);
}

void ProjectsTest::openingWithUnwritableHistory_data()
{
    QTest::addColumn<int>("opener");
    QTest::addColumn<bool>("modified");
    // These two columns tell which steps are still seen after the history could not be saved. It
    // depends on the path taken: with the mark set, the page stays but the status bar names the
    // file; a double click with the mark clear switches the page without showing the name.
    QTest::addColumn<bool>("codingShown");
    QTest::addColumn<bool>("nameShown");
    QTest::newRow("button, mark clear") << int(Opener::Button) << false << true << true;
    QTest::newRow("double click, mark clear") << int(Opener::DoubleClick) << false << true << false;
    QTest::newRow("button, mark set, OK") << int(Opener::Button) << true << false << true;
    QTest::newRow("double click, mark set, OK") << int(Opener::DoubleClick) << true << false << true;
}

void ProjectsTest::openingWithUnwritableHistory()
{
    QFETCH(int, opener);
    QFETCH(bool, modified);
    QFETCH(bool, codingShown);
    QFETCH(bool, nameShown);
    const QString module = make("demo/demo.py", "a = 1\n");
    const auto form = startWithModuleSelected(module, modified);
    env->dialogs.Answer(true);
    // Done once the form has started, so that only the save made by opening the module meets the
    // locked folder.
    lockHistoryFile();
    {
        PermissionsEnforced asUser;
        open(*form, Opener(opener));
    }
    QCOMPARE(env->dialogs.Texts("error"), QStringList{"Unable to create file \"" + env->HistoryFile() + "\""});
    // The failed save does not undo the opening: the text, both file names and the history entry
    // in the form are already in place and stay.
    QCOMPARE(form->ui->SynEdit1->Lines(), QList<QByteArray>{"a = 1"});
    QCOMPARE(form->Module->LastOpenedFile(), module);
    QCOMPARE(form->Module->CurrentFileName(), module);
    QCOMPARE(form->ui->StatusBar1->Panels(2).Text(), nameShown ? module : QString());
    QCOMPARE(HistoryEntries(*form), QStringList{module});
    QCOMPARE(form->ui->PageControl1->currentWidget() == form->ui->Coding, codingShown);
}

void ProjectsTest::createsAnEmptyModule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("projectSelected");
    QTest::addColumn<QString>("created");
    // An empty name leaves the edit field as it is, so the file is named after the field's initial
    // text.
    QTest::newRow("initial text") << "" << true << "/demo/Entrer The New File Name.py";
    // The ending is appended without a look at the name, so x.py becomes x.py.py.
    QTest::newRow(".py is always added") << "x.py" << true << "/demo/x.py.py";
    // The path is root, "/", the empty project, "/" and x.py, hence two separators. The file
    // system takes them as one, so the file lies directly in the root.
    QTest::newRow("no project selected") << "x" << false << "//x.py";
}

void ProjectsTest::createsAnEmptyModule()
{
    QFETCH(QString, name);
    QFETCH(bool, projectSelected);
    QFETCH(QString, created);
    make("demo/project.pjct", "demo");
    const auto form = start();
    showLoadProject(*form);
    if (projectSelected)
        form->ui->ListBox1->setCurrentRow(0);
    if (!name.isEmpty())
        form->ui->Edit1->setText(name);
    form->ui->ListBox2->addItem("earlier listing");
    const State before = stateOf(*form);

    form->ui->BitBtn18->click();
    const QString path = root->path() + created;
    QCOMPARE(env->dialogs.Texts(), QStringList());
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(ReadBytes(path), QByteArray());
    State expected = before;
    expected.module.lines = {};
    // The status bar panel is left out deliberately: unlike opening a module, creating one does
    // not change it. The planted entry in the module list stays too.
    expected.module.currentFile = expected.module.lastOpened = path;
    expected.module.history << path;
    expected.module.page = "Coding";
    QCOMPARE(stateOf(*form), expected);
    QCOMPARE(ReadBytes(env->HistoryFile()), (path + "\n").toUtf8());
}

void ProjectsTest::createFileQuestions_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("exists");
    // Used up in the order in which the questions come: unsaved work first, then the replacing of
    // an existing file.
    QTest::addColumn<QVariantList>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("created");
    QTest::newRow("unsaved, Cancel") << true << false << QVariantList{false} << 1 << false;
    QTest::newRow("unsaved, OK") << true << false << QVariantList{true} << 1 << true;
    QTest::newRow("existing, Cancel") << false << true << QVariantList{false} << 1 << false;
    QTest::newRow("existing, OK") << false << true << QVariantList{true} << 1 << true;
    QTest::newRow("unsaved and existing, OK then Cancel") << true << true << QVariantList{true, false} << 2 << false;
    QTest::newRow("unsaved and existing, OK twice") << true << true << QVariantList{true, true} << 2 << true;
}

void ProjectsTest::createFileQuestions()
{
    QFETCH(bool, modified);
    QFETCH(bool, exists);
    QFETCH(QVariantList, answers);
    QFETCH(int, questions);
    QFETCH(bool, created);
    const QString path = inRoot("demo/x.py");
    const QByteArray content = "kept = 1\n";
    if (exists)
        make("demo/x.py", content);
    else
        QDir().mkpath(inRoot("demo"));
    const auto form = start();
    // Added by hand, as the command needs only the selected text and the folder, not a marker.
    form->ui->ListBox1->addItem("demo");
    form->ui->ListBox1->setCurrentRow(0);
    form->ui->Edit1->setText("x");
    form->ui->SynEdit1->SetModified(modified);
    const State before = stateOf(*form);
    for (const QVariant &answer : answers)
        env->dialogs.Answer(answer);

    form->ui->BitBtn18->click();
    QStringList asked;
    if (modified)
        asked << NewQuestion;
    if (exists && asked.size() < questions)
        asked << "Replace the existing file " + path + "? Its content will be lost.";
    QCOMPARE(env->dialogs.Texts("confirm"), asked);
    // An absent file also reads as empty, so the next check tells an emptied file from one that
    // was never made.
    QCOMPARE(ReadBytes(path), created || !exists ? QByteArray() : content);
    QCOMPARE(QFileInfo::exists(path), created || exists);
    if (!created) {
        QCOMPARE(stateOf(*form), before);
        return;
    }
    QCOMPARE(form->ui->SynEdit1->LineCount(), 0);
    // The mark stays set: the next question about unsaved work comes again.
    QCOMPARE(form->ui->SynEdit1->Modified(), modified);
    QCOMPARE(form->Module->LastOpenedFile(), path);
    QCOMPARE(HistoryEntries(*form), QStringList{path});
}

void ProjectsTest::createFileInAMissingFolder()
{
    const auto form = start();
    form->ui->ListBox1->addItem("ghost");
    form->ui->ListBox1->setCurrentRow(0);
    form->ui->Edit1->setText("x");
    // Taken before the click and adjusted after it: the editor is emptied before the file is
    // created, so its lines are lost even though the creation fails. File names, history and page
    // keep their values.
    State expected = stateOf(*form);
    form->ui->BitBtn18->click();
    QCOMPARE(env->dialogs.Texts("error"), QStringList{"Unable to create file \"" + inRoot("ghost/x.py") + "\""});
    expected.module.lines = {};
    QCOMPARE(stateOf(*form), expected);
}

void ProjectsTest::createFileWithUnwritableHistory()
{
    const auto form = start();
    // Showing the page lists the projects: demo is the only one.
    make("demo/project.pjct", "demo");
    showLoadProject(*form);
    form->ui->ListBox1->setCurrentRow(0);
    form->ui->Edit1->setText("x");
    lockHistoryFile();
    {
        PermissionsEnforced asUser;
        form->ui->BitBtn18->click();
    }
    // The module file is complete before the history is saved, so the error costs only the entry
    // on disk. The form has switched to Coding and keeps the entry in memory.
    const QString path = inRoot("demo/x.py");
    QCOMPARE(env->dialogs.Texts("error"), QStringList{"Unable to create file \"" + env->HistoryFile() + "\""});
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(form->Module->CurrentFileName(), path);
    QCOMPARE(form->Module->LastOpenedFile(), path);
    QCOMPARE(form->ui->PageControl1->currentWidget(), form->ui->Coding);
    QCOMPARE(HistoryEntries(*form), QStringList{path});
    QCOMPARE(ReadBytes(env->HistoryFile()), QByteArray());
}

// Supplies main() with a QApplication, which the widgets need. The .moc file included after it is
// required because the class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(ProjectsTest)
#include "tst_Projects.moc"
