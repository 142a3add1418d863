/*
 * Builds the real main form afresh for each test run and compares what it holds with tables of
 * expected values. Components are looked up by object name and kind, so the names in the tables
 * are part of what is tested. Most tests read properties straight after construction; those on the
 * popup menu, the splitters and the focus also show the window, because they depend on layout,
 * events or activation. One test fills a plain window from the stored form instead, to see values
 * that start-up overwrites. The last one checks that building the window has left the program's
 * state untouched.
 */
#include "Application.h"
#include "FileAccess.h"
#include "FormTesting.h"
#include "ScriptedDialogs.h"
#include "TSynMemo.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include <QFontDatabase>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

// The main window as the form builds it: every component under its name, with the
// captions, texts, order, sizes and settings it is stored with.
class MainWindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // QtTest calls the slot ending in _data first to fill a table, then runs the slot of the same
    // name once per row of it.
    void captions_data();
    void captions();
    void storedTextsThatStartUpReplaces();
    void tabControls_data();
    void tabControls();
    void mainMenu();
    void menus_data();
    void menus();
    void popupMenuOpensOnMainEditor();
    void statusBarHasThreeEmptyPanels();
    void gridShape();
    void memos_data();
    void memos();
    void readOnly_data();
    void readOnly();
    void editors_data();
    void editors();
    void fixedSizes_data();
    void fixedSizes();
    void splittersGiveFirstPaneItsSize_data();
    void splittersGiveFirstPaneItsSize();
    void otherControls();
    void radioButtonsFormTwoGroups();
    void nonVisualComponents();
    void iconIsOneIcoEntryOf256PixelsHoldingPng();
    void noHandlerRunsWhileWindowIsBuilt();

private:
    template <class T = QObject>
    T *component(const QString &name) const;

    // Declared in the order they are built. Members are destroyed in reverse, so the form would go
    // first even without cleanup().
    std::unique_ptr<TemporaryConfigFolder> config;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<TForm1> form;
};

// Finds a component by its object name and returns null, after a warning with the name, if there
// is none or it is of another kind. The warning matters where a caller checks just the pointer, as
// the failure then does not say which name was asked for.
template <class T>
T *MainWindowLayoutTest::component(const QString &name) const
{
    // findChild looks at descendants and never at the form itself, so the form's own name is
    // handled apart.
    T *found = name == QLatin1String("Form1") ? qobject_cast<T *>(form.get()) : form->findChild<T *>(name);
    if (!found)
        qWarning("no component %s of the expected kind", qPrintable(name));
    return found;
}

namespace {

// A QTabWidget keeps its pages in an inner QStackedWidget, so the tab control is the page's
// grandparent. Gives null for a widget without a parent, one outside a stack, and one in a stack
// that belongs to no tab control.
QTabWidget *tabControlOf(const QWidget *page)
{
    const QWidget *stack = page->parentWidget();
    return stack && qobject_cast<const QStackedWidget *>(stack)
               ? qobject_cast<QTabWidget *>(stack->parentWidget())
               : nullptr;
}

// Gives the text a user sees for a component, whatever property its class keeps it in. The kinds
// are tried in turn and the first match decides. An object of no known kind gives a marker and not
// an empty string, so it cannot pass for a component whose caption is expected to be empty.
QString caption(const QObject *object)
{
    // Pages come first because their caption belongs to the tab control: the page widget itself
    // does not hold it.
    if (auto *page = qobject_cast<const QWidget *>(object); page && tabControlOf(page)) {
        QTabWidget *tabs = tabControlOf(page);
        return tabs->tabText(tabs->indexOf(const_cast<QWidget *>(page)));
    }
    // A separator is given as "-", which is how the menu tables write it.
    if (auto *action = qobject_cast<const QAction *>(object))
        return action->isSeparator() ? QStringLiteral("-") : action->text();
    if (auto *menu = qobject_cast<const QMenu *>(object))
        return menu->title();
    if (auto *button = qobject_cast<const QAbstractButton *>(object))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(object))
        return label->text();
    if (auto *group = qobject_cast<const QGroupBox *>(object))
        return group->title();
    if (auto *edit = qobject_cast<const QLineEdit *>(object))
        return edit->text();
    if (auto *edit = qobject_cast<const TEditButton *>(object))
        return edit->Text();
    // Label and text are joined by a bar to check both at once: "Command:|" is the label
    // "Command:" with an empty edit.
    if (auto *edit = qobject_cast<const TLabeledEdit *>(object))
        return edit->LabelCaption() + QLatin1Char('|') + edit->Text();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(object))
        return memo->toPlainText();
    if (auto *window = qobject_cast<const QMainWindow *>(object))
        return window->windowTitle();
    return QStringLiteral("<no caption>");
}

// An action that opens a submenu is listed under the name of that menu, since the tables name the
// menu and not the action Qt makes for it. This lets the menu bar and the menus share one
// function.
QStringList names(const QList<QAction *> &actions)
{
    QStringList result;
    for (const QAction *action : actions)
        result << (action->menu() ? action->menu()->objectName() : action->objectName());
    return result;
}

// Empty lines are kept, so a newline at the very end of the text counts as one more, empty, line
// in the memo tables.
QStringList lines(const QPlainTextEdit *memo) { return memo->toPlainText().split(QLatin1Char('\n')); }

} // namespace

// Runs once before the first init(), so the title is in place whenever a form is built.
void MainWindowLayoutTest::initTestCase() { Application::SetTitle(QStringLiteral("Ombrix")); }

// Runs before every test function and every data row, so a test may click, resize or show the form
// without affecting the next. The configuration folder and the scripted dialogs come first, to be
// there already while the form's constructor runs.
void MainWindowLayoutTest::init()
{
    config = std::make_unique<TemporaryConfigFolder>();
    dialogs = std::make_unique<ScriptedDialogs>();
    form = std::make_unique<TForm1>(QStringList());
}

// Takes things down in the reverse order, so the form still has its dialogs and configuration
// folder while it is destroyed.
void MainWindowLayoutTest::cleanup()
{
    form.reset();
    dialogs.reset();
    config.reset();
}

// The component's name serves both as the row's tag in the test output and as the key for the
// lookup.
void MainWindowLayoutTest::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Texts are compared exactly, including unusual spellings and the two spaces in "Launch Korvel
    // Interpreter". A caption changed in the form has to be changed here too. Comments inside the
    // table name the page the components lie on.
    const char *const rows[][2] = {
        {"Form1", "Ombrix"},
        // Index
        {"StaticText1", "Welcome"}, {"Label7", "Getting Started:"}, {"BitBtn7", "New Module"},
        {"BitBtn8", "New Project"}, {"BitBtn5", "Load Module"}, {"BitBtn9", "Load Project"},
        {"BitBtn10", "Tools /Option"}, {"BitBtn6", "Quit"}, {"Label13", "v.2.1"},
        // Coding
        {"BitBtn2", "Execute"}, {"BitBtn3", "Debugg"}, {"BitBtn4", "Launch Korvel  Interpreter"},
        {"BitBtn1", "Launch Python Interpreter"}, {"Label11", "Search:"}, {"search", "search"},
        {"Label12", "Replace:"}, {"replace", "replace"}, {"Label14", "0 word found"},
        {"previous", "Previous"}, {"BitBtn20", "Find:"}, {"BitBtn23", "Replace"}, {"next", "Next"},
        {"BitBtn21", "Sel-dir"}, {"BitBtn19", "Save"}, {"BitBtn22", "Load"}, {"SpeedButton1", "X"},
        {"LabeledEdit1", "Command:|"}, {"BitBtn17", "Execute"}, {"Label16", "List of all opened files:"},
        {"BitBtn25", "Open"}, {"BitBtn26", "Clear"},
        // New Project
        {"Label2", "Project:"}, {"Edit2", "..."}, {"Label3", "Author:"}, {"Author", "..."},
        {"Label5", "About:"}, {"about", "..."}, {"Label6", "License:"}, {"BitBtn11", "Apply"},
        // Load Project
        {"Label9", "Projects:"}, {"BitBtn12", "Load Project"}, {"Label4", "Files:"},
        {"Edit1", "Entrer The New File Name"}, {"BitBtn18", "Create File"},
        {"BitBtn13", "Load Selected File"}, {"lblNumberFound", "Files found..."},
        // Option
        {"GroupBox1", "Python Main Path"}, {"FileNameEdit2", ""}, {"BitBtn14", "Apply"},
        {"GroupBox2", "Korvel Python Interpreter Path"}, {"FileNameEdit1", ""}, {"BitBtn15", "Apply"},
        {"GroupBox3", "Projects Path"}, {"DirectoryEdit2", ""}, {"BitBtn16", "Apply"},
        {"RadioButton1", "Theme 1: Pure White"}, {"RadioButton2", "Theme 2: Pure Desert"},
        {"RadioButton3", "Theme 3: MatriX"}, {"RadioGroup1", "Execution"},
        {"RadioButton4", "Lunch code from the source."},
        {"RadioButton5", "Lunch code from the command line."}, {"BitBtn24", "Fullscreen mode"},
        {"GroupBox4", "Saved Sittings"}, {"Memo4", ""}, {"recent", ""},
    };
    for (const auto &[name, expected] : rows)
        QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(expected);
}

void MainWindowLayoutTest::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const QObject *object = component(name);
    // Stops the row here on an unknown name, as caption() is then not given a null object.
    QVERIFY(object);
    QCOMPARE(caption(object), expected);
}

// FormCreate writes these at every start; the form itself holds the values below.
void MainWindowLayoutTest::storedTextsThatStartUpReplaces()
{
    // setupUi on a plain QMainWindow creates the components without constructing a TForm1, so
    // FormCreate does not run and the stored values stay visible.
    QMainWindow window;
    Ui::TForm1 stored;
    stored.setupUi(&window);
    QCOMPARE(stored.Label15->text(), QStringLiteral("Ombrix path"));
    for (const QPlainTextEdit *memo : {stored.Memo1, stored.Memo2, stored.Memo3})
        QCOMPARE(memo->toPlainText(), QString());
    QCOMPARE(stored.PageControl1->currentWidget(), stored.Tools);
}

// The page names and their captions are separate columns because they can differ: the page named
// Tools has the caption "Option", while the caption "Tools" belongs to TabSheet3. The last column
// is the name of the page that is current once the form is built.
void MainWindowLayoutTest::tabControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("active");
    QTest::newRow("PageControl1") << "PageControl1"
        << QStringList{"Index", "Coding", "New_Project", "Load_Project", "Tools", "Help"}
        << QStringList{"Index", "Coding", "New Project", "Load Project", "Option", "Help"} << "Tools";
    QTest::newRow("PageControl2") << "PageControl2" << QStringList{"TabSheet1", "debug", "TabSheet3"}
                                  << QStringList{"Code", "debug", "Tools"} << "debug";
    QTest::newRow("PageControl4") << "PageControl4" << QStringList{"TabSheet6", "TabSheet7"}
                                  << QStringList{"Classes", "Functions"} << "TabSheet7";
    QTest::newRow("PageControl3") << "PageControl3"
        << QStringList{"TabSheet2", "TabSheet4", "TabSheet5", "TabSheet8", "TabSheet9", "TabSheet15"}
        << QStringList{"Output: ", "Search:", "User Files:", "Organizer:", "Command:", "Opened Files"}
        << "TabSheet2";
    QTest::newRow("PageControl5") << "PageControl5"
        << QStringList{"TabSheet10", "TabSheet11", "TabSheet12", "TabSheet13"}
        << QStringList{"About", "What's new", "License", "Tips"} << "TabSheet11";
}

void MainWindowLayoutTest::tabControls()
{
    QFETCH(QString, name);
    QFETCH(QStringList, pages);
    QFETCH(QStringList, captions);
    QFETCH(QString, active);
    auto *tabs = component<QTabWidget>(name);
    QVERIFY(tabs);
    QStringList pageNames;
    QStringList tabTexts;
    // Pages are collected in tab order and compared as whole lists, so a page too many, a missing
    // one and a swapped pair all fail.
    for (int i = 0; i < tabs->count(); ++i) {
        pageNames << tabs->widget(i)->objectName();
        tabTexts << tabs->tabText(i);
    }
    QCOMPARE(pageNames, pages);
    QCOMPARE(tabTexts, captions);
    QCOMPARE(tabs->currentWidget()->objectName(), active);
}

void MainWindowLayoutTest::mainMenu()
{
    auto *bar = component<QMenuBar>("MainMenu1");
    QVERIFY(bar);
    // Being found by name is not enough: the bar must also be the one the window uses as its menu
    // bar.
    QCOMPARE(form->menuBar(), bar);
    QCOMPARE(names(bar->actions()),
             (QStringList{"MenuItem1", "MenuItem18", "MenuItem23", "MenuItem14", "MenuItem30", "MenuItem9"}));
}

// The four lists of a row run in parallel, one position per menu entry. In the File row the fifth
// position is MenuItem31: caption "-", no shortcut and no picture, that is, a separator. An entry
// added to a menu needs a value in all four lists.
void MainWindowLayoutTest::menus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("shortcuts");
    QTest::addColumn<QList<bool>>("pictures");
    QTest::newRow("File") << "MenuItem1" << "&File"
        << QStringList{"MenuItem2", "MenuItem3", "MenuItem4", "MenuItem8", "MenuItem31", "MenuItem5"}
        << QStringList{"New", "Open", "Save", "Save As...", "-", "Exit"}
        << QStringList{"Ctrl+N", "Ctrl+O", "Ctrl+S", "", "", ""}
        << QList<bool>{true, true, true, true, false, true};
    QTest::newRow("Show") << "MenuItem18" << "Show" << QStringList{"MenuItem19"}
                          << QStringList{"Fullscreen mode"} << QStringList{""} << QList<bool>{true};
    QTest::newRow("Edit") << "MenuItem23" << "&Edit"
        << QStringList{"MenuItem24", "MenuItem29", "MenuItem32", "MenuItem25", "MenuItem26",
                       "MenuItem27", "MenuItem28", "MenuItem33"}
        << QStringList{"Undo", "Redo", "-", "Cut", "Copy", "Paste", "Select All", "-"}
        << QStringList{"Ctrl+Z", "Ctrl+Y", "", "Ctrl+X", "Ctrl+C", "Ctrl+V", "Ctrl+A", ""}
        << QList<bool>{true, true, false, false, false, false, false, false};
    QTest::newRow("Code") << "MenuItem14" << "Code" << QStringList{"MenuItem15", "MenuItem16", "MenuItem17"}
                          << QStringList{"Execute", "Debugg", "Python Interpreter"}
                          << QStringList{"", "", ""} << QList<bool>{true, true, true};
    QTest::newRow("Options") << "MenuItem30" << "Options" << QStringList{"MenuItem35"}
                             << QStringList{"Change Font..."} << QStringList{""} << QList<bool>{true};
    QTest::newRow("Help") << "MenuItem9" << "&Help" << QStringList{"MenuItem10"} << QStringList{"About"}
                          << QStringList{""} << QList<bool>{true};
}

void MainWindowLayoutTest::menus()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QStringList, items);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, shortcuts);
    QFETCH(QList<bool>, pictures);
    auto *menu = component<QMenu>(name);
    QVERIFY(menu);
    QCOMPARE(menu->title(), title);
    const QList<QAction *> actions = menu->actions();
    // Compared before the other lists, so a missing or moved entry is reported by name and not as
    // a shift in the captions.
    QCOMPARE(names(actions), items);
    QStringList texts;
    QStringList keys;
    QList<bool> icons;
    for (const QAction *action : actions) {
        texts << caption(action);
        // PortableText gives the same "Ctrl+N" form on every platform and in every language, where
        // the native form would vary.
        keys << action->shortcut().toString(QKeySequence::PortableText);
        icons << !action->icon().isNull();
    }
    QCOMPARE(texts, captions);
    QCOMPARE(keys, shortcuts);
    QCOMPARE(icons, pictures);
}

// Checks the entries of the popup menu and then that a right click on the main editor really opens
// it. Its entries carry neither shortcuts nor pictures, unlike some of their counterparts in the
// Edit menu.
void MainWindowLayoutTest::popupMenuOpensOnMainEditor()
{
    auto *popup = component<QMenu>("PopupMenu1");
    QVERIFY(popup);
    QCOMPARE(names(popup->actions()),
             (QStringList{"MenuItem6", "MenuItem7", "MenuItem12", "MenuItem11", "MenuItem13"}));
    QStringList texts;
    for (const QAction *action : popup->actions()) {
        texts << action->text();
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(action->icon().isNull());
    }
    QCOMPARE(texts, (QStringList{"Cut", "Copy", "Paste", "Undo", "Redo"}));

    TSynEdit *editor = form->ui->SynEdit1;
    Reveal(editor);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QPoint at(10, 10);
    // The event holds the same point twice, in viewport and in screen coordinates, as a real mouse
    // event would. It goes to the viewport because that is the widget under the mouse in a scroll
    // area.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, editor->viewport()->mapToGlobal(at));
    // sendEvent returns after the event is handled, so the menu must be open by then without
    // waiting for a choice. A menu run in its own event loop would hold the test here until it was
    // closed.
    QApplication::sendEvent(editor->viewport(), &event);
    QVERIFY(popup->isVisible());
    popup->hide();
    QCOMPARE(editor->PopupMenu(), popup);
    // The menu belongs to the main editor alone; the debug editor and the output have none.
    QCOMPARE(form->ui->SynEdit2->PopupMenu(), nullptr);
    QCOMPARE(form->ui->SynMemo1->PopupMenu(), nullptr);
}

void MainWindowLayoutTest::statusBarHasThreeEmptyPanels()
{
    auto *bar = component<TStatusBar>("StatusBar1");
    QVERIFY(bar);
    QCOMPARE(bar->PanelCount(), 3);
    for (int i = 0; i < bar->PanelCount(); ++i) {
        QCOMPARE(bar->Panels(i).Width(), 50);
        QCOMPARE(bar->Panels(i).Text(), QString());
    }
    // The bar lies somewhere inside the scroll box, at any depth.
    QVERIFY(component<QWidget>("ScrollBox1")->isAncestorOf(bar));
}

// The grid counts its header as row 0, so 20 rows are one header and 19 rows below it. The row
// numbers come from the vertical header of the model, not from the cells of column 0, which stay
// empty.
void MainWindowLayoutTest::gridShape()
{
    auto *grid = component<TStringGrid>("StringGrid1");
    QVERIFY(grid);
    QCOMPARE(grid->ColCount(), 5);
    QCOMPARE(grid->RowCount(), 20);
    QStringList header;
    QList<int> widths;
    for (int col = 0; col < grid->ColCount(); ++col) {
        header << grid->Cells(col, 0);
        widths << grid->ColWidth(col);
    }
    QCOMPARE(header, (QStringList{"", "Var", "Type", "Default Val", "Comments"}));
    QCOMPARE(widths, (QList<int>{60, 93, 93, 93, 96}));
    for (int row = 1; row < grid->RowCount(); ++row) {
        // Grid row 1 is section 0 of the model, because the model does not count the header row:
        // the section asked for is row - 1 and its label is row.
        QCOMPARE(grid->model()->headerData(row - 1, Qt::Vertical).toString(), QString::number(row));
        QCOMPARE(grid->Cells(0, row), QString());
    }
}

// Long texts are checked by their number of lines and by how they begin and end, not in full. The
// tips column counts the lines that start with "-> ". Both licence memos share the same expected
// start and end.
void MainWindowLayoutTest::memos_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QStringList>("firstLines");
    QTest::addColumn<QStringList>("lastLines");
    QTest::addColumn<int>("tips");
    const QStringList licenceStart{"The GNU General Public License (GPL)", "Version 2, June 1991"};
    const QStringList licenceEnd{"Public License instead of this License."};
    QTest::newRow("license") << "license" << 404 << licenceStart << licenceEnd << 0;
    // An empty list of last lines means that the end of this text is not checked.
    QTest::newRow("About") << "Memo5" << 27 << QStringList{"Ombrix v2.1"} << QStringList() << 0;
    QTest::newRow("What's new") << "Memo6" << 7
        << QStringList{"Ombrix v2.0", "What's new in this version:", "- Source-code optimised and cleaned.",
                       "- Some spelling mistakes corrected.", "- Feature added: FullScreen mode."}
        << QStringList{"- Feature added: History of all the opened files."} << 0;
    QTest::newRow("License") << "Memo7" << 404 << licenceStart << licenceEnd << 0;
    QTest::newRow("Tips") << "Memo8" << 17
        << QStringList{"Since we don't have a manual yet, here is a list of some tips that may help you:"}
        << QStringList{"-> One last thing, if you get an error message, press always Ok and not Cancel.", "",
                       "  --- Good Luck on your projects. ---", " "}
        << 7;
}

void MainWindowLayoutTest::memos()
{
    QFETCH(QString, name);
    QFETCH(int, lineCount);
    QFETCH(QStringList, firstLines);
    QFETCH(QStringList, lastLines);
    QFETCH(int, tips);
    auto *memo = component<QPlainTextEdit>(name);
    QVERIFY(memo);
    const QStringList text = lines(memo);
    QCOMPARE(text.size(), lineCount);
    QCOMPARE(text.mid(0, firstLines.size()), firstLines);
    // Takes as many lines from the end as are expected: for the 17 lines of the tips and 4
    // expected ones, those from index 13 on. With none expected both sides are empty lists and the
    // check passes.
    QCOMPARE(text.mid(text.size() - lastLines.size()), lastLines);
    // The filter tries the pattern on one line at a time, so ^ stands for the start of that line.
    QCOMPARE(text.filter(QRegularExpression(QStringLiteral("^-> "))).size(), tips);
}

void MainWindowLayoutTest::readOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnly");
    // Memos the user may type in; the second loop has those that just show text.
    for (const char *name : {"Memo1", "Memo2", "Author", "about", "license"})
        QTest::newRow(name) << name << false;
    for (const char *name : {"Memo3", "Memo4", "recent", "Memo5", "Memo6", "Memo7", "Memo8"})
        QTest::newRow(name) << name << true;
}

void MainWindowLayoutTest::readOnly()
{
    QFETCH(QString, name);
    QFETCH(bool, readOnly);
    auto *memo = component<QPlainTextEdit>(name);
    QVERIFY(memo);
    QCOMPARE(memo->isReadOnly(), readOnly);
}

// The container is any widget around the editor, not necessarily its direct parent, so an extra
// layer between them does not break the test.
void MainWindowLayoutTest::editors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("container");
    QTest::newRow("main") << "SynEdit1" << "TSynEdit" << "PairSplitterSide11";
    QTest::newRow("debug") << "SynEdit2" << "TSynEdit" << "debug";
    QTest::newRow("output") << "SynMemo1" << "TSynMemo" << "TabSheet2";
}

void MainWindowLayoutTest::editors()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, container);
    // The output is looked up as a TSynEdit as well, which works for a derived class; the class
    // name compared below then tells the exact type.
    auto *editor = component<TSynEdit>(name);
    QVERIFY(editor);
    QCOMPARE(QString::fromLatin1(editor->metaObject()->className()), className);
    QVERIFY(component<QWidget>(container)->isAncestorOf(editor));
    // Of the three editors the output alone is read-only, so no column is needed for it.
    QCOMPARE(editor->isReadOnly(), name == QLatin1String("SynMemo1"));
}

// Sizes in pixels. A dimension given as -1 is not looked at, so a row can fix the height and leave
// the width to the layout.
void MainWindowLayoutTest::fixedSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width"); // -1: not fixed
    QTest::addColumn<int>("height");
    const std::tuple<const char *, int, int> rows[] = {
        {"BitBtn7", 169, 112}, {"BitBtn8", 169, 112}, {"BitBtn5", 169, 110}, {"BitBtn9", 169, 110},
        {"BitBtn10", 169, 110}, {"BitBtn6", 169, 110}, {"Bevel3", 400, 424},
        {"BitBtn2", 108, 111}, {"BitBtn3", -1, 111}, {"BitBtn4", -1, 48}, {"BitBtn1", -1, 43},
        {"CalcEdit1", 100, -1}, {"Calendar1", -1, 160}, {"previous", 120, 60}, {"BitBtn20", 120, 60},
        {"BitBtn23", 120, 60}, {"next", 120, 60}, {"BitBtn21", 75, -1}, {"LabeledEdit1", 464, -1},
        {"BitBtn25", -1, 74}, {"Author", -1, 36}, {"BitBtn11", -1, 59}, {"StatusBar1", -1, 19},
    };
    for (const auto &[name, width, height] : rows)
        QTest::newRow(name) << name << width << height;
}

void MainWindowLayoutTest::fixedSizes()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    auto *widget = component<QWidget>(name);
    QVERIFY(widget);
    // A dimension is fixed when its minimum and maximum are equal, so both are compared. The
    // actual size is not read, which is why the window need not be shown.
    if (width >= 0) {
        QCOMPARE(widget->minimumWidth(), width);
        QCOMPARE(widget->maximumWidth(), width);
    }
    if (height >= 0) {
        QCOMPARE(widget->minimumHeight(), height);
        QCOMPARE(widget->maximumHeight(), height);
    }
}

// The size is that of the first pane along the splitter's direction: a width if the panes lie side
// by side, a height if they are stacked.
void MainWindowLayoutTest::splittersGiveFirstPaneItsSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    // PairSplitter4 lies on the page whose showing lists the projects; it is set
    // up the same way.
    const std::pair<const char *, int> rows[] = {
        {"PairSplitter1", 232}, {"PairSplitter2", 237}, {"PairSplitter6", 429}, {"PairSplitter8", 439},
        {"PairSplitter10", 573}, {"PairSplitter3", 560}, {"PairSplitter5", 480}};
    for (const auto &[name, size] : rows)
        QTest::newRow(name) << name << size;
}

// Compares the first pane with its stored size, or with the room the second pane leaves if that is
// less. The limit is worked out from the live widgets and not from a table, because it depends on
// the style and fonts in use.
void MainWindowLayoutTest::splittersGiveFirstPaneItsSize()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    auto *splitter = component<QSplitter>(name);
    QVERIFY(splitter);
    Reveal(splitter);
    // Both in the window's normal bounds and when it grows; where the second
    // pane would get less than its minimum, the first gives way.
    for (const QSize windowSize : {QSize(998, 628), QSize(1280, 1000)}) {
        // In the first round the size is set before the window appears, in the second it changes
        // while the window is visible, so both ways to lay out the panes are covered.
        form->resize(windowSize);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Lets pending layout events run, as the pane sizes read below are otherwise not settled
        // yet.
        QCoreApplication::processEvents();
        const bool across = splitter->orientation() == Qt::Horizontal;
        const QSize secondMinimum = splitter->widget(1)->minimumSizeHint();
        // What the first pane can take at most: the splitter's length without the handle and the
        // second pane's minimum. For a length of 900, a handle of 5 and a minimum of 400 that is
        // 495, so a stored size of 560 would be expected as 495 and one of 232 as 232.
        const int room = (across ? splitter->width() : splitter->height()) - splitter->handleWidth() -
                         (across ? secondMinimum.width() : secondMinimum.height());
        QCOMPARE(splitter->sizes().value(0), std::min(size, room));
    }
}

void MainWindowLayoutTest::otherControls()
{
    auto *files = component<TFileListBox>("FileListBox1");
    QVERIFY(files);
    QCOMPARE(files->Directory(), QStringLiteral("C:\\"));
    // The start directory is set, yet the list shows no files.
    QCOMPARE(files->count(), 0);
    QCOMPARE(files->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(component<TCalcEdit>("CalcEdit1")->Value(), 0.0);
    QCOMPARE(component<QCalendarWidget>("Calendar1")->selectedDate(), QDate(2010, 6, 12));
    QVERIFY(component<QWidget>("next")->isEnabled());
    QVERIFY(component<QWidget>("previous")->isEnabled());
    auto *command = component<TLabeledEdit>("LabeledEdit1");
    // The alignment also holds vertical flags, so these are masked out before the comparison.
    QCOMPARE(command->Edit()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(component<TImage>("Image1")->Picture().size(), QSize(816, 528));

    form->show();
    // A widget has the focus only while its window is active; being exposed is not enough here,
    // unlike in the tests that just need the layout.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QVERIFY(component<QWidget>("PageControl1")->hasFocus());
}

// Buttons 1 to 3 exclude each other and so do 4 and 5, without any effect from one group on the
// other.
void MainWindowLayoutTest::radioButtonsFormTwoGroups()
{
    // Reads the five states afresh at each call, in the order of the button numbers.
    const auto checked = [this] {
        QList<bool> states;
        for (int i = 1; i <= 5; ++i)
            states << component<QRadioButton>(QStringLiteral("RadioButton%1").arg(i))->isChecked();
        return states;
    };
    QCOMPARE(checked(), (QList<bool>{true, false, false, true, false}));
    // One click in each group: button 3 must release 1 and leave 4 alone, and button 5 must
    // release 4 and leave 3 alone. Were all five one group, a single button would remain checked.
    component<QRadioButton>("RadioButton3")->click();
    component<QRadioButton>("RadioButton5")->click();
    QCOMPARE(checked(), (QList<bool>{false, false, true, false, true}));
    QVERIFY(component<QWidget>("RadioGroup1")->isAncestorOf(component<QWidget>("RadioButton5")));
}

// Components without a widget are members of the form that hold settings, so they are read
// directly and no dialog is opened.
void MainWindowLayoutTest::nonVisualComponents()
{
    for (const FileDialogSettings &plain : {form->OpenDialog1, form->SaveDialog1, form->SelectDirectoryDialog1,
                                           form->SelectDirectoryDialog2}) {
        QCOMPARE(plain.title, QString());
        QCOMPARE(plain.filter, QString());
        QCOMPARE(plain.initialDir, QString());
    }
    QCOMPARE(form->OpenDialog2.filter, QStringLiteral("Grid Save Files|*.grd"));
    QCOMPARE(form->SaveDialog2.filter, QStringLiteral("Grid Save Files|*.grd"));
    QCOMPARE(form->SaveDialog2.initialDir, QStringLiteral("C:\\"));

    const FontDialogSettings &font = form->FontDialog1;
    QCOMPARE(font.title, QStringLiteral("Select Font Properties (Font selection is ignored)"));
    QVERIFY(font.fixedPitchOnly);
    QVERIFY(font.noStyleChoice);
    QVERIFY(font.font.italic());
    // pixelSize() gives -1 for a font set in points, so this also proves that the size is stored
    // in pixels.
    QCOMPARE(font.font.pixelSize(), 15);
    QVERIFY(font.font.fixedPitch());
    // The family is compared with the fonts of the machine the test runs on and must not be among
    // them.
    QVERIFY(!QFontDatabase::families().contains(font.font.family()));

    QCOMPARE(form->PopupNotifier1.Title, QStringLiteral("Caption"));
    QCOMPARE(form->PopupNotifier1.Text, QStringLiteral("Text"));
    QCOMPARE(form->PopupNotifier1.Color, QColor(0xFF, 0xFF, 0xDC));
    QVERIFY(!form->PopupNotifier1.Visible);

    // The children it starts inherit everything, and a start does not wait.
    QCOMPARE(component<TProcess>("Process1"), &form->Process1);
    QCOMPARE(form->Process1.Options(), TProcessOptions());
    QCOMPARE(form->Process1.CommandLine(), QString());
}

// Reads the icon as raw bytes, because a loaded image no longer tells how many entries the file
// had or how they were packed. Loading it as an image at the end shows that Qt can decode it too.
void MainWindowLayoutTest::iconIsOneIcoEntryOf256PixelsHoldingPng()
{
    QFile icon(QStringLiteral(":/MAINICON"));
    QVERIFY(icon.open(QIODevice::ReadOnly));
    const QByteArray bytes = icon.readAll();
    // The length is given explicitly, as a QByteArray made from the literal alone would end at its
    // first zero byte.
    QCOMPARE(bytes.left(6), QByteArray("\0\0\1\0\1\0", 6)); // an icon file with one entry
    QCOMPARE(bytes.mid(6, 2), QByteArray("\0\0", 2));      // 0 stands for 256 pixels
    // The file header takes 6 bytes and the entry follows it; the offset of the image data is at
    // byte 12 of the entry, so at 6 + 12 = 18 in the file. It is stored with the low byte first.
    const quint32 offset = qFromLittleEndian<quint32>(bytes.constData() + 18);
    // The eight bytes every PNG file starts with, which tell it from an entry stored as a bitmap.
    QCOMPARE(bytes.mid(offset, 8), QByteArray("\x89PNG\r\n\x1a\n"));
    QCOMPARE(QImage(QStringLiteral(":/MAINICON")).size(), QSize(256, 256));
}

// The radio buttons the form selects and the pages it makes current must not run
// their handlers: no theme is applied and the launch mode stays interpreter mode.
void MainWindowLayoutTest::noHandlerRunsWhileWindowIsBuilt()
{
    QVERIFY(component<QRadioButton>("RadioButton1")->isChecked());
    QVERIFY(component<QRadioButton>("RadioButton4")->isChecked());
    // False is the interpreter mode that goes with RadioButton4; the handler of a radio button run
    // during the build could have changed it.
    QVERIFY(!form->RunDirect);
    QCOMPARE(form->ui->SynMemo1->Highlighter(), nullptr);
    // The type of the list is spelled out because the editors are not all of one class, and a
    // plain braced list needs elements of the same type.
    for (const TSynEdit *editor : std::initializer_list<const TSynEdit *>{form->ui->SynEdit1, form->ui->SynEdit2,
                                                                        form->ui->SynMemo1})
        QCOMPARE(editor->Color(), QColor(Qt::white));
    QCOMPARE(form->Search.SearchWord, QByteArray());
    QCOMPARE(form->Search.SearchIndex, 0);
    QCOMPARE(form->Search.SearchTotal, 0);
    // The positions are numbered from 1, so the loop runs up to and including Count.
    for (int k = 1; k <= form->Search.MatchPositions.Count; ++k)
        QCOMPARE(form->Search.MatchPositions[k], 0);
    QCOMPARE(form->Module->LastOpenedFile(), QString());
    QCOMPARE(form->LineBuffer, QByteArray());
    // The global pointer must refer to the form of the current run, not to one that an earlier
    // cleanup() has destroyed.
    QCOMPARE(Form1, form.get());
}

QTEST_MAIN(MainWindowLayoutTest)
#include "tst_MainWindowLayout.moc"
