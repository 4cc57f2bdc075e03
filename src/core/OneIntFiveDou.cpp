/*
 * Keeps a table of rows in RecordColumns and puts failure handling and display over it. Methods
 * that take a column number go through realAt and setAt, which turn it into the fixed cell index;
 * the numbered getters and setters use that index directly. Changes such as insert, set and sort
 * run under a RecordFailure policy, the getters run under readOr, and append, the column copies
 * and the displays have no catch here. cells() makes the texts of one row for the dump and the
 * displays.
 */
#include "core/OneIntFiveDou.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/NumberFormat.h"
#include "core/RecordDisplay.h"
#include "core/RecordDump.h"
#include "core/RecordFailure.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using Mode = RecordFailure::Mode;
using Form = RecordFailure::Form;
using Policy = RecordFailure::Policy;

constexpr Policy shown(const char* method)
{
    return {Mode::Show, Form::Packed, "OneIntFiveDou", method};
}

constexpr Policy insertFailure = shown("insert");
constexpr Policy setFailure = shown("set");
constexpr Policy myRedimFailure = shown("myRedim");
constexpr Policy swapFailure = shown("swap");
constexpr Policy reverseFailure = shown("reverse");
constexpr Policy sortFailure = shown("sort");

constexpr double noValue = RecordFailure::noValue;
const QString keyPattern = QStringLiteral("-#");

// The "Exception: OneIntFiveDou@METHOD" form of the reads and removals.
void shownAt(const char* method)
{
    FailureReporter::show(QStringLiteral("Exception: OneIntFiveDou@%1").arg(QLatin1String(method)));
}

// Runs a read and, if it throws a std::exception, shows the method's text and returns noValue as
// the type asked for. The caller gets an ordinary number back, so only the message tells a failed
// read from a stored value equal to noValue.
template <typename R, typename Body>
R readOr(const char* method, Body&& body)
{
    try {
        return body();
    } catch (const std::exception&) {
        shownAt(method);
        return static_cast<R>(noValue);
    }
}

// A whole number for the key column; a value no integer holds is a failure.
int keyOf(double value)
{
    const double r = std::round(value);
    // Written as a negated range test so that NaN, for which both comparisons are false, fails
    // too; casting it or a number out of range to int would be undefined.
    if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max()))
        throw CheckedFailure("the value has no integer");
    return static_cast<int>(r);
}

}  // namespace

OneIntFiveDou::OneIntFiveDou(int lastIndex)
{
    // Inside a constructor the call stays with this class's myRedim, even when a derived class
    // overrides it.
    myRedim(lastIndex);
}

void OneIntFiveDou::append(double c1, double c2, double c3, double c4, double c5, double c6)
{
    // keyOf runs before the row is added, so a key it refuses leaves the table as it was.
    rows.appendRow(keyOf(c1), c2, c3, c4, c5, c6);
}

// The cell index is a template argument and has to be known at compile time, hence a case for each
// column; it is one less than the column, so column 4 is cell<3>.
double OneIntFiveDou::realAt(int column, int i) const
{
    switch (column) {
    case 1:
        return rows.cell<0>(i);
    case 2:
        return rows.cell<1>(i);
    case 3:
        return rows.cell<2>(i);
    case 4:
        return rows.cell<3>(i);
    case 5:
        return rows.cell<4>(i);
    case 6:
        return rows.cell<5>(i);
    default:
        throw CheckedFailure("column " + std::to_string(column) + " outside 1 to 6");
    }
}

void OneIntFiveDou::setAt(int column, int i, double value)
{
    switch (column) {
    case 1:
        rows.setCell<0>(i, keyOf(value));
        return;
    case 2:
        rows.setCell<1>(i, value);
        return;
    case 3:
        rows.setCell<2>(i, value);
        return;
    case 4:
        rows.setCell<3>(i, value);
        return;
    case 5:
        rows.setCell<4>(i, value);
        return;
    case 6:
        rows.setCell<5>(i, value);
        return;
    default:
        throw CheckedFailure("column " + std::to_string(column) + " outside 1 to 6");
    }
}

void OneIntFiveDou::copyIntoMe(int column, const QList<double>& values)
{
    if (column < 1 || column > 6)
        return;
    // count is the last index to write, not a number of rows: with rows 0 to 4 and three values it
    // is 2, and an empty list gives -1, so nothing is written.
    const int count = std::min(uBound(), static_cast<int>(values.size()) - 1);
    for (int i = 0; i <= count; ++i)
        setAt(column, i, values[i]);
}

void OneIntFiveDou::copyInternally(int toColumn, int fromColumn)
{
    if (toColumn == fromColumn || toColumn < 1 || toColumn > 6 || fromColumn < 1 || fromColumn > 6)
        return;
    for (int i = 0; i <= uBound(); ++i)
        setAt(toColumn, i, realAt(fromColumn, i));
}

double OneIntFiveDou::get(int column, int i) const
{
    return readOr<double>("Get", [&] { return realAt(column, i); });
}

int OneIntFiveDou::get1(int i) const
{
    return readOr<int>("Get1", [&] { return rows.cell<0>(i); });
}

double OneIntFiveDou::get2(int i) const
{
    return readOr<double>("Get2", [&] { return rows.cell<1>(i); });
}

double OneIntFiveDou::get3(int i) const
{
    return readOr<double>("Get3", [&] { return rows.cell<2>(i); });
}

double OneIntFiveDou::get4(int i) const
{
    return readOr<double>("Get4", [&] { return rows.cell<3>(i); });
}

double OneIntFiveDou::get5(int i) const
{
    return readOr<double>("Get5", [&] { return rows.cell<4>(i); });
}

double OneIntFiveDou::get6(int i) const
{
    return readOr<double>("get6", [&] { return rows.cell<5>(i); });
}

void OneIntFiveDou::insert(int i, int c1, double c2, double c3, double c4, double c5, double c6)
{
    RecordFailure::attempt(insertFailure, [&] { rows.insertRow(i, c1, c2, c3, c4, c5, c6); });
}

void OneIntFiveDou::myRedim(int n)
{
    RecordFailure::attempt(myRedimFailure, [&] { rows.resize(n); });
}

void OneIntFiveDou::reverse()
{
    const int u = uBound();
    RecordFailure::attempt(reverseFailure, [&] {
        // Half the rows are enough, since each swap settles two: with u = 5 the pairs are 0-5, 1-4
        // and 2-3, and with u = 4 row 2 meets itself. Going further would swap the rows back.
        for (int i = 0; i <= u / 2; ++i)
            swap(i, u - i);
    });
}

void OneIntFiveDou::set(int i, int c1, double c2, double c3, double c4, double c5, double c6)
{
    RecordFailure::attempt(setFailure, [&] { rows.setRow(i, c1, c2, c3, c4, c5, c6); });
}

void OneIntFiveDou::set1(int i, int value)
{
    RecordFailure::setCellShown<0>("OneIntFiveDou", rows, i, value);
}

void OneIntFiveDou::set2(int i, double value)
{
    RecordFailure::setCellShown<1>("OneIntFiveDou", rows, i, value);
}

void OneIntFiveDou::set3(int i, double value)
{
    RecordFailure::setCellShown<2>("OneIntFiveDou", rows, i, value);
}

void OneIntFiveDou::set4(int i, double value)
{
    RecordFailure::setCellShown<3>("OneIntFiveDou", rows, i, value);
}

void OneIntFiveDou::set5(int i, double value)
{
    RecordFailure::setCellShown<4>("OneIntFiveDou", rows, i, value);
}

void OneIntFiveDou::set6(int i, double value)
{
    RecordFailure::setCellShown<5>("OneIntFiveDou", rows, i, value);
}

void OneIntFiveDou::sort()
{
    // Only the key is compared, so rows with equal keys may end in either order.
    RecordFailure::attempt(sortFailure, [&] { rows.shellSort<0>(std::less<int>()); });
}

void OneIntFiveDou::swap(int a, int b)
{
    RecordFailure::swapOrReportOnce(rows, a, b, swapFailure);
}

int OneIntFiveDou::uBound() const
{
    return rows.lastIndex();
}

int OneIntFiveDou::putMeInOrder(int i)
{
    get1(i);  // a row that does not exist is told here
    if (i < 0)
        return i;
    return rows.placeInOrder<0>(i, std::less<int>());
}

int OneIntFiveDou::sameAsMe1(int i) const
{
    const int key = get1(i);
    for (int j = 0; j <= uBound(); ++j) {
        // Row i would match itself and is left out. With keys 5, 7, 5, row 2 gives 0, row 0 gives
        // 2 and row 1 gives -1.
        if (j != i && get1(j) == key)
            return j;
    }
    return -1;
}

void OneIntFiveDou::removeTooBigValue(int value)
{
    try {
        // A key equal to the value stays: with 10, rows keyed 10 are kept and 11 goes.
        rows.removeRowsWhere([&](int r) { return value < rows.cell<0>(r); });
    } catch (const std::exception&) {
        shownAt("removeTooBigValue");
    }
}

void OneIntFiveDou::remove(int i)
{
    try {
        rows.removeRow(i);
    } catch (const std::exception&) {
        shownAt("remove");
    }
}

int OneIntFiveDou::hasThisValueIn1(int value) const
{
    return rows.indexOf<0>(value);
}

// The texts of row r, key first. Under "-#.####" a real of 2.5 is "2.5", 0.5 is ".5" and 0 is "0".
QStringList OneIntFiveDou::cells(int r, const QString& realPattern) const
{
    QStringList c{NumberFormat::format(rows.cell<0>(r), keyPattern)};
    for (int column = 2; column <= 6; ++column)
        c.append(NumberFormat::format(realAt(column, r), realPattern));
    return c;
}

void OneIntFiveDou::diskAllDebug() const
{
    RecordDump::Layout layout;
    layout.classLabel = QStringLiteral("OneIntFiveDou");
    layout.tag = QStringLiteral("_1Int5Dou_");
    layout.debugName = sNameForDebug;
    layout.columnTitles = {QStringLiteral("Integer1"), QStringLiteral("Double2"), QStringLiteral("Double3"),
                           QStringLiteral("Double4"),  QStringLiteral("Double5"), QStringLiteral("Double6")};
    // Only a missing folder becomes a failure for the caller; another outcome is not passed on.
    if (RecordDump::write(layout, uBound(), [this](int r) { return cells(r, QStringLiteral("-#.####")); })
        == RecordDump::Outcome::NoFolder)
        throw CheckedFailure("no debug folder");
}

void OneIntFiveDou::displayOneAfterAnother() const
{
    RecordDisplay::showEach(RecordDisplay::allRows(uBound()),
                            [this](int r) { return cells(r, QStringLiteral("-#.###########")); });
}

void OneIntFiveDou::displayAll() const
{
    RecordDisplay::showAll(uBound(), [this](int r) { return cells(r, QStringLiteral("-#.####")); },
                           RecordDisplay::carriageReturn, QStringLiteral("No data in the OneIntFiveDou"));
}

void OneIntFiveDou::displayFirst(int n) const
{
    RecordDisplay::showList(RecordDisplay::firstRows(n, uBound()),
                            [this](int r) { return cells(r, QStringLiteral("-#.####")); },
                            RecordDisplay::carriageReturn);
}

void OneIntFiveDou::displayLast(int n) const
{
    RecordDisplay::showList(RecordDisplay::lastRows(n, uBound()),
                            [this](int r) { return cells(r, QStringLiteral("-#.####")); },
                            RecordDisplay::carriageReturn);
}

void OneIntFiveDou::displayMid(int from, int to) const
{
    const int end = std::min(to, uBound());
    // Nothing held in the range: no box.
    if (end < 0)
        return;
    // start is held at or below end so the range is never reversed: with last index 9, 12 to 20
    // shows row 9 and 5 to 3 shows row 3.
    const int start = std::min(std::max(0, from), end);
    RecordDisplay::showList({start, end}, [this](int r) { return cells(r, QStringLiteral("-#.####")); },
                            RecordDisplay::carriageReturn);
}
