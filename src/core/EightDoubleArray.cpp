#include "core/EightDoubleArray.h"

#include "core/FailureReporter.h"
#include "core/NumberFormat.h"
#include "core/RecordDisplay.h"
#include "core/RecordDump.h"
#include "core/RecordFailure.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

using Mode = RecordFailure::Mode;
using Form = RecordFailure::Form;
using Policy = RecordFailure::Policy;

constexpr Policy shown(const char* method)
{
    return {Mode::Show, Form::Packed, "EightDoubleArray", method};
}

constexpr std::array<Policy, 8> getFailures{
    Policy{Mode::Show, Form::Packed, "Dou8", "get1"}, Policy{Mode::Show, Form::Packed, "Dou8", "get2"},
    Policy{Mode::Show, Form::Packed, "Dou8", "get3"}, Policy{Mode::Show, Form::Packed, "Dou8", "get4"},
    Policy{Mode::Show, Form::Packed, "Dou8", "get5"}, Policy{Mode::Show, Form::Packed, "Dou8", "get6"},
    Policy{Mode::Show, Form::Packed, "Dou8", "get7"}, Policy{Mode::Show, Form::Packed, "Dou8", "get8"}};
constexpr std::array<Policy, 8> setFailures{shown("set1"), shown("set2"), shown("set3"), shown("set4"),
                                            shown("set5"), shown("set6"), shown("set7"), shown("set8")};
constexpr Policy myRedimFailure = shown("myRedim");
constexpr Policy copyInternallyFailure = shown("CopyInternally");
constexpr Policy copyIntoMeFailure{Mode::Show, Form::Packed, "EightSingleArray", "CopyIntoMe"};
constexpr Policy deleteFailure = shown("DeleteAnArrayAndFillGap");
constexpr Policy reverseFailure = shown("reverse");
constexpr Policy insertFailure = shown("insert");
constexpr Policy setFailure = shown("set");
constexpr Policy swapFailure = shown("swap");
constexpr Policy sortFailure = shown("sort");

constexpr double noValue = RecordFailure::noValue;
const QString wholePattern = QStringLiteral("-#");

}  // namespace

DumpLetterPair EightDoubleArray::runMarker;

EightDoubleArray::EightDoubleArray(int lastIndex)
{
    myRedim(lastIndex);
}

double EightDoubleArray::getColumn(int column, int i) const
{
    return RecordFailure::attempt(getFailures[std::size_t(column - 1)], noValue,
                                  [&] { return rows.cellOf(column, i); });
}

void EightDoubleArray::setColumn(int column, int i, double value)
{
    RecordFailure::attempt(setFailures[std::size_t(column - 1)], [&] { rows.setCellOf(column, i, value); });
}

double EightDoubleArray::get1(int i) const { return getColumn(1, i); }
double EightDoubleArray::get2(int i) const { return getColumn(2, i); }
double EightDoubleArray::get3(int i) const { return getColumn(3, i); }
double EightDoubleArray::get4(int i) const { return getColumn(4, i); }
double EightDoubleArray::get5(int i) const { return getColumn(5, i); }
double EightDoubleArray::get6(int i) const { return getColumn(6, i); }
double EightDoubleArray::get7(int i) const { return getColumn(7, i); }
double EightDoubleArray::get8(int i) const { return getColumn(8, i); }

void EightDoubleArray::set1(int i, double value) { setColumn(1, i, value); }
void EightDoubleArray::set2(int i, double value) { setColumn(2, i, value); }
void EightDoubleArray::set3(int i, double value) { setColumn(3, i, value); }
void EightDoubleArray::set4(int i, double value) { setColumn(4, i, value); }
void EightDoubleArray::set5(int i, double value) { setColumn(5, i, value); }
void EightDoubleArray::set6(int i, double value) { setColumn(6, i, value); }
void EightDoubleArray::set7(int i, double value) { setColumn(7, i, value); }
void EightDoubleArray::set8(int i, double value) { setColumn(8, i, value); }

int EightDoubleArray::uBound() const
{
    return rows.lastIndex();
}

void EightDoubleArray::myRedim(int n)
{
    RecordFailure::attempt(myRedimFailure, [&] { rows.resize(n); });
}

void EightDoubleArray::CopyInternally(int toColumn, int fromColumn)
{
    if (toColumn == fromColumn || !rows.isColumnNumber(toColumn) || !rows.isColumnNumber(fromColumn))
        return;
    RecordFailure::attempt(copyInternallyFailure, [&] { rows.copyColumnOf(toColumn, fromColumn); });
}

void EightDoubleArray::CopyIntoMe(int column, const QList<double>& values)
{
    if (!rows.isColumnNumber(column))
        return;
    RecordFailure::attempt(copyIntoMeFailure, [&] { rows.fillColumnOf(column, values); });
}

void EightDoubleArray::DeleteAnArrayAndFillGap(int k)
{
    if (k < 0 || k > 8)
        return;
    RecordFailure::attempt(deleteFailure, [&] {
        if (k == 8) {
            for (int r = 0; r <= uBound(); ++r)
                rows.setCellOf(8, r, 0.0);
            return;
        }
        for (int j = k; j <= 7; ++j)
            CopyInternally(j, j + 1);
    });
}

void EightDoubleArray::reverse()
{
    const int n = uBound();
    RecordFailure::attempt(reverseFailure, [&] {
        for (int i = 0; i <= n / 2 && n >= 0; ++i)
            swap(i, n - i);
    });
}

void EightDoubleArray::insert(int i, double v1, double v2, double v3, double v4, double v5, double v6, double v7,
                              double v8)
{
    RecordFailure::attempt(insertFailure, [&] { rows.insertRow(i, v1, v2, v3, v4, v5, v6, v7, v8); });
}

void EightDoubleArray::set(int i, double v1, double v2, double v3, double v4, double v5, double v6, double v7,
                           double v8)
{
    RecordFailure::attempt(setFailure, [&] { rows.setRow(i, v1, v2, v3, v4, v5, v6, v7, v8); });
}

void EightDoubleArray::setSpecifiedArray(int column, int i, double value)
{
    if (rows.isColumnNumber(column))
        setColumn(column, i, value);
}

void EightDoubleArray::swap(int a, int b)
{
    RecordFailure::swapOrReportOnce(rows, a, b, swapFailure);
}

void EightDoubleArray::sort()
{
    RecordFailure::attempt(sortFailure, [&] { rows.shellSort<0>(std::less<double>()); });
}

QStringList EightDoubleArray::wholeCells(int r) const
{
    QStringList cells;
    for (int column = 1; column <= 8; ++column)
        cells.append(NumberFormat::format(rows.cellOf(column, r), wholePattern));
    return cells;
}

void EightDoubleArray::displayAll() const
{
    RecordDisplay::showAll(uBound(), [this](int r) { return wholeCells(r); }, RecordDisplay::endOfLine,
                           QStringLiteral("No data in the EightDoubleArray"));
}

void EightDoubleArray::displayFirst(int n) const
{
    RecordDisplay::showList(RecordDisplay::firstRows(n, uBound()), [this](int r) { return wholeCells(r); },
                            RecordDisplay::carriageReturn);
}

void EightDoubleArray::displayLast(int n) const
{
    RecordDisplay::showList(RecordDisplay::lastRows(n, uBound()), [this](int r) { return wholeCells(r); },
                            RecordDisplay::carriageReturn);
}

void EightDoubleArray::displayMid(int first, int last) const
{
    const int end = std::min(last, uBound());
    // Nothing held in the range: no box.
    if (end < 0)
        return;
    const int start = std::min(std::max(0, first), end);
    RecordDisplay::showList({start, end}, [this](int r) { return wholeCells(r); }, RecordDisplay::carriageReturn);
}

void EightDoubleArray::displayOneAfterAnother() const
{
    // Each box holds one row line, carriage return and all, as the other
    // displays write it.
    for (int r = 0; r <= uBound(); ++r)
        RecordDisplay::showList({r, r}, [this](int row) { return wholeCells(row); }, RecordDisplay::carriageReturn);
}

void EightDoubleArray::diskAllDebug() const
{
    RecordDump::Layout layout;
    layout.classLabel = QStringLiteral("Double8Array");
    layout.tag = QStringLiteral("_Dou8Ary_");
    layout.letterPair = runMarker.next();
    layout.debugName = sNameForDebug;
    for (int column = 1; column <= 8; ++column)
        layout.columnTitles.append(QStringLiteral("Double%1").arg(column));
    if (RecordDump::write(layout, uBound(), [this](int r) { return wholeCells(r); }) == RecordDump::Outcome::NoFolder)
        FailureReporter::show(QStringLiteral("Failure to write to disk - diskAllDebug Double8Array"));
}
