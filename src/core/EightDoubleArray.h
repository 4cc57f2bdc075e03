#pragma once

#include <QList>

// Eight double columns that share one row index (ar1 to ar8). For now it only
// holds its rows; the record operations come with the analysis records.
class EightDoubleArray {
public:
    // The last row index; -1 while the container has no rows.
    int uBound() const { return static_cast<int>(ar1.size()) - 1; }

    QList<double> ar1, ar2, ar3, ar4, ar5, ar6, ar7, ar8;
};
