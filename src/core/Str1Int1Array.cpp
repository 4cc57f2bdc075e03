/*
 * Keeps a list of rows, each a text in column 0 and a number in column 1, and hands nearly all the
 * work to the row store and shared record helpers. The one-based names shift by one against the
 * store: get1 and set1 reach column 0, get2 and set2 column 1. Single-cell access and set run
 * inside RecordFailure::attempt under a policy of their own, while append, insert, remove and the
 * sorts call the store directly. Display and dump both take their cells from rowCells.
 */
#include "core/Str1Int1Array.h"

#include "core/DumpLetterPair.h"
#include "core/NumberFormat.h"
#include "core/RecordDisplay.h"
#include "core/RecordDump.h"
#include "core/RecordFailure.h"

#include <functional>

namespace {

using Mode = RecordFailure::Mode;
using Form = RecordFailure::Form;
using Policy = RecordFailure::Policy;

constexpr const char* name = "Str1Int1Array";

constexpr Policy get1Failure{Mode::Show, Form::Packed, name, "get1"};
constexpr Policy get2Failure{Mode::Show, Form::Packed, name, "get2"};
// The one Quiet policy here: a failing whole-row set is handled in another mode than a failing
// set1 or set2.
constexpr Policy setFailure{Mode::Quiet, Form::Packed, name, "set"};
constexpr Policy set1Failure{Mode::Show, Form::Packed, name, "set1"};
constexpr Policy set2Failure{Mode::Show, Form::Packed, name, "set2"};

// Shared by every dump of the class in this run.
DumpLetterPair dumpLetters;

}  // namespace

Str1Int1Array::Str1Int1Array() = default;

Str1Int1Array::Str1Int1Array(int lastIndex)
{
    // Takes the last index, not a count, as uBound gives it back.
    myRedim(lastIndex);
}

void Str1Int1Array::append(const QString& name, int value)
{
    rows.appendRow(name, value);
}

void Str1Int1Array::diskAllDebug() const
{
    RecordDump::Layout layout;
    layout.classLabel = QStringLiteral("Str1Int1Array");
    layout.tag = QStringLiteral("_StrIntAry_");
    // Taken from the counter all objects of the class share, so a dump of one list moves the
    // letters on for the next list's dump.
    layout.letterPair = dumpLetters.next();
    layout.debugName = sNameForDebug;
    layout.columnTitles = {QStringLiteral("String1"), QStringLiteral("Integer2")};
    // Without the folder the dump returns quietly.
    RecordDump::write(layout, uBound(), [this](int r) { return rowCells(r); });
}

void Str1Int1Array::display() const
{
    RecordDisplay::showEach(RecordDisplay::allRows(uBound()), [this](int r) { return rowCells(r); });
}

void Str1Int1Array::displayAll() const
{
    RecordDisplay::showList(RecordDisplay::allRows(uBound()), [this](int r) { return rowCells(r); },
                            RecordDisplay::carriageReturn);
}

int Str1Int1Array::findUnsorted_asOne(bool startAtOne, const QString& target, int& below, int& above) const
{
    // With startAtOne row 0 is left out of the search. Rows are read through get1, so a failed
    // read falls under its policy and compares as an empty text.
    return RecordAlgorithms::nearestText(
        startAtOne ? 1 : 0, uBound(), target, [this](int r) { return get1(r); }, below, above);
}

QString Str1Int1Array::get1(int i) const
{
    return RecordFailure::attempt(get1Failure, QString(), [&] { return rows.cell<0>(i); });
}

int Str1Int1Array::get2(int i) const
{
    return RecordFailure::attempt(get2Failure, RecordFailure::noValue, [&] { return rows.cell<1>(i); });
}

void Str1Int1Array::insert(int i, const QString& name, int value)
{
    rows.insertRow(i, name, value);
}

void Str1Int1Array::myRedim(int n)
{
    rows.resize(n);
}

int Str1Int1Array::putMeInOrder(int i)
{
    // Only negative indexes are caught here; one past the end goes on to placeInOrder.
    if (i < 0) {
        get1(i);  // reports the row that does not exist
        return RecordFailure::failedIndex;
    }
    return rows.placeInOrder<0>(i, RecordAlgorithms::textLess);
}

void Str1Int1Array::remove(int i)
{
    rows.removeRow(i);
}

void Str1Int1Array::set(int i, const QString& name, int value)
{
    RecordFailure::attempt(setFailure, [&] { rows.setRow(i, name, value); });
}

void Str1Int1Array::set1(int i, const QString& name)
{
    RecordFailure::attempt(set1Failure, [&] { rows.setCell<0>(i, name); });
}

void Str1Int1Array::set2(int i, int value)
{
    RecordFailure::attempt(set2Failure, [&] { rows.setCell<1>(i, value); });
}

int Str1Int1Array::size() const
{
    return rows.rowCount();
}

void Str1Int1Array::sort1()
{
    rows.shellSort<0>(RecordAlgorithms::textLess);
}

int Str1Int1Array::uBound() const
{
    return rows.lastIndex();
}

void Str1Int1Array::swap(int a, int b)
{
    // The policies go in column order, read before write.
    RecordFailure::swapOrReport(rows, a, b, {get1Failure, set1Failure, get2Failure, set2Failure});
}

int Str1Int1Array::sameOneAsMe(int i) const
{
    // Unlike putMeInOrder, this catches an index off either end; get1 is called for its report
    // alone.
    if (!rows.hasRow(i)) {
        get1(i);
        return RecordFailure::failedIndex;
    }
    return rows.otherRowLike<0>(i, RecordAlgorithms::sameText);
}

void Str1Int1Array::sort2()
{
    rows.shellSort<1>(std::less<int>());
}

int Str1Int1Array::indexOfInt1(int value) const
{
    // Searches the number column, the one get2 reads, despite the 1 in the name.
    return rows.indexOf<1>(value);
}

QStringList Str1Int1Array::rowCells(int r) const
{
    // The cells must keep the order of the column titles in diskAllDebug.
    return {rows.cell<0>(r), NumberFormat::format(rows.cell<1>(r), QStringLiteral("-#"))};
}
