/*
 * Shows rows of a container as text in message boxes. The range functions turn a count into
 * inclusive bounds, and the show functions walk those bounds, ask the callback for each row's
 * cells and pass the joined text to the dialog service.
 */
#include "core/RecordDisplay.h"

#include "core/DialogService.h"

#include <algorithm>

const QString RecordDisplay::carriageReturn = QStringLiteral("\r");
#ifdef Q_OS_WIN
const QString RecordDisplay::endOfLine = QStringLiteral("\r\n");
#else
const QString RecordDisplay::endOfLine = QStringLiteral("\n");
#endif

RecordDisplay::Range RecordDisplay::allRows(int last)
{
    return {0, last};
}

RecordDisplay::Range RecordDisplay::firstRows(int n, int last)
{
    // A count of 0 or less ends below 0, so the loops see no rows: firstRows(0, 9) is 0 to -1.
    return {0, std::min(n - 1, last)};
}

RecordDisplay::Range RecordDisplay::lastRows(int n, int last)
{
    if (n < 0)
        return {0, -1};
    // With last 9 and n 2 this is 7 to 9.
    return {std::max(0, last - n), last};
}

QString RecordDisplay::rowText(const QStringList& cells)
{
    return cells.join(QStringLiteral("  "));
}

void RecordDisplay::showList(Range range, const std::function<QStringList(int)>& rowCells, const QString& lineBreak)
{
    // The text is complete before the box opens, so a callback that throws shows nothing here,
    // whereas showEach and showGrowing have already shown the earlier rows.
    QString list;
    for (int r = range.first; r <= range.last; ++r)
        list += rowText(rowCells(r)) + lineBreak;
    DialogService::instance().showMessage(list);
}

void RecordDisplay::showAll(int last, const std::function<QStringList(int)>& rowCells, const QString& lineBreak,
                            const QString& emptyNote)
{
    if (last < 0)
        DialogService::instance().showMessage(emptyNote);
    else
        showList(allRows(last), rowCells, lineBreak);
}

void RecordDisplay::showEach(Range range, const std::function<QStringList(int)>& rowCells)
{
    for (int r = range.first; r <= range.last; ++r)
        DialogService::instance().showMessage(rowText(rowCells(r)));
}

void RecordDisplay::showGrowing(Range range, const std::function<QStringList(int)>& rowCells,
                                const QString& lineBreak)
{
    QString list;
    for (int r = range.first; r <= range.last; ++r) {
        list += rowText(rowCells(r)) + lineBreak;
        DialogService::instance().showMessage(list);
    }
}
