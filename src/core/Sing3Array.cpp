#include "core/Sing3Array.h"

#include "core/RecordFailure.h"

namespace {

using Mode = RecordFailure::Mode;
using Form = RecordFailure::Form;
using Policy = RecordFailure::Policy;

constexpr Policy reported(const char* method)
{
    return {Mode::Report, Form::Spaced, "Sing3Array", method};
}

constexpr Policy setFailure = reported("set");
constexpr Policy set3Failure = reported("set3");
constexpr Policy get1Failure = reported("get1");
constexpr Policy get2Failure = reported("get2");
constexpr Policy get3Failure = reported("get3");
constexpr Policy uBoundFailure = reported("uBound");
constexpr Policy numElementFailure = reported("numElement");

}  // namespace

void Sing3Array::myRedim(int lastIndex)
{
    rows.resize(lastIndex);
}

void Sing3Array::set(int i, float v1, float v2, float v3)
{
    RecordFailure::attempt(setFailure, [&] { rows.setRow(i, v1, v2, v3); });
}

void Sing3Array::set3(int i, float v3)
{
    RecordFailure::attempt(set3Failure, [&] { rows.setCell<2>(i, v3); });
}

float Sing3Array::get1(int i) const
{
    return RecordFailure::attempt(get1Failure, 0.0f, [&] { return rows.cell<0>(i); });
}

float Sing3Array::get2(int i) const
{
    return RecordFailure::attempt(get2Failure, 0.0f, [&] { return rows.cell<1>(i); });
}

float Sing3Array::get3(int i) const
{
    return RecordFailure::attempt(get3Failure, 0.0f, [&] { return rows.cell<2>(i); });
}

int Sing3Array::uBound() const
{
    return RecordFailure::attempt(uBoundFailure, 0, [&] { return rows.lastIndex(); });
}

int Sing3Array::numElement() const
{
    return RecordFailure::attempt(numElementFailure, 0, [&] { return rows.rowCount(); });
}
