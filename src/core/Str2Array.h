#pragma once

#include "core/RecordColumns.h"

#include <QString>

// Rows of two texts: the design's texts, row 0 "Name" and the design's name,
// row 1 "DesignNote" and its note. The cell reads and writes show a box for a
// row that does not exist and return normally (reads then give the empty
// text); the other operations pass a failure on to their caller as a
// CheckedFailure.
class Str2Array {
public:
    Str2Array();
    explicit Str2Array(int lastIndex);
    virtual ~Str2Array() = default;
    // Moved, it hands over its rows without an allocation: a design put
    // back as it was takes its kept tables so, where memory has run out.
    Str2Array(const Str2Array&) = default;
    Str2Array(Str2Array&&) noexcept = default;
    Str2Array& operator=(const Str2Array&) = default;
    Str2Array& operator=(Str2Array&&) noexcept = default;

    virtual void append(const QString& label, const QString& text);
    virtual void diskAllDebug() const;
    // One box per row.
    virtual void display() const;
    virtual void displayAll() const;
    // Nearest-text search in column 1, from row 1 when startAtOne.
    virtual int findUnsortedAsOne(bool startAtOne, const QString& target, int& below, int& above) const;
    virtual QString get1(int i) const;
    virtual QString get2(int i) const;
    virtual void insert(int i, const QString& label, const QString& text);
    virtual void myRedim(int n);
    // Puts row i, whose label changed, back in order; its new index.
    virtual int putMeInOrder(int i);
    virtual void remove(int i);
    // The first other row with row i's label; -1 if none.
    virtual int sameOneAsMe(int i) const;
    virtual void set(int i, const QString& label, const QString& text);
    virtual void set1(int i, const QString& label);
    virtual void set2(int i, const QString& text);
    virtual int size() const;
    // Shell sort ascending on column 1.
    virtual void sort1();
    // Shell sort ascending on column 2.
    virtual void sort2();
    virtual void swap(int a, int b);
    virtual int uBound() const;

private:
    QStringList rowCells(int r) const;

    // Column 1 (asOne) at 0, column 2 (asTwo) at 1.
    RecordColumns<QString, QString> rows;
    // No operation sets it; the dumps write it.
    QString sNameForDebug;
};
