#pragma once

#include "core/RecordColumns.h"

#include <QList>
#include <QString>

// Rows of two integers: the points of the rocker and seam-width tweak curves
// (station and height or half-width in mm, ascending by station) and the
// design core's start and snap copies of them. Column 1 is ai1, column 2 ai2.
// Every operation catches its own failures, logs and shows them and returns
// normally; failed reads give 0.
class Int2Array {
public:
    Int2Array();
    explicit Int2Array(int lastIndex);
    virtual ~Int2Array() = default;
    // Moved, it hands over its rows without an allocation: a design put
    // back as it was takes its kept tables so, where memory has run out.
    Int2Array(const Int2Array&) = default;
    Int2Array(Int2Array&&) noexcept = default;
    Int2Array& operator=(const Int2Array&) = default;
    Int2Array& operator=(Int2Array&&) noexcept = default;

    virtual void append(int value1, int value2);
    // Resizes to the other's rows and copies both columns.
    virtual void copyAnotherIntoMe(const Int2Array& other);
    // Copies the list into column `which` (1 or 2) for the rows both have.
    virtual void copyIntoMe(int which, const QList<int>& values);
    // Copies the source column into the destination column.
    virtual void copyToInternal(int destination, int source);
    virtual void diskAllDebug() const;
    virtual void displayAll() const;
    virtual void displayFirst(int n) const;
    virtual void displayLast(int n) const;
    // Column 1 or 2 of row i; any other column code gives 0 without a message.
    virtual int get(int column, int i) const;
    virtual int get1(int i) const;
    virtual int get2(int i) const;
    virtual void set(int i, int value1, int value2);
    virtual void set1(int i, int value);
    virtual void set2(int i, int value);
    virtual void insert(int i, int value1, int value2);
    virtual void myRedim(int n);
    virtual void reverse();
    // Shell sort ascending on column 1.
    virtual void sort();
    virtual void swap(int a, int b);
    virtual int uBound() const;
    // Nearest-value search in column 1 or 2 (column code 1 or 2; any other
    // code scans nothing and gives -1), from row 1 when startAtOne.
    virtual int findUnsorted(int column, bool startAtOne, int target, int& below, int& above) const;
    virtual int putMeInOrder(int i);
    virtual void remove(int i);
    virtual int hasThisValue_ai1(int value) const;
    virtual int sameAsMe_ai1(int i) const;
    virtual void removeTooBigValue_ai1(int limit);
    virtual void displayOneAfterAnother() const;
    // Dumps rows 0 to the smaller of n and the last index.
    virtual void diskAllDebugLimited(int n) const;
    // Dumps all rows with a note line and a second header of the caller's titles.
    virtual void diskAllDebugMessage(const QString& note, const QString& title1, const QString& title2) const;
    virtual int hasThisValue_ai2(int value) const;
    // Inserts the row at its place in ascending column 1; its index.
    virtual int insertInRightPlace(int x, int y);
    virtual bool rfSameAsAnother(const Int2Array& other) const;
    // The first row whose column (code 1 or 2) holds the value; -1 if none or
    // for any other code.
    virtual int findValue(int column, int value) const;

    QString sNameForDebug;

private:
    enum class DumpKind { All, Limited, Message };
    void dump(DumpKind kind, int lastRow, const QString& note, const QStringList& messageTitles) const;
    QStringList rowCells(int r) const;

    // Column 1 (ai1) at 0, column 2 (ai2) at 1.
    RecordColumns<int, int> rows;
};
