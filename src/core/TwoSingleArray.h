#pragma once

#include "core/RecordColumns.h"

#include <QString>
#include <QStringList>

// Two parallel columns of single-precision reals, rows 0 to uBound: a point
// list or polygon of x (column 1) and y (column 2). The writers and readers of
// one row show their own failure ("Exception:TwoSingleArray:METHOD") and
// return normally, failed reads giving 0; resizing, appending and inserting
// pass a failure on to the caller.
class TwoSingleArray {
public:
    TwoSingleArray() = default;
    // Rows 0 to lastIndex, all 0 (-1: empty).
    explicit TwoSingleArray(int lastIndex);
    virtual ~TwoSingleArray() = default;

    virtual void append(float x, float y);
    virtual float get1(int i) const;
    virtual float get2(int i) const;
    virtual void insert(int i, float x, float y);
    virtual void myRedim(int n);
    virtual void reverse();
    virtual void set(int i, float x, float y);
    virtual void set1(int i, float x);
    virtual void set2(int i, float y);
    virtual void swap(int i, int j);
    virtual int uBound() const;
    virtual int numElement() const;
    // Shell sort ascending on column 1, whole rows moving together.
    virtual void sort();
    // The first row whose column 1 lies within 0.000001 of the value; -1 if none.
    virtual int hasThis1Value(double value) const;
    // Message boxes of the rows (values rounded to whole numbers, "-#"): one
    // per row, the first n, the last n + 1; displayAll lists every row with
    // three decimals.
    virtual void display() const;
    virtual void displayFirst(int n) const;
    virtual void displayLast(int n) const;
    virtual void displayAll() const;
    // A tab-separated dump into the debug folder.
    virtual void DiskAllDebug() const;

    // Shows the rows in a modal list window; returns once it closed.
    virtual void displayAllWinShowArray2S() const;

    QString sNameForDebug;

protected:
    RecordColumns<float, float> rows;

private:
    QStringList rowCells(int r, const QString& pattern) const;
};
