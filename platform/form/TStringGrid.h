#pragma once

#include "GridCell.h"

#include <QList>
#include <QTableWidget>

// A grid of texts addressed as Cells(column, row), both counted from 0, with one
// fixed column and one fixed row: row 0 is the header row, shown in the horizontal
// header, and column 0 the fixed column, shown in the vertical header, where the
// row numbers are drawn. The fixed cells hold texts like any other cell but
// cannot be typed into. Positions are the ones the user sees, so a row or column
// dragged elsewhere is addressed where it now stands. A cell's editor opens as
// soon as the cell becomes current, and the cell holds every change at once.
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

    // Every cell that holds text, column by column from column 0, each column
    // from row 0 down.
    QList<GridCell> NonEmptyCells() const;
    // Sets the cells that lie inside the grid and skips the others; the grid is
    // repainted once, at the end.
    void SetCells(const QList<GridCell> &cells);

    // The grid file of NonEmptyCells(); see GridFile.h for the failures.
    void SaveToFile(const QString &path) const;
    // Overlays the cells of a grid file: cells it does not name keep their text.
    // A file that fails to load leaves the grid as it was.
    void LoadFromFile(const QString &path);

protected:
    // Text that reaches the grid while a cell's editor is open goes to that editor.
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    QWidget *openEditor() const;
    int logicalColumn(int col) const;
    int logicalRow(int row) const;
    void checkCell(int col, int row) const;
    void numberRows();
    void giveNewColumnsEmptyHeaders(int first, int last);

    QString cornerText;
    int fixedColumnWidth = 0;
};
