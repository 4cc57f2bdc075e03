#include "core/TwoSingleArray.h"

#include "core/RecordFailure.h"

namespace {

using Mode = RecordFailure::Mode;
using Form = RecordFailure::Form;
using Policy = RecordFailure::Policy;

constexpr Policy shown(const char* method)
{
    return {Mode::Show, Form::Packed, "TwoSingleArray", method};
}

constexpr Policy constructorFailure = shown("constructor");
constexpr Policy setFailure = shown("set");
constexpr Policy get1Failure = shown("get1");
constexpr Policy get2Failure = shown("get2");
constexpr Policy uBoundFailure = shown("uBound");
constexpr Policy numElementFailure = shown("numElement");

}  // namespace

TwoSingleArray::TwoSingleArray(int lastIndex)
{
    RecordFailure::attempt(constructorFailure, [&] { rows.resize(lastIndex); });
}

void TwoSingleArray::set(int i, float x, float y)
{
    RecordFailure::attempt(setFailure, [&] { rows.setRow(i, x, y); });
}

float TwoSingleArray::get1(int i) const
{
    return RecordFailure::attempt(get1Failure, 0.0f, [&] { return rows.cell<0>(i); });
}

float TwoSingleArray::get2(int i) const
{
    return RecordFailure::attempt(get2Failure, 0.0f, [&] { return rows.cell<1>(i); });
}

int TwoSingleArray::uBound() const
{
    return RecordFailure::attempt(uBoundFailure, 0, [&] { return rows.lastIndex(); });
}

int TwoSingleArray::numElement() const
{
    return RecordFailure::attempt(numElementFailure, 0, [&] { return rows.rowCount(); });
}

void TwoSingleArray::myRedim(int lastIndex)
{
    rows.resize(lastIndex);
}
