/*
 * Sends limits, set values and typed millimetres through one rounding rule, so that the field
 * works in even numbers throughout.
 */
#include "controls/widgets/TfPosDotOneEvenCmMm.h"

#include "controls/ArrowStep.h"
#include "core/FailureReporter.h"

TfPosDotOneEvenCmMm::TfPosDotOneEvenCmMm(QWidget* parent)
    : DecimalCmField(parent)
{
}

void TfPosDotOneEvenCmMm::ok_Promulgate()
{
    commit();
}

int TfPosDotOneEvenCmMm::riOddChangeToHigherEven(int i) const
{
    return ArrowStep::riOddChangeToHigherEven(i);
}

void TfPosDotOneEvenCmMm::setMaxAllow(int v)
{
    // An odd limit moves up as well: 99 becomes 100.
    maxAllow = riOddChangeToHigherEven(v);
}

void TfPosDotOneEvenCmMm::setMinAllow(int v)
{
    minAllow = riOddChangeToHigherEven(v);
}

void TfPosDotOneEvenCmMm::setValue(int v)
{
    // -1 must skip the rounding, which would make it 0 and turn a blank field into a length.
    value = v == -1 ? -1 : riOddChangeToHigherEven(v);
}

int TfPosDotOneEvenCmMm::getValue() const
{
    return value;
}

int TfPosDotOneEvenCmMm::getLastValue() const
{
    return lastValue;
}

int TfPosDotOneEvenCmMm::typedValue(int mm) const
{
    // A typed 13 mm is taken as 14.
    return riOddChangeToHigherEven(mm);
}

void TfPosDotOneEvenCmMm::reportLostFocusFailure()
{
    FailureReporter::report(FailureReporter::exceptionText(QStringLiteral("TfPosDotOneEvenCmMm"),
                                                           QStringLiteral("TfPosDotOneEvenCmMm: LostFocus")));
}
