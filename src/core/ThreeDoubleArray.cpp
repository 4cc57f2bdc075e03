#include "core/ThreeDoubleArray.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/NumberFormat.h"
#include "core/RecordDisplay.h"
#include "core/RecordDump.h"
#include "core/RecordFailure.h"

#include <functional>

namespace {

using Mode = RecordFailure::Mode;
using Form = RecordFailure::Form;
using Policy = RecordFailure::Policy;

constexpr Policy shown(const char* method)
{
    return {Mode::Show, Form::Spaced, "ThreeDoubleArray", method};
}

constexpr Policy appendFailure = shown("Append");
constexpr Policy constructorFailure = shown("Constructor");
constexpr Policy copyIntoMeFailure = shown("CopyIntoMe");
constexpr Policy copyToInternalFailure = shown("CopyToInternal");
constexpr Policy diskAllDebugFailure = shown("DiskAllDebug");
constexpr Policy displayAllFailure = shown("DisplayAll");
constexpr Policy displayFirstFailure = shown("DisplayFirst");
constexpr Policy displayLastFailure = shown("DisplayLast");
constexpr Policy displayOneAfterAnotherFailure = shown("DisplayOneAfterAnother");
constexpr Policy getFailure = shown("Get");
constexpr Policy get1Failure = shown("Get1");
constexpr Policy get2Failure = shown("Get2");
constexpr Policy get3Failure = shown("Get3");
constexpr Policy insertFailure = shown("Insert");
constexpr Policy myRedimFailure = shown("MyRedim");
constexpr Policy reverseFailure = shown("Reverse");
constexpr Policy setFailure = shown("Set");
constexpr Policy set1Failure = shown("Set1");
constexpr Policy set2Failure = shown("Set2");
constexpr Policy set3Failure = shown("Set3");
constexpr Policy sortFailure = shown("Sort");
constexpr Policy swapFailure = shown("Swap");
constexpr Policy copyAnotherIntoMeFailure = shown("CopyAnotherIntoMe");

const QString wholePattern = QStringLiteral("-#");

// The conversion of a real without a pattern.
QString plain(double value)
{
    return QString::number(value, 'g', 15);
}

}  // namespace

ThreeDoubleArray::ThreeDoubleArray(int lastIndex)
{
    RecordFailure::attempt(constructorFailure, [&] { MyRedim(lastIndex); });
}

void ThreeDoubleArray::Append(double v1, double v2, double v3)
{
    RecordFailure::attempt(appendFailure, [&] { rows.appendRow(v1, v2, v3); });
}

void ThreeDoubleArray::CopyIntoMe(int column, const QList<double>& values)
{
    if (!rows.isColumnNumber(column))
        return;
    RecordFailure::attempt(copyIntoMeFailure, [&] { rows.fillColumnOf(column, values); });
}

void ThreeDoubleArray::CopyToInternal(int destination, int source)
{
    if (destination == source || !rows.isColumnNumber(destination) || !rows.isColumnNumber(source))
        return;
    RecordFailure::attempt(copyToInternalFailure, [&] { rows.copyColumnOf(destination, source); });
}

double ThreeDoubleArray::Get(int column, int i) const
{
    return RecordFailure::readColumn(getFailure, rows, column, i);
}

double ThreeDoubleArray::Get1(int i) const
{
    return RecordFailure::attempt(get1Failure, 0.0, [&] { return rows.cell<0>(i); });
}

double ThreeDoubleArray::Get2(int i) const
{
    return RecordFailure::attempt(get2Failure, 0.0, [&] { return rows.cell<1>(i); });
}

double ThreeDoubleArray::Get3(int i) const
{
    return RecordFailure::attempt(get3Failure, 0.0, [&] { return rows.cell<2>(i); });
}

void ThreeDoubleArray::Insert(int i, double v1, double v2, double v3)
{
    RecordFailure::attempt(insertFailure, [&] { rows.insertRow(i, v1, v2, v3); });
}

void ThreeDoubleArray::MyRedim(int n)
{
    RecordFailure::attempt(myRedimFailure, [&] { rows.resize(n); });
}

void ThreeDoubleArray::Reverse()
{
    const int n = UBound();
    RecordFailure::attempt(reverseFailure, [&] {
        for (int i = 0; i <= n / 2 && n >= 0; ++i)
            Swap(i, n - i);
    });
}

void ThreeDoubleArray::Set(int i, double v1, double v2, double v3)
{
    RecordFailure::attempt(setFailure, [&] { rows.setRow(i, v1, v2, v3); });
}

void ThreeDoubleArray::Set1(int i, double value)
{
    RecordFailure::attempt(set1Failure, [&] { rows.setCell<0>(i, value); });
}

void ThreeDoubleArray::Set2(int i, double value)
{
    RecordFailure::attempt(set2Failure, [&] { rows.setCell<1>(i, value); });
}

void ThreeDoubleArray::Set3(int i, double value)
{
    RecordFailure::attempt(set3Failure, [&] { rows.setCell<2>(i, value); });
}

void ThreeDoubleArray::Sort()
{
    RecordFailure::attempt(sortFailure, [&] { rows.shellSort<0>(std::less<double>()); });
}

void ThreeDoubleArray::Swap(int a, int b)
{
    RecordFailure::swapOrReportOnce(rows, a, b, swapFailure);
}

int ThreeDoubleArray::UBound() const
{
    return rows.lastIndex();
}

void ThreeDoubleArray::CopyAnotherIntoMe(const ThreeDoubleArray& other)
{
    if (UBound() != other.UBound()) {
        FailureReporter::show(QStringLiteral("CopyAnotherIntoMe passed a ThreeDoubleArray of a different size."));
        return;
    }
    RecordFailure::attempt(copyAnotherIntoMeFailure, [&] { rows.copyLeadingRowsOf(other.rows); });
}

QStringList ThreeDoubleArray::cells(int r, const QString& pattern) const
{
    QStringList c;
    for (int column = 1; column <= 3; ++column) {
        const double v = rows.cellOf(column, r);
        c.append(pattern.isEmpty() ? plain(v) : NumberFormat::format(v, pattern));
    }
    return c;
}

void ThreeDoubleArray::DiskAllDebug() const
{
    RecordFailure::attempt(diskAllDebugFailure, [&] {
        RecordDump::Layout layout;
        layout.classLabel = QStringLiteral("dou4Array");
        layout.tag = QStringLiteral("_3DouAry_");
        layout.debugName = sNameForDebug;
        layout.columnTitles = {QStringLiteral("Double1"), QStringLiteral("Double2"), QStringLiteral("Double3")};
        if (RecordDump::write(layout, UBound(), [this](int r) { return cells(r, QString()); })
            == RecordDump::Outcome::NoFolder)
            throw CheckedFailure("no debug folder");
    });
}

void ThreeDoubleArray::DisplayAll() const
{
    RecordFailure::attempt(displayAllFailure, [&] {
        RecordDisplay::showAll(UBound(), [this](int r) { return cells(r, QString()); }, RecordDisplay::endOfLine,
                               QStringLiteral("No data in the ThreeDoubleArray"));
    });
}

void ThreeDoubleArray::DisplayFirst(int n) const
{
    RecordFailure::attempt(displayFirstFailure, [&] {
        RecordDisplay::showList(RecordDisplay::firstRows(n, UBound()), [this](int r) { return cells(r, wholePattern); },
                                RecordDisplay::endOfLine);
    });
}

void ThreeDoubleArray::DisplayLast(int n) const
{
    RecordFailure::attempt(displayLastFailure, [&] {
        RecordDisplay::showList(RecordDisplay::lastRows(n, UBound()), [this](int r) { return cells(r, wholePattern); },
                                RecordDisplay::endOfLine);
    });
}

void ThreeDoubleArray::DisplayOneAfterAnother() const
{
    RecordFailure::attempt(displayOneAfterAnotherFailure, [&] {
        RecordDisplay::showEach(RecordDisplay::allRows(UBound()), [this](int r) { return cells(r, wholePattern); });
    });
}
