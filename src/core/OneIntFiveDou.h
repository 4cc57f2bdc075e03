#pragma once

#include "core/RecordColumns.h"

#include <QList>
#include <QString>
#include <QStringList>

// Rows of one integer (ai1, the key) and five doubles (ar2 to ar6): the
// measurements at representative positions along the hull for the
// particulars report. Most failures show their own text and the operation
// returns normally, failed reads giving -99999; the searches, copies, dumps
// and displays pass a failure on.
class OneIntFiveDou {
public:
    OneIntFiveDou() = default;
    // Rows 0 to lastIndex, all 0.
    explicit OneIntFiveDou(int lastIndex);
    virtual ~OneIntFiveDou() = default;

    // c1 becomes the integer of column 1.
    virtual void append(double c1, double c2, double c3, double c4, double c5, double c6);
    // Column 1 to 6 takes the values for the rows both have; any other
    // column changes nothing.
    virtual void copyIntoMe(int column, const QList<double>& values);
    // Column toColumn becomes a copy of column fromColumn.
    virtual void copyInternally(int toColumn, int fromColumn);
    virtual void diskAllDebug() const;
    virtual void displayOneAfterAnother() const;
    virtual void displayAll() const;
    virtual void displayFirst(int n) const;
    virtual void displayLast(int n) const;
    // One box with rows from to to, clamped to the rows held.
    virtual void displayMid(int from, int to) const;
    // Column 1 to 6, column 1 as a real.
    virtual double get(int column, int i) const;
    virtual int get1(int i) const;
    virtual double get2(int i) const;
    virtual double get3(int i) const;
    virtual double get4(int i) const;
    virtual double get5(int i) const;
    virtual void insert(int i, int c1, double c2, double c3, double c4, double c5, double c6);
    virtual void myRedim(int n);
    virtual void reverse();
    virtual void set(int i, int c1, double c2, double c3, double c4, double c5, double c6);
    virtual void set1(int i, int value);
    virtual void set2(int i, double value);
    virtual void set3(int i, double value);
    virtual void set4(int i, double value);
    virtual void set5(int i, double value);
    // Shell sort ascending on column 1, whole rows moving together.
    virtual void sort();
    virtual void swap(int a, int b);
    virtual int uBound() const;
    // Moves row i, whose key changed, to its place; its new index.
    virtual int putMeInOrder(int i);
    // The lowest other row with row i's key; -1 if none.
    virtual int sameAsMe1(int i) const;
    // Removes every row whose key exceeds the value.
    virtual void removeTooBigValue(int value);
    virtual void remove(int i);
    // The lowest row whose key is the value; -1 if none.
    virtual int hasThisValueIn1(int value) const;
    virtual double get6(int i) const;
    virtual void set6(int i, double value);

protected:
    QString sNameForDebug;

private:
    QStringList cells(int r, const QString& realPattern) const;
    double realAt(int column, int i) const;
    void setAt(int column, int i, double value);

    RecordColumns<int, double, double, double, double, double> rows;
};
