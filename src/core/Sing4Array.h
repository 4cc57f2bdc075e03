#pragma once

#include "core/RecordColumns.h"
#include "core/RecordFailure.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// Rows of four single-precision reals (ar1 to ar4): the vertex rows of a
// station polygon and the stability sweep's row per heel degree. Values are
// stored as 32-bit floats; a wider value is rounded on the way in.
//
// Failures differ by operation: most writers show "Exception:Sing4Array:..."
// and change nothing, get1 checks its row and shows "Error: Sing4Array@Get1",
// get2 logs and shows, append, get3, get4 and get pass the failure on.
//
// Nothing derives from it, and the reads of a row that exists are inline: the
// heel sweep reads every vertex of every station at each degree.
class Sing4Array final {
public:
    Sing4Array() = default;
    // Rows 0 to lastIndex, all 0.
    explicit Sing4Array(int lastIndex);
    virtual ~Sing4Array() = default;
    Sing4Array(const Sing4Array&) = default;
    Sing4Array& operator=(const Sing4Array&) = default;
    // A move takes the rows without copying them.
    Sing4Array(Sing4Array&&) = default;
    Sing4Array& operator=(Sing4Array&&) = default;

    virtual void append(float v1, float v2, float v3, float v4);
    virtual float get1(int i) const { return rows.hasRow(i) ? rows.cell<0>(i) : failedGet1(); }
    virtual float get2(int i) const { return rows.hasRow(i) ? rows.cell<1>(i) : failedGet2(i); }
    virtual float get3(int i) const { return rows.cell<2>(i); }
    virtual float get4(int i) const { return rows.cell<3>(i); }
    // Column 1 to 4; any other column gives 0 without a message.
    virtual float get(int column, int i) const;
    virtual void insert(int i, float v1, float v2, float v3, float v4);
    virtual void myRedim(int n);
    virtual void reverse();
    // Inline for a row that exists: a station polygon sets every row it builds.
    virtual void set(int i, float v1, float v2, float v3, float v4)
    {
        if (rows.hasRow(i))
            rows.setRow(i, v1, v2, v3, v4);
        else
            failedSet(i);
    }
    virtual void set1(int i, float value);
    virtual void set2(int i, float value);
    virtual void set3(int i, float value);
    virtual void set4(int i, float value);
    virtual void swap(int i, int j);
    // Column 3 of every row takes value(x, y) of its columns 1 and 2: one
    // pass over the rows, for a whole polygon's distances.
    template <typename Value>
    void set3FromColumns12(Value value)
    {
        rows.setColumnFrom<2, 0, 1>(value);
    }
    // Whether every cell of every row is a finite number.
    bool allFinite() const;
    // Each column whole, rows 0 to uBound.
    const std::vector<float>& values1() const { return rows.column<0>(); }
    const std::vector<float>& values2() const { return rows.column<1>(); }
    const std::vector<float>& values3() const { return rows.column<2>(); }
    const std::vector<float>& values4() const { return rows.column<3>(); }
    virtual int uBound() const { return rows.lastIndex(); }
    // Shell sort ascending on column 1, whole rows moving together.
    virtual void sort();
    // Column `which` (1 to 4) takes the values for the rows both have; any
    // other column changes nothing.
    virtual void CopyTo(int which, const QList<float>& values);
    // Column destination becomes a copy of column source; columns outside 1
    // to 4 change nothing.
    virtual void CopyToInternal(int destination, int source);
    // Message boxes of the rows, values rounded to whole numbers: one per
    // row, all rows, the first n, the last n + 1.
    virtual void display() const;
    virtual void displayAll() const;
    virtual void displayFirst(int n) const;
    virtual void displayLast(int n) const;
    // Tab-separated dumps into the debug folder; the message dump adds a
    // heading line and a line of the caller's column captions.
    virtual void diskAllDebug() const;
    virtual void diskAllDebugMessage(const QString& heading, const QString& caption1, const QString& caption2,
                                     const QString& caption3, const QString& caption4) const;

    // Shows the rows in a modal list window; returns once it closed.
    virtual void displayAllWinShowArray4S() const;

    QString sNameForDebug;

protected:
    RecordColumns<float, float, float, float> rows;

private:
    // The failing reads, which report as the class says.
    static float failedGet1();
    void failedSet(int i);
    float failedGet2(int i) const;
    QStringList wholeCells(int r) const;
    void dump(const RecordFailure::Policy& failure, bool withMessage, const QString& heading,
              const QStringList& captions) const;
};
