#pragma once

#include <QTableWidget>

// A grid of texts addressed as Cells(column, row), both counted from 0, with one
// fixed column and one fixed row: row 0 is the header row, shown in the horizontal
// header, and column 0 the fixed column, shown in the vertical header, where the
// row numbers are drawn. The fixed cells hold texts like any other cell but
// cannot be typed into. Positions are the ones the user sees, so a row or column
// dragged elsewhere is addressed where it now stands.
class TStringGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit TStringGrid(QWidget *parent = nullptr);

    int ColCount() const { return columnCount() + 1; }
    int RowCount() const { return rowCount() + 1; }
    // Counts below 1 count as 1: the fixed column and row always stay.
    void SetColCount(int count);
    void SetRowCount(int count);

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString &text);

    int ColWidth(int col) const;
    void SetColWidth(int col, int width);

private:
    int logicalColumn(int col) const;
    int logicalRow(int row) const;
    void checkCell(int col, int row) const;
    void numberRows();
    void giveNewColumnsEmptyHeaders(int first, int last);

    QString cornerText;
    int fixedColumnWidth = 0;
};
