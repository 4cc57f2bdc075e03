/*
 * Gives the window a public commit and words the lost-focus failure; the remaining behaviour comes
 * from DecimalCmField.
 */
#include "controls/widgets/TfPosDotOneCmMm.h"

#include "core/FailureReporter.h"

TfPosDotOneCmMm::TfPosDotOneCmMm(QWidget* parent)
    : DecimalCmField(parent)
{
}

void TfPosDotOneCmMm::OK_Promulgate()
{
    commit();
}

void TfPosDotOneCmMm::reportLostFocusFailure()
{
    FailureReporter::show(FailureReporter::exceptionText(QStringLiteral("TfPosDotOneCmMm"), QStringLiteral("LostFocus")));
}
