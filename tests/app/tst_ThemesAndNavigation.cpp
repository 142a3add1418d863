// The colour themes, full-screen mode, the start page's page buttons, About and
// the folder of the "User Files:" list.
#include "FormTesting.h"
#include "FullScreenMode.h"
#include "TFileListBox.h"
#include "TSynMemo.h"

#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

using B = QsciScintillaBase;

// How an editor shows its first token.
struct Look {
    // The highlighter is held by address, so two looks are equal only if the very same instance is
    // attached, not merely one with equal colours.
    QColor background;
    const TSynCustomHighlighter *highlighter;
    TColor foreground;
    bool operator==(const Look &) const = default;
};

// Takes the editor by non-const reference because even reading a style goes through a message to
// it.
Look LookOf(TSynEdit &editor)
{
    // Styling is otherwise put off until painting, and most tests here never show the form;
    // without this the style at position 0 could be out of date.
    editor.SendScintilla(B::SCI_COLOURISE, 0, -1);
    const unsigned long style = editor.SendScintilla(B::SCI_GETSTYLEAT, 0);
    return {editor.Color(), editor.Highlighter(), TColor(editor.SendScintilla(B::SCI_STYLEGETFORE, style))};
}

// The result is allocated by QTest::toString() and released by the test framework. The colour is
// padded to six hexadecimal digits, so black reads 000000, and an editor without a highlighter
// shows address 0.
char *LookText(const Look &look)
{
    return QTest::toString(QStringLiteral("background %1, highlighter %2, foreground %3")
                               .arg(look.background.name())
                               .arg(quintptr(look.highlighter), 0, 16)
                               .arg(look.foreground, 6, 16, QLatin1Char('0')));
}

} // namespace

namespace QTest {
// With this specialisation a failing QCOMPARE prints the looks it compared. It must stand before
// the tests, because a template has to be specialised before its first use.
template <>
char *toString(const Look &look)
{
    return LookText(look);
}
} // namespace QTest

class ThemesAndNavigationTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clickingTheSelectedThemeChangesNothing();
    void themeAppliesToAllThreeEditors_data();
    void themeAppliesToAllThreeEditors();
    void onlyTheNewlySelectedButtonAppliesItsTheme();
    void fullScreenRestoresWhatEnteringSaved_data();
    void fullScreenRestoresWhatEnteringSaved();
    void startPageButtonsShowTheirPages_data();
    void startPageButtonsShowTheirPages();
    void aboutShowsVersionAndWaitsForOk();
    void selDirListsTheChosenFolderAndCancelKeepsIt();

private:
    // The order is main, debug, output editor; the lists built in themeAppliesToAllThreeEditors()
    // have to follow it.
    QList<Look> looks() const;
    TSynPythonSyn *instance(int theme) const;

    std::unique_ptr<FormTesting> testing;
    std::unique_ptr<TForm1> form;
};

void ThemesAndNavigationTest::init()
{
    testing = std::make_unique<FormTesting>();
    form = testing->Start();
}

void ThemesAndNavigationTest::cleanup()
{
    // The form was started by the testing object and works with its dialogs and folders, so it is
    // destroyed first.
    form.reset();
    testing.reset();
}

QList<Look> ThemesAndNavigationTest::looks() const
{
    return {LookOf(*form->ui->SynEdit1), LookOf(*form->ui->SynEdit2), LookOf(*form->ui->SynMemo1)};
}

TSynPythonSyn *ThemesAndNavigationTest::instance(int theme) const
{
    TSynPythonSyn *instances[] = {&form->SynPythonSyn1, &form->SynPythonSyn2, &form->SynPythonSyn3};
    return instances[theme - 1];
}

void ThemesAndNavigationTest::clickingTheSelectedThemeChangesNothing()
{
    QRadioButton *buttons[] = {form->ui->RadioButton1, form->ui->RadioButton2, form->ui->RadioButton3};
    const QList<Look> atStart = looks();
    // A click on a radio button that is already checked does not toggle it, so no change is raised
    // and no theme is applied.
    buttons[0]->click();
    QVERIFY(buttons[0]->isChecked());
    QVERIFY(!buttons[1]->isChecked() && !buttons[2]->isChecked());
    QCOMPARE(looks(), atStart); // no theme applied: the output editor still has no highlighter
    QCOMPARE(form->ui->SynMemo1->Highlighter(), nullptr);

    // Moves to a theme that really is applied, to show that a repeated click is without effect
    // there too and not just in the starting state.
    buttons[2]->click();
    const QList<Look> afterTheme3 = looks();
    buttons[2]->click();
    QVERIFY(buttons[2]->isChecked());
    QVERIFY(!buttons[0]->isChecked() && !buttons[1]->isChecked());
    QCOMPARE(looks(), afterTheme3);
}

// Across the three rows each theme is once the first and once the second, so each one is checked
// both on its own way in and as a replacement.
void ThemesAndNavigationTest::themeAppliesToAllThreeEditors_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("then");
    QTest::newRow("MatriX, then Pure White") << 3 << 1;
    QTest::newRow("Pure White, then Pure Desert") << 1 << 2;
    QTest::newRow("Pure Desert, then MatriX") << 2 << 3;
}

// Each editor's first token: "#..." a comment in the main editor, "import" a
// reserved word in the debug editor, "not" one in the output editor.
void ThemesAndNavigationTest::themeAppliesToAllThreeEditors()
{
    QFETCH(int, first);
    QFETCH(int, then);
    const QColor backgrounds[] = {Qt::white, QColor(80, 64, 52), Qt::black};
    // Reads the colours from the highlighter itself, so a changed theme colour needs no change
    // here; the exact values are checked by the highlighter tests.
    const auto expected = [&](int theme) {
        const TSynPythonSyn *highlighter = instance(theme);
        const QColor background = backgrounds[theme - 1];
        return QList<Look>{{background, highlighter, highlighter->CommentAttri->Foreground()},
                           {background, highlighter, highlighter->KeyAttri->Foreground()},
                           {background, highlighter, highlighter->KeyAttri->Foreground()}};
    };
    QRadioButton *buttons[] = {form->ui->RadioButton1, form->ui->RadioButton2, form->ui->RadioButton3};
    buttons[first - 1]->click();
    // Clicking theme 1 first applies nothing, so the output editor would still lack a highlighter
    // and expected(1) would not hold.
    if (first != 1) // theme 1 is selected from the start
        QCOMPARE(looks(), expected(first));
    buttons[then - 1]->click();
    QCOMPARE(looks(), expected(then));
}

// The button that loses its selection raises its event as well; it must not put
// its own theme back. An attribute without a colour of its own takes the
// editor's font colour, black also on black.
void ThemesAndNavigationTest::onlyTheNewlySelectedButtonAppliesItsTheme()
{
    form->ui->RadioButton3->click();
    // Calls the handlers as the event of a button losing its selection would. Both buttons are
    // unchecked now, so neither call may apply a theme.
    form->RadioButton1Change(form->ui->RadioButton1);
    form->RadioButton2Change(form->ui->RadioButton2);
    QCOMPARE(LookOf(*form->ui->SynMemo1).highlighter, &form->SynPythonSyn3);
    QCOMPARE(LookOf(*form->ui->SynEdit1).background, QColor(Qt::black));

    PasteOver(*form->ui->SynEdit1, "__init__ = 1\n"); // a system name: no colour of its own
    QCOMPARE(LookOf(*form->ui->SynEdit1).foreground, TColor(clBlack));
}

// Each way in is paired with the other way out, for a maximised and for a normal window, since the
// button and the menu entry must share one saved state.
void ThemesAndNavigationTest::fullScreenRestoresWhatEnteringSaved_data()
{
    QTest::addColumn<bool>("enterByMenu");
    QTest::addColumn<bool>("maximized");
    QTest::newRow("Option page button, then Show menu; maximised") << false << true;
    QTest::newRow("Show menu, then Option page button; maximised") << true << true;
    QTest::newRow("Option page button, then Show menu; 800 x 600") << false << false;
    QTest::newRow("Show menu, then Option page button; 800 x 600") << true << false;
}

void ThemesAndNavigationTest::fullScreenRestoresWhatEnteringSaved()
{
    QFETCH(bool, enterByMenu);
    QFETCH(bool, maximized);
    const QRect bounds(100, 100, 800, 600);
    if (maximized) {
        form->showMaximized();
    } else {
        form->setGeometry(bounds);
        form->show();
    }
    // Geometry and window state mean little before the window system has mapped the window, so the
    // test waits for that first.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const auto toggle = [this](bool byMenu) {
        if (byMenu)
            form->ui->MenuItem19->trigger();
        else
            form->ui->BitBtn24->click();
        // Switching may hide and map the window again, hence the new wait. A failure here returns
        // from the lambda alone; the checks after the call still run.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    };

    toggle(enterByMenu);
    QVERIFY(FullScreenMode::IsOn(*form));
    // Compared with the full area of the screen, not the part left free by panels.
    QCOMPARE(form->geometry(), form->screen()->geometry());

    toggle(!enterByMenu);
    QVERIFY(!FullScreenMode::IsOn(*form));
    // The window manager restores the state in its own time, so both branches poll instead of
    // checking once.
    if (maximized)
        QTRY_VERIFY(form->isMaximized());
    else
        QTRY_COMPARE(form->geometry(), bounds);
}

// Both columns hold object names: the button is looked up by its name and the page is compared by
// it.
void ThemesAndNavigationTest::startPageButtonsShowTheirPages_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("page");
    QTest::newRow("Tools /Option") << "BitBtn10" << "Tools";
    QTest::newRow("New Project") << "BitBtn8" << "New_Project";
    QTest::newRow("Load Project") << "BitBtn9" << "Load_Project";
}

// Only the Load Project page lists the projects when it shows.
void ThemesAndNavigationTest::startPageButtonsShowTheirPages()
{
    QFETCH(QString, button);
    QFETCH(QString, page);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->ui->PageControl1->setCurrentWidget(form->ui->Index);
    // Created after the window is shown and the start page selected, so it counts the signals
    // caused by the click and nothing earlier.
    QSignalSpy listing(form->ui->Load_Project, &TTabSheet::Shown);

    form->findChild<QAbstractButton *>(button)->click();
    QCOMPARE(form->ui->PageControl1->currentWidget()->objectName(), page);
    // One signal for the Load Project page and none for the other two; a second one would mean the
    // projects were listed twice.
    QCOMPARE(listing.count(), page == QLatin1String("Load_Project") ? 1 : 0);
}

void ThemesAndNavigationTest::aboutShowsVersionAndWaitsForOk()
{
    form->ui->MenuItem10->trigger();
    // Exactly one dialog: the entry opens nothing besides it, and starting the form left none in
    // the record.
    QCOMPARE(testing->dialogs.History().size(), 1);
    const ScriptedDialogs::Shown about = testing->dialogs.History().first();
    QCOMPARE(about.kind, QStringLiteral("message")); // the one button OK
    QVERIFY(about.text.contains(QStringLiteral("Ombrix 2.1")));
    QVERIFY(!about.text.contains(QStringLiteral("http")));
    QVERIFY(!about.text.contains(QStringLiteral("www")));
}

void ThemesAndNavigationTest::selDirListsTheChosenFolderAndCancelKeepsIt()
{
    TFileListBox &files = *form->ui->FileListBox1;
    // The list stays empty until a folder has been chosen.
    QCOMPARE(files.count(), 0);
    testing->Module(QStringLiteral("b.py"), "");
    testing->Module(QStringLiteral(".hidden"), "");
    QDir(testing->modules.path()).mkdir(QStringLiteral("sub"));
    // Hidden files are listed too, and a folder is shown in brackets and sorted by that shown
    // text: "." comes before "[", and "[" before "b". Sorted by its bare name, "sub" would come
    // last.
    const QStringList entries{QStringLiteral(".hidden"), QStringLiteral("[sub]"), QStringLiteral("b.py")};

    // Queued before the click, because the dialog opens and is answered while click() runs.
    testing->dialogs.Answer(testing->modules.path());
    form->ui->BitBtn21->click();
    QCOMPARE(ItemTexts(files), entries);
    QCOMPARE(testing->dialogs.History().last().kind, QStringLiteral("directory"));

    testing->dialogs.Answer(QVariant()); // cancelled
    form->ui->BitBtn21->click();
    // Proves that the second click did ask again, so the unchanged list below is the result of
    // cancelling.
    QCOMPARE(testing->dialogs.History().size(), 2);
    QCOMPARE(files.Directory(), testing->modules.path());
    QCOMPARE(ItemTexts(files), entries);
}

QTEST_MAIN(ThemesAndNavigationTest)
#include "tst_ThemesAndNavigation.moc"
