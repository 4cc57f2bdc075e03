/*
 * Keeps two float columns in step by handing each row operation to the shared RecordColumns store
 * and adding failure reports, message boxes and a debug dump around it. The inline get1, get2 and
 * set in the header serve rows that exist; a missing row falls through to the failed functions
 * here, which repeat the access inside RecordFailure::attempt. append, insert and myRedim run
 * bare, so their failures reach the caller. Display and dump share rowCells, which reads through
 * get1 and get2.
 */
#include "core/TwoSingleArray.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/NumberFormat.h"
#include "core/RecordDisplay.h"
#include "core/RecordDump.h"
#include "core/RecordFailure.h"
#include "core/RecordListWindows.h"

#include <cmath>
#include <functional>

namespace {

using Mode = RecordFailure::Mode;
using Form = RecordFailure::Form;
using Policy = RecordFailure::Policy;

// Common policy of the one-row readers and writers; displayAllFailure is spelled out because it
// uses the Spaced form instead.
constexpr Policy shown(const char* method)
{
    return {Mode::Show, Form::Packed, "TwoSingleArray", method};
}

constexpr Policy setFailure = shown("set");
constexpr Policy set1Failure = shown("set1");
constexpr Policy set2Failure = shown("set2");
constexpr Policy get1Failure = shown("get1");
constexpr Policy get2Failure = shown("get2");
constexpr Policy displayAllFailure{Mode::Show, Form::Spaced, "TwoSingleArray", "displayAll"};

const QString wholePattern = QStringLiteral("-#");

}  // namespace

TwoSingleArray::TwoSingleArray(int lastIndex)
{
    myRedim(lastIndex);
}

void TwoSingleArray::append(float x, float y)
{
    rows.appendRow(x, y);
}

float TwoSingleArray::failedGet1(int i) const
{
    // Reached when get1 found no such row: the same read is repeated so that its failure arises
    // inside attempt, which reports it and yields the 0.0f.
    return RecordFailure::attempt(get1Failure, 0.0f, [&] { return rows.cell<0>(i); });
}

float TwoSingleArray::failedGet2(int i) const
{
    return RecordFailure::attempt(get2Failure, 0.0f, [&] { return rows.cell<1>(i); });
}

void TwoSingleArray::insert(int i, float x, float y)
{
    rows.insertRow(i, x, y);
}

void TwoSingleArray::myRedim(int n)
{
    rows.resize(n);
}

void TwoSingleArray::reverse()
{
    // For u = 4, k runs 0 to 2 and the last step swaps the middle row with itself; for u = 3 the
    // pairs are 0,3 and 1,2. An empty array has u = -1, and -1 / 2 is 0 in C++, so the u >= 0 test
    // is what stops the loop there.
    const int u = uBound();
    for (int k = 0; k <= u / 2 && u >= 0; ++k)
        swap(k, u - k);
}

void TwoSingleArray::failedSet(int i, float x, float y)
{
    RecordFailure::attempt(setFailure, [&] { rows.setRow(i, x, y); });
}

void TwoSingleArray::set1(int i, float x)
{
    RecordFailure::attempt(set1Failure, [&] { rows.setCell<0>(i, x); });
}

void TwoSingleArray::set2(int i, float y)
{
    RecordFailure::attempt(set2Failure, [&] { rows.setCell<1>(i, y); });
}

void TwoSingleArray::swap(int i, int j)
{
    // A missing row fails at its first read, before anything is written.
    RecordFailure::swapOrReportOnce(rows, i, j, get1Failure);
}

void TwoSingleArray::sort()
{
    rows.shellSort<0>(std::less<float>());
}

int TwoSingleArray::hasThis1Value(double value) const
{
    const int u = uBound();
    for (int r = 0; r <= u; ++r) {
        // The stored float is widened before comparing, so a search for 0.1 finds 0.1f although
        // the two differ by about 1.5e-9.
        if (std::abs(value - double(get1(r))) < 0.000001)
            return r;
    }
    return -1;
}

QStringList TwoSingleArray::rowCells(int r, const QString& pattern) const
{
    return {NumberFormat::format(double(get1(r)), pattern), NumberFormat::format(double(get2(r)), pattern)};
}

void TwoSingleArray::display() const
{
    RecordDisplay::showEach(RecordDisplay::allRows(uBound()), [this](int r) { return rowCells(r, wholePattern); });
}

void TwoSingleArray::displayFirst(int n) const
{
    RecordDisplay::showList(RecordDisplay::firstRows(n, uBound()), [this](int r) { return rowCells(r, wholePattern); },
                            RecordDisplay::carriageReturn);
}

void TwoSingleArray::displayLast(int n) const
{
    RecordDisplay::showList(RecordDisplay::lastRows(n, uBound()), [this](int r) { return rowCells(r, wholePattern); },
                            RecordDisplay::carriageReturn);
}

void TwoSingleArray::displayAll() const
{
    RecordFailure::attempt(displayAllFailure, [&] {
        RecordDisplay::showList(RecordDisplay::allRows(uBound()),
                                [this](int r) { return rowCells(r, QStringLiteral("-000#.000")); },
                                RecordDisplay::carriageReturn);
    });
}

void TwoSingleArray::DiskAllDebug() const
{
    RecordDump::Layout layout;
    layout.classLabel = QStringLiteral("TwoSingleArray");
    layout.tag = QStringLiteral("_2SinAry_");
    layout.debugName = sNameForDebug;
    layout.columnTitles = {QStringLiteral("Single1"), QStringLiteral("Single2")};
    layout.indexPattern = wholePattern;
    try {
        // The two problems arrive by different routes: a missing folder as a returned outcome, a
        // file that cannot be made as a CheckedFailure. Other exception types pass through to the
        // caller.
        if (RecordDump::write(layout, uBound(), [this](int r) { return rowCells(r, wholePattern); })
            == RecordDump::Outcome::NoFolder)
            FailureReporter::show(QStringLiteral("Nil Folder:  DeBug"));
    } catch (const CheckedFailure&) {
        // The dump file could not be made: said here, not passed on.
        FailureReporter::show(QStringLiteral("Nil File:  tos"));
    }
}

void TwoSingleArray::displayAllWinShowArray2S() const
{
    RecordFailure::attempt({Mode::Show, Form::Spaced, "TwoSingleArray", "displayAllWinShowArray2S"},
                           [&] { RecordListWindows::instance().showTwoSingle(*this); });
}
