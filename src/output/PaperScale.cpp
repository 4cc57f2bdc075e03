/*
 * Looks up a scale step in one table and derives from that entry both the name shown and the
 * length on paper, so the two cannot disagree.
 */
#include "output/PaperScale.h"

#include "core/RealToInt.h"
#include "core/general/UnitText.h"

#include <algorithm>
#include <array>

namespace {

struct Step {
    const char* name;
    int numerator;
    int denominator;
};
// The place in the table is the step less one, so the order matters.
const std::array<Step, 10> Steps{{{"1/16 Size", 1, 16},
                                  {"1/10 Size", 1, 10},
                                  {"1/8 Size", 1, 8},
                                  {"1/6 Size", 1, 6},
                                  {"1/5 Size", 1, 5},
                                  {"1/4 Size", 1, 4},
                                  {"1/2 Size", 1, 2},
                                  {"2/3 Size", 2, 3},
                                  {"3/4 Size", 3, 4},
                                  {"Lifesize", 1, 1}}};

const Step& stepOf(int step)
{
    // Steps outside 1 to 10 take the nearest end: 0 reads as 1 and 14 as 10.
    return Steps[static_cast<size_t>(std::clamp(step, 1, 10) - 1)];
}

}  // namespace

QString PaperScale::name(int step)
{
    return QString::fromLatin1(stepOf(step).name);
}

double PaperScale::paperLength(int step, int lengthMM)
{
    const Step& s = stepOf(step);
    // The cast comes first, so the product and the division are done in floating point: 5425 mm at
    // 1/16 is 339.0625.
    return static_cast<double>(s.numerator) * lengthMM / s.denominator;
}

QString PaperScale::lengthText(int step, int lengthMM, int imperial)
{
    // Kept unrounded for the imperial text. For the centimetres 339.0625 becomes 339 and reads
    // "33.9", while 340 reads "34" without a decimal.
    const double y = paperLength(step, lengthMM);
    // Whole millimetres, a half rounding up, shown as centimetres.
    const long long mm = static_cast<long long>(10 * y + 5) / 10;
    QString cm = QString::number(mm / 10);
    if (mm % 10 != 0)
        cm += QLatin1Char('.') + QString::number(mm % 10);
    QString text = QStringLiteral("Length: ") + cm + QStringLiteral(" cm");
    if (imperial == 1)
        text += QStringLiteral("      ") + GeneralMethods::sFeetInch(y);
    else if (imperial == 2)
        text += QStringLiteral("      ")
                + GeneralMethods::sDecimalFeet(RealToInt::truncateWide(y, QStringLiteral("paper length")));
    return text;
}
