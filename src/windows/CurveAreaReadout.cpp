/*
 * Scales each figure to its display unit, guards the divisor where there is one, and hands the
 * result to one formatting helper. The imperial functions choose a conversion by mode instead and
 * leave the text to GeneralMethods. No state is kept, so each text depends on its arguments alone.
 */
#include "windows/CurveAreaReadout.h"

#include "core/GeneralMethods.h"
#include "core/NumberFormat.h"
#include "core/RealToInt.h"

namespace {

QString format(double value, const char* pattern)
{
    return NumberFormat::format(value, QString::fromLatin1(pattern));
}

}  // namespace

QString CurveAreaReadout::waterlineLength(int waterlineMM)
{
    // 4750 mm takes the whole-number pattern; 4755 mm leaves remainder 5 and gets one decimal.
    return format(waterlineMM * 0.1, waterlineMM % 10 == 0 ? "###,###,##0" : "###,###,##0.0");
}

QString CurveAreaReadout::prismatic(double displacement, int maxArea, int waterlineMM)
{
    // Multiplying by 0.001 first makes the whole product a double, so large hulls cannot overflow
    // int. With 90000 cm³, 40000 mm² and 4500 mm it is 180000, a coefficient of 0.5.
    const double prism = (maxArea * 0.001) * waterlineMM;
    if (prism == 0.0)
        return QString();
    return format(displacement / prism, ".000");
}

QString CurveAreaReadout::coefficient(double value)
{
    return format(value, ".000");
}

QString CurveAreaReadout::midship(int maxArea, int draft, int waterlineWidth)
{
    // Widened before multiplying for the same reason; being an integer, it can be compared with 0
    // exactly.
    const long long box = static_cast<long long>(draft) * waterlineWidth;
    if (box == 0)
        return QString();
    return format(maxArea / static_cast<double>(box), ".00");
}

QString CurveAreaReadout::centreOfBuoyancy(int centreMM)
{
    return format(centreMM * 0.1, "###,###,##0");
}

QString CurveAreaReadout::centreShare(int centreMM, int enter, int waterlineMM)
{
    if (waterlineMM == 0)
        return QString();
    // Without the cast, integer division would give 0 for a centre inside the waterline. Centre
    // 2500, enter 100 and length 4500 give 2400 / 4500, about 0.53.
    return format(static_cast<double>(centreMM - enter) / waterlineMM, "###%");
}

QString CurveAreaReadout::displacementLengthRatio(double displacement, int waterlineMM)
{
    if (waterlineMM == 0)
        return QString();
    return format(displacement / (waterlineMM * 0.1), "#,##0");
}

QString CurveAreaReadout::originalParameters(int ab, int amb, int ams, int as, int locMaxAreaMM)
{
    const auto two = [](double v) { return format(v, "#00"); };
    return QStringLiteral("bow ") + two(ab) + QStringLiteral("; mid-bow ") + two(amb) + QStringLiteral("; mid-stern ")
           + two(ams) + QStringLiteral("; stern ") + two(as) + QStringLiteral("; LMA ") + two(locMaxAreaMM * 0.1);
}

std::optional<QString> CurveAreaReadout::imperialLength(int mode, double mm)
{
    switch (mode) {
    case 0:
        // An empty string is a real answer that blanks the label, unlike the nullopt of an unknown
        // mode.
        return QString();
    case 1:
        return GeneralMethods::sFeetInch(mm);
    case 2:
        // A figure past the integer range (the girth of a section solved
        // with no depth for its area) is written as feet and inches writes it.
        return GeneralMethods::sDecimalFeet(RealToInt::truncateWide(mm, QStringLiteral("length for decimal feet")));
    default:
        return std::nullopt;
    }
}

std::optional<QString> CurveAreaReadout::imperialArea(int mode, double mm2)
{
    switch (mode) {
    case 0:
        return QString();
    case 1:
        // Both area conversions are given an integer, so the fraction of a square millimetre is
        // dropped first.
        return GeneralMethods::sDecimal_InchSquared(
            RealToInt::truncateWide(mm2, QStringLiteral("area for square inches")));
    case 2:
        return GeneralMethods::sDecimalFootSquared(
            RealToInt::truncateWide(mm2, QStringLiteral("area for square feet")));
    default:
        return std::nullopt;
    }
}

std::optional<QString> CurveAreaReadout::imperialDisplacement(int mode, double cm3)
{
    switch (mode) {
    case 0:
        return QString();
    // Both imperial modes share pounds, as weight has no feet-and-inches form.
    case 1:
    case 2:
        return GeneralMethods::sLbsFromCM_Cube(cm3);
    default:
        return std::nullopt;
    }
}
