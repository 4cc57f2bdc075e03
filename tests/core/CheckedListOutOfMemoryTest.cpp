// Lists made by appending on a machine out of memory: whichever allocation
// of the C library fails as a list is made from a braced list, from a range
// or from another's items past the first, the making fails with
// std::bad_alloc or gives the list whole, never one written through
// nothing.

#include "core/CheckedList.h"
#include "support/FailingAllocations.h"

#include <QPointF>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <new>
#include <string>

namespace {

template <typename T>
void expectWholeOrFailed(const char* name, const std::function<QList<T>()>& make, const QList<T>& whole)
{
    SCOPED_TRACE(name);
    FailingAllocations::count(0, true);
    ASSERT_EQ(make(), whole);
    const long allocations = FailingAllocations::stop();
    // None for an empty list: nothing to fail.
    ASSERT_EQ(allocations > 0, !whole.isEmpty());
    for (long n = 1; n <= allocations + 1; ++n) {
        QList<T> made;
        bool failed = false;
        FailingAllocations::count(n, true);
        try {
            made = make();
        } catch (const std::bad_alloc&) {
            failed = true;
        }
        FailingAllocations::stop();
        EXPECT_TRUE(failed || made == whole) << "allocation " << n << " of " << allocations;
        EXPECT_TRUE(!failed || n <= allocations) << "allocation " << n << " failed, of " << allocations;
    }
}

}  // namespace

TEST(CheckedListOutOfMemory, AListIsMadeWholeOrFailsInWords)
{
    const QString a = QStringLiteral("the seam"), b = QStringLiteral("the deck");
    expectWholeOrFailed<int>("integers braced", [] { return CheckedList::of({0, 4, 12}); }, {0, 4, 12});
    expectWholeOrFailed<QString>("texts braced", [&] { return CheckedList::of({a + b, b}); },
                                 {QStringLiteral("the seamthe deck"), b});
    const std::array<int, 5> values{7, 6, 5, 4, 3};
    expectWholeOrFailed<int>(
        "a range", [&] { return CheckedList::of<int>(values.begin(), values.end()); }, {7, 6, 5, 4, 3});
    QList<QPointF> arc;
    for (int i = 0; i < 40; ++i)
        arc.append(QPointF(i, -i));
    QList<QPointF> pastFirst;
    for (int i = 1; i < 40; ++i)
        pastFirst.append(QPointF(i, -i));
    expectWholeOrFailed<QPointF>("past the first", [&] { return CheckedList::from(arc, 1); }, pastFirst);
    expectWholeOrFailed<QPointF>("past the last", [&] { return CheckedList::from(arc, 40); }, {});
    // From before the first is from the first, as list.mid gives it.
    ASSERT_EQ(arc.mid(-3), arc);
    expectWholeOrFailed<QPointF>("from before the first", [&] { return CheckedList::from(arc, -3); }, arc);
}
