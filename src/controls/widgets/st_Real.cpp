#include "controls/widgets/st_Real.h"

#include "core/FailureReporter.h"
#include "core/NumberFormat.h"

st_Real::st_Real(QWidget* parent)
    : QLabel(parent)
{
}

void st_Real::valueDisplay()
{
    if (round < 0) {
        FailureReporter::show(QStringLiteral("Improper minus value in rt_Real.round - HV"));
        return;
    }
    const int decimals = qMin(round, 8);
    QString pattern = QStringLiteral("-###,###0");
    if (decimals > 0)
        pattern += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    setText(NumberFormat::format(value, pattern));
}
