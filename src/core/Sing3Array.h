#pragma once

#include "core/RecordColumns.h"
#include "core/RecordFailure.h"

#include <QList>
#include <QString>
#include <QStringList>

// Rows of three single-precision reals: the per-station records of the heeled
// sections, a remembered sweep per test weight and the raw outline of the
// polar projection. Every operation that can fail on a row logs and shows
// "Exception: Sing3Array METHOD" and returns normally; failed reads give 0.
class Sing3Array {
public:
    Sing3Array() = default;
    // Rows 0 to lastIndex, all 0.
    explicit Sing3Array(int lastIndex);
    virtual ~Sing3Array() = default;

    virtual void set1(int i, float value);
    virtual void set2(int i, float value);
    virtual void set3(int i, float value);
    virtual void swap(int i, int j);
    virtual float get1(int i) const;
    virtual float get2(int i) const;
    virtual float get3(int i) const;
    virtual void append(float v1, float v2, float v3);
    virtual void insert(int i, float v1, float v2, float v3);
    virtual void myRedim(int n);
    virtual void reverse();
    virtual void set(int i, float v1, float v2, float v3);
    virtual int uBound() const;
    virtual int numElement() const;
    // Column 1 to 3; any other column gives 0 without a message.
    virtual float get(int column, int i) const;
    virtual void remove(int i);

    // Shell sort ascending on column 1, whole rows moving together.
    virtual void sort();
    // Moves row i, whose column-1 value changed, to its place; its new index.
    virtual int putMeInOrder(int i);
    // The first row whose column 1 lies within 0.00001 of the value; -1 if none.
    virtual int hasThisValue_ar1(float value) const;
    // Another row with row i's column-1 value: earlier rows within 0.00001,
    // later rows only when exactly equal; -1 if none.
    virtual int sameAsMe_ar1(int i) const;
    // Searches nothing: always 0, the arguments untouched.
    virtual int findUnsorted(int column, bool skipFirst, float value, int& lower, int& upper) const;
    // Removes every row whose column-1 value exceeds the limit.
    virtual void removeTooBigValue_ar1(int limit);
    // Copies every row of a container of the same size; refuses another size.
    virtual void copyAnotherIntoMe(const Sing3Array& other);
    // Column `which` (1 to 3) takes the values for the rows both have.
    virtual void copyIntoMe(int which, const QList<float>& values);
    // Column destination becomes a copy of column source.
    virtual void copyToInternal(int destination, int source);
    // Message boxes of the rows ("-0000#.0000"): one per row listing the
    // rows so far, all rows, the first n, the last n + 1.
    virtual void displayOneAfterAnother() const;
    virtual void displayAll() const;
    virtual void displayFirst(int n) const;
    virtual void displayLast(int n) const;
    // Tab-separated dumps into the debug folder: every row, rows 0 to n, or
    // every row after a heading line and a line of column captions.
    virtual void diskAllDebug() const;
    virtual void diskAllDebugLimited(int n) const;
    virtual void diskAllDebugMessage(const QString& heading, const QString& caption1, const QString& caption2,
                                     const QString& caption3) const;

    // Shows the rows in a modal list window; returns once it closed.
    virtual void displayAllListbox() const;

    QString sNameForDebug;

private:
    QStringList rowCells(int r) const;
    void dump(const RecordFailure::Policy& failure, int lastRow, bool withMessage, const QString& heading,
              const QStringList& captions) const;

    RecordColumns<float, float, float> rows;
};
