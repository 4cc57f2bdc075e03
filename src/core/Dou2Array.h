#pragma once

#include "core/RecordColumns.h"

#include <QList>
#include <QString>

// A point list: x in column 1 (ar1, the key of sorting and searching), y in
// column 2 (ar2). Every operation catches its own failures, logs and shows
// them and returns normally; failed reads give 0 and failed index searches
// RecordFailure::failedIndex.
class Dou2Array {
public:
    Dou2Array();
    explicit Dou2Array(int lastIndex);
    virtual ~Dou2Array() = default;

    virtual void append(double x, double y);
    virtual double get1(int i) const;
    virtual double get2(int i) const;
    // The first row whose x lies within 0.000001 of the value; -1 if none.
    virtual int hasThisValue_ar1(double value) const;
    virtual void insert(int i, double x, double y);
    virtual void myRedim(int n);
    // Puts row k, whose x changed, back in order; its new index.
    virtual int putMeInOrder(int k);
    virtual void remove(int i);
    // Removes every row whose x exceeds the value by more than 0.00001.
    virtual void removeTooBigValue_ar1(double value);
    virtual void reverse();
    virtual void set(int i, double x, double y);
    virtual void set1(int i, double x);
    virtual void set2(int i, double y);
    // Shell sort ascending on x.
    virtual void sort();
    virtual void swap(int i, int j);
    virtual int uBound() const;
    virtual void displayAll() const;
    virtual void displayLast(int n) const;
    virtual void displayFirst(int n) const;
    virtual int numElement() const;
    virtual void diskAllDebug() const;
    // Copies all rows of an equally long list; refuses another size.
    virtual void copyAnotherIntoMe(const Dou2Array& other);
    // Copies the values into column `which` (1 or 2) for the rows both have.
    virtual void copyIntoMe(int which, const QList<double>& values);
    // Copies column `source` into the other column; destination is implied.
    virtual void copyToInternal(int destination, int source);
    // Dumps rows 0 to the smaller of n and the last index.
    virtual void diskAllDebugLimited(int n) const;
    virtual void diskAllDebugMessage(const QString& note, const QString& title1, const QString& title2) const;
    // One box per row, each listing the rows so far.
    virtual void displayOneAfterAnother() const;
    // Column 1 or 2 of row i; any other column gives 0 without a message.
    virtual double get(int which, int i) const;
    // Another row with row k's x: rows before k within 0.000001, rows after
    // it only when exactly equal; -1 if none.
    virtual int sameAsMe_ar1(int k) const;
    // Copies the rows both lists have.
    virtual void copyAnotherDifferentSizeIntoMe(const Dou2Array& other);
    // Appends the other's rows (itself included) after its own.
    virtual void addAnotherToMe(const Dou2Array& other);
    // Collapses each run of consecutive rows within 0.00001 in x and y to its
    // last row.
    virtual void removeAdjacentSameValue();

    QString sNameForDebug;

private:
    enum class DumpKind { All, Limited, Message };
    void dump(DumpKind kind, int lastRow, const QString& note, const QStringList& messageTitles) const;
    QStringList rowCells(int r) const;

    // Column 1 (ar1) at 0, column 2 (ar2) at 1.
    RecordColumns<double, double> rows;
};
