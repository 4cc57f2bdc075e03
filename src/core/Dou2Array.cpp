/*
 * Keeps a list of rows, each a pair of doubles x and y, in one row container, and wraps the work
 * on it in RecordFailure::attempt under a policy that names the method called. Column numbers come
 * in two forms: the container's templates count from 0, while the method names and the "which"
 * arguments count from 1, so get1 reads cell<0>. The displays and the dumps take their text from
 * rowCells, and the three dumps share one routine.
 */
#include "core/Dou2Array.h"

#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/NumberFormat.h"
#include "core/RecordColumnCopy.h"
#include "core/RecordDisplay.h"
#include "core/RecordDump.h"
#include "core/RecordFailure.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using Mode = RecordFailure::Mode;
using Form = RecordFailure::Form;
using Policy = RecordFailure::Policy;

// The policies differ in the method name alone, so a new method needs its own constant below, or
// its failures would carry another method's name.
constexpr Policy reported(const char* method)
{
    return {Mode::Report, Form::Spaced, "Dou2Array", method};
}

constexpr Policy appendFailure = reported("append");
constexpr Policy get1Failure = reported("get1");
constexpr Policy get2Failure = reported("get2");
constexpr Policy hasThisValue_ar1Failure = reported("hasThisValue_ar1");
constexpr Policy insertFailure = reported("insert");
constexpr Policy myRedimFailure = reported("myRedim");
constexpr Policy putMeInOrderFailure = reported("putMeInOrder");
constexpr Policy removeFailure = reported("remove");
constexpr Policy removeTooBigValue_ar1Failure = reported("removeTooBigValue_ar1");
constexpr Policy reverseFailure = reported("reverse");
constexpr Policy setFailure = reported("set");
constexpr Policy set1Failure = reported("set1");
constexpr Policy set2Failure = reported("set2");
constexpr Policy sortFailure = reported("sort");
constexpr Policy swapFailure = reported("swap");
constexpr Policy constructorFailure = reported("constructor");
constexpr Policy displayAllFailure = reported("displayAll");
constexpr Policy displayLastFailure = reported("displayLast");
constexpr Policy displayFirstFailure = reported("displayFirst");
constexpr Policy diskAllDebugFailure = reported("diskAllDebug");
constexpr Policy copyAnotherIntoMeFailure = reported("copyAnotherIntoMe");
constexpr Policy copyIntoMeFailure = reported("copyIntoMe");
constexpr Policy copyToInternalFailure = reported("copyToInternal");
constexpr Policy diskAllDebugLimitedFailure = reported("diskAllDebugLimited");
constexpr Policy diskAllDebugMessageFailure = reported("diskAllDebugMessage");
constexpr Policy displayOneAfterAnotherFailure = reported("displayOneAfterAnother");
constexpr Policy getFailure = reported("get");
constexpr Policy sameAsMe_ar1Failure = reported("sameAsMe_ar1");
constexpr Policy copyAnotherDifferentSizeIntoMeFailure = reported("copyAnotherDifferentSizeIntoMe");
constexpr Policy addAnotherToMeFailure = reported("addAnotherToMe");
constexpr Policy removeAdjacentSameValueFailure = reported("removeAdjacentSameValue");

// Near-equal x for the searches, and the margins of the removals.
constexpr double searchTolerance = 0.000001;
// Ten times the search margin, so the two disagree in between: x values 0.000005 apart count as
// the same for removeAdjacentSameValue but not for sameAsMe_ar1.
constexpr double removalTolerance = 0.00001;

const QString valuePattern = QStringLiteral("-0000#.0000");

}  // namespace

Dou2Array::Dou2Array() = default;

// The argument goes to myRedim unchanged, so both take the same kind of number. That call has an
// attempt of its own, so a failed resize meets the myRedim policy first and this one lies around
// it.
Dou2Array::Dou2Array(int lastIndex)
{
    RecordFailure::attempt(constructorFailure, [&] { myRedim(lastIndex); });
}

void Dou2Array::append(double x, double y)
{
    RecordFailure::attempt(appendFailure, [&] { rows.appendRow(x, y); });
}

double Dou2Array::get1(int i) const
{
    // 0.0 is handed over as the value for a failed read, so a caller cannot tell it from a stored
    // zero by the result alone.
    return RecordFailure::attempt(get1Failure, 0.0, [&] { return rows.cell<0>(i); });
}

double Dou2Array::get2(int i) const
{
    return RecordFailure::attempt(get2Failure, 0.0, [&] { return rows.cell<1>(i); });
}

int Dou2Array::hasThisValue_ar1(double value) const
{
    return RecordFailure::attempt(hasThisValue_ar1Failure, RecordFailure::failedIndex,
                                  [&] { return rows.firstRowNear(1, value, searchTolerance); });
}

void Dou2Array::insert(int i, double x, double y)
{
    RecordFailure::attempt(insertFailure, [&] { rows.insertRow(i, x, y); });
}

void Dou2Array::myRedim(int n)
{
    RecordFailure::attempt(myRedimFailure, [&] { rows.resize(n); });
}

int Dou2Array::putMeInOrder(int k)
{
    // Uses the same column and the same less-than as sort, so a list sorted there and a row placed
    // here follow one ascending order of x.
    return RecordFailure::attempt(putMeInOrderFailure, RecordFailure::failedIndex, [&] {
        rows.cell<0>(k);  // a row that does not exist is a failure
        return rows.placeInOrder<0>(k, std::less<double>());
    });
}

void Dou2Array::remove(int i)
{
    RecordFailure::attempt(removeFailure, [&] { rows.removeRow(i); });
}

void Dou2Array::removeTooBigValue_ar1(double value)
{
    RecordFailure::attempt(removeTooBigValue_ar1Failure, [&] {
        // Only x is judged, and the margin spares values that exceed the limit by rounding: with a
        // limit of 10, an x of 10.000005 stays and one of 10.00002 goes.
        rows.removeRowsWhere([&](int r) { return rows.cell<0>(r) > value + removalTolerance; });
    });
}

void Dou2Array::reverse()
{
    RecordFailure::attempt(reverseFailure, [&] { rows.reverseRows(); });
}

void Dou2Array::set(int i, double x, double y)
{
    RecordFailure::attempt(setFailure, [&] { rows.setRow(i, x, y); });
}

void Dou2Array::set1(int i, double x)
{
    RecordFailure::attempt(set1Failure, [&] { rows.setCell<0>(i, x); });
}

void Dou2Array::set2(int i, double y)
{
    RecordFailure::attempt(set2Failure, [&] { rows.setCell<1>(i, y); });
}

void Dou2Array::sort()
{
    // Only x is compared, so y never decides the order of rows whose x is equal.
    RecordFailure::attempt(sortFailure, [&] { rows.shellSort<0>(std::less<double>()); });
}

void Dou2Array::swap(int i, int j)
{
    RecordFailure::attempt(swapFailure, [&] {
        // The helper gets the accessors' policies by position, reads before writes and x before y.
        // Keep that order, or a failure would be told under the wrong accessor's name.
        RecordFailure::swapOrReport(rows, i, j, {get1Failure, get2Failure, set1Failure, set2Failure});
    });
}

int Dou2Array::uBound() const
{
    return rows.lastIndex();
}

void Dou2Array::displayAll() const
{
    RecordFailure::attempt(displayAllFailure, [&] {
        RecordDisplay::showList(RecordDisplay::allRows(uBound()), [this](int r) { return rowCells(r); },
                                RecordDisplay::carriageReturn);
    });
}

void Dou2Array::displayLast(int n) const
{
    RecordFailure::attempt(displayLastFailure, [&] {
        RecordDisplay::showList(RecordDisplay::lastRows(n, uBound()), [this](int r) { return rowCells(r); },
                                RecordDisplay::carriageReturn);
    });
}

void Dou2Array::displayFirst(int n) const
{
    RecordFailure::attempt(displayFirstFailure, [&] {
        RecordDisplay::showList(RecordDisplay::firstRows(n, uBound()), [this](int r) { return rowCells(r); },
                                RecordDisplay::carriageReturn);
    });
}

int Dou2Array::numElement() const
{
    return rows.rowCount();
}

void Dou2Array::diskAllDebug() const
{
    dump(DumpKind::All, uBound(), QString(), QStringList());
}

void Dou2Array::copyAnotherIntoMe(const Dou2Array& other)
{
    RecordFailure::attempt(copyAnotherIntoMeFailure, [&] {
        // Unequal sizes are told in a message and this list stays as it was; nothing is copied in
        // part. copyAnotherDifferentSizeIntoMe makes the same copy without this test.
        if (other.uBound() != uBound()) {
            FailureReporter::show(QStringLiteral("CopyAnotherIntoMe passed a Dou2Array of a different size."));
            return;
        }
        rows.copyLeadingRowsOf(other.rows);
    });
}

void Dou2Array::copyIntoMe(int which, const QList<double>& values)
{
    RecordFailure::attempt(copyIntoMeFailure, [&] { RecordColumnCopy::fill(rows, which, values, true); });
}

// The caller's destination is ignored. Source 1 copies x over y; any other source sets the
// destination to 1, so 2 copies y over x. The source itself is passed on unchecked.
void Dou2Array::copyToInternal(int /*destination*/, int source)
{
    // With two columns the destination is always the other one.
    const int destination = source == 1 ? 2 : 1;
    RecordFailure::attempt(copyToInternalFailure,
                           [&] { RecordColumnCopy::within(rows, destination, source, QStringLiteral("Dou2Array")); });
}

void Dou2Array::diskAllDebugLimited(int n) const
{
    // Here n is the last row to write, not a count, and is cut to the list's end: with a last
    // index of 9, an n of 50 writes up to row 9 and an n of 3 up to row 3. A negative n passes
    // through as it is.
    dump(DumpKind::Limited, std::min(n, uBound()), QString(), QStringList());
}

void Dou2Array::diskAllDebugMessage(const QString& note, const QString& title1, const QString& title2) const
{
    dump(DumpKind::Message, uBound(), note, {title1, title2});
}

void Dou2Array::displayOneAfterAnother() const
{
    RecordFailure::attempt(displayOneAfterAnotherFailure, [&] {
        RecordDisplay::showGrowing(RecordDisplay::allRows(uBound()), [this](int r) { return rowCells(r); },
                                   RecordDisplay::carriageReturn);
    });
}

double Dou2Array::get(int which, int i) const
{
    // The column is known only at run time here, while cell takes it as a template argument, so
    // the choice is left to readColumn.
    return RecordFailure::readColumn(getFailure, rows, which, i);
}

int Dou2Array::sameAsMe_ar1(int k) const
{
    return RecordFailure::attempt(sameAsMe_ar1Failure, RecordFailure::failedIndex, [&] {
        // Two tests are handed over, one within the margin and one exact. They can differ even for
        // equal keys: the difference of two equal infinities is NaN, which fails the first test
        // while the second holds.
        return rows.otherRowLike<0>(
            k, [](double key, double x) { return std::abs(key - x) < searchTolerance; },
            [](double key, double x) { return x == key; });
    });
}

void Dou2Array::copyAnotherDifferentSizeIntoMe(const Dou2Array& other)
{
    RecordFailure::attempt(copyAnotherDifferentSizeIntoMeFailure, [&] { rows.copyLeadingRowsOf(other.rows); });
}

void Dou2Array::addAnotherToMe(const Dou2Array& other)
{
    RecordFailure::attempt(addAnotherToMeFailure, [&] { rows.appendRowsOf(other.rows); });
}

void Dou2Array::removeAdjacentSameValue()
{
    RecordFailure::attempt(removeAdjacentSameValueFailure, [&] {
        // Both columns must be near, so a vertical step, equal x with different y, is kept.
        // Nearness does not carry along a run: of x values 0, 0.000008 and 0.000016 the neighbours
        // match but the ends do not, so the outcome depends on which rows collapseRuns compares.
        rows.collapseRuns([this](int a, int b) {
            return std::abs(rows.cell<0>(a) - rows.cell<0>(b)) < removalTolerance
                   && std::abs(rows.cell<1>(a) - rows.cell<1>(b)) < removalTolerance;
        });
    });
}

// The kind chooses the failure policy, the index pattern and whether the note and titles count as
// a message; callers without a message pass them empty.
void Dou2Array::dump(DumpKind kind, int lastRow, const QString& note, const QStringList& messageTitles) const
{
    const Policy& failure = kind == DumpKind::All       ? diskAllDebugFailure
                            : kind == DumpKind::Limited ? diskAllDebugLimitedFailure
                                                        : diskAllDebugMessageFailure;
    RecordFailure::attempt(failure, [&] {
        RecordDump::Layout layout;
        layout.classLabel = QStringLiteral("Dou2Array");
        layout.tag = QStringLiteral("_D2A_");
        layout.debugName = sNameForDebug;
        layout.columnTitles = {QStringLiteral("Dou1"), QStringLiteral("Dou2")};
        layout.indexPattern = kind == DumpKind::Limited ? QStringLiteral("#") : QStringLiteral("-#");
        layout.withMessage = kind == DumpKind::Message;
        layout.note = note;
        layout.messageTitles = messageTitles;
        // A missing folder is told by a beep alone, through the calling thread's dialog service,
        // and the caller learns nothing of it. The log-only service makes no sound, so there it
        // passes in silence.
        if (RecordDump::write(layout, lastRow, [this](int r) { return rowCells(r); })
            == RecordDump::Outcome::NoFolder)
            DialogService::instance().beep();
    });
}

QStringList Dou2Array::rowCells(int r) const
{
    // The cells must stay in the order of the column titles set in dump, x under Dou1 and y under
    // Dou2.
    return {NumberFormat::format(rows.cell<0>(r), valuePattern), NumberFormat::format(rows.cell<1>(r), valuePattern)};
}
