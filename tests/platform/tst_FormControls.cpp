/*
 * Drives the form controls one at a time through their public methods and simulated mouse or focus
 * input, then compares what they report with expected values. A slot whose name ends in _data
 * fills the table from which the slot of the same name without the ending fetches one row per run.
 * Controls are built afresh within each run, so no state passes from one test or row to the next.
 * Where a result depends on focus or on laid-out geometry, the window is shown and waited for
 * first, and where a dialog is asked, its answer is queued before the click.
 */
#include "Exception.h"
#include "FileAccess.h"
#include "ScriptedDialogs.h"
#include "TDirectoryEdit.h"
#include "TFileListBox.h"
#include "TFileNameEdit.h"
#include "TLabeledEdit.h"
#include "TListBox.h"
#include "TStatusBar.h"
#include "TStringGrid.h"
#include "TTabSheet.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// The class library's controls that Qt lacks, as the main window uses them.
class FormControlsTest : public QObject {
    Q_OBJECT

private slots:
    void gridCountsHoldTheFixedColumnAndRow_data();
    void gridCountsHoldTheFixedColumnAndRow();
    void gridKeepsTextsWhenItGrowsAndShrinks();
    void gridAddressesCellsWhereTheyAreShown();
    void gridRejectsCellsOutside_data();
    void gridRejectsCellsOutside();
    void fileListShowsEveryEntrySorted();
    void fileListOfMissingFolderIsEmpty();
    void labeledEditSelectsAllOnEntry_data();
    void labeledEditSelectsAllOnEntry();
    void statusBarLastPanelTakesTheRest();
    void statusBarRejectsMissingPanel();
    void statusPanelGrowsToItsText_data();
    void statusPanelGrowsToItsText();
    void editButtonsAskTheirDialog_data();
    void editButtonsAskTheirDialog();
    void tabSheetTellsWhenItIsShown();
    void listBoxDoubleClickCountsAlsoBesideTheEntries_data();
    void listBoxDoubleClickCountsAlsoBesideTheEntries();
};

namespace {

// Takes the texts in row order, so comparing the result checks the sorting as well as the content.
QStringList items(const QListWidget &list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// Walks the rows from top to bottom as displayed: logicalIndex turns each visual position into the
// model's row, whose header text is then read. After rows were moved the result still tells what
// stands beside the first, second and further rows on screen.
QStringList rowNumbers(const TStringGrid &grid)
{
    QStringList numbers;
    for (int visual = 0; visual < grid.rowCount(); ++visual)
        numbers << grid.model()->headerData(grid.verticalHeader()->logicalIndex(visual), Qt::Vertical).toString();
    return numbers;
}

} // namespace

void FormControlsTest::gridCountsHoldTheFixedColumnAndRow_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("count");
    QTest::newRow("five") << 5 << 5;
    QTest::newRow("fixed only") << 1 << 1;
    // Counts include the fixed column and row, which cannot be removed, so anything below 1 is
    // raised to 1: both 0 and -3 give 1.
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("negative") << -3 << 1;
}

void FormControlsTest::gridCountsHoldTheFixedColumnAndRow()
{
    QFETCH(int, requested);
    QFETCH(int, count);
    TStringGrid grid;
    grid.SetColCount(requested);
    grid.SetRowCount(requested);
    QCOMPARE(grid.ColCount(), count);
    QCOMPARE(grid.RowCount(), count);
    // These two counts cover the data cells alone: 5 requested gives 4, and the smallest grid has
    // none.
    QCOMPARE(grid.columnCount(), count - 1);
    QCOMPARE(grid.rowCount(), count - 1);
}

// Grows a filled grid of 5 columns and 4 rows, then cuts it below its first size and restores it.
// Texts inside the area that survived must stay, and those cut off must not come back.
void FormControlsTest::gridKeepsTextsWhenItGrowsAndShrinks()
{
    TStringGrid grid;
    grid.SetColCount(5);
    grid.SetRowCount(4);
    grid.SetCells(0, 0, QStringLiteral("corner"));
    grid.SetCells(1, 0, QStringLiteral("Var"));
    grid.SetCells(0, 2, QStringLiteral("fixed"));
    grid.SetCells(4, 3, QStringLiteral("last"));
    grid.SetCells(2, 1, QStringLiteral("x"));

    grid.SetColCount(6);
    grid.SetRowCount(5);
    // A cell that was never set reads as an empty string, not as an error.
    QCOMPARE(grid.Cells(5, 0), QString());
    // A new column's header is empty, not a number of the grid's own.
    QCOMPARE(grid.model()->headerData(4, Qt::Horizontal).toString(), QString());
    QCOMPARE(rowNumbers(grid), (QStringList{"1", "2", "3", "4"}));

    // After these two calls rows 0 to 2 and columns 0 to 3 remain. That keeps (2, 1) and (0, 2)
    // but drops (4, 3), which lies outside in both directions.
    grid.SetRowCount(3);
    grid.SetColCount(4);
    grid.SetRowCount(4);
    grid.SetColCount(5);
    QCOMPARE(grid.Cells(4, 3), QString()); // went with the removed row and column
    QCOMPARE(grid.Cells(0, 0), QStringLiteral("corner"));
    QCOMPARE(grid.Cells(1, 0), QStringLiteral("Var"));
    QCOMPARE(grid.Cells(0, 2), QStringLiteral("fixed"));
    QCOMPARE(grid.Cells(2, 1), QStringLiteral("x"));
    // The fixed column's texts are kept, not shown: it shows the row numbers.
    QCOMPARE(grid.model()->headerData(1, Qt::Vertical).toString(), QStringLiteral("2"));
}

// Cell addresses follow what is on screen, so once the headers have been dragged the same column
// and row lead to another stored text.
void FormControlsTest::gridAddressesCellsWhereTheyAreShown()
{
    TStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(3);
    grid.SetCells(0, 1, QStringLiteral("a0"));
    grid.SetCells(1, 1, QStringLiteral("a1"));
    grid.SetCells(1, 2, QStringLiteral("b1"));
    grid.SetCells(1, 0, QStringLiteral("first"));
    grid.SetCells(2, 0, QStringLiteral("second"));

    grid.verticalHeader()->moveSection(1, 0);   // the second data row goes to the top
    grid.horizontalHeader()->moveSection(1, 0); // and the second column to the left
    QCOMPARE(grid.Cells(1, 0), QStringLiteral("second"));
    QCOMPARE(grid.Cells(2, 0), QStringLiteral("first"));
    // Stored at column 1, row 2, this text is now in the second column shown and in the top data
    // row, hence (2, 1).
    QCOMPARE(grid.Cells(2, 1), QStringLiteral("b1"));
    QCOMPARE(grid.Cells(2, 2), QStringLiteral("a1"));
    // A text in the fixed column travels with its row: set on row 1, it is found on row 2 after
    // the move.
    QCOMPARE(grid.Cells(0, 2), QStringLiteral("a0"));
    // The row numbers belong to the place on screen and do not travel with the rows.
    QCOMPARE(rowNumbers(grid), (QStringList{"1", "2"}));
}

void FormControlsTest::gridRejectsCellsOutside_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    // Valid indices run from 0 to the count less 1. With 5 columns, column 5 is the first one
    // outside, and with 20 rows it is row 20.
    QTest::newRow("column past the end") << 5 << 1;
    QTest::newRow("row past the end") << 1 << 20;
    QTest::newRow("negative column") << -1 << 0;
    QTest::newRow("negative row") << 0 << -1;
}

void FormControlsTest::gridRejectsCellsOutside()
{
    QFETCH(int, col);
    QFETCH(int, row);
    TStringGrid grid;
    grid.SetColCount(5);
    grid.SetRowCount(20);
    // Reading and writing must both throw: an index outside is neither clamped nor a reason to
    // enlarge the grid.
    QVERIFY_THROWS_EXCEPTION(Exception, grid.Cells(col, row));
    QVERIFY_THROWS_EXCEPTION(Exception, grid.SetCells(col, row, QStringLiteral("x")));
}

void FormControlsTest::fileListShowsEveryEntrySorted()
{
    QTemporaryDir dir;
    for (const char *name : {"b.txt", ".hidden", "A.py"})
        WriteBytes(dir.filePath(QString::fromLatin1(name)), "x");
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    QDir(dir.path()).mkdir(QStringLiteral(".cache"));

    TFileListBox list;
    list.SetDirectory(dir.path());
    QCOMPARE(list.Directory(), dir.path());
    // Hidden entries are listed too, and folders stand in brackets that take part in the sorting.
    // "[" has code 91, above "A" with 65 but below "a" with 97, so its place before "A.py" shows
    // an order that disregards case.
    QCOMPARE(items(list), (QStringList{".hidden", "[.cache]", "[sub]", "A.py", "b.txt"}));
    QCOMPARE(list.visualItemRect(list.item(0)).height(), 15);

    WriteBytes(dir.filePath(QStringLiteral("c.txt")), "x");
    // The folder is read again, and the five entries become six.
    list.UpdateFileList();
    QCOMPARE(list.count(), 6);
}

void FormControlsTest::fileListOfMissingFolderIsEmpty()
{
    TFileListBox list;
    // On a Unix-like system a drive with a backslash is just an ordinary relative name, and no
    // such folder exists. The list must then be empty, without an exception.
    list.SetDirectory(QStringLiteral("C:\\"));
    QCOMPARE(list.count(), 0);
}

void FormControlsTest::labeledEditSelectsAllOnEntry_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("keyboard") << false;
    QTest::newRow("mouse") << true;
}

void FormControlsTest::labeledEditSelectsAllOnEntry()
{
    QFETCH(bool, byMouse);
    QWidget window;
    auto *other = new QLineEdit(&window);
    auto *edit = new TLabeledEdit(&window);
    edit->move(0, 40);
    edit->SetLabelCaption(QStringLiteral("Command:"));
    edit->SetText(QStringLiteral("python3 run.py"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The focus starts elsewhere, so that what follows really is an entry into the labelled edit.
    other->setFocus();

    // Both ways in must select the whole text, although a click by itself would merely place the
    // caret.
    if (byMouse)
        QTest::mouseClick(edit->Edit(), Qt::LeftButton, {}, QPoint(5, 5));
    else
        edit->Edit()->setFocus(Qt::TabFocusReason);
    QVERIFY(edit->Edit()->hasFocus());
    QCOMPARE(edit->Edit()->selectedText(), QStringLiteral("python3 run.py"));

    // Once the edit has the focus a click places the caret as usual.
    QTest::mouseClick(edit->Edit(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(edit->Edit()->selectedText(), QString());
}

void FormControlsTest::statusBarLastPanelTakesTheRest()
{
    TStatusBar bar;
    bar.SetPanels({50, 50, 50});
    bar.resize(600, 19);
    bar.show();
    // Widths mean something only after the layout has run, which needs a shown bar.
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QCOMPARE(bar.PanelCount(), 3);
    QCOMPARE(bar.Panels(0).width(), 50);
    QCOMPARE(bar.Panels(1).width(), 50);
    // Of 600 pixels the first two panels take 50 each. The bound of 300 leaves plenty of room for
    // what the widget style itself uses.
    QVERIFY(bar.Panels(2).width() > 300);
    bar.Panels(2).SetText(QStringLiteral("/home/user/module.py"));
    QCOMPARE(bar.Panels(2).Text(), QStringLiteral("/home/user/module.py"));
    // A path is shown as it stands, even one that looks like markup.
    bar.Panels(2).SetText(QStringLiteral("<b>x</b>.py"));
    QCOMPARE(bar.Panels(2).textFormat(), Qt::PlainText);
}

void FormControlsTest::statusPanelGrowsToItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("caret") << "12345: 80";
    QTest::newRow("length") << "1234567";
}

void FormControlsTest::statusPanelGrowsToItsText()
{
    QFETCH(QString, text);
    TStatusBar bar;
    bar.SetPanels({50, 50, 50});
    bar.resize(600, 19);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    TStatusPanel &panel = bar.Panels(0);
    panel.SetText(text);
    // The wider panel comes with a later layout pass, so the check is repeated until it holds or
    // times out.
    QTRY_VERIFY(panel.width() >= panel.sizeHint().width());
    QVERIFY(panel.width() > 50);
    // A shorter text keeps the width, so the panels do not jump as the caret moves.
    const int grown = panel.width();
    panel.SetText(QStringLiteral("1"));
    QCOMPARE(panel.width(), grown);
}

void FormControlsTest::statusBarRejectsMissingPanel()
{
    TStatusBar bar;
    bar.SetPanels({50, 50, 50});
    // Three panels have the indices 0 to 2, so 3 and -1 are the nearest ones outside.
    QVERIFY_THROWS_EXCEPTION(Exception, bar.Panels(3));
    QVERIFY_THROWS_EXCEPTION(Exception, bar.Panels(-1));
}

void FormControlsTest::editButtonsAskTheirDialog_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("initialDir");
    // The starting folder depends on the control. With "/opt/old" as the current text, the file
    // dialog starts in "/opt", the folder around it, while the folder dialog starts in "/opt/old"
    // itself. An empty QVariant is the answer of a cancelled dialog, which must leave the old text
    // in place.
    QTest::newRow("file chosen") << false << QVariant(QStringLiteral("/usr/bin/python3"))
                                 << QStringLiteral("/usr/bin/python3") << QStringLiteral("/opt");
    QTest::newRow("file dialog cancelled") << false << QVariant() << QStringLiteral("/opt/old") << QStringLiteral("/opt");
    QTest::newRow("folder chosen") << true << QVariant(QStringLiteral("/home/projects"))
                                   << QStringLiteral("/home/projects") << QStringLiteral("/opt/old");
    QTest::newRow("folder dialog cancelled") << true << QVariant() << QStringLiteral("/opt/old")
                                             << QStringLiteral("/opt/old");
}

void FormControlsTest::editButtonsAskTheirDialog()
{
    QFETCH(bool, folder);
    QFETCH(QVariant, answer);
    QFETCH(QString, text);
    QFETCH(QString, initialDir);
    ScriptedDialogs dialogs;
    // The answer has to be queued first, because click() runs the whole handler, dialog included,
    // before it returns.
    dialogs.Answer(answer);
    std::unique_ptr<TEditButton> edit;
    if (folder)
        edit = std::make_unique<TDirectoryEdit>();
    else
        edit = std::make_unique<TFileNameEdit>();
    edit->SetText(QStringLiteral("/opt/old"));
    edit->Button()->click();
    // One entry under the expected kind shows that the click asked once and asked the right
    // dialog.
    QCOMPARE(dialogs.Texts(folder ? QStringLiteral("directory") : QStringLiteral("open")).size(), 1);
    QCOMPARE(dialogs.LastFileSettings().filter, QString());
    QCOMPARE(dialogs.LastFileSettings().initialDir, initialDir);
    QCOMPARE(edit->Text(), text);
}

void FormControlsTest::tabSheetTellsWhenItIsShown()
{
    QTabWidget tabs;
    auto *first = new TTabSheet;
    auto *second = new TTabSheet;
    tabs.addTab(first, QStringLiteral("first"));
    tabs.addTab(second, QStringLiteral("second"));
    QSignalSpy shown(second, &TTabSheet::Shown);

    tabs.setCurrentWidget(second); // the window is not shown yet
    tabs.setCurrentWidget(first);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    // Neither switching pages in a hidden window nor showing it with the first page on top counts
    // as showing the second page.
    QCOMPARE(shown.count(), 0);
    tabs.setCurrentWidget(second);
    QCOMPARE(shown.count(), 1);
    // Selecting the page that is already on top changes nothing, so the count stays at 1.
    tabs.setCurrentWidget(second);
    QCOMPARE(shown.count(), 1);
}

void FormControlsTest::listBoxDoubleClickCountsAlsoBesideTheEntries_data()
{
    QTest::addColumn<bool>("onEntry");
    QTest::newRow("on an entry") << true;
    QTest::newRow("below the entries") << false;
}

void FormControlsTest::listBoxDoubleClickCountsAlsoBesideTheEntries()
{
    QFETCH(bool, onEntry);
    TListBox list;
    list.addItems({QStringLiteral("one"), QStringLiteral("two")});
    list.resize(200, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy doubleClicks(&list, &TListBox::DblClick);
    // Two entries at the top of a list 200 pixels high leave y = 180 in the blank area below them.
    const QPoint at = onEntry ? list.visualItemRect(list.item(1)).center() : QPoint(10, 180);
    // The event goes to the viewport, the child widget that receives mouse input in a Qt item view
    // and whose coordinates visualItemRect uses.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(doubleClicks.count(), 1);
}

QTEST_MAIN(FormControlsTest)
#include "tst_FormControls.moc"
