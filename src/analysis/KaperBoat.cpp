/*
 * Turns a hull's inputs into friction and residuary resistance at eleven speeds. Friction needs
 * only wetted surface and effective waterline length, through the Reynolds number and the friction
 * line. Residuary resistance also reads a multiplier from table 3, so the tables must be filled
 * for the same inputs first. The formulas read the inputs from the object at each call, so a
 * changed input acts at once while the tables keep the earlier design's values.
 */
#include "analysis/KaperBoat.h"

#include "core/GuardedCall.h"
#include "core/RealToInt.h"

#include <cmath>

namespace {

const QString kClass = QStringLiteral("KaperBoat");

constexpr double kFeetPerSecondPerKnot = 1.6878099;
constexpr double kLog10OfE = 0.434294482;
constexpr double kHalfSeaWaterDensity = 0.99525;  // slugs per cubic foot, halved
constexpr double kSeaWaterPoundsPerCubicFoot = 64.0;
constexpr double kPoundsPerLongTon = 2240.0;
constexpr double kLongTonsPerPound = 0.00044642857;
constexpr double kFroudePerKnotFoot = 0.297557344;
constexpr double kRadiansPerDegree = 0.017453293;

}  // namespace

KaperBoat::KaperBoat()
{
    Constructor();
}

void KaperBoat::ManuallyFillNecessaryForKaper(double lwl, double ewl, double ws, double dispLB, double bwl,
                                              double cp, double lcb, double halfAngleBow)
{
    LWL = lwl;
    EWL = ewl;
    WS = ws;
    DispLB = dispLB;
    BWL = bwl;
    Cp = cp;
    LCB = lcb;
    HalfAngleBow = halfAngleBow;
}

void KaperBoat::Constructor()
{
    GuardedCall::shownRun(kClass, "Constructor", [this] {
        EmptyKaperParameters();
        Resist = TwoIntArray();
        Resist.myRedim(kResistRows - 1);
    });
}

void KaperBoat::EmptyKaperParameters()
{
    // An unset EWL makes the square root of a negative number, which FillTable3 reports as a
    // failure. Tables and Resist are not cleared here.
    for (double* input : {&BOA, &BWL, &Cb, &Cp, &Cx, &DispLB, &EWL, &Draft, &HalfAngleBow, &HalfAngleStern,
                          &LOA, &LWL, &WS, &LCB})
        *input = kUnset;
}

double KaperBoat::rdSpeedLengthRatio(double knots)
{
    return knots / std::sqrt(EWL);
}

double KaperBoat::rdReynolds(double knots)
{
    return knots * kFeetPerSecondPerKnot * EWL / 1.2791 * 100000.0;
}

double KaperBoat::rdCoefficientFriction(double reynolds)
{
    // Natural logarithm times log10(e) gives the decimal one: a Reynolds number of 10 million
    // gives 7 - 2 = 5 and a coefficient of 0.075 / 25 = 0.003.
    const double log10Re = std::log(reynolds) * kLog10OfE - 2.0;
    return 0.075 / (log10Re * log10Re);
}

double KaperBoat::rdFrictionalResistance(double knots)
{
    const double cf = rdCoefficientFriction(rdReynolds(knots));
    const double feetPerSecond = knots * kFeetPerSecondPerKnot;
    return ((kHalfSeaWaterDensity * cf) * WS) * (feetPerSecond * feetPerSecond);
}

double KaperBoat::rdCv()
{
    // Pounds become cubic feet first: 256 lb on 16 ft gives 4 / 4096, about 0.00098. FillTable2
    // scales this by 1000.
    return (DispLB / kSeaWaterPoundsPerCubicFoot) / std::pow(EWL, 3.0);
}

double KaperBoat::rdDisplacementLengthRatio()
{
    return (DispLB / kPoundsPerLongTon) / std::pow(0.01 * EWL, 3.0);
}

double KaperBoat::rdFroudeKnotsFeet(double knots)
{
    return (knots * kFroudePerKnotFoot) / std::sqrt(EWL);
}

double KaperBoat::wormFactor(double speedLengthRatio)
{
    // An angle in radians. The ratio 1.5 itself already takes the second formula.
    const double a = 3.65 * speedLengthRatio + 0.07;
    if (speedLengthRatio < 1.5)
        return 0.8 * std::cos(a) + 1.2;
    // The product 0.8 * 0.7, one unit in the last place below 0.56.
    return 0.5599999999999999 * std::cos(a) + 1.152;
}

double KaperBoat::rdWorm(double speedLengthRatio)
{
    return wormFactor(speedLengthRatio);
}

double KaperBoat::speedBandFactor(double speedLengthRatio)
{
    // The bounds matter: 1.4 still gives 1.0, 1.5 gives 0.85, 1.6 gives 0.75 and 3.0 gives 1.0
    // again.
    double f = 1.0;
    if (1.4 < speedLengthRatio && speedLengthRatio < 1.6)
        f = 0.85;
    if (!(speedLengthRatio < 1.6) && speedLengthRatio < 3.0)
        f = 0.75;
    return f;
}

double KaperBoat::rdResidualResistance(double knots)
{
    const double s = rdSpeedLengthRatio(knots);
    const double worm = rdWorm(s);
    // A failed lookup yields 0, which makes the whole residuary resistance 0.
    const double multiplier = rdInfoFromTable3(knots);
    const double band = speedBandFactor(s);
    // LCB is a fraction of the length: 0.5 gives a factor of 1, a smaller value raises it.
    const double lcbFactor = std::pow(0.5 / LCB, 0.35);
    const double displacement = ((4.0 * lcbFactor) * (DispLB * kLongTonsPerPound)) * std::pow(knots, 4.0)
                                / std::pow(EWL, 2.0);
    const double beam = (0.002 * std::sqrt(BWL / EWL)) * std::pow(4.0 * s, 4.0);
    const double entry = (0.005 * std::sin(HalfAngleBow * kRadiansPerDegree)) * std::pow(4.0 * s, 2.0);
    return ((((displacement + beam) + entry) * worm) * multiplier) * band;
}

bool KaperBoat::FillResistArray()
{
    return GuardedCall::shownValue(kClass, "FillResist", false, [this] {
        bool everyValueStored = true;
        // Checks the range before the cast, since converting an unfit double to int is undefined.
        // 3.2146 lb is stored as 3215; a refused value leaves the other rows to be filled as
        // usual.
        const auto thousandths = [&everyValueStored](double pounds) {
            const double rounded = std::round(pounds * 1000.0);
            if (!RealToInt::convertible(rounded)) {
                everyValueStored = false;
                return 0;
            }
            return static_cast<int>(rounded);
        };
        double knots = kFirstSpeed;
        for (int row = 0; row < kResistRows; ++row) {
            const double friction = rdFrictionalResistance(knots);
            const double residuary = rdResidualResistance(knots);
            Resist.set(row, thousandths(friction), thousandths(residuary));
            knots += kSpeedStep;
        }
        return everyValueStored;
    });
}
