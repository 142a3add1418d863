/*
 * Clicks cells of a shown TStringGrid, sends key or input method events, and compares Cells() with
 * the typed text while the editor is still open. init() builds a new grid before each test run and
 * cleanup() destroys it, so no text carries over. click() opens a cell's editor, Type() picks the
 * receiver of each character, and Editor() finds the open line edit through the application's
 * focus widget, so the tests depend on the grid's window holding the focus.
 */
#include "TStringGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QtTest>

// Typing into the grid's cells as a user does: the cell holds every character at
// once, wherever the keys arrive.
class StringGridEditingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typedTextReachesTheCell_data();
    void typedTextReachesTheCell();
    void typingInTheMiddleKeepsTheCaret();
    void escapePutsBackTheOldText();
    void tabMovesToTheNextCellWithItsEditor();
    void fixedCellsTakeNoTyping();

private:
    // Clicks cell (col, row) of the grid, both counted from 0 with the fixed ones.
    void click(int col, int row);

    std::unique_ptr<TStringGrid> grid;
};

namespace {

// Where Type() sends its events: to the widget with the focus, to the grid itself, or to the grid
// as input method commits without key events.
enum class Delivery { ToFocus, ToGrid, InputMethodToGrid };

void Type(QWidget *target, const QString &text, Delivery delivery)
{
    for (const QChar ch : text) {
        // The focus is read again for each character, since a key may open, close or move an
        // editor.
        QWidget *receiver = delivery == Delivery::ToFocus ? QApplication::focusWidget() : target;
        if (delivery == Delivery::InputMethodToGrid) {
            QInputMethodEvent event;
            event.setCommitString(QString(ch));
            QApplication::sendEvent(receiver, &event);
            continue;
        }
        // The key code is just the upper-case code point, so k gives Qt::Key_K; the exact
        // character travels in the event's text.
        const auto key = Qt::Key(ch.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, receiver, key, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, receiver, key, QString(ch), Qt::NoModifier);
    }
}

// Null when the focus is on anything but a QLineEdit, which is how a test sees that no editor
// opened.
QLineEdit *Editor() { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); }

} // namespace

Q_DECLARE_METATYPE(Delivery)

void StringGridEditingTest::init()
{
    grid = std::make_unique<TStringGrid>();
    grid->SetColCount(5);
    grid->SetRowCount(20);
    grid->resize(500, 300);
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
}

void StringGridEditingTest::cleanup() { grid.reset(); }

void StringGridEditingTest::click(int col, int row)
{
    // The model leaves out the fixed row and column: cell (3, 3) is model row 2, column 2.
    const QModelIndex cell = grid->model()->index(row - 1, col - 1);
    // Scroll first: visualRect() is in viewport coordinates, and a cell out of view could not be
    // hit.
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
}

void StringGridEditingTest::typedTextReachesTheCell_data()
{
    QTest::addColumn<Delivery>("delivery");
    QTest::newRow("keys to the focused editor") << Delivery::ToFocus;
    // As after a click on a header while the editor stays open.
    QTest::newRow("keys to the grid") << Delivery::ToGrid;
    QTest::newRow("composed text to the grid") << Delivery::InputMethodToGrid;
}

void StringGridEditingTest::typedTextReachesTheCell()
{
    QFETCH(Delivery, delivery);
    click(3, 3);
    QVERIFY(Editor());
    Type(grid.get(), QStringLiteral("kept"), delivery);
    QCOMPARE(grid->Cells(3, 3), QStringLiteral("kept"));

    click(4, 4);
    Type(grid.get(), QString::fromUtf8("é€ü"), delivery);
    QCOMPARE(grid->Cells(4, 4), QString::fromUtf8("é€ü"));
    QCOMPARE(grid->Cells(3, 3), QStringLiteral("kept"));
}

void StringGridEditingTest::typingInTheMiddleKeepsTheCaret()
{
    click(2, 1);
    Type(grid.get(), QStringLiteral("ab"), Delivery::ToFocus);
    QTest::keyClick(Editor(), Qt::Key_Left);
    // If the caret jumped to the end after X, the result would be aXbY.
    Type(grid.get(), QStringLiteral("XY"), Delivery::ToFocus);
    QCOMPARE(grid->Cells(2, 1), QStringLiteral("aXYb"));
    QCOMPARE(Editor()->text(), QStringLiteral("aXYb"));
}

void StringGridEditingTest::escapePutsBackTheOldText()
{
    grid->SetCells(1, 2, QStringLiteral("old"));
    click(1, 2);
    QLineEdit *editor = Editor();
    QVERIFY(editor);
    // With all selected, the typing replaces "old" instead of adding to it.
    editor->selectAll();
    Type(grid.get(), QStringLiteral("new"), Delivery::ToFocus);
    QCOMPARE(grid->Cells(1, 2), QStringLiteral("new"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(grid->Cells(1, 2), QStringLiteral("old"));

    // An empty cell goes back to empty.
    click(2, 5);
    Type(grid.get(), QStringLiteral("x"), Delivery::ToFocus);
    QTest::keyClick(Editor(), Qt::Key_Escape);
    QCOMPARE(grid->Cells(2, 5), QString());
}

void StringGridEditingTest::tabMovesToTheNextCellWithItsEditor()
{
    click(1, 1);
    Type(grid.get(), QStringLiteral("a"), Delivery::ToFocus);
    QTest::keyClick(Editor(), Qt::Key_Tab);
    // This reaches cell (2, 1) only if Tab has already given the focus to an editor there.
    Type(grid.get(), QStringLiteral("b"), Delivery::ToFocus);
    QCOMPARE(grid->Cells(1, 1), QStringLiteral("a"));
    QCOMPARE(grid->Cells(2, 1), QStringLiteral("b"));
}

void StringGridEditingTest::fixedCellsTakeNoTyping()
{
    grid->SetCells(1, 0, QStringLiteral("Var"));
    grid->setFocus();
    // Header section 0 is grid column 1, the cell that holds "Var".
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(grid->horizontalHeader()->sectionViewportPosition(0) + 5, 5));
    QTest::keyClicks(grid.get(), QStringLiteral("zz"));
    QCOMPARE(grid->Cells(1, 0), QStringLiteral("Var"));
    QCOMPARE(grid->Cells(0, 1), QString());
}

QTEST_MAIN(StringGridEditingTest)
#include "tst_StringGridEditing.moc"
