#include "core/Dou8Array.h"

#include "core/CheckedFailure.h"
#include "core/CheckedList.h"
#include "core/FailureReporter.h"
#include "core/NumberFormat.h"
#include "core/RecordColumnCopy.h"
#include "core/RecordDisplay.h"
#include "core/RecordDump.h"
#include "core/RecordFailure.h"
#include "core/math/NumericPrimitives.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using Mode = RecordFailure::Mode;
using Form = RecordFailure::Form;
using Policy = RecordFailure::Policy;

constexpr const char* name = "Dou8Array";

// Most operations log "Exception - Dou8Array.METHOD" and show the four-line
// block; a few log and show the one-line "Exception - CLASS: ..." text.
constexpr Policy block(const char* method, const char* methodLine = nullptr)
{
    return {Mode::Report, Form::Block, name, method, methodLine};
}

constexpr Policy line(const char* method)
{
    return {Mode::Report, Form::ClassMethod, name, method};
}

constexpr Policy appendFailure = block("append");
constexpr Policy copyIntoMeFailure = block("copyIntoMe");
constexpr Policy copyToInternalFailure = block("copyToInternal");
constexpr Policy diskAllDebugFailure = line("diskAllDebug");
constexpr Policy displayOneAfterAnotherFailure = block("displayOneAfterAnother");
constexpr Policy displayAllFailure = block("displayAll");
constexpr Policy displayFirstFailure = block("displayFirst");
constexpr Policy displayLastFailure = block("displayLast");
constexpr Policy constructorFailure = block("constructor");
constexpr Policy getFailure = block("get");
constexpr Policy insertFailure = line("insert");
constexpr Policy myRedimFailure = block("myRedim");
constexpr Policy reverseFailure = line("reverse");
constexpr Policy setFailure = line("set");
constexpr Policy sortFailure = block("sort");
constexpr Policy swapFailure = block("swap");
constexpr Policy removeFailure = line("remove");
constexpr Policy putMeInOrderFailure = line("putMeInOrder");
constexpr Policy diskAllDebugMessageFailure = block("diskAllDebugMessage");
constexpr Policy appendAnotherToMeFailure = block("appendAnotherToMe");
constexpr Policy copyAnotherDifferentSizeIntoMeFailure = block("copyAnotherDifferentSizeIntoMe");
constexpr Policy copyAnotherIntoMeFailure = block("copyAnotherIntoMe", "CopyAnotherIntoMe");
constexpr Policy diskAllDebugLimitedFailure = block("diskAllDebugLimited");
constexpr Policy removeAdjacentSameValueWhichFailure =
    block("removeAdjacentSameValueWhich", "removeAdjacentSameValue");
constexpr Policy removeAdjacentSameValueFailure = block("removeAdjacentSameValue");
constexpr Policy removeTooBigValueFailure = block("removeTooBigValue");
constexpr Policy sameAsMeFailure = block("sameAsMe");
constexpr Policy hasThisValueFailure = block("hasThisValue");
constexpr Policy setSpecifiedArrayFailure = block("setSpecifiedArray");
constexpr Policy displayMidFailure = block("displayMid");
constexpr Policy deleteAnArrayAndFillGapFailure = block("deleteAnArrayAndFillGap");

constexpr Policy getterFailures[] = {block("get1"), block("get2"), block("get3"), block("get4"),
                                     block("get5"), block("get6"), block("get7"), block("get8")};
constexpr Policy setterFailures[] = {block("set1"), block("set2"), block("set3"), block("set4"),
                                     block("set5"), block("set6"), block("set7"), block("set8")};
constexpr Policy searchFailures[] = {block("hasThisValue_ar1"), block("hasThisValue_ar2"),
                                     block("hasThisValue_ar3"), block("hasThisValue_ar4"),
                                     block("hasThisValue_ar5"), block("hasThisValue_ar6"),
                                     block("hasThisValue_ar7"), block("hasThisValue_ar8")};

// Values that count as one in the searches, and in the filters.
constexpr double searchTolerance = 0.000001;
constexpr double filterTolerance = 0.00001;

const QString valuePattern = QStringLiteral("-0000#.0000");

}  // namespace

Dou8Array::Dou8Array() = default;

Dou8Array::Dou8Array(int lastIndex)
{
    // myRedim reports its own failure; the constructor adds none.
    RecordFailure::attempt(constructorFailure, [&] { myRedim(lastIndex); });
}

void Dou8Array::append(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8)
{
    RecordFailure::attempt(appendFailure, [&] { rows.appendRow(v1, v2, v3, v4, v5, v6, v7, v8); });
}

void Dou8Array::copyIntoMe(int which, const QList<double>& values)
{
    RecordFailure::attempt(copyIntoMeFailure, [&] { RecordColumnCopy::fill(rows, which, values, true); });
}

void Dou8Array::copyToInternal(int destination, int source)
{
    RecordFailure::attempt(copyToInternalFailure,
                           [&] { RecordColumnCopy::within(rows, destination, source, QStringLiteral("Dou8Array")); });
}

void Dou8Array::diskAllDebug() const
{
    dump(DumpKind::All, uBound(), QString(), QStringList());
}

void Dou8Array::displayOneAfterAnother(int n) const
{
    RecordFailure::attempt(displayOneAfterAnotherFailure, [&] {
        RecordDisplay::showEach(RecordDisplay::firstRows(n, uBound()), [this](int r) { return rowCells(r); });
    });
}

void Dou8Array::displayAll() const
{
    RecordFailure::attempt(displayAllFailure, [&] {
        RecordDisplay::showAll(uBound(), [this](int r) { return rowCells(r); }, RecordDisplay::carriageReturn,
                               QStringLiteral("No data in the Dou8Array"));
    });
}

void Dou8Array::displayFirst(int n) const
{
    RecordFailure::attempt(displayFirstFailure, [&] {
        if (n < 1)
            return;
        RecordDisplay::showList(RecordDisplay::firstRows(n, uBound()), [this](int r) { return rowCells(r); },
                                RecordDisplay::carriageReturn);
    });
}

void Dou8Array::displayLast(int n) const
{
    RecordFailure::attempt(displayLastFailure, [&] {
        if (n < 1)
            return;
        RecordDisplay::showList(RecordDisplay::lastRows(n, uBound()), [this](int r) { return rowCells(r); },
                                RecordDisplay::carriageReturn);
    });
}

double Dou8Array::get(int which, int i) const
{
    return RecordFailure::readColumn(getFailure, rows, which, i);
}

double Dou8Array::get1(int i) const
{
    return getColumn(1, i);
}

double Dou8Array::get2(int i) const
{
    return getColumn(2, i);
}

double Dou8Array::get3(int i) const
{
    return getColumn(3, i);
}

double Dou8Array::get4(int i) const
{
    return getColumn(4, i);
}

void Dou8Array::insert(int i, double v1, double v2, double v3, double v4, double v5, double v6, double v7,
                       double v8)
{
    RecordFailure::attempt(insertFailure, [&] { rows.insertRow(i, v1, v2, v3, v4, v5, v6, v7, v8); });
}

void Dou8Array::myRedim(int n)
{
    // Below -1 is refused like any other failure, and every column keeps its length.
    RecordFailure::attempt(myRedimFailure, [&] { rows.resize(n); });
}

void Dou8Array::reverse()
{
    RecordFailure::attempt(reverseFailure, [&] { rows.reverseRows(); });
}

void Dou8Array::set(int i, double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8)
{
    RecordFailure::attempt(setFailure, [&] { rows.setRow(i, v1, v2, v3, v4, v5, v6, v7, v8); });
}

void Dou8Array::set1(int i, double value)
{
    setColumn(1, i, value);
}

void Dou8Array::set2(int i, double value)
{
    setColumn(2, i, value);
}

void Dou8Array::set3(int i, double value)
{
    setColumn(3, i, value);
}

void Dou8Array::set4(int i, double value)
{
    setColumn(4, i, value);
}

void Dou8Array::sort()
{
    RecordFailure::attempt(sortFailure, [&] { rows.shellSort<0>(std::less<double>()); });
}

void Dou8Array::swap(int a, int b)
{
    // A row that does not exist is one failure of the exchange; neither row
    // changes.
    RecordFailure::attempt(swapFailure, [&] { rows.exchangeRows(a, b); });
}

int Dou8Array::uBound() const
{
    return rows.lastIndex();
}

void Dou8Array::remove(int i)
{
    RecordFailure::attempt(removeFailure, [&] { rows.removeRow(i); });
}

int Dou8Array::putMeInOrder(int index)
{
    return RecordFailure::attempt(putMeInOrderFailure, RecordFailure::failedIndex, [&] {
        rows.cell<0>(index);  // a row that does not exist is a failure
        return rows.placeInOrder<0>(index, std::less<double>());
    });
}

void Dou8Array::diskAllDebugMessage(const QString& message, const QString& title1, const QString& title2,
                                    const QString& title3, const QString& title4, const QString& title5,
                                    const QString& title6, const QString& title7, const QString& title8) const
{
    dump(DumpKind::Message, uBound(), message, {title1, title2, title3, title4, title5, title6, title7, title8});
}

void Dou8Array::appendAnotherToMe(const Dou8Array& other)
{
    RecordFailure::attempt(appendAnotherToMeFailure, [&] { rows.appendRowsOf(other.rows); });
}

void Dou8Array::copyAnotherDifferentSizeIntoMe(const Dou8Array& other)
{
    RecordFailure::attempt(copyAnotherDifferentSizeIntoMeFailure, [&] { rows.copyLeadingRowsOf(other.rows); });
}

void Dou8Array::copyAnotherIntoMe(const Dou8Array& other)
{
    RecordFailure::attempt(copyAnotherIntoMeFailure, [&] {
        if (other.uBound() != uBound()) {
            FailureReporter::show(QStringLiteral("CopyAnotherIntoMe passed a Dou8Array of a different size."));
            return;
        }
        rows.copyLeadingRowsOf(other.rows);
    });
}

void Dou8Array::diskAllDebugLimited(int n) const
{
    dump(DumpKind::Limited, std::min(n, uBound()), QString(), QStringList());
}

int Dou8Array::hasThisValue_ar1(double value) const
{
    return searchColumn(1, value);
}

int Dou8Array::hasThisValue_ar2(double value) const
{
    return searchColumn(2, value);
}

int Dou8Array::hasThisValue_ar3(double value) const
{
    return searchColumn(3, value);
}

int Dou8Array::hasThisValue_ar4(double value) const
{
    return searchColumn(4, value);
}

void Dou8Array::removeAdjacentSameValueWhich(int which)
{
    RecordFailure::attempt(removeAdjacentSameValueWhichFailure, [&] {
        if (!rows.isColumnNumber(which))
            return;
        rows.collapseRuns(
            [&](int a, int b) { return std::abs(rows.cellOf(which, a) - rows.cellOf(which, b)) < filterTolerance; });
    });
}

void Dou8Array::removeAdjacentSameValue()
{
    RecordFailure::attempt(removeAdjacentSameValueFailure,
                           [&] { rows.collapseRuns([this](int a, int b) { return rowsAgree(a, b); }); });
}

void Dou8Array::removeTooBigValue(int which, double value)
{
    RecordFailure::attempt(removeTooBigValueFailure, [&] {
        if (!rows.isColumnNumber(which)) {
            FailureReporter::show(
                QStringLiteral("Dou8Array.removeTooBigValuepassed an out of bounds value for <which> array"));
            return;
        }
        rows.removeRowsWhere([&](int r) { return rows.cellOf(which, r) > value + filterTolerance; });
    });
}

int Dou8Array::sameAsMe(int which, int i) const
{
    return RecordFailure::attempt(sameAsMeFailure, RecordFailure::failedIndex, [&] {
        if (!rows.hasRow(i)) {
            FailureReporter::show(QStringLiteral("Dou8Array.sameAsMe passed an index out of range"));
            return -1;
        }
        if (!rows.isColumnNumber(which)) {
            FailureReporter::show(
                QStringLiteral("Dou8Array.sameAsMepassed an out of bounds value for <which> array"));
            return -1;
        }
        const double v = rows.cellOf(which, i);
        const auto near = [&](int r) { return std::abs(v - rows.cellOf(which, r)) < searchTolerance; };
        return RecordAlgorithms::firstOtherMatch(i, uBound(), near, near);
    });
}

double Dou8Array::get5(int i) const
{
    return getColumn(5, i);
}

double Dou8Array::get6(int i) const
{
    return getColumn(6, i);
}

double Dou8Array::get7(int i) const
{
    return getColumn(7, i);
}

double Dou8Array::get8(int i) const
{
    return getColumn(8, i);
}

int Dou8Array::hasThisValue_ar5(double value) const
{
    return searchColumn(5, value);
}

int Dou8Array::hasThisValue_ar6(double value) const
{
    return searchColumn(6, value);
}

int Dou8Array::hasThisValue_ar8(double value) const
{
    return searchColumn(8, value);
}

int Dou8Array::hasThisValue_ar7(double value) const
{
    return searchColumn(7, value);
}

int Dou8Array::hasThisValue(double value, int which) const
{
    return RecordFailure::attempt(hasThisValueFailure, RecordFailure::failedIndex, [&] {
        if (!rows.isColumnNumber(which)) {
            FailureReporter::show(QStringLiteral("Dou8Array:hasThisValue passed an invalid value for which"));
            return -1;
        }
        return searchColumn(which, value);
    });
}

void Dou8Array::set5(int i, double value)
{
    setColumn(5, i, value);
}

void Dou8Array::set6(int i, double value)
{
    setColumn(6, i, value);
}

void Dou8Array::set8(int i, double value)
{
    setColumn(8, i, value);
}

void Dou8Array::set7(int i, double value)
{
    setColumn(7, i, value);
}

void Dou8Array::setSpecifiedArray(int whichArray, int i, double value)
{
    RecordFailure::attempt(setSpecifiedArrayFailure, [&] {
        if (!rows.isColumnNumber(whichArray)) {
            FailureReporter::show(
                QStringLiteral("Dou8Array:setSpecifiedArray passed an invalid value for whichArray"));
            return;
        }
        setColumn(whichArray, i, value);
    });
}

void Dou8Array::displayMid(int first, int last) const
{
    RecordFailure::attempt(displayMidFailure, [&] {
        int a = MathMethods::iMax(0, first);
        const int b = MathMethods::iMin(last, uBound());
        a = MathMethods::iMin(a, b);
        if (b < 0)
            throw CheckedFailure("displayMid: no row to list");
        RecordDisplay::showList({a, b}, [this](int r) { return rowCells(r); }, RecordDisplay::carriageReturn);
    });
}

void Dou8Array::deleteAnArrayAndFillGap(int which)
{
    RecordFailure::attempt(deleteAnArrayAndFillGapFailure, [&] {
        if (!rows.isColumnNumber(which))
            return;
        for (int j = which; j <= 7; ++j)
            copyToInternal(j, j + 1);
        for (int r = 0; r <= uBound(); ++r)
            rows.setCell<7>(r, 0.0);
    });
}

void Dou8Array::dump(DumpKind kind, int lastRow, const QString& message, const QStringList& titles) const
{
    const Policy& failure = kind == DumpKind::All       ? diskAllDebugFailure
                            : kind == DumpKind::Limited ? diskAllDebugLimitedFailure
                                                        : diskAllDebugMessageFailure;
    RecordFailure::attempt(failure, [&] {
        RecordDump::Layout layout;
        layout.classLabel = QStringLiteral("Dou8Array");
        // The full dump's stamp carries the run's letter pair, so dumps made
        // within one second keep apart.
        layout.tag = kind == DumpKind::All ? QStringLiteral("_D8A_") : QStringLiteral("_Dou8Array_");
        layout.stampKind = kind == DumpKind::All ? 7 : 4;
        layout.debugName = sNameForDebug;
        layout.columnTitles = CheckedList::of({QStringLiteral("Dou1"), QStringLiteral("Dou2"), QStringLiteral("Dou3"),
                                               QStringLiteral("Dou4"), QStringLiteral("Dou5"), QStringLiteral("Dou6"),
                                               QStringLiteral("Dou7"), QStringLiteral("Dou8")});
        layout.indexPattern = QStringLiteral("#");
        layout.withMessage = kind == DumpKind::Message;
        layout.note = message;
        layout.messageTitles = titles;
        if (RecordDump::write(layout, lastRow, [this](int r) { return rowCells(r); })
            == RecordDump::Outcome::NoFolder)
            throw CheckedFailure("the debug folder cannot be made");
    });
}

QStringList Dou8Array::rowCells(int r) const
{
    QStringList cells;
    for (int which = 1; which <= 8; ++which)
        cells << NumberFormat::format(rows.cellOf(which, r), valuePattern);
    return cells;
}

double Dou8Array::getColumn(int which, int i) const
{
    return RecordFailure::attempt(getterFailures[which - 1], 0.0, [&] { return rows.cellOf(which, i); });
}

void Dou8Array::setColumn(int which, int i, double value)
{
    RecordFailure::attempt(setterFailures[which - 1], [&] { rows.setCellOf(which, i, value); });
}

int Dou8Array::searchColumn(int which, double value) const
{
    return RecordFailure::attempt(searchFailures[which - 1], RecordFailure::failedIndex,
                                  [&] { return rows.firstRowNear(which, value, searchTolerance); });
}

bool Dou8Array::rowsAgree(int a, int b) const
{
    for (int which = 1; which <= 8; ++which) {
        if (!(std::abs(rows.cellOf(which, a) - rows.cellOf(which, b)) < filterTolerance))
            return false;
    }
    return true;
}
