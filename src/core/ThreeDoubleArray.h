#pragma once

#include "core/RecordColumns.h"

#include <QList>
#include <QString>
#include <QStringList>

// Three double columns sharing one row index, column 1 the sort key: the
// resistance curves of the resistance window, one row per speed. Every
// operation shows its own failure ("Exception: ThreeDoubleArray METHOD") and
// returns normally; failed reads give 0.
class ThreeDoubleArray {
public:
    ThreeDoubleArray() = default;
    // Rows 0 to lastIndex, all 0.
    explicit ThreeDoubleArray(int lastIndex);
    virtual ~ThreeDoubleArray() = default;

    virtual void Append(double v1, double v2, double v3);
    // Column `column` takes the values for the rows both have; columns
    // outside 1 to 3 change nothing.
    virtual void CopyIntoMe(int column, const QList<double>& values);
    // Column destination becomes a copy of column source.
    virtual void CopyToInternal(int destination, int source);
    // A tab-separated dump into the debug folder.
    virtual void DiskAllDebug() const;
    virtual void DisplayAll() const;
    virtual void DisplayFirst(int n) const;
    virtual void DisplayLast(int n) const;
    virtual void DisplayOneAfterAnother() const;
    // Column 1 to 3; any other column gives 0 without a message.
    virtual double Get(int column, int i) const;
    virtual double Get1(int i) const;
    virtual double Get2(int i) const;
    virtual double Get3(int i) const;
    virtual void Insert(int i, double v1, double v2, double v3);
    virtual void MyRedim(int n);
    virtual void Reverse();
    virtual void Set(int i, double v1, double v2, double v3);
    virtual void Set1(int i, double value);
    virtual void Set2(int i, double value);
    virtual void Set3(int i, double value);
    // Shell sort ascending on column 1, whole rows moving together.
    virtual void Sort();
    virtual void Swap(int a, int b);
    virtual int UBound() const;
    // Copies every row of a table of the same size; refuses another size.
    virtual void CopyAnotherIntoMe(const ThreeDoubleArray& other);

    QString sNameForDebug;

private:
    QStringList cells(int r, const QString& pattern) const;

    RecordColumns<double, double, double> rows;
};
