/*
 * Keeps rows of three floats and puts a failure policy around the operations on them. A public
 * call typically runs its row operation inside RecordFailure::attempt with a constant that names
 * it; when the operation throws, the failure is reported and the call returns normally, with 0
 * where it has a result. Displays and dumps share one path: rowCells formats a row, and
 * RecordDisplay or RecordDump calls it back for each index of a range bounded by uBound. Running
 * out of memory (std::bad_alloc) is not absorbed and reaches the caller.
 */
#include "core/Sing3Array.h"

#include "core/CheckedFailure.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/NumberFormat.h"
#include "core/RecordColumnCopy.h"
#include "core/RecordDisplay.h"
#include "core/RecordDump.h"
#include "core/RecordFailure.h"
#include "core/RecordListWindows.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using Mode = RecordFailure::Mode;
using Form = RecordFailure::Form;
using Policy = RecordFailure::Policy;

// The reported text is built from the class and method names alone. The message inside a caught
// exception, such as "no debug folder", appears neither in the box nor in the log.
constexpr Policy reported(const char* method)
{
    return {Mode::Report, Form::Spaced, "Sing3Array", method};
}

constexpr Policy set1Failure = reported("set1");
constexpr Policy set2Failure = reported("set2");
constexpr Policy set3Failure = reported("set3");
constexpr Policy get1Failure = reported("get1");
constexpr Policy get2Failure = reported("get2");
constexpr Policy get3Failure = reported("get3");
constexpr Policy appendFailure = reported("append");
constexpr Policy insertFailure = reported("insert");
constexpr Policy myRedimFailure = reported("myRedim");
constexpr Policy setFailure = reported("set");
constexpr Policy getFailure = reported("get");
constexpr Policy removeFailure = reported("remove");
constexpr Policy sortFailure = reported("sort");
constexpr Policy putMeInOrderFailure = reported("putMeInOrder");
constexpr Policy hasThisValue_ar1Failure = reported("hasThisValue_ar1");
constexpr Policy sameAsMe_ar1Failure = reported("sameAsMe_ar1");
constexpr Policy removeTooBigValue_ar1Failure = reported("removeTooBigValue_ar1");
constexpr Policy copyAnotherIntoMeFailure = reported("copyAnotherIntoMe");
constexpr Policy copyIntoMeFailure = reported("copyIntoMe");
constexpr Policy copyToInternalFailure = reported("copyToInternal");

constexpr Policy displayOneAfterAnotherFailure = reported("displayOneAfterAnother");
constexpr Policy displayAllFailure = reported("displayAll");
constexpr Policy displayFirstFailure = reported("displayFirst");
constexpr Policy displayLastFailure = reported("displayLast");
constexpr Policy diskAllDebugFailure = reported("diskAllDebug");
constexpr Policy diskAllDebugLimitedFailure = reported("diskAllDebugLimited");
constexpr Policy diskAllDebugMessageFailure = reported("diskAllDebugMessage");

const QString valuePattern = QStringLiteral("-0000#.0000");

// Near-equal keys: the difference, rounded to a single, below this.
constexpr double keyTolerance = 0.00001;

// The comparison is strict: 0.5 and 0.500005 are near, 0.5 and 0.50002 are not. From 128 upwards
// neighbouring floats lie more than the tolerance apart, so there only equal keys match. A NaN is
// near nothing, not even itself.
bool nearKey(float a, float b)
{
    return std::abs(static_cast<float>(a - b)) < keyTolerance;
}

}  // namespace

// A size that is refused is reported by myRedim and not thrown, so the object is still
// constructed.
Sing3Array::Sing3Array(int lastIndex)
{
    myRedim(lastIndex);
}

void Sing3Array::set1(int i, float value)
{
    RecordFailure::attempt(set1Failure, [&] { rows.setCell<0>(i, value); });
}

void Sing3Array::set2(int i, float value)
{
    RecordFailure::attempt(set2Failure, [&] { rows.setCell<1>(i, value); });
}

void Sing3Array::set3(int i, float value)
{
    RecordFailure::attempt(set3Failure, [&] { rows.setCell<2>(i, value); });
}

// The report uses the get1 policy, so its text names get1 and not swap. Two missing rows still
// give a single report.
void Sing3Array::swap(int i, int j)
{
    // A missing row fails at its first read, before anything is written.
    RecordFailure::swapOrReportOnce(rows, i, j, get1Failure);
}

// The fallback 0 looks the same as a stored 0, so a caller that must tell them apart has to check
// the index against uBound first.
float Sing3Array::get1(int i) const
{
    return RecordFailure::attempt(get1Failure, 0.0f, [&] { return rows.cell<0>(i); });
}

float Sing3Array::get2(int i) const
{
    return RecordFailure::attempt(get2Failure, 0.0f, [&] { return rows.cell<1>(i); });
}

float Sing3Array::get3(int i) const
{
    return RecordFailure::attempt(get3Failure, 0.0f, [&] { return rows.cell<2>(i); });
}

void Sing3Array::append(float v1, float v2, float v3)
{
    RecordFailure::attempt(appendFailure, [&] { rows.appendRow(v1, v2, v3); });
}

void Sing3Array::insert(int i, float v1, float v2, float v3)
{
    RecordFailure::attempt(insertFailure, [&] { rows.insertRow(i, v1, v2, v3); });
}

void Sing3Array::myRedim(int n)
{
    RecordFailure::attempt(myRedimFailure, [&] { rows.resize(n); });
}

void Sing3Array::reverse()
{
    const int u = uBound();
    // The test on u is needed for an empty container: with u at -1, u / 2 is 0 in integer
    // division, and the loop would call swap(0, -1) and report a failure. With u at 4 the swaps
    // are 0 and 4, 1 and 3, then 2 with itself. Going past u / 2 would swap pairs back.
    for (int k = 0; k <= u / 2 && u >= 0; ++k)
        swap(k, u - k);
}

void Sing3Array::set(int i, float v1, float v2, float v3)
{
    RecordFailure::attempt(setFailure, [&] { rows.setRow(i, v1, v2, v3); });
}

int Sing3Array::uBound() const
{
    return rows.lastIndex();
}

int Sing3Array::numElement() const
{
    return rows.rowCount();
}

// Columns count from 1. A number outside the columns gives 0 without a report, even when the row
// is missing too, because readColumn tests the column before it touches the row.
float Sing3Array::get(int column, int i) const
{
    return RecordFailure::readColumn(getFailure, rows, column, i);
}

void Sing3Array::remove(int i)
{
    RecordFailure::attempt(removeFailure, [&] { rows.removeRow(i); });
}

void Sing3Array::sort()
{
    RecordFailure::attempt(sortFailure, [&] { rows.shellSort<0>(std::less<float>()); });
}

// Uses the same column and the same ordering as sort. The two must change together, or a row would
// be placed by a different order than the one sort made.
int Sing3Array::putMeInOrder(int i)
{
    return RecordFailure::attempt(putMeInOrderFailure, 0,
                                  [&] { return rows.placeInOrder<0>(i, std::less<float>()); });
}

int Sing3Array::hasThisValue_ar1(float value) const
{
    return RecordFailure::attempt(hasThisValue_ar1Failure, 0, [&] {
        for (int r = 0; r <= rows.lastIndex(); ++r) {
            // The first row within the tolerance wins, even when a later one matches exactly: with
            // keys 0.500005 and 0.5, a search for 0.5 gives row 0.
            if (nearKey(value, rows.cell<0>(r)))
                return r;
        }
        return -1;
    });
}

int Sing3Array::sameAsMe_ar1(int i) const
{
    return RecordFailure::attempt(sameAsMe_ar1Failure, 0, [&] {
        // The search gets two tests on the first column, the tolerant nearKey and exact equality.
        // They disagree on keys such as 0.5 and 0.500005.
        return rows.otherRowLike<0>(i, nearKey, [](float key, float cell) { return key == cell; });
    });
}

int Sing3Array::findUnsorted(int, bool, float, int&, int&) const
{
    return 0;
}

void Sing3Array::removeTooBigValue_ar1(int limit)
{
    RecordFailure::attempt(removeTooBigValue_ar1Failure, [&] {
        // A key equal to the limit stays: with limit 5, 5.0 is kept and 5.1 goes. Comparing as
        // double keeps a large limit exact; as a float, 16777219 would round to 16777220 and spare
        // a key of that value.
        rows.removeRowsWhere([&](int r) { return double(limit) < double(rows.cell<0>(r)); });
    });
}

void Sing3Array::copyAnotherIntoMe(const Sing3Array& other)
{
    // A size mismatch is answered before the policy applies: it shows its own text, logs nothing
    // and leaves the rows as they are.
    if (uBound() != other.uBound()) {
        FailureReporter::show(QStringLiteral("CopyAnotherIntoMe passed a Sing3Array of a different size."));
        return;
    }
    RecordFailure::attempt(copyAnotherIntoMeFailure, [&] { rows.copyLeadingRowsOf(other.rows); });
}

void Sing3Array::copyIntoMe(int which, const QList<float>& values)
{
    RecordFailure::attempt(copyIntoMeFailure, [&] { RecordColumnCopy::fill(rows, which, values, true); });
}

void Sing3Array::copyToInternal(int destination, int source)
{
    RecordFailure::attempt(copyToInternalFailure,
                           [&] { RecordColumnCopy::within(rows, destination, source, QStringLiteral("Sing3Array")); });
}

// Reads the cells directly and not through get1 to get3. A failing read thus ends the whole
// display or dump under that operation's policy, where the getters would report it and put a 0
// into the text.
QStringList Sing3Array::rowCells(int r) const
{
    return {NumberFormat::format(double(rows.cell<0>(r)), valuePattern),
            NumberFormat::format(double(rows.cell<1>(r)), valuePattern),
            NumberFormat::format(double(rows.cell<2>(r)), valuePattern)};
}

// An empty container shows no box at all here, while displayAll shows its note.
void Sing3Array::displayOneAfterAnother() const
{
    RecordFailure::attempt(displayOneAfterAnotherFailure, [&] {
        RecordDisplay::showGrowing(RecordDisplay::allRows(uBound()), [this](int r) { return rowCells(r); },
                                   RecordDisplay::carriageReturn);
    });
}

void Sing3Array::displayAll() const
{
    RecordFailure::attempt(displayAllFailure, [&] {
        RecordDisplay::showAll(uBound(), [this](int r) { return rowCells(r); }, RecordDisplay::carriageReturn,
                               QStringLiteral("No data in the Sing3Array"));
    });
}

// With n at 0 or less, or with no rows, one box with empty text still appears.
void Sing3Array::displayFirst(int n) const
{
    RecordFailure::attempt(displayFirstFailure, [&] {
        RecordDisplay::showList(RecordDisplay::firstRows(n, uBound()), [this](int r) { return rowCells(r); },
                                RecordDisplay::endOfLine);
    });
}

void Sing3Array::displayLast(int n) const
{
    RecordFailure::attempt(displayLastFailure, [&] {
        RecordDisplay::showList(RecordDisplay::lastRows(n, uBound()), [this](int r) { return rowCells(r); },
                                RecordDisplay::carriageReturn);
    });
}

void Sing3Array::diskAllDebug() const
{
    dump(diskAllDebugFailure, uBound(), false, QString(), {});
}

// n is the last row index and not a count: 4 writes rows 0 to 4, five in all. The smaller of n and
// uBound keeps the dump from asking for rows that do not exist.
void Sing3Array::diskAllDebugLimited(int n) const
{
    dump(diskAllDebugLimitedFailure, std::min(n, uBound()), false, QString(), {});
}

void Sing3Array::diskAllDebugMessage(const QString& heading, const QString& caption1, const QString& caption2,
                                     const QString& caption3) const
{
    dump(diskAllDebugMessageFailure, uBound(), true, heading, {caption1, caption2, caption3});
}

// The failure argument must be the namespace constant itself, since the limited dump is recognised
// by the address of its policy; a copy with equal contents would take the beep branch. The heading
// and captions reach the file only when withMessage is true, so the other callers pass empty ones.
void Sing3Array::dump(const Policy& failure, int lastRow, bool withMessage, const QString& heading,
                      const QStringList& captions) const
{
    RecordFailure::attempt(failure, [&] {
        RecordDump::Layout layout;
        layout.classLabel = QStringLiteral("Sing3Array");
        layout.tag = QStringLiteral("_Sing3Array_");
        layout.debugName = sNameForDebug;
        layout.columnTitles = {QStringLiteral("Sing1"), QStringLiteral("Sing2"), QStringLiteral("Sing3")};
        layout.indexPattern = QStringLiteral("#");
        layout.withMessage = withMessage;
        layout.note = heading;
        layout.messageTitles = captions;
        // Only a missing folder comes back as a result. A file that cannot be written throws out
        // of write and is reported under the policy of the calling dump.
        if (RecordDump::write(layout, lastRow, [this](int r) { return rowCells(r); }) == RecordDump::Outcome::NoFolder) {
            // Without the folder the limited dump fails like any other; the
            // others only beep.
            if (&failure == &diskAllDebugLimitedFailure)
                throw CheckedFailure("no debug folder");
            DialogService::instance().beep();
        }
    });
}

// Uses Show and not Report, so a failure, for instance when no list window service is installed,
// gives a box but no log line.
void Sing3Array::displayAllListbox() const
{
    RecordFailure::attempt({Mode::Show, Form::Spaced, "Sing3Array", "displayAllListbox"},
                           [&] { RecordListWindows::instance().showThreeSingle(*this); });
}
