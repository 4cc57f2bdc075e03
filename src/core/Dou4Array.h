#pragma once

#include "core/RecordColumns.h"

#include <QList>
#include <QString>

// The control points of a Bezier curve, one row per anchor: left control point
// x and y (ar1, ar2) and right control point x and y (ar3, ar4). Column 1 is
// the key of sorting. Every operation catches its own failures and returns
// normally; failed reads give 0.
class Dou4Array {
public:
    Dou4Array();
    explicit Dou4Array(int lastIndex);
    virtual ~Dou4Array() = default;
    // Moved, it hands over its rows without an allocation: a design put
    // back as it was takes its kept tables so, where memory has run out.
    Dou4Array(const Dou4Array&) = default;
    Dou4Array(Dou4Array&&) noexcept = default;
    Dou4Array& operator=(const Dou4Array&) = default;
    Dou4Array& operator=(Dou4Array&&) noexcept = default;

    virtual void append(double leftX, double leftY, double rightX, double rightY);
    // Copies the source into column 1 to 4 for the rows both have; any other
    // column copies nothing.
    virtual void copyIntoMe(int column, const QList<double>& source);
    virtual void copyToInternal(int destination, int source);
    virtual void diskAllDebug() const;
    // One box per row, that row alone in whole numbers.
    virtual void displayOneAfterAnother() const;
    virtual void displayAll() const;
    virtual void displayFirst(int n) const;
    virtual void displayLast(int n) const;
    // Column 1 to 4 of the row; any other column gives 0 without a message.
    virtual double get(int column, int row) const;
    virtual double get1(int row) const;
    virtual double get2(int row) const;
    virtual double get3(int row) const;
    virtual double get4(int row) const;
    virtual void insert(int row, double leftX, double leftY, double rightX, double rightY);
    virtual void myRedim(int n);
    virtual void reverse();
    virtual void set(int row, double leftX, double leftY, double rightX, double rightY);
    virtual void set1(int row, double value);
    virtual void set2(int row, double value);
    virtual void set3(int row, double value);
    virtual void set4(int row, double value);
    // Shell sort ascending on column 1.
    virtual void sort();
    virtual void swap(int a, int b);
    virtual int uBound() const;
    virtual void remove(int row);
    // Puts the row, whose column 1 changed, back in order; its new index.
    virtual int putMeInOrder(int row);
    virtual void diskAllDebugMessage(const QString& note, const QString& title1, const QString& title2,
                                     const QString& title3, const QString& title4) const;

    QString sNameForDebug;

private:
    void dump(bool withMessage, const QString& note, const QStringList& messageTitles) const;
    QStringList rowCells(int r, const QString& pattern) const;

    // ar1 to ar4 at 0 to 3.
    RecordColumns<double, double, double, double> rows;
};
