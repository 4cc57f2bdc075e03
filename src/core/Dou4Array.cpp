#include "core/Dou4Array.h"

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

constexpr const char* name = "dou4Array";

constexpr Policy reported(const char* method)
{
    return {Mode::Report, Form::ClassMethod, name, method};
}

constexpr Policy shown(const char* method)
{
    return {Mode::Show, Form::Packed, name, method};
}

constexpr Policy appendFailure = reported("append");
constexpr Policy copyIntoMeFailure = shown("CopyIntoMe");
constexpr Policy copyToInternalFailure = reported("copyToInternal");
constexpr Policy diskAllDebugFailure = reported("diskAllDebug");
constexpr Policy displayOneAfterAnotherFailure{Mode::Show, Form::Spaced, name, "displayOneAfterAnother"};
constexpr Policy displayAllFailure = reported("displayAll");
constexpr Policy displayFirstFailure{Mode::Show, Form::Spaced, name, "DisplayFirst"};
constexpr Policy displayLastFailure{Mode::Show, Form::Spaced, name, "displayLast"};
constexpr Policy constructorFailure = reported("constructor");
constexpr Policy getFailure = reported("get");
constexpr Policy get1Failure = reported("get1");
constexpr Policy get2Failure = reported("get2");
constexpr Policy get3Failure = reported("get3");
constexpr Policy get4Failure = reported("get4");
constexpr Policy insertFailure = reported("insert");
constexpr Policy myRedimFailure = reported("myRedim");
constexpr Policy reverseFailure = reported("reverse");
constexpr Policy setFailure = reported("set");
constexpr Policy set1Failure = shown("set1");
constexpr Policy set2Failure = shown("set2");
constexpr Policy set3Failure = shown("set3");
constexpr Policy set4Failure = shown("set4");
constexpr Policy sortFailure = reported("sort");
constexpr Policy swapFailure = shown("swap");
constexpr Policy removeFailure = reported("remove");
constexpr Policy putMeInOrderFailure = reported("putMeInOrder");
constexpr Policy diskAllDebugMessageFailure{Mode::Report, Form::Spaced, name, "diskAllDebugMessage"};

}  // namespace

Dou4Array::Dou4Array() = default;

Dou4Array::Dou4Array(int lastIndex)
{
    RecordFailure::attempt(constructorFailure, [&] { myRedim(lastIndex); });
}

void Dou4Array::append(double leftX, double leftY, double rightX, double rightY)
{
    RecordFailure::attempt(appendFailure, [&] { rows.appendRow(leftX, leftY, rightX, rightY); });
}

void Dou4Array::copyIntoMe(int column, const QList<double>& source)
{
    RecordFailure::attempt(copyIntoMeFailure, [&] { RecordColumnCopy::fill(rows, column, source, false); });
}

void Dou4Array::copyToInternal(int destination, int source)
{
    RecordFailure::attempt(copyToInternalFailure,
                           [&] { RecordColumnCopy::within(rows, destination, source, QStringLiteral("dou4Array")); });
}

void Dou4Array::diskAllDebug() const
{
    dump(false, QString(), QStringList());
}

void Dou4Array::displayOneAfterAnother() const
{
    RecordFailure::attempt(displayOneAfterAnotherFailure, [&] {
        RecordDisplay::showEach(RecordDisplay::allRows(uBound()),
                                [this](int r) { return rowCells(r, QStringLiteral("-#")); });
    });
}

void Dou4Array::displayAll() const
{
    RecordFailure::attempt(displayAllFailure, [&] {
        RecordDisplay::showAll(
            uBound(), [this](int r) { return rowCells(r, QStringLiteral("-0000#.0000")); },
            RecordDisplay::carriageReturn, QStringLiteral("No data in the Dou4Array"));
    });
}

void Dou4Array::displayFirst(int n) const
{
    RecordFailure::attempt(displayFirstFailure, [&] {
        RecordDisplay::showList(
            RecordDisplay::firstRows(n, uBound()),
            [this](int r) { return rowCells(r, QStringLiteral("-0000#.0000")); }, RecordDisplay::carriageReturn);
    });
}

void Dou4Array::displayLast(int n) const
{
    RecordFailure::attempt(displayLastFailure, [&] {
        RecordDisplay::showList(RecordDisplay::lastRows(n, uBound()),
                                [this](int r) { return rowCells(r, QStringLiteral("-#")); }, RecordDisplay::endOfLine);
    });
}

double Dou4Array::get(int column, int row) const
{
    return RecordFailure::readColumn(getFailure, rows, column, row);
}

double Dou4Array::get1(int row) const
{
    return RecordFailure::attempt(get1Failure, 0.0, [&] { return rows.cell<0>(row); });
}

double Dou4Array::get2(int row) const
{
    return RecordFailure::attempt(get2Failure, 0.0, [&] { return rows.cell<1>(row); });
}

double Dou4Array::get3(int row) const
{
    return RecordFailure::attempt(get3Failure, 0.0, [&] { return rows.cell<2>(row); });
}

double Dou4Array::get4(int row) const
{
    return RecordFailure::attempt(get4Failure, 0.0, [&] { return rows.cell<3>(row); });
}

void Dou4Array::insert(int row, double leftX, double leftY, double rightX, double rightY)
{
    RecordFailure::attempt(insertFailure, [&] { rows.insertRow(row, leftX, leftY, rightX, rightY); });
}

void Dou4Array::myRedim(int n)
{
    RecordFailure::attempt(myRedimFailure, [&] { rows.resize(n); });
}

void Dou4Array::reverse()
{
    RecordFailure::attempt(reverseFailure, [&] { rows.reverseRows(); });
}

void Dou4Array::set(int row, double leftX, double leftY, double rightX, double rightY)
{
    RecordFailure::attempt(setFailure, [&] { rows.setRow(row, leftX, leftY, rightX, rightY); });
}

void Dou4Array::set1(int row, double value)
{
    RecordFailure::attempt(set1Failure, [&] { rows.setCell<0>(row, value); });
}

void Dou4Array::set2(int row, double value)
{
    RecordFailure::attempt(set2Failure, [&] { rows.setCell<1>(row, value); });
}

void Dou4Array::set3(int row, double value)
{
    RecordFailure::attempt(set3Failure, [&] { rows.setCell<2>(row, value); });
}

void Dou4Array::set4(int row, double value)
{
    RecordFailure::attempt(set4Failure, [&] { rows.setCell<3>(row, value); });
}

void Dou4Array::sort()
{
    RecordFailure::attempt(sortFailure, [&] { rows.shellSort<0>(std::less<double>()); });
}

void Dou4Array::swap(int a, int b)
{
    RecordFailure::attempt(swapFailure, [&] {
        RecordFailure::swapOrReport(rows, a, b,
                                    {get1Failure, set1Failure, get2Failure, set2Failure, get3Failure, set3Failure,
                                     get4Failure, set4Failure});
    });
}

int Dou4Array::uBound() const
{
    return rows.lastIndex();
}

void Dou4Array::remove(int row)
{
    RecordFailure::attempt(removeFailure, [&] { rows.removeRow(row); });
}

int Dou4Array::putMeInOrder(int row)
{
    return RecordFailure::attempt(putMeInOrderFailure, RecordFailure::failedIndex, [&] {
        rows.cell<0>(row);  // a row that does not exist is a failure
        return rows.placeInOrder<0>(row, std::less<double>());
    });
}

void Dou4Array::diskAllDebugMessage(const QString& note, const QString& title1, const QString& title2,
                                    const QString& title3, const QString& title4) const
{
    dump(true, note, {title1, title2, title3, title4});
}

void Dou4Array::dump(bool withMessage, const QString& note, const QStringList& messageTitles) const
{
    RecordFailure::attempt(withMessage ? diskAllDebugMessageFailure : diskAllDebugFailure, [&] {
        RecordDump::Layout layout;
        layout.classLabel = QStringLiteral("Dou4Array");
        layout.tag = QStringLiteral("_D4A_");
        layout.debugName = sNameForDebug;
        layout.columnTitles = {QStringLiteral("Dou1"), QStringLiteral("Dou2"), QStringLiteral("Dou3"),
                               QStringLiteral("Dou4")};
        layout.indexPattern = QStringLiteral("#");
        layout.withMessage = withMessage;
        layout.note = note;
        layout.messageTitles = messageTitles;
        const QString pattern = withMessage ? QStringLiteral("-0000#.0000") : QStringLiteral("-0000#.00000000");
        if (RecordDump::write(layout, uBound(), [&](int r) { return rowCells(r, pattern); })
            == RecordDump::Outcome::NoFolder)
            DialogService::instance().beep();
    });
}

QStringList Dou4Array::rowCells(int r, const QString& pattern) const
{
    return {NumberFormat::format(rows.cell<0>(r), pattern), NumberFormat::format(rows.cell<1>(r), pattern),
            NumberFormat::format(rows.cell<2>(r), pattern), NumberFormat::format(rows.cell<3>(r), pattern)};
}
