#include "core/Str2Array.h"

#include "core/DumpLetterPair.h"
#include "core/RecordDisplay.h"
#include "core/RecordDump.h"
#include "core/RecordFailure.h"

namespace {

using Mode = RecordFailure::Mode;
using Form = RecordFailure::Form;
using Policy = RecordFailure::Policy;

constexpr const char* name = "Str2Array";

constexpr Policy get1Failure{Mode::Show, Form::Packed, name, "get1"};
constexpr Policy get2Failure{Mode::Show, Form::Packed, name, "get2"};
constexpr Policy setFailure{Mode::Show, Form::Packed, name, "set"};
constexpr Policy set1Failure{Mode::Show, Form::Packed, name, "set1"};
constexpr Policy set2Failure{Mode::Show, Form::Packed, name, "set2"};

// Shared by every dump of the class in this run, apart from Str1Int1Array's.
DumpLetterPair dumpLetters;

}  // namespace

Str2Array::Str2Array() = default;

Str2Array::Str2Array(int lastIndex)
{
    myRedim(lastIndex);
}

void Str2Array::append(const QString& label, const QString& text)
{
    rows.appendRow(label, text);
}

void Str2Array::diskAllDebug() const
{
    RecordDump::Layout layout;
    layout.classLabel = QStringLiteral("Str2Array");
    layout.tag = QStringLiteral("_StrStrAry_");
    layout.letterPair = dumpLetters.next();
    layout.debugName = sNameForDebug;
    layout.columnTitles = {QStringLiteral("String1"), QStringLiteral("String2")};
    // Without the folder the dump returns quietly.
    RecordDump::write(layout, uBound(), [this](int r) { return rowCells(r); });
}

void Str2Array::display() const
{
    RecordDisplay::showEach(RecordDisplay::allRows(uBound()), [this](int r) { return rowCells(r); });
}

void Str2Array::displayAll() const
{
    RecordDisplay::showList(RecordDisplay::allRows(uBound()), [this](int r) { return rowCells(r); },
                            RecordDisplay::carriageReturn);
}

int Str2Array::findUnsortedAsOne(bool startAtOne, const QString& target, int& below, int& above) const
{
    return RecordAlgorithms::nearestText(
        startAtOne ? 1 : 0, uBound(), target, [this](int r) { return get1(r); }, below, above);
}

QString Str2Array::get1(int i) const
{
    return RecordFailure::attempt(get1Failure, QString(), [&] { return rows.cell<0>(i); });
}

QString Str2Array::get2(int i) const
{
    return RecordFailure::attempt(get2Failure, QString(), [&] { return rows.cell<1>(i); });
}

void Str2Array::insert(int i, const QString& label, const QString& text)
{
    rows.insertRow(i, label, text);
}

void Str2Array::myRedim(int n)
{
    rows.resize(n);
}

int Str2Array::putMeInOrder(int i)
{
    if (i < 0) {
        get1(i);  // reports the row that does not exist
        return RecordFailure::failedIndex;
    }
    return rows.placeInOrder<0>(i, RecordAlgorithms::textLess);
}

void Str2Array::remove(int i)
{
    rows.removeRow(i);
}

int Str2Array::sameOneAsMe(int i) const
{
    if (!rows.hasRow(i)) {
        get1(i);
        return RecordFailure::failedIndex;
    }
    return rows.otherRowLike<0>(i, RecordAlgorithms::sameText);
}

void Str2Array::set(int i, const QString& label, const QString& text)
{
    RecordFailure::attempt(setFailure, [&] { rows.setRow(i, label, text); });
}

void Str2Array::set1(int i, const QString& label)
{
    RecordFailure::attempt(set1Failure, [&] { rows.setCell<0>(i, label); });
}

void Str2Array::set2(int i, const QString& text)
{
    RecordFailure::attempt(set2Failure, [&] { rows.setCell<1>(i, text); });
}

int Str2Array::size() const
{
    return rows.rowCount();
}

void Str2Array::sort1()
{
    rows.shellSort<0>(RecordAlgorithms::textLess);
}

void Str2Array::sort2()
{
    rows.shellSort<1>(RecordAlgorithms::textLess);
}

void Str2Array::swap(int a, int b)
{
    RecordFailure::swapOrReport(rows, a, b, {get1Failure, set1Failure, get2Failure, set2Failure});
}

int Str2Array::uBound() const
{
    return rows.lastIndex();
}

QStringList Str2Array::rowCells(int r) const
{
    return {rows.cell<0>(r), rows.cell<1>(r)};
}
