/*
 * Turns the whole-millimetre figures of a hull into display texts, one string per read-out. The
 * opening fill writes the metric and dimensionless texts and ends by filling their imperial twins
 * from the same figures, so the two sets cannot drift apart. The volume texts and the waterline
 * list depend on neither of these and are filled by calls of their own. Each fill overwrites its
 * earlier results, and an imperial preference of 0 blanks the twins instead of leaving old ones
 * standing.
 */
#include "analysis/ParticularsText.h"

#include "analysis/Particulars.h"
#include "core/NumberFormat.h"
#include "core/RealToInt.h"
#include "core/TwoIntArray.h"
#include "core/general/UnitText.h"

#include <cmath>

namespace {

const QString Tenths = QStringLiteral("###,##0.0");
const QString Whole = QStringLiteral("###,##0");
const QString Thousandths = QStringLiteral("###,##0.000");

QString format(double value, const QString& pattern)
{
    return NumberFormat::format(value, pattern);
}

// A quotient's text, empty when the divisor is zero.
QString quotient(double numerator, double divisor, const QString& pattern)
{
    // The exact comparison suits divisors built from whole millimetres, which are zero only when a
    // dimension is zero.
    if (divisor == 0.0)
        return QString();
    return format(numerator / divisor, pattern);
}

// The per cent of the waterline length at which a centre lies, from Enter.
QString percentOfWaterline(int centre, const Particulars& p)
{
    // Positions count from the same origin as Enter, so Enter is taken off first: a centre at 2600
    // with Enter at 200 and a waterline of 4800 mm gives 100 * 2400 / 4800, or 50 per cent.
    return quotient(100 * (centre - p.enter), p.waterlineLength(), Tenths);
}

}  // namespace

void ParticularsText::fillOpening(const Particulars& p, int imperial)
{
    const int lwl = p.waterlineLength();
    // Lengths arrive in millimetres and are shown in centimetres, so 5180 becomes 518.0.
    lenMet = format(p.length * 0.1, Tenths);
    wthMet = format(p.width * 0.1, Tenths);
    waterlineLenMet = format(lwl * 0.1, Tenths);
    beamAtWL_Met = format(p.waterlineBeam * 0.1, Tenths);
    dftMet = format(p.draft * 0.1, Tenths);
    centerBuoyMet = format(p.centerBuoy * 0.1, Tenths);
    COB_WL_Len_ = percentOfWaterline(p.centerBuoy, p);
    longCenterFloatMet = format(p.centerFloat * 0.1, Tenths);
    LCF_WL_Len_ = percentOfWaterline(p.centerFloat, p);
    centerLateralMet = format(p.centerLateral * 0.1, Tenths);
    // Square millimetres become square centimetres here, while the coefficient below divides the
    // unscaled area by a rectangle in mm²: 2,100,000 over 600 * 5000 gives 0.700.
    waterplaneMet = format(p.waterplaneArea * 0.01, Whole);
    waterPlaneCo_ = quotient(p.waterplaneArea, p.waterlineBeam * lwl, Thousandths);
    lateralPlaneMet = format(p.lateralPlaneArea * 0.01, Whole);
    lateralPlaneCo_ = quotient(p.lateralPlaneArea, p.draft * lwl, Thousandths);
    // The wetted surface is already in cm², unlike the two plane areas, so it takes no factor here
    // and a factor of 100 in fillImperial.
    totWetSurMet = format(p.wettedSurface, Whole);
    dispMet = format(p.displacement * 0.001, Tenths);
    // The prismatic coefficient comes ready-made, so a zero waterline length has to be caught here
    // rather than by quotient.
    prisC_ = std::isfinite(p.prismatic) && lwl != 0 ? format(p.prismatic, Thousandths) : QString();
    bowPrisC_ = format(p.bowPrismatic, Thousandths);
    sternPrisC_ = format(p.sternPrismatic, Thousandths);
    const int rectangle = p.waterlineBeam * p.draft;
    MSC_ = quotient(p.maxArea, rectangle, Thousandths);
    // The block coefficient is the midship coefficient times the prismatic one: 0.800 and 0.550
    // give 0.440. Without a prismatic text it stays empty too.
    BC_ = prisC_.isEmpty() ? QString() : quotient(p.maxArea * p.prismatic, rectangle, Thousandths);
    halfAngEnt_ = p.halfAngleEntry;
    halfAngExit_ = p.halfAngleExit;
    // The waterline is taken in centimetres so that its cube matches the displacement in cm³. For
    // 5000 mm the cube is 125,000,000, and a displacement of 125,000 cm³ then gives a fatness
    // ratio of 1.00.
    const double lengthCubed = std::pow(0.1 * lwl, 3.0);
    dispLenRatio_ = quotient(27870 * p.displacement, lengthCubed, QStringLiteral("#,##0.0"));
    fatnessRatio_ = quotient(1000 * p.displacement, lengthCubed, QStringLiteral("#,##0.00"));
    fillImperial(p, imperial);
}

void ParticularsText::fillImperial(const Particulars& p, int imperial)
{
    using namespace GeneralMethods;
    // The targets and the values below are paired by position, so an entry added to or moved in
    // one array needs the same change in the other.
    QString* lengths[] = {&lenImp, &wthImp, &waterlineLenImp, &beamAtWL_Imp, &dftImp, &centerBuoyImp,
                          &longCenterFloatImp, &centerLateralImp};
    const int values[] = {p.length,        p.width,      p.waterlineLength(), p.waterlineBeam,
                          p.draft,         p.centerBuoy, p.centerFloat,       p.centerLateral};
    for (std::size_t i = 0; i < std::size(lengths); ++i)
        *lengths[i] = imperial == 1 ? sFeetInch(values[i]) : imperial == 2 ? sDecimalFeet(values[i]) : QString();
    const bool shown = imperial != 0;
    // Whole mm², of any size a hull's figures reach.
    const auto wholeArea = [](double mm2, const char* what) {
        return sDecimalFootSquared(RealToInt::truncateWide(mm2, QString::fromLatin1(what)));
    };
    waterplaneImp = shown ? wholeArea(p.waterplaneArea, "waterplane area") : QString();
    lateralPlaneImp = shown ? wholeArea(p.lateralPlaneArea, "lateral plane area") : QString();
    // Whole mm², kept real: a hull's wetted surface may pass the integers.
    totWetSurImp = shown ? sDecimalFootSquared(std::trunc(p.wettedSurface * 100)) : QString();
    dispImp = shown ? sLbsFromCM_Cube(p.displacement) : QString();
}

void ParticularsText::fillVolume(double totalKg, double surfaceCm2, double centerGravityCm, int rockMaxDrft,
                                 int imperial)
{
    const bool shown = imperial != 0;
    // Rounded to whole kilograms for this text only; the texts below work from the unrounded
    // weight. A weight of 412.6 gives "413 kg" but 14.57 ft^3, from 0.4126 m³.
    totalVolume_ = QString::number(std::lround(totalKg)) + QStringLiteral(" kg");
    const double cubicMetres = totalKg * 0.001;
    totalVolumeCubeM = format(cubicMetres, Thousandths);
    totalVolumeLbs = shown ? GeneralMethods::sLbs(totalKg) : QString();
    totalVolumeCubeFt = shown ? format(cubicMetres * 35.314667, QStringLiteral("###,##0.00")) + QStringLiteral(" ft^3")
                              : QString();
    entireSurfaceMet = format(surfaceCm2, Whole);
    entireSurfaceImp = shown ? format(surfaceCm2 * 0.00107641, Tenths) + QStringLiteral(" ft^2") : QString();
    // Measured from the hull's lowest point, not from the waterline.
    const double aboveLowest = centerGravityCm + rockMaxDrft * 0.1;
    // The draft is in millimetres and the centre in centimetres: 12.0 cm above the waterline with
    // a draft of 110 mm gives 23.0 cm, about 9.06 inches.
    centerGravityMet = format(aboveLowest, Tenths);
    centerGravityImp = shown ? format(aboveLowest * 0.3937008, Tenths) + QLatin1Char('"') : QString();
}

void ParticularsText::fillWaterlines(const TwoIntArray& volumeAtWaterlines)
{
    // Cleared before the size check, so an empty table also removes the rows of an earlier fill.
    waterlines.clear();
    const int last = volumeAtWaterlines.UBound();
    if (last < 1)
        return;
    // Heights are shown relative to row 1, whatever their origin: rows at -110 and -100 mm become
    // 0.5 and 1.5 cm. Row 0 of the table is not read.
    const int first = volumeAtWaterlines.get1(1);
    for (int i = 1; i <= last; ++i) {
        // The first waterline lies 5 mm above the lowest point.
        const double height = (volumeAtWaterlines.get1(i) - first + 5) * 0.1;
        waterlines.append({format(height, QStringLiteral("##0.0")),
                           format(volumeAtWaterlines.get2(i) * 0.000001, Whole)});
    }
}
