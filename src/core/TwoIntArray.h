#pragma once

#include "core/RecordColumns.h"

#include <QString>

// Rows of two integers: the deck points (station, height in mm), the points of
// the profile's Bezier deck line, the hull's volume-by-waterline table and the
// resistance table. Column 1 is aiOne, column 2 aiTwo. Failed integer reads
// give -99999; most failures show a box and the operation returns normally.
class TwoIntArray {
public:
    TwoIntArray();
    explicit TwoIntArray(int lastIndex);
    virtual ~TwoIntArray() = default;
    // Moved, it hands over its rows without an allocation: a design put
    // back as it was takes its kept tables so, where memory has run out.
    TwoIntArray(const TwoIntArray&) = default;
    TwoIntArray(TwoIntArray&&) noexcept = default;
    TwoIntArray& operator=(const TwoIntArray&) = default;
    TwoIntArray& operator=(TwoIntArray&&) noexcept = default;

    virtual void myRedim(int n);
    // Shell sort ascending on column 1.
    virtual void sort();
    virtual void set(int i, int value1, int value2);
    virtual int get1(int i) const;
    virtual int get2(int i) const;
    virtual void Insert(int i, int value1, int value2);
    virtual void Append(int value1, int value2);
    virtual int UBound() const;
    virtual void swap(int a, int b);
    virtual void set1(int i, int value);
    virtual void set2(int i, int value);
    virtual void reverse();
    // One box per row.
    virtual void display() const;
    // Puts row i, whose column-1 value changed, back in order; its new index.
    virtual int putMeInOrder(int i);
    // True when both lists hold the same rows in the same order.
    bool samePoints(const TwoIntArray& other) const;
    // The first other row with row i's column-1 value; -1 if none.
    virtual int sameOneAsMe(int i) const;
    // The first row whose column 1 holds the value; -1 if none.
    virtual int hasThisOneValue(int value) const;
    // The largest column-2 value; -99999 when empty.
    virtual int maxTwo() const;
    virtual int size() const;
    virtual void displayAll() const;
    virtual void diskAllDebug() const;
    // Nearest-value search in column 1 (column code 1) or column 2 (any other
    // code), from row 1 when startAtOne; codes as RecordAlgorithms::NearestCode.
    virtual int findUnsorted(int column, bool startAtOne, int target, int& below, int& above) const;
    // Removes every row whose column 1 exceeds the limit.
    virtual void removeTooBigValue(int limit);
    virtual void Remove(int i);
    virtual void DisplayFirst(int n) const;
    virtual void DisplayLast(int n) const;

    QString sNameForDebug;

private:
    QStringList rowCells(int r, const QString& pattern) const;

    // Column 1 (aiOne) at 0, column 2 (aiTwo) at 1.
    RecordColumns<int, int> rows;
};
