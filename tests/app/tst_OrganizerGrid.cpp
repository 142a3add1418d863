/*
 * Works the organizer grid through its real buttons on a freshly started form. Saving and loading
 * first queue a file name for the dialog and then click, and most outcomes are judged by comparing
 * a text snapshot of the grid's size and filled cells. Files are checked through their bytes,
 * their parsed cells or the folder listing, which also reveals leftovers of a failed save.
 */
#include "FormTesting.h"
#include "GridDocument.h"
#include "GridFile.h"
#include "TStringGrid.h"

#include <QDir>
#include <QStackedWidget>
#include <QtTest>

// The organizer grid of the main window: its buttons and its grid files.
class OrganizerGridTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void arrowsGrowAndShrinkWithinTheLimits();
    void crossCutsBackToTheSmallestGrid_data();
    void crossCutsBackToTheSmallestGrid();
    void savedGridAtStartMatchesTheGoldenFile();
    void saveAlwaysAddsTheExtension();
    void typedCellIsSavedInItsPlace();
    void loadAfterCrossRestoresOnlyWhatFits();
    void loadOverlaysTheCellsItNames();
    void contentFlagFalseLoadsNothing_data();
    void contentFlagFalseLoadsNothing();
    void failedLoadReportsAndLeavesTheGrid_data();
    void failedLoadReportsAndLeavesTheGrid();
    void failedSaveReportsAndKeepsTheOldFile();
    void cancelledDialogsDoNothing();

private:
    TStringGrid &grid() const { return *form->ui->StringGrid1; }
    QStringList allCells() const;
    void save(const QString &name);
    void load(const QString &path);

    // Declared before the form, so that the form is destroyed first even without cleanup().
    std::unique_ptr<FormTesting> testing;
    std::unique_ptr<TForm1> form;
};

namespace {

const QStringList Header{"", "Var", "Type", "Default Val", "Comments"};

QString GoldenFile(const QString &name) { return QDir(QStringLiteral(OMBRIX_TEST_DATA)).filePath(name); }

} // namespace

void OrganizerGridTest::init()
{
    testing = std::make_unique<FormTesting>();
    form = testing->Start();
    // Drops what the start may have recorded, so that tests can compare the complete list of
    // dialogs.
    testing->dialogs.Clear();
}

void OrganizerGridTest::cleanup()
{
    form.reset();
    testing.reset();
}

// Every cell as "col,row=text", the grid's size first.
QStringList OrganizerGridTest::allCells() const
{
    // Empty cells are left out and columns are walked one after another, so expected lists must
    // run "1,0", "1,1", "2,0" and not row by row.
    QStringList cells{QStringLiteral("%1x%2").arg(grid().ColCount()).arg(grid().RowCount())};
    for (int col = 0; col < grid().ColCount(); ++col)
        for (int row = 0; row < grid().RowCount(); ++row)
            if (!grid().Cells(col, row).isEmpty())
                cells << QStringLiteral("%1,%2=%3").arg(col).arg(row).arg(grid().Cells(col, row));
    return cells;
}

// The name is given without an extension, since saving adds .grd itself. The answer must be queued
// first because the click opens the dialog.
void OrganizerGridTest::save(const QString &name)
{
    testing->dialogs.Answer(name);
    form->ui->BitBtn19->click();
}

void OrganizerGridTest::load(const QString &path)
{
    testing->dialogs.Answer(path);
    form->ui->BitBtn22->click();
}

void OrganizerGridTest::arrowsGrowAndShrinkWithinTheLimits()
{
    QCOMPARE(grid().RowCount(), 20);
    // Going from 20 rows to 2 takes 18 clicks; the other 7 must have no effect. The single click
    // on Arrow1 likewise finds the 5 columns already at their minimum.
    for (int i = 0; i < 25; ++i)
        form->ui->Arrow4->click();
    form->ui->Arrow1->click();
    QCOMPARE(grid().RowCount(), 2);
    QCOMPARE(grid().ColCount(), 5);

    grid().SetCells(4, 1, QStringLiteral("kept"));
    form->ui->Arrow3->click();
    form->ui->Arrow2->click();
    QCOMPARE(grid().ColCount(), 6);
    QCOMPARE(grid().RowCount(), 3);
    QCOMPARE(grid().ColWidth(5), 60);
    // One text lies in both the last row and the last column, the other in the last column only,
    // so each way of cutting is covered.
    grid().SetCells(5, 2, QStringLiteral("gone"));
    grid().SetCells(5, 0, QStringLiteral("gone too"));

    // Shrinks and grows once more: the grid is 6x3 again, but the texts in the cut cells must not
    // return.
    form->ui->Arrow1->click();
    form->ui->Arrow4->click();
    form->ui->Arrow3->click();
    form->ui->Arrow2->click();
    QCOMPARE(allCells(), (QStringList{"6x3", "1,0=Var", "2,0=Type", "3,0=Default Val", "4,0=Comments", "4,1=kept"}));
    QVERIFY(testing->dialogs.History().isEmpty());
}

void OrganizerGridTest::crossCutsBackToTheSmallestGrid_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::newRow("30 rows, 8 columns") << 8 << 30;
    QTest::newRow("already smallest") << 5 << 2;
}

// Every cell is filled with its own position, so the result shows that the top left 5x2 cells stay
// in place, whatever the size before.
void OrganizerGridTest::crossCutsBackToTheSmallestGrid()
{
    QFETCH(int, cols);
    QFETCH(int, rows);
    grid().SetColCount(cols);
    grid().SetRowCount(rows);
    for (int col = 0; col < cols; ++col)
        for (int row = 0; row < rows; ++row)
            grid().SetCells(col, row, QStringLiteral("%1/%2").arg(col).arg(row));

    form->ui->SpeedButton1->click();
    QStringList expected{"5x2"};
    for (int col = 0; col < 5; ++col)
        expected << QStringLiteral("%1,0=%1/0").arg(col) << QStringLiteral("%1,1=%1/1").arg(col);
    QCOMPARE(allCells(), expected);

    // What was cut went with the rows and columns.
    form->ui->Arrow2->click();
    form->ui->Arrow3->click();
    QCOMPARE(grid().Cells(1, 2), QString());
    QCOMPARE(grid().Cells(5, 0), QString());
}

// Compares byte for byte, so any change in the written format fails here. The differing output is
// put beside the golden file as .new, and the golden file itself is left alone.
void OrganizerGridTest::savedGridAtStartMatchesTheGoldenFile()
{
    save(testing->Path(QStringLiteral("start")));
    QCOMPARE(testing->dialogs.Texts(), QStringList{""});
    QCOMPARE(testing->dialogs.LastFileSettings().filter, QStringLiteral("Grid Save Files|*.grd"));
    const QByteArray written = ReadBytes(testing->Path(QStringLiteral("start.grd")));
    const QString golden = GoldenFile(QStringLiteral("grid-at-start.grd"));
    if (written != ReadBytes(golden)) {
        WriteBytes(golden + QStringLiteral(".new"), written);
        QFAIL(qPrintable(QStringLiteral("the saved grid differs from %1; it is in %1.new").arg(golden)));
    }
}

void OrganizerGridTest::saveAlwaysAddsTheExtension()
{
    save(testing->Path(QStringLiteral("notes.grd")));
    QVERIFY(QFileInfo::exists(testing->Path(QStringLiteral("notes.grd.grd"))));
    QVERIFY(!QFileInfo::exists(testing->Path(QStringLiteral("notes.grd"))));
}

void OrganizerGridTest::typedCellIsSavedInItsPlace()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The Coding page and its Organizer tab.
    for (QWidget *child = &grid(); child->parentWidget(); child = child->parentWidget())
        if (auto *stack = qobject_cast<QStackedWidget *>(child->parentWidget()))
            stack->setCurrentWidget(child);
    // The model leaves out the fixed row and column, so its index (0, 0) is the grid's cell (1,
    // 1), as the saved file shows.
    const QModelIndex cell = grid().model()->index(0, 0);
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, grid().visualRect(cell).center());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));

    // No Enter is pressed after typing, so the text must reach the file while the cell may still
    // be in editing.
    save(testing->Path(QStringLiteral("typed")));
    QCOMPARE(LoadGridFile(testing->Path(QStringLiteral("typed.grd"))),
             (QList<GridCell>{{1, 0, "Var"}, {1, 1, "x"}, {2, 0, "Type"}, {3, 0, "Default Val"}, {4, 0, "Comments"}}));
}

// The file holds 40 rows and 7 columns, but the grid has been cut to 5x2. Loading does not enlarge
// it: row 1 gets columns 0 and 2 back, while column 6 and the rows from 2 on are skipped without
// an error.
void OrganizerGridTest::loadAfterCrossRestoresOnlyWhatFits()
{
    grid().SetRowCount(40);
    grid().SetColCount(7);
    for (int row = 1; row < 40; ++row)
        for (int col : {0, 2, 6})
            grid().SetCells(col, row, QStringLiteral("r%1c%2").arg(row).arg(col));
    save(testing->Path(QStringLiteral("forty")));
    form->ui->SpeedButton1->click();
    for (int col = 0; col < 5; ++col)
        grid().SetCells(col, 1, QString());
    // Header texts are stored as ordinary cells, so loading brings this one back too.
    grid().SetCells(3, 0, QString());

    load(testing->Path(QStringLiteral("forty.grd")));
    QCOMPARE(allCells(), (QStringList{"5x2", "0,1=r1c0", "1,0=Var", "2,0=Type", "2,1=r1c2", "3,0=Default Val",
                                      "4,0=Comments"}));
    QVERIFY(testing->dialogs.Texts(QStringLiteral("error")).isEmpty());
}

// Loading writes only the cells named in the file and clears nothing first. Cell (9, 9) lies
// outside the 5 columns and is ignored.
void OrganizerGridTest::loadOverlaysTheCellsItNames()
{
    const QString path = testing->Module(QStringLiteral("two.grd"),
                                         WriteGridDocument({{1, 0, "Name"}, {2, 3, "int"}, {9, 9, "outside"}}));
    grid().SetCells(2, 0, QStringLiteral("before"));
    grid().SetCells(2, 3, QStringLiteral("replaced"));
    grid().SetCells(4, 19, QStringLiteral("stays"));
    load(path);
    QCOMPARE(allCells(), (QStringList{"5x20", "1,0=Name", "2,0=before", "2,3=int", "3,0=Default Val",
                                      "4,0=Comments", "4,19=stays"}));
}

void OrganizerGridTest::contentFlagFalseLoadsNothing_data()
{
    QTest::addColumn<QByteArray>("flag");
    QTest::newRow("False") << QByteArray("False");
    QTest::newRow("FALSE") << QByteArray("FALSE");
    QTest::newRow("missing") << QByteArray();
}

void OrganizerGridTest::contentFlagFalseLoadsNothing()
{
    QFETCH(QByteArray, flag);
    QByteArray document = WriteGridDocument({{1, 1, "not loaded"}});
    // Relies on the writer's exact spelling of the attribute. If it changed, nothing would be
    // replaced, the cell would load and the test would fail. An empty flag removes the attribute
    // altogether.
    document.replace("content=\"True\"", flag.isEmpty() ? QByteArray() : "content=\"" + flag + "\"");
    const QStringList before = allCells();
    load(testing->Module(QStringLiteral("off.grd"), document));
    QCOMPARE(allCells(), before);
    QVERIFY(testing->dialogs.Texts(QStringLiteral("error")).isEmpty());
}

void OrganizerGridTest::failedLoadReportsAndLeavesTheGrid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    // A valid cell for (1, 1), the same place where the test puts "mine", so a file that was
    // partly applied before its error would be noticed.
    const QByteArray cells = "<content><cells cellcount=\"1\"><cell1 column=\"1\" row=\"1\" text=\"x\"/></cells></content>";
    QTest::newRow("missing file") << "none.grd" << QByteArray() << "Grid file doesn't exists";
    QTest::newRow("version not a number")
        << "v.grd" << "<CONFIG><grid version=\"3a\"><saveoptions content=\"True\"/>" + cells + "</grid></CONFIG>"
        << "Not a valid grid file";
    QTest::newRow("no version") << "nv.grd" << "<CONFIG><grid><saveoptions content=\"True\"/>" + cells + "</grid></CONFIG>"
                                << "Not a valid grid file";
    QTest::newRow("wrong root") << "root.grd" << QByteArray("<CONFIGURATION/>") << "XML file has wrong root element name";
    QTest::newRow("malformed") << "bad.grd"
                               << "<CONFIG><grid version=\"3\"><saveoptions content=\"True\"/>\n" + cells + "</CONFIG>"
                               << "Opening and ending tag mismatch. (line 2, column 93)";
}

void OrganizerGridTest::failedLoadReportsAndLeavesTheGrid()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    // Empty content means that the file is not created at all.
    const QString path = content.isEmpty() ? testing->Path(name) : testing->Module(name, content);
    grid().SetCells(1, 1, QStringLiteral("mine"));
    const QStringList before = allCells();
    load(path);
    QCOMPARE(testing->dialogs.Texts(QStringLiteral("error")), QStringList{message});
    QCOMPARE(allCells(), before);
}

void OrganizerGridTest::failedSaveReportsAndKeepsTheOldFile()
{
    const QString path = testing->Path(QStringLiteral("keep.grd"));
    save(testing->Path(QStringLiteral("keep")));
    const QByteArray before = ReadBytes(path);
    // An escape character is not allowed in XML 1.0, so this save must fail after an earlier one
    // has succeeded.
    grid().SetCells(2, 2, QStringLiteral("escape\x1b"));
    save(testing->Path(QStringLiteral("keep")));
    QCOMPARE(testing->dialogs.Texts(QStringLiteral("error")),
             QStringList{"The text of cell (column 2, row 2) holds a character that a grid file cannot store"});
    QCOMPARE(ReadBytes(path), before);
    // The listing shows that the failed save left no temporary file beside the old one.
    QCOMPARE(QDir(testing->Path(QString())).entryList(QDir::Files), QStringList{"keep.grd"});
}

void OrganizerGridTest::cancelledDialogsDoNothing()
{
    const QStringList before = allCells();
    testing->dialogs.Answer(QVariant());
    form->ui->BitBtn19->click();
    testing->dialogs.Answer(QVariant());
    form->ui->BitBtn22->click();
    // Both dialogs did open, each recorded with an empty text.
    QCOMPARE(testing->dialogs.Texts(), (QStringList{"", ""}));
    QCOMPARE(allCells(), before);
    QVERIFY(QDir(testing->Path(QString())).isEmpty());
}

QTEST_MAIN(OrganizerGridTest)
#include "tst_OrganizerGrid.moc"
