#pragma once

#include "core/RecordColumns.h"

#include <QString>
#include <QStringList>

#include <vector>

// Two parallel columns of single-precision reals, rows 0 to uBound: a point
// list or polygon of x (column 1) and y (column 2). The writers and readers of
// one row show their own failure ("Exception:TwoSingleArray:METHOD") and
// return normally, failed reads giving 0; resizing, appending and inserting
// pass a failure on to the caller.
//
// Nothing derives from it, and the reads and writes of a row that exists are
// inline: the heel sweep turns every vertex of every station at each degree.
class TwoSingleArray final {
public:
    TwoSingleArray() = default;
    // Rows 0 to lastIndex, all 0 (-1: empty).
    explicit TwoSingleArray(int lastIndex);
    virtual ~TwoSingleArray() = default;

    virtual void append(float x, float y);
    virtual float get1(int i) const { return rows.hasRow(i) ? rows.cell<0>(i) : failedGet1(i); }
    virtual float get2(int i) const { return rows.hasRow(i) ? rows.cell<1>(i) : failedGet2(i); }
    virtual void insert(int i, float x, float y);
    virtual void myRedim(int n);
    virtual void reverse();
    virtual void set(int i, float x, float y)
    {
        if (rows.hasRow(i))
            rows.setRow(i, x, y);
        else
            failedSet(i, x, y);
    }
    virtual void set1(int i, float x);
    virtual void set2(int i, float y);
    virtual void swap(int i, int j);
    // Columns 1 and 2 whole, rows 0 to uBound.
    const std::vector<float>& xs() const { return rows.column<0>(); }
    const std::vector<float>& ys() const { return rows.column<1>(); }
    virtual int uBound() const { return rows.lastIndex(); }
    virtual int numElement() const { return rows.rowCount(); }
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
    // A tab-separated dump into the debug folder; a missing folder or a file
    // that cannot be made is said in a message box.
    virtual void DiskAllDebug() const;

    // Shows the rows in a modal list window; returns once it closed.
    virtual void displayAllWinShowArray2S() const;

    QString sNameForDebug;

protected:
    RecordColumns<float, float> rows;

private:
    // The failing reads and writes, which report as the class says.
    float failedGet1(int i) const;
    float failedGet2(int i) const;
    void failedSet(int i, float x, float y);
    QStringList rowCells(int r, const QString& pattern) const;
};
