#pragma once

#include "core/RecordColumns.h"

#include <QString>

// Rows of a text and an integer: the design store, 61 rows of parameter name
// (column 1, asOne) and value (column 2, aiTwo). The cell reads and writes
// show a box for a row that does not exist and return normally (get2 then
// gives -99999); the other operations pass a failure on to their caller as a
// CheckedFailure.
class Str1Int1Array {
public:
    Str1Int1Array();
    explicit Str1Int1Array(int lastIndex);
    virtual ~Str1Int1Array() = default;
    // Moved, it hands over its rows without an allocation: a design put
    // back as it was takes its kept tables so, where memory has run out.
    Str1Int1Array(const Str1Int1Array&) = default;
    Str1Int1Array(Str1Int1Array&&) noexcept = default;
    Str1Int1Array& operator=(const Str1Int1Array&) = default;
    Str1Int1Array& operator=(Str1Int1Array&&) noexcept = default;

    virtual void append(const QString& name, int value);
    virtual void diskAllDebug() const;
    // One box per row.
    virtual void display() const;
    virtual void displayAll() const;
    // Nearest-text search in column 1, from row 1 when startAtOne.
    virtual int findUnsorted_asOne(bool startAtOne, const QString& target, int& below, int& above) const;
    virtual QString get1(int i) const;
    virtual int get2(int i) const;
    virtual void insert(int i, const QString& name, int value);
    virtual void myRedim(int n);
    // Puts row i, whose name changed, back in order; its new index.
    virtual int putMeInOrder(int i);
    virtual void remove(int i);
    virtual void set(int i, const QString& name, int value);
    virtual void set1(int i, const QString& name);
    virtual void set2(int i, int value);
    virtual int size() const;
    // Shell sort ascending on column 1 (texts).
    virtual void sort1();
    virtual int uBound() const;
    virtual void swap(int a, int b);
    // The first other row with row i's name; -1 if none.
    virtual int sameOneAsMe(int i) const;
    // Shell sort ascending on column 2 (integers).
    virtual void sort2();
    // The first row whose column 2 holds the value; -1 if none.
    virtual int indexOfInt1(int value) const;
    // Column 2 whole, for reads that check the row themselves and come by
    // the thousand.
    const std::vector<int>& values2() const { return rows.column<1>(); }

    QString sNameForDebug;

private:
    QStringList rowCells(int r) const;

    // Column 1 (asOne) at 0, column 2 (aiTwo) at 1.
    RecordColumns<QString, int> rows;
};
