#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Shows a record container's rows in message boxes, for a developer looking at
// a container while the program runs. A row's text is its cells joined by two
// spaces.
class RecordDisplay {
public:
    // Rows first to last; empty when last < first.
    struct Range {
        int first;
        int last;
    };

    // The line breaks of the lists: a carriage return (code 13) or the
    // platform's end of line.
    static const QString carriageReturn;
    static const QString endOfLine;

    static Range allRows(int last);
    // The first n rows: 0 to the smaller of n - 1 and last.
    static Range firstRows(int n, int last);
    // From the greater of 0 and last - n to last (n + 1 rows when there are
    // more); a negative n selects none.
    static Range lastRows(int n, int last);

    // One box listing the rows, each followed by the line break, also when the
    // range is empty.
    static void showList(Range range, const std::function<QStringList(int)>& rowCells, const QString& lineBreak);
    // One box listing every row of 0 to last; with no row, one box with the
    // empty note alone.
    static void showAll(int last, const std::function<QStringList(int)>& rowCells, const QString& lineBreak,
                        const QString& emptyNote);
    // One box per row, each with that row alone.
    static void showEach(Range range, const std::function<QStringList(int)>& rowCells);
    // One box per row, each listing the rows so far.
    static void showGrowing(Range range, const std::function<QStringList(int)>& rowCells, const QString& lineBreak);

    static QString rowText(const QStringList& cells);
};
