/*
 * Changes, checks, shows and dumps a table of four float columns held in one column store. The
 * inline accessors in the header handle rows that exist and come here only for a missing row,
 * through failedGet1, failedGet2 and failedSet. Much of the rest runs as a lambda inside
 * RecordFailure::attempt, with one of the policies below deciding how a failure surfaces. The
 * boxes and dumps read the store row by row through small cell-formatting functions bounded by
 * uBound, which is -1 for an empty table.
 */
#include "core/Sing4Array.h"

#include "core/CheckedFailure.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/NumberFormat.h"
#include "core/RecordColumnCopy.h"
#include "core/RecordDisplay.h"
#include "core/RecordDump.h"
#include "core/RecordFailure.h"
#include "core/RecordListWindows.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <vector>

namespace {

using Mode = RecordFailure::Mode;
using Form = RecordFailure::Form;
using Policy = RecordFailure::Policy;

constexpr const char* name = "Sing4Array";

constexpr Policy shown(const char* method)
{
    return {Mode::Show, Form::Packed, name, method};
}

// For operations whose failure reaches the caller, who must be ready for it: append and get,
// unlike insert and set.
constexpr Policy passOn(const char* method)
{
    return {Mode::PassOn, Form::Packed, name, method};
}

constexpr Policy myRedimFailure = shown("myRedim");
constexpr Policy insertFailure = shown("insert");
constexpr Policy setFailure = shown("set");
constexpr Policy swapFailure = shown("swap");
constexpr Policy sortFailure = shown("sort");
constexpr Policy get2Failure{Mode::Report, Form::Spaced, name, "get2"};
constexpr Policy appendFailure = passOn("append");
constexpr Policy getFailure = passOn("get");
constexpr Policy diskAllDebugFailure{Mode::Report, Form::Spaced, name, "diskAllDebug"};
constexpr Policy diskAllDebugMessageFailure{Mode::Report, Form::Spaced, name, "diskAllDebugMessage"};

// Used by the dumps alone; the message boxes format with the shorter pattern in wholeCells.
const QString valuePattern = QStringLiteral("-0000#.0000");

}  // namespace

// A resize that fails here is reported under myRedim's name, as the constructor has no policy of
// its own.
Sing4Array::Sing4Array(int lastIndex)
{
    myRedim(lastIndex);
}

void Sing4Array::append(float v1, float v2, float v3, float v4)
{
    RecordFailure::attempt(appendFailure, [&] { rows.appendRow(v1, v2, v3, v4); });
}

float Sing4Array::failedGet1()
{
    FailureReporter::show(QStringLiteral("Error: Sing4Array@Get1"));
    return 0.0f;
}

// Repeats the read that the inline get2 declined, this time inside attempt, so that the failure
// arises where get2Failure applies; 0 is the value given back.
float Sing4Array::failedGet2(int i) const
{
    return RecordFailure::attempt(get2Failure, 0.0f, [&] { return rows.cell<1>(i); });
}

float Sing4Array::get(int column, int i) const
{
    return RecordFailure::readColumn(getFailure, rows, column, i);
}

void Sing4Array::insert(int i, float v1, float v2, float v3, float v4)
{
    RecordFailure::attempt(insertFailure, [&] { rows.insertRow(i, v1, v2, v3, v4); });
}

void Sing4Array::myRedim(int n)
{
    RecordFailure::attempt(myRedimFailure, [&] { rows.resize(n); });
}

void Sing4Array::reverse()
{
    const int u = uBound();
    // Stops at the middle, as going on would swap the pairs back. With u = 3 it swaps 0 with 3 and
    // 1 with 2; with u = 4 the last step swaps row 2 with itself. The test of u is needed for an
    // empty table: -1 / 2 is 0, so k = 0 would otherwise ask for rows 0 and -1.
    for (int k = 0; k <= u / 2 && u >= 0; ++k)
        swap(k, u - k);
}

bool Sing4Array::allFinite() const
{
    // A float is not finite when its exponent bits are all set: only then
    // does one more in the exponent carry into its sign bit. Two cells are
    // tested in one 64-bit word, whose halves carry no further than their
    // own sign bits, and the test runs over every cell without a branch:
    // the design gate tests every vertex of every station polygon.
    constexpr std::uint64_t exponents = 0x7f8000007f800000u;
    // Worked on one half: infinity and NaN both mask to 0x7f800000 and sum to 0x80000000, sign bit
    // set. 1.0 masks to 0x3f800000 and sums to 0x40000000, sign bit clear. The mask also drops the
    // cell's own sign, so a negative number is not mistaken for a carry.
    constexpr std::uint64_t oneMore = 0x0080000000800000u;
    std::uint64_t carried = 0;
    for (const std::vector<float>* column : {&values1(), &values2(), &values3(), &values4()}) {
        const float* cell = column->data();
        const std::size_t cells = column->size();
        std::size_t i = 0;
        // Written as i + 2 <= cells because the sizes are unsigned: cells - 1 would wrap round for
        // an empty column.
        for (; i + 2 <= cells; i += 2) {
            std::uint64_t pair = 0;
            // Copying the bytes avoids reading floats through an integer pointer, which the
            // language does not allow.
            std::memcpy(&pair, cell + i, sizeof pair);
            carried |= (pair & exponents) + oneMore;
        }
        // The last cell of an odd count: with 5 cells the pairs cover 0 to 3 and cell 4 is tested
        // here, its carry landing in the lower of the two sign bits.
        if (i < cells)
            carried |= (std::bit_cast<std::uint32_t>(cell[i]) & 0x7f800000u) + 0x00800000u;
    }
    // One carry anywhere stays set through the ORs. A table without rows gives true.
    return (carried & 0x8000000080000000u) == 0;
}

// Reached once set has found no row i, so it only raises and reports the failure; no cell is
// written.
void Sing4Array::failedSet(int i)
{
    RecordFailure::attempt(setFailure, [&] { CheckedFailure::rowOutside(i, rows.lastIndex()); });
}

void Sing4Array::set1(int i, float value)
{
    // The store counts columns from 0 in its template arguments, while the method names count from
    // 1.
    RecordFailure::setCellShown<0>(name, rows, i, value);
}

void Sing4Array::set2(int i, float value)
{
    RecordFailure::setCellShown<1>(name, rows, i, value);
}

void Sing4Array::set3(int i, float value)
{
    RecordFailure::setCellShown<2>(name, rows, i, value);
}

void Sing4Array::set4(int i, float value)
{
    RecordFailure::setCellShown<3>(name, rows, i, value);
}

void Sing4Array::swap(int i, int j)
{
    RecordFailure::swapOrReportOnce(rows, i, j, swapFailure);
}

void Sing4Array::sort()
{
    RecordFailure::attempt(sortFailure, [&] { rows.shellSort<0>(std::less<float>()); });
}

void Sing4Array::CopyTo(int which, const QList<float>& values)
{
    RecordColumnCopy::fill(rows, which, values, false);
}

void Sing4Array::CopyToInternal(int destination, int source)
{
    // These cases return before the store is touched and without a message, as no failure policy
    // surrounds this method.
    if (destination == source || !rows.isColumnNumber(destination) || !rows.isColumnNumber(source))
        return;
    rows.copyColumnOf(destination, source);
}

// Row r must exist; the callers take their rows from uBound.
QStringList Sing4Array::wholeCells(int r) const
{
    const QString pattern = QStringLiteral("-#");
    return {NumberFormat::format(double(rows.cell<0>(r)), pattern), NumberFormat::format(double(rows.cell<1>(r)), pattern),
            NumberFormat::format(double(rows.cell<2>(r)), pattern), NumberFormat::format(double(rows.cell<3>(r)), pattern)};
}

void Sing4Array::display() const
{
    RecordDisplay::showEach(RecordDisplay::allRows(uBound()), [this](int r) { return wholeCells(r); });
}

void Sing4Array::displayAll() const
{
    RecordDisplay::showAll(uBound(), [this](int r) { return wholeCells(r); }, RecordDisplay::carriageReturn,
                           QStringLiteral("No data in the Sing4Array"));
}

void Sing4Array::displayFirst(int n) const
{
    RecordDisplay::showList(RecordDisplay::firstRows(n, uBound()), [this](int r) { return wholeCells(r); },
                            RecordDisplay::carriageReturn);
}

void Sing4Array::displayLast(int n) const
{
    RecordDisplay::showList(RecordDisplay::lastRows(n, uBound()), [this](int r) { return wholeCells(r); },
                            RecordDisplay::carriageReturn);
}

void Sing4Array::diskAllDebug() const
{
    dump(diskAllDebugFailure, false, QString(), {});
}

void Sing4Array::diskAllDebugMessage(const QString& heading, const QString& caption1, const QString& caption2,
                                     const QString& caption3, const QString& caption4) const
{
    dump(diskAllDebugMessageFailure, true, heading, {caption1, caption2, caption3, caption4});
}

void Sing4Array::dump(const Policy& failure, bool withMessage, const QString& heading,
                      const QStringList& captions) const
{
    RecordFailure::attempt(failure, [&] {
        RecordDump::Layout layout;
        layout.classLabel = QStringLiteral("Sing4Array");
        layout.tag = QStringLiteral("_Sing4Array_");
        layout.debugName = sNameForDebug;
        layout.columnTitles = {QStringLiteral("Sing1"), QStringLiteral("Sing2"), QStringLiteral("Sing3"),
                               QStringLiteral("Sing4")};
        layout.indexPattern = QStringLiteral("#");
        layout.withMessage = withMessage;
        layout.note = heading;
        layout.messageTitles = captions;
        const auto cells = [this](int r) {
            return QStringList{NumberFormat::format(double(rows.cell<0>(r)), valuePattern),
                               NumberFormat::format(double(rows.cell<1>(r)), valuePattern),
                               NumberFormat::format(double(rows.cell<2>(r)), valuePattern),
                               NumberFormat::format(double(rows.cell<3>(r)), valuePattern)};
        };
        // A missing debug folder is an outcome, not a failure: it gives a beep and does not go
        // through the policy.
        if (RecordDump::write(layout, uBound(), cells) == RecordDump::Outcome::NoFolder)
            DialogService::instance().beep();
    });
}

void Sing4Array::displayAllWinShowArray4S() const
{
    // Built in place, as no helper or constant above pairs Show with the Spaced form.
    RecordFailure::attempt({Mode::Show, Form::Spaced, "Sing4Array", "displayAllWinShowArray4S"},
                           [&] { RecordListWindows::instance().showFourSingle(*this); });
}
