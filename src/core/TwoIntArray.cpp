#include "core/TwoIntArray.h"

#include "core/NumberFormat.h"
#include "core/RecordDisplay.h"
#include "core/RecordDump.h"
#include "core/RecordFailure.h"

#include <algorithm>
#include <functional>

namespace {

using Mode = RecordFailure::Mode;
using Form = RecordFailure::Form;
using Policy = RecordFailure::Policy;

constexpr const char* name = "TwoIntArray";

constexpr Policy myRedimFailure{Mode::Show, Form::Spaced, name, "myRedim"};
constexpr Policy setFailure{Mode::Show, Form::Packed, name, "set"};
constexpr Policy get1Failure{Mode::Show, Form::Packed, name, "get1"};
constexpr Policy get2Failure{Mode::Show, Form::Packed, name, "get2"};
constexpr Policy insertFailure{Mode::Show, Form::Spaced, name, "Insert"};
constexpr Policy appendFailure{Mode::Show, Form::Spaced, name, "Append"};
constexpr Policy set1Failure{Mode::Show, Form::Packed, name, "set1"};
constexpr Policy set2Failure{Mode::Show, Form::Spaced, name, "set2"};
constexpr Policy displayAllFailure{Mode::Show, Form::Spaced, name, "displayAll"};
constexpr Policy findUnsortedFailure{Mode::Show, Form::Spaced, name, "findUnsorted"};
constexpr Policy removeTooBigValueFailure{Mode::Report, Form::ClassMethod, name, "removeTooBigValue"};
constexpr Policy removeFailure{Mode::Show, Form::Spaced, name, "Remove"};
constexpr Policy displayFirstFailure{Mode::Show, Form::Spaced, name, "DisplayFirst"};
constexpr Policy displayLastFailure{Mode::Show, Form::Spaced, name, "DisplayLast"};
constexpr Policy diskAllDebugFailure{Mode::PassOn, Form::Spaced, name, "diskAllDebug"};

}  // namespace

TwoIntArray::TwoIntArray() = default;

TwoIntArray::TwoIntArray(int lastIndex)
{
    myRedim(lastIndex);
}

void TwoIntArray::myRedim(int n)
{
    RecordFailure::attempt(myRedimFailure, [&] { rows.resize(n); });
}

void TwoIntArray::sort()
{
    rows.shellSort<0>(std::less<int>());
}

void TwoIntArray::set(int i, int value1, int value2)
{
    RecordFailure::attempt(setFailure, [&] { rows.setRow(i, value1, value2); });
}

int TwoIntArray::get1(int i) const
{
    return RecordFailure::attempt(get1Failure, RecordFailure::noValue, [&] { return rows.cell<0>(i); });
}

int TwoIntArray::get2(int i) const
{
    return RecordFailure::attempt(get2Failure, RecordFailure::noValue, [&] { return rows.cell<1>(i); });
}

void TwoIntArray::Insert(int i, int value1, int value2)
{
    RecordFailure::attempt(insertFailure, [&] { rows.insertRow(i, value1, value2); });
}

void TwoIntArray::Append(int value1, int value2)
{
    RecordFailure::attempt(appendFailure, [&] { rows.appendRow(value1, value2); });
}

int TwoIntArray::UBound() const
{
    return rows.lastIndex();
}

void TwoIntArray::swap(int a, int b)
{
    RecordFailure::swapOrReport(rows, a, b, {get1Failure, set1Failure, get2Failure, set2Failure});
}

void TwoIntArray::set1(int i, int value)
{
    RecordFailure::attempt(set1Failure, [&] { rows.setCell<0>(i, value); });
}

void TwoIntArray::set2(int i, int value)
{
    RecordFailure::attempt(set2Failure, [&] { rows.setCell<1>(i, value); });
}

void TwoIntArray::reverse()
{
    rows.reverseRows();
}

void TwoIntArray::display() const
{
    RecordDisplay::showEach(RecordDisplay::allRows(UBound()),
                            [this](int r) { return rowCells(r, QStringLiteral("-#")); });
}

int TwoIntArray::putMeInOrder(int i)
{
    if (i < 0) {
        get1(i);  // reports the row that does not exist
        return RecordFailure::failedIndex;
    }
    return rows.placeInOrder<0>(i, std::less<int>());
}

bool TwoIntArray::samePoints(const TwoIntArray& other) const
{
    if (UBound() != other.UBound())
        return false;
    for (int i = 0; i <= UBound(); ++i) {
        if (get1(i) != other.get1(i) || get2(i) != other.get2(i))
            return false;
    }
    return true;
}

int TwoIntArray::sameOneAsMe(int i) const
{
    if (!rows.hasRow(i)) {
        get1(i);
        return RecordFailure::failedIndex;
    }
    return rows.otherRowLike<0>(i, std::equal_to<int>());
}

int TwoIntArray::hasThisOneValue(int value) const
{
    return rows.indexOf<0>(value);
}

int TwoIntArray::maxTwo() const
{
    const int last = UBound();
    if (last == -1)
        return RecordFailure::noValue;
    int biggest = get2(0);
    for (int r = 1; r <= last; ++r)
        biggest = std::max(biggest, get2(r));
    return biggest;
}

int TwoIntArray::size() const
{
    return rows.rowCount();
}

void TwoIntArray::displayAll() const
{
    RecordFailure::attempt(displayAllFailure, [&] {
        RecordDisplay::showList(
            RecordDisplay::allRows(UBound()), [this](int r) { return rowCells(r, QStringLiteral("-0000#")); },
            RecordDisplay::carriageReturn);
    });
}

void TwoIntArray::diskAllDebug() const
{
    RecordDump::Layout layout;
    layout.classLabel = QStringLiteral("TwoIntArray");
    layout.tag = QStringLiteral("_2IntAry_");
    layout.debugName = sNameForDebug;
    layout.columnTitles = {QStringLiteral("Integer1"), QStringLiteral("Integer2")};
    layout.indexPattern = QStringLiteral("-#");
    const auto outcome =
        RecordDump::write(layout, UBound(), [this](int r) { return rowCells(r, QStringLiteral("-#")); });
    if (outcome == RecordDump::Outcome::NoFolder)
        RecordFailure::handle(diskAllDebugFailure);
}

int TwoIntArray::findUnsorted(int column, bool startAtOne, int target, int& below, int& above) const
{
    return RecordFailure::attempt(findUnsortedFailure, RecordFailure::failedIndex, [&] {
        const auto valueAt = [&](int r) { return column == 1 ? get1(r) : get2(r); };
        return RecordAlgorithms::nearestInt(startAtOne ? 1 : 0, UBound(), target, valueAt, below, above);
    });
}

void TwoIntArray::removeTooBigValue(int limit)
{
    RecordFailure::attempt(removeTooBigValueFailure, [&] {
        rows.removeRowsWhere([&](int r) { return rows.cell<0>(r) > limit; });
    });
}

void TwoIntArray::Remove(int i)
{
    RecordFailure::attempt(removeFailure, [&] { rows.removeRow(i); });
}

void TwoIntArray::DisplayFirst(int n) const
{
    RecordFailure::attempt(displayFirstFailure, [&] {
        RecordDisplay::showList(
            RecordDisplay::firstRows(n, UBound()), [this](int r) { return rowCells(r, QStringLiteral("-#")); },
            RecordDisplay::endOfLine);
    });
}

void TwoIntArray::DisplayLast(int n) const
{
    RecordFailure::attempt(displayLastFailure, [&] {
        RecordDisplay::showList(
            RecordDisplay::lastRows(n, UBound()), [this](int r) { return rowCells(r, QStringLiteral("-#")); },
            RecordDisplay::carriageReturn);
    });
}

QStringList TwoIntArray::rowCells(int r, const QString& pattern) const
{
    return {NumberFormat::format(rows.cell<0>(r), pattern), NumberFormat::format(rows.cell<1>(r), pattern)};
}
