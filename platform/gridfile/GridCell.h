#pragma once

#include <QString>

// One cell of a grid file: where it stands and what it holds.
struct GridCell {
    int column = 0;
    int row = 0;
    QString text;

    friend bool operator==(const GridCell &, const GridCell &) = default;
};
