#pragma once

#include "core/DumpLetterPair.h"
#include "core/RecordColumns.h"

#include <QList>
#include <QString>
#include <QStringList>

// Eight double columns that share one row index: the righting-arm curves of
// up to eight earlier stability runs, column k + 1 for entry k, row r at r
// degrees of heel. Failures show "Exception:EightDoubleArray:METHOD" (the
// getters "Exception:Dou8:getN") and the operation returns normally; failed
// reads give -99999.
class EightDoubleArray {
public:
    EightDoubleArray() = default;
    // Rows 0 to lastIndex, all 0.
    explicit EightDoubleArray(int lastIndex);
    virtual ~EightDoubleArray() = default;

    // A tab-separated dump into the debug folder, its name marked with the
    // run's next letter pair.
    virtual void diskAllDebug() const;
    virtual double get2(int i) const;
    // Column toColumn becomes a copy of column fromColumn.
    virtual void CopyInternally(int toColumn, int fromColumn);
    // Column `column` takes the values for the rows both have.
    virtual void CopyIntoMe(int column, const QList<double>& values);
    virtual void displayAll() const;
    virtual void displayFirst(int n) const;
    virtual void displayLast(int n) const;
    // Drops column k, moving the later columns one place left (column 8 then
    // repeats column 7's new values); k = 8 fills column 8 with zeros.
    virtual void DeleteAnArrayAndFillGap(int k);
    // -1 while the container has no rows.
    virtual int uBound() const;
    virtual void myRedim(int n);
    virtual double get3(int i) const;
    virtual double get1(int i) const;
    virtual double get4(int i) const;
    virtual double get5(int i) const;
    virtual double get6(int i) const;
    virtual double get7(int i) const;
    virtual double get8(int i) const;
    virtual void reverse();
    virtual void insert(int i, double v1, double v2, double v3, double v4, double v5, double v6, double v7,
                        double v8);
    // Shell sort ascending on column 1, whole rows moving together.
    virtual void sort();
    virtual void swap(int a, int b);
    virtual void set1(int i, double value);
    // One box with rows first to last, clamped to the rows held.
    virtual void displayMid(int first, int last) const;
    // One box per row, first to last, each with its row line.
    virtual void displayOneAfterAnother() const;
    virtual void set(int i, double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8);
    virtual void set2(int i, double value);
    virtual void set3(int i, double value);
    virtual void set4(int i, double value);
    virtual void set5(int i, double value);
    virtual void set6(int i, double value);
    virtual void set7(int i, double value);
    virtual void set8(int i, double value);
    // setN(i, value) for column 1 to 8; any other column does nothing.
    virtual void setSpecifiedArray(int column, int i, double value);

    QString sNameForDebug;

private:
    double getColumn(int column, int i) const;
    void setColumn(int column, int i, double value);
    QStringList wholeCells(int r) const;

    RecordColumns<double, double, double, double, double, double, double, double> rows;
    // The run marker of the dumps, shared by every container of the class.
    static DumpLetterPair runMarker;
};
