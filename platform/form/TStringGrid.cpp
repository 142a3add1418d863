/*
 * Maps positions that count a fixed row and column onto a table widget whose headers stand in for
 * them. Reading or writing a cell first passes checkCell, then goes by position to the corner
 * text, a header item or a table item, with visual positions translated to logical ones. Signals
 * connected in the constructor supply the header items that this access relies on. Saving and
 * loading pass through lists of cells, and typed input that lands on the grid is handed to the
 * open editor.
 */
#include "TStringGrid.h"

#include "Exception.h"
#include "GridCellDelegate.h"
#include "GridFile.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {
constexpr int NewColumnWidth = 60;
// The fixed column's text is kept under this role, apart from the row number that the same header
// item displays.
constexpr int FixedColumnRole = Qt::UserRole;
} // namespace

TStringGrid::TStringGrid(QWidget *parent) : QTableWidget(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Among them CurrentChanged: the editor shows as soon as a cell is current.
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setItemDelegate(new GridCellDelegate(this));
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionsMovable(true);
        header->setSectionsClickable(true);
        header->setHighlightSections(true);
    }
    horizontalHeader()->setDefaultSectionSize(NewColumnWidth);
    horizontalHeader()->setStretchLastSection(true);
    SetColWidth(0, NewColumnWidth);

    // Connected before any row or column is added, so each new one gets a header item; Cells and
    // SetCells use these items without a null test.
    connect(model(), &QAbstractItemModel::rowsInserted, this, &TStringGrid::numberRows);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &TStringGrid::numberRows);
    connect(verticalHeader(), &QHeaderView::sectionMoved, this, &TStringGrid::numberRows);
    connect(model(), &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex &, int first, int last) { giveNewColumnsEmptyHeaders(first, last); });
}

// The table holds one column fewer than the count: 5 gives 4 table columns, and 0 or 1 gives none.
void TStringGrid::SetColCount(int count) { setColumnCount(std::max(count, 1) - 1); }

void TStringGrid::SetRowCount(int count) { setRowCount(std::max(count, 1) - 1); }

// Needs a col of at least 1. With the third table column dragged to the front, col 1 is visual
// index 0 and yields logical index 2.
int TStringGrid::logicalColumn(int col) const { return horizontalHeader()->logicalIndex(col - 1); }

int TStringGrid::logicalRow(int row) const { return verticalHeader()->logicalIndex(row - 1); }

void TStringGrid::checkCell(int col, int row) const
{
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        throw Exception(QStringLiteral("Index out of range Cell[Col=%1 Row=%2]").arg(col).arg(row));
}

QString TStringGrid::Cells(int col, int row) const
{
    checkCell(col, row);
    if (col == 0 && row == 0)
        return cornerText;
    if (row == 0)
        return horizontalHeaderItem(logicalColumn(col))->text();
    if (col == 0)
        return verticalHeaderItem(logicalRow(row))->data(FixedColumnRole).toString();
    const QTableWidgetItem *cell = item(logicalRow(row), logicalColumn(col));
    // A table cell may have no item until something is written into it, so null reads as empty.
    return cell ? cell->text() : QString();
}

void TStringGrid::SetCells(int col, int row, const QString &text)
{
    checkCell(col, row);
    if (col == 0 && row == 0)
        cornerText = text;
    else if (row == 0)
        horizontalHeaderItem(logicalColumn(col))->setText(text);
    else if (col == 0)
        verticalHeaderItem(logicalRow(row))->setData(FixedColumnRole, text);
    else if (QTableWidgetItem *cell = item(logicalRow(row), logicalColumn(col)))
        cell->setText(text);
    else
        setItem(logicalRow(row), logicalColumn(col), new QTableWidgetItem(text));
}

int TStringGrid::ColWidth(int col) const
{
    return col == 0 ? fixedColumnWidth : horizontalHeader()->sectionSize(logicalColumn(col));
}

void TStringGrid::SetColWidth(int col, int width)
{
    if (col == 0) {
        fixedColumnWidth = width;
        verticalHeader()->setFixedWidth(width);
    } else {
        horizontalHeader()->resizeSection(logicalColumn(col), width);
    }
}

// The fixed column shows each row's place, not a stored text.
void TStringGrid::numberRows()
{
    for (int logical = 0; logical < rowCount(); ++logical) {
        QTableWidgetItem *header = verticalHeaderItem(logical);
        if (!header) {
            header = new QTableWidgetItem;
            setVerticalHeaderItem(logical, header);
        }
        // Only the displayed number changes; the text under FixedColumnRole stays with its row
        // when that is dragged.
        header->setText(QString::number(verticalHeader()->visualIndex(logical) + 1));
    }
}

void TStringGrid::giveNewColumnsEmptyHeaders(int first, int last)
{
    for (int logical = first; logical <= last; ++logical)
        if (!horizontalHeaderItem(logical))
            setHorizontalHeaderItem(logical, new QTableWidgetItem);
}

QList<GridCell> TStringGrid::NonEmptyCells() const
{
    QList<GridCell> cells;
    // Starting at 0 takes in the corner, the header row and the fixed column.
    for (int col = 0; col < ColCount(); ++col)
        for (int row = 0; row < RowCount(); ++row)
            if (QString text = Cells(col, row); !text.isEmpty())
                cells.append({col, row, std::move(text)});
    return cells;
}

void TStringGrid::SetCells(const QList<GridCell> &cells)
{
    setUpdatesEnabled(false);
    // The bounds test keeps checkCell from throwing inside the loop, which would leave updates
    // switched off.
    for (const GridCell &cell : cells)
        if (cell.column >= 0 && cell.column < ColCount() && cell.row >= 0 && cell.row < RowCount())
            SetCells(cell.column, cell.row, cell.text);
    setUpdatesEnabled(true);
}

void TStringGrid::SaveToFile(const QString &path) const { SaveGridFile(path, NonEmptyCells()); }

void TStringGrid::LoadFromFile(const QString &path) { SetCells(LoadGridFile(path)); }

QWidget *TStringGrid::openEditor() const
{
    // The state is tested too, because indexWidget() also returns a widget set on a cell that is
    // not being edited.
    return state() == EditingState ? indexWidget(currentIndex()) : nullptr;
}

// Without this, keys that reach the grid itself while the editor is open (after
// a click on a header, say) would start a search among the rows and be lost.
void TStringGrid::keyPressEvent(QKeyEvent *event)
{
    QWidget *editor = openEditor();
    // Arrow keys carry no text and Enter or Backspace no printable one, so they keep their usual
    // meaning in the grid.
    if (editor && !event->text().isEmpty() && event->text().front().isPrint()) {
        editor->setFocus();
        QCoreApplication::sendEvent(editor, event);
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TStringGrid::inputMethodEvent(QInputMethodEvent *event)
{
    // Composed input has no key text to test, so it goes to an open editor unconditionally.
    if (QWidget *editor = openEditor()) {
        editor->setFocus();
        QCoreApplication::sendEvent(editor, event);
        return;
    }
    QTableWidget::inputMethodEvent(event);
}
