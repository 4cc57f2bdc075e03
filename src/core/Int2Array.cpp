/*
 * Keeps rows of two integers and guards the work on them in one way: it goes as a lambda to
 * RecordFailure::attempt, with a constant policy naming the method and, where something is
 * returned, the value that stands for failure. That value is 0 for cell reads, failedIndex for
 * searches and false for the comparison. Callers number the columns 1 and 2, while the template
 * arguments below number them 0 and 1. Displays and dumps take their text from rowCells. Several
 * methods go through the virtual uBound, get1 and get2, so an override of those changes them too.
 */
#include "core/Int2Array.h"

#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/NumberFormat.h"
#include "core/RecordColumnCopy.h"
#include "core/RecordDisplay.h"
#include "core/RecordDump.h"
#include "core/RecordFailure.h"

#include <algorithm>
#include <functional>

namespace {

using Mode = RecordFailure::Mode;
using Form = RecordFailure::Form;
using Policy = RecordFailure::Policy;

constexpr const char* name = "Int2Array";

// Covers the common case of Report mode with the Spaced form. Policies that need Quiet mode or the
// ClassMethod form are written out in full below, so a new method must choose between the two
// ways.
constexpr Policy reported(const char* method)
{
    return {Mode::Report, Form::Spaced, name, method};
}

constexpr Policy constructorFailure = reported("constructor");
constexpr Policy appendFailure = reported("append");
constexpr Policy copyAnotherIntoMeFailure = reported("copyAnotherIntoMe");
constexpr Policy copyIntoMeFailure = reported("copyIntoMe");
constexpr Policy copyToInternalFailure = reported("copyToInternal");
constexpr Policy diskAllDebugFailure = reported("diskAllDebug");
constexpr Policy diskAllDebugLimitedFailure = reported("diskAllDebugLimited");
constexpr Policy diskAllDebugMessageFailure = reported("diskAllDebugMessage");
constexpr Policy displayAllFailure = reported("displayAll");
constexpr Policy displayFirstFailure{Mode::Quiet, Form::Spaced, name, "displayFirst"};
constexpr Policy displayLastFailure = reported("displayLast");
constexpr Policy getFailure = reported("get");
constexpr Policy get1Failure = reported("get1");
constexpr Policy get2Failure = reported("get2");
constexpr Policy setFailure = reported("set");
constexpr Policy set1Failure = reported("set1");
constexpr Policy set2Failure = reported("set2");
constexpr Policy insertFailure = reported("insert");
constexpr Policy myRedimFailure = reported("myRedim");
constexpr Policy reverseFailure = reported("reverse");
constexpr Policy sortFailure = reported("sort");
constexpr Policy swapFailure = reported("swap");
constexpr Policy findUnsortedFailure = reported("findUnsorted");
constexpr Policy putMeInOrderFailure = reported("putMeInOrder");
constexpr Policy removeFailure = reported("remove");
constexpr Policy hasThisValue_ai1Failure = reported("hasThisValue_ai1");
constexpr Policy sameAsMe_ai1Failure = reported("sameAsMe_ai1");
constexpr Policy removeTooBigValue_ai1Failure = reported("removeTooBigValue_ai1");
constexpr Policy displayOneAfterAnotherFailure{Mode::Quiet, Form::Spaced, name, "displayOneAfterAnother"};
constexpr Policy hasThisValue_ai2Failure{Mode::Report, Form::ClassMethod, name, "hasThisValue_ai2"};
constexpr Policy insertInRightPlaceFailure{Mode::Report, Form::ClassMethod, name, "insertInRightPlace"};
constexpr Policy rfSameAsAnotherFailure{Mode::Report, Form::ClassMethod, name, "rfSameAsAnother"};
constexpr Policy findValueFailure{Mode::Quiet, Form::Spaced, name, "findValue"};

}  // namespace

Int2Array::Int2Array() = default;

// A virtual call in a constructor runs this class's own myRedim, even while a derived object is
// being built, so an override has no say in the first sizing.
Int2Array::Int2Array(int lastIndex)
{
    RecordFailure::attempt(constructorFailure, [&] { myRedim(lastIndex); });
}

void Int2Array::append(int value1, int value2)
{
    RecordFailure::attempt(appendFailure, [&] { rows.appendRow(value1, value2); });
}

// Takes the rows alone: sNameForDebug keeps its value here, whereas operator= copies it along with
// the rows.
void Int2Array::copyAnotherIntoMe(const Int2Array& other)
{
    RecordFailure::attempt(copyAnotherIntoMeFailure, [&] { rows = other.rows; });
}

void Int2Array::copyIntoMe(int which, const QList<int>& values)
{
    RecordFailure::attempt(copyIntoMeFailure, [&] { RecordColumnCopy::fill(rows, which, values, true); });
}

void Int2Array::copyToInternal(int destination, int source)
{
    RecordFailure::attempt(copyToInternalFailure,
                           [&] { RecordColumnCopy::within(rows, destination, source, QStringLiteral("Int2Array")); });
}

// Has no attempt of its own, because dump makes it under the policy that fits the kind.
void Int2Array::diskAllDebug() const
{
    dump(DumpKind::All, uBound(), QString(), QStringList());
}

void Int2Array::displayAll() const
{
    RecordFailure::attempt(displayAllFailure, [&] {
        RecordDisplay::showAll(uBound(), [this](int r) { return rowCells(r); }, RecordDisplay::endOfLine,
                               QStringLiteral("No data in the Int2Array"));
    });
}

void Int2Array::displayFirst(int n) const
{
    RecordFailure::attempt(displayFirstFailure, [&] {
        RecordDisplay::showList(RecordDisplay::firstRows(n, uBound()), [this](int r) { return rowCells(r); },
                                RecordDisplay::endOfLine);
    });
}

void Int2Array::displayLast(int n) const
{
    RecordFailure::attempt(displayLastFailure, [&] {
        RecordDisplay::showList(RecordDisplay::lastRows(n, uBound()), [this](int r) { return rowCells(r); },
                                RecordDisplay::carriageReturn);
    });
}

int Int2Array::get(int column, int i) const
{
    return RecordFailure::readColumn(getFailure, rows, column, i);
}

// Column 1 is template index 0. The other 0 is the value for a failed read, so a caller can't tell
// a failure from a cell that holds 0 by the result alone.
int Int2Array::get1(int i) const
{
    return RecordFailure::attempt(get1Failure, 0, [&] { return rows.cell<0>(i); });
}

int Int2Array::get2(int i) const
{
    return RecordFailure::attempt(get2Failure, 0, [&] { return rows.cell<1>(i); });
}

void Int2Array::set(int i, int value1, int value2)
{
    RecordFailure::attempt(setFailure, [&] { rows.setRow(i, value1, value2); });
}

void Int2Array::set1(int i, int value)
{
    RecordFailure::attempt(set1Failure, [&] { rows.setCell<0>(i, value); });
}

void Int2Array::set2(int i, int value)
{
    RecordFailure::attempt(set2Failure, [&] { rows.setCell<1>(i, value); });
}

void Int2Array::insert(int i, int value1, int value2)
{
    RecordFailure::attempt(insertFailure, [&] { rows.insertRow(i, value1, value2); });
}

void Int2Array::myRedim(int n)
{
    RecordFailure::attempt(myRedimFailure, [&] { rows.resize(n); });
}

void Int2Array::reverse()
{
    RecordFailure::attempt(reverseFailure, [&] { rows.reverseRows(); });
}

// Shell sort is not stable: rows with the same column 1 value may come out in a different order
// from the one they went in.
void Int2Array::sort()
{
    RecordFailure::attempt(sortFailure, [&] { rows.shellSort<0>(std::less<int>()); });
}

void Int2Array::swap(int a, int b)
{
    RecordFailure::attempt(swapFailure, [&] { rows.exchangeRows(a, b); });
}

int Int2Array::uBound() const
{
    return rows.lastIndex();
}

// The early returns for too few rows or a wrong column code write nothing to below and above, so
// the caller must look at the result before using them. With startAtOne, a list holding row 0
// alone already counts as having no rows.
int Int2Array::findUnsorted(int column, bool startAtOne, int target, int& below, int& above) const
{
    return RecordFailure::attempt(findUnsortedFailure, RecordFailure::failedIndex, [&] {
        const int first = startAtOne ? 1 : 0;
        // A lambda with no stated return type needs the same type from each return, hence the
        // casts to int.
        if (uBound() < first)
            return static_cast<int>(RecordAlgorithms::noRows);
        if (!rows.isColumnNumber(column))
            return static_cast<int>(RecordAlgorithms::nothingBelow);
        // Takes any code but 1 as column 2, so it relies on the column check before it. A read
        // that fails inside get1 or get2 is dealt with there and enters the search as 0.
        const auto valueAt = [&](int r) { return column == 1 ? get1(r) : get2(r); };
        return RecordAlgorithms::nearestInt(first, uBound(), target, valueAt, below, above);
    });
}

int Int2Array::putMeInOrder(int i)
{
    return RecordFailure::attempt(putMeInOrderFailure, RecordFailure::failedIndex,
                                  [&] { return rows.placeInOrder<0>(i, std::less<int>()); });
}

void Int2Array::remove(int i)
{
    RecordFailure::attempt(removeFailure, [&] { rows.removeRow(i); });
}

int Int2Array::hasThisValue_ai1(int value) const
{
    return RecordFailure::attempt(hasThisValue_ai1Failure, RecordFailure::failedIndex,
                                  [&] { return rows.indexOf<0>(value); });
}

// Compares column 1 by equality; a difference in column 2 does not count.
int Int2Array::sameAsMe_ai1(int i) const
{
    return RecordFailure::attempt(sameAsMe_ai1Failure, RecordFailure::failedIndex,
                                  [&] { return rows.otherRowLike<0>(i, std::equal_to<int>()); });
}

void Int2Array::removeTooBigValue_ai1(int limit)
{
    RecordFailure::attempt(removeTooBigValue_ai1Failure, [&] {
        // Strictly greater, so a row at the limit stays: with limit 100, a row of 100 is kept and
        // one of 101 goes.
        rows.removeRowsWhere([&](int r) { return rows.cell<0>(r) > limit; });
    });
}

void Int2Array::displayOneAfterAnother() const
{
    RecordFailure::attempt(displayOneAfterAnotherFailure, [&] {
        RecordDisplay::showEach(RecordDisplay::allRows(uBound()), [this](int r) { return rowCells(r); });
    });
}

void Int2Array::diskAllDebugLimited(int n) const
{
    // n is a row index and not a count: with four rows, n = 2 dumps the three rows 0 to 2, and n =
    // 10 is cut to 3.
    dump(DumpKind::Limited, std::min(n, uBound()), QString(), QStringList());
}

void Int2Array::diskAllDebugMessage(const QString& note, const QString& title1, const QString& title2) const
{
    dump(DumpKind::Message, uBound(), note, {title1, title2});
}

int Int2Array::hasThisValue_ai2(int value) const
{
    return RecordFailure::attempt(hasThisValue_ai2Failure, RecordFailure::failedIndex,
                                  [&] { return rows.indexOf<1>(value); });
}

// Relies on column 1 being ascending already; it does not sort. With 0, 50, 100 in column 1, x =
// 120 is above the last row and is appended as row 3, while x = 70 stops at the 100 and goes in as
// row 2. The last index is read before the append, so one more than it is the new row's index.
int Int2Array::insertInRightPlace(int x, int y)
{
    return RecordFailure::attempt(insertInRightPlaceFailure, RecordFailure::failedIndex, [&] {
        const int last = uBound();
        // An empty list takes the point as its first row.
        if (last < 0 || rows.cell<0>(last) < x) {
            rows.appendRow(x, y);
            return last + 1;
        }
        for (int r = 0; r <= last; ++r) {
            // Stops at an equal value too, so a new 50 goes in before the 50 already there and
            // nothing is replaced.
            if (rows.cell<0>(r) >= x) {
                rows.insertRow(r, x, y);
                return r;
            }
        }
        return RecordFailure::failedIndex;  // not reached: the last row is not below x
    });
}

// Compares lengths first, which keeps the row loop within both lists. Two empty lists are the
// same, and sNameForDebug plays no part.
bool Int2Array::rfSameAsAnother(const Int2Array& other) const
{
    return RecordFailure::attempt(rfSameAsAnotherFailure, false, [&] {
        const int last = uBound();
        if (last != other.uBound())
            return false;
        for (int r = 0; r <= last; ++r) {
            if (rows.cell<0>(r) != other.get1(r) || rows.cell<1>(r) != other.get2(r))
                return false;
        }
        return true;
    });
}

int Int2Array::findValue(int column, int value) const
{
    // Must come before the search, whose choice would take any code but 1 as column 2.
    if (!rows.isColumnNumber(column))
        return -1;
    return RecordFailure::attempt(findValueFailure, RecordFailure::failedIndex,
                                  [&] { return column == 1 ? rows.indexOf<0>(value) : rows.indexOf<1>(value); });
}

void Int2Array::dump(DumpKind kind, int lastRow, const QString& note, const QStringList& messageTitles) const
{
    // Picks the policy by kind so that a failure carries the name of the public method called, not
    // of this shared helper.
    const Policy& failure = kind == DumpKind::All       ? diskAllDebugFailure
                            : kind == DumpKind::Limited ? diskAllDebugLimitedFailure
                                                        : diskAllDebugMessageFailure;
    RecordFailure::attempt(failure, [&] {
        RecordDump::Layout layout;
        layout.classLabel = QStringLiteral("Int2Array");
        layout.tag = QStringLiteral("_Int2Array_");
        layout.debugName = sNameForDebug;
        layout.columnTitles = {QStringLiteral("Int1"), QStringLiteral("Int2")};
        layout.indexPattern = QStringLiteral("-#");
        layout.withMessage = kind == DumpKind::Message;
        layout.note = note;
        layout.messageTitles = messageTitles;
        const auto outcome = RecordDump::write(layout, lastRow, [this](int r) { return rowCells(r); });
        if (outcome == RecordDump::Outcome::NoFolder) {
            // Without the folder the limited dump fails like any other; the
            // others only beep.
            if (kind == DumpKind::Limited)
                throw CheckedFailure("no debug folder");
            // Goes through the dialog service, so a holder installed on the thread decides what
            // becomes of it: HeldFailures drops the beep and HeldNotices passes it on.
            DialogService::instance().beep();
        }
    });
}

// Serves the displays and the dumps alike, so a change of pattern shows in both. The cells must
// stay in the order of the column titles set in dump.
QStringList Int2Array::rowCells(int r) const
{
    const QString pattern = QStringLiteral("-#");
    return {NumberFormat::format(rows.cell<0>(r), pattern), NumberFormat::format(rows.cell<1>(r), pattern)};
}
