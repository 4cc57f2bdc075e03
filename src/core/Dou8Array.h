#pragma once

#include "core/RecordColumns.h"

#include <QList>
#include <QString>

// Rows of eight reals: the rocker tweak curve keeps its curvature comb here,
// one row per sample or hair. Columns are numbered 1 to 8 (ar1 to ar8); column
// 1 is the key of sorting. Every operation catches its own failures, reports
// them and returns normally; failed reads give 0 and failed index searches
// RecordFailure::failedIndex.
class Dou8Array {
public:
    Dou8Array();
    // Rows 0 to lastIndex, every cell 0.
    explicit Dou8Array(int lastIndex);
    virtual ~Dou8Array() = default;

    virtual void append(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8);
    // Writes the values into column `which` for the rows both have.
    virtual void copyIntoMe(int which, const QList<double>& values);
    // Copies column `source` into column `destination`, row by row.
    virtual void copyToInternal(int destination, int source);
    virtual void diskAllDebug() const;
    // One box per row for the first n rows.
    virtual void displayOneAfterAnother(int n) const;
    virtual void displayAll() const;
    // One box listing the first n rows.
    virtual void displayFirst(int n) const;
    // One box listing rows uBound - n to uBound (n + 1 rows when there are more).
    virtual void displayLast(int n) const;
    // Column 1 to 8 of the row; any other column gives 0 without a message.
    virtual double get(int which, int i) const;
    virtual double get1(int i) const;
    virtual double get2(int i) const;
    virtual double get3(int i) const;
    virtual double get4(int i) const;
    // Position 0 to uBound + 1; uBound + 1 appends.
    virtual void insert(int i, double v1, double v2, double v3, double v4, double v5, double v6, double v7,
                        double v8);
    // Rows up to n keep their values, new rows hold 0, -1 empties.
    virtual void myRedim(int n);
    virtual void reverse();
    virtual void set(int i, double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8);
    virtual void set1(int i, double value);
    virtual void set2(int i, double value);
    virtual void set3(int i, double value);
    virtual void set4(int i, double value);
    // Shell sort ascending on column 1.
    virtual void sort();
    virtual void swap(int a, int b);
    virtual int uBound() const;
    virtual void remove(int i);
    // Puts the row, whose column 1 changed, back in order; its new index.
    virtual int putMeInOrder(int index);
    virtual void diskAllDebugMessage(const QString& message, const QString& title1, const QString& title2,
                                     const QString& title3, const QString& title4, const QString& title5,
                                     const QString& title6, const QString& title7, const QString& title8) const;
    // Appends the other's rows (itself included) after its own.
    virtual void appendAnotherToMe(const Dou8Array& other);
    // Copies the rows both containers have.
    virtual void copyAnotherDifferentSizeIntoMe(const Dou8Array& other);
    // Copies all rows of an equally long container; refuses another size.
    virtual void copyAnotherIntoMe(const Dou8Array& other);
    // Dumps rows 0 to the smaller of n and uBound.
    virtual void diskAllDebugLimited(int n) const;
    // The first row whose cell lies within 0.000001 of the value; -1 if none.
    virtual int hasThisValue_ar1(double value) const;
    virtual int hasThisValue_ar2(double value) const;
    virtual int hasThisValue_ar3(double value) const;
    virtual int hasThisValue_ar4(double value) const;
    // Removes each row whose cell in column `which` lies within 0.00001 of the
    // next row's, so a run of close values collapses to its last row.
    virtual void removeAdjacentSameValueWhich(int which);
    // The same, for rows that agree with the next row in all eight columns.
    virtual void removeAdjacentSameValue();
    // Removes every row whose cell in column `which` exceeds the value by
    // more than 0.00001.
    virtual void removeTooBigValue(int which, double value);
    // The lowest other row whose cell in column `which` lies within 0.000001
    // of row i's; -1 if none or when an argument is invalid.
    virtual int sameAsMe(int which, int i) const;
    virtual double get5(int i) const;
    virtual double get6(int i) const;
    virtual double get7(int i) const;
    virtual double get8(int i) const;
    virtual int hasThisValue_ar5(double value) const;
    virtual int hasThisValue_ar6(double value) const;
    virtual int hasThisValue_ar8(double value) const;
    virtual int hasThisValue_ar7(double value) const;
    // hasThisValue_arN for the column given by number.
    virtual int hasThisValue(double value, int which) const;
    virtual void set5(int i, double value);
    virtual void set6(int i, double value);
    virtual void set8(int i, double value);
    virtual void set7(int i, double value);
    // setN for the column given by number.
    virtual void setSpecifiedArray(int whichArray, int i, double value);
    // One box listing rows first to last, clamped to the rows.
    virtual void displayMid(int first, int last) const;
    // Drops the column: the later columns move one place left and column 8
    // becomes zeros.
    virtual void deleteAnArrayAndFillGap(int which);

    QString sNameForDebug;

private:
    enum class DumpKind { All, Limited, Message };
    void dump(DumpKind kind, int lastRow, const QString& message, const QStringList& titles) const;
    QStringList rowCells(int r) const;
    // getN and setN of column 1 to 8, reporting under their own names.
    double getColumn(int which, int i) const;
    void setColumn(int which, int i, double value);
    // hasThisValue_arN of column 1 to 8.
    int searchColumn(int which, double value) const;
    // True when every column of the two rows agrees within 0.00001.
    bool rowsAgree(int a, int b) const;

    // ar1 to ar8 at 0 to 7.
    RecordColumns<double, double, double, double, double, double, double, double> rows;
};
