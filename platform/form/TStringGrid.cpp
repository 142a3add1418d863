#include "TStringGrid.h"

#include "Exception.h"

#include <QHeaderView>

#include <algorithm>

namespace {
constexpr int NewColumnWidth = 60;
constexpr int FixedColumnRole = Qt::UserRole;
} // namespace

TStringGrid::TStringGrid(QWidget *parent) : QTableWidget(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionsMovable(true);
        header->setSectionsClickable(true);
        header->setHighlightSections(true);
    }
    horizontalHeader()->setDefaultSectionSize(NewColumnWidth);
    horizontalHeader()->setStretchLastSection(true);
    SetColWidth(0, NewColumnWidth);

    connect(model(), &QAbstractItemModel::rowsInserted, this, &TStringGrid::numberRows);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &TStringGrid::numberRows);
    connect(verticalHeader(), &QHeaderView::sectionMoved, this, &TStringGrid::numberRows);
    connect(model(), &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex &, int first, int last) { giveNewColumnsEmptyHeaders(first, last); });
}

void TStringGrid::SetColCount(int count) { setColumnCount(std::max(count, 1) - 1); }

void TStringGrid::SetRowCount(int count) { setRowCount(std::max(count, 1) - 1); }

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
        header->setText(QString::number(verticalHeader()->visualIndex(logical) + 1));
    }
}

void TStringGrid::giveNewColumnsEmptyHeaders(int first, int last)
{
    for (int logical = first; logical <= last; ++logical)
        if (!horizontalHeaderItem(logical))
            setHorizontalHeaderItem(logical, new QTableWidgetItem);
}
