/*
 * Converts the figures of a hull into display texts and into one tab-separated line. readDesign()
 * updates a design and takes its figures, compute() works on those figures alone, and copyFields()
 * arranges the finished texts by column. The copied values therefore carry the same rounding as
 * the shown ones.
 */
#include "analysis/DragSpreadsheetValues.h"

#include "core/NumberFormat.h"
#include "design/Kayak.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/XsecGroup.h"

#include <optional>

namespace {

constexpr double kFeetPerMm = 0.00328084;
constexpr double kInchesPerMm = 0.03937008;
constexpr double kSquareFeetPerSquareCm = 0.001076391041670972;
constexpr double kKgPerCubicCm = 0.001;
constexpr double kPoundsPerKg = 2.204623;
constexpr double kSaltOverFresh = 1.024;
// The outside spreadsheet refuses a smaller prismatic coefficient.
constexpr double kLeastPrismatic = 0.48;

QString threeDecimals(double value)
{
    return NumberFormat::format(value, QStringLiteral("###,##0.000"));
}

QString oneDecimal(double value)
{
    return NumberFormat::format(value, QStringLiteral("###,##0.0"));
}

std::optional<double> quotient(double numerator, double divisor)
{
    // Only an exact zero is refused; a very small divisor still divides.
    if (divisor == 0.0)
        return std::nullopt;
    return numerator / divisor;
}

QString threeDecimalsOrUndefined(const std::optional<double>& value)
{
    return value ? threeDecimals(*value) : DragSpreadsheetValues::kUndefined;
}

}  // namespace

const QString DragSpreadsheetValues::kUndefined = QStringLiteral("-");

HullFigures DragSpreadsheetValues::readDesign(Kayak& design)
{
    // The updates change the design itself and must come before read(), so that the figures belong
    // to its present shape.
    design.XG->UpdateAllXS();
    design.CA->CalcDispPrisCOB();
    design.BV->HalfAngleAutoCalc();
    return HullFigures::read(design);
}

DragSpreadsheetValues DragSpreadsheetValues::compute(const HullFigures& in)
{
    DragSpreadsheetValues v;
    v.name = in.name;
    // Both ends are mm from the bow: enter 150 and leave 4950 give 4800 mm, shown as 15.748 feet
    // and 480 cm.
    const int waterline = in.leave - in.enter;
    v.waterlineLength = threeDecimals(waterline * kFeetPerMm);
    v.waterlineLengthCm = QString::number(waterline * 0.1);
    v.beamCm = QString::number(in.waterlineMaxWidth * 0.1);
    v.beam = threeDecimals(in.waterlineMaxWidth * kFeetPerMm);
    v.draftCm = oneDecimal(in.maxDraft * 0.1);
    v.draft = threeDecimals(in.maxDraft * kFeetPerMm);
    v.wettedSurfaceCm2 = NumberFormat::format(in.wettedSurface, QStringLiteral("###,##0"));
    v.wettedSurface = threeDecimals(in.wettedSurface * kSquareFeetPerSquareCm);
    // A design at 0.45 shows 0.480 here and 0.450 in prismaticOwn; the copy line takes this raised
    // value.
    v.prismatic = threeDecimals(in.prismatic < kLeastPrismatic ? kLeastPrismatic : in.prismatic);
    v.prismaticOwn = threeDecimals(in.prismatic);
    // A cubic centimetre of fresh water counts as one gram: 120000 give 120.0 kg, 264.6 pounds
    // fresh and 270.9 pounds salt.
    const double kg = in.displacement * kKgPerCubicCm;
    const double freshPounds = kg * kPoundsPerKg;
    v.displacementFresh = oneDecimal(freshPounds);
    v.displacementKg = oneDecimal(kg);
    v.displacementSalt = oneDecimal(freshPounds * kSaltOverFresh);
    v.halfAngleEntry = in.halfAngleEntry;
    v.halfAngleExit = in.halfAngleExit;
    // The share of the waterline ahead of the centre of buoyancy: with enter 150 and length 4800,
    // a centre at 2550 gives 0.500.
    v.centerBuoyRatio = threeDecimalsOrUndefined(quotient(in.centerBuoy - in.enter, waterline));
    v.lengthOverallCm = oneDecimal(in.length * 0.1);
    v.lengthOverall = threeDecimals(in.length * kFeetPerMm);
    v.widthCm = oneDecimal(in.seamMaxWidth * 0.1);
    v.width = threeDecimals(in.seamMaxWidth * kFeetPerMm);
    // The cast makes the product a double before multiplying, so large widths and drafts cannot
    // overflow an integer. A zero in either leaves the coefficient undefined.
    const std::optional<double> midship
        = quotient(in.maxArea, static_cast<double>(in.waterlineMaxWidth) * in.maxDraft);
    v.midshipCoefficient = threeDecimalsOrUndefined(midship);
    // Uses the design's own prismatic coefficient, not the raised one: 0.55 * 0.70 gives 0.385. It
    // is undefined whenever the midship coefficient is.
    v.blockCoefficient = threeDecimalsOrUndefined(midship ? std::optional<double>(in.prismatic * *midship)
                                                          : std::nullopt);
    const std::optional<double> beamRatio = quotient(in.seamMaxWidth, in.waterlineMaxWidth);
    v.flare = beamRatio ? flareIndex(*beamRatio) : kUndefined;
    v.bowOverhang = threeDecimals(in.enter * kInchesPerMm);
    v.sternOverhang = threeDecimals((in.length - in.leave) * kInchesPerMm);
    v.bowFineness = finenessIndex(in.bowPrismatic);
    v.sternFineness = finenessIndex(in.sternPrismatic);
    return v;
}

QString DragSpreadsheetValues::flareIndex(double beamRatio)
{
    // A bound belongs to the class above it: exactly 1.015 gives "1" and exactly 1.04 gives "2". A
    // seam of 584 over a waterline width of 570 is about 1.025, so "1".
    if (beamRatio < 1.015)
        return QStringLiteral("0");
    if (beamRatio < 1.04)
        return QStringLiteral("1");
    return QStringLiteral("2");
}

QString DragSpreadsheetValues::finenessIndex(double prismatic)
{
    if (prismatic < 0.515)
        return QStringLiteral("-2");
    if (prismatic < 0.53)
        return QStringLiteral("-1");
    if (prismatic < 0.55)
        return QStringLiteral("0");
    // This bound alone is inclusive: exactly 0.565 still gives "1", while exactly 0.55 has already
    // left class "0".
    if (prismatic <= 0.565)
        return QStringLiteral("1");
    return QStringLiteral("2");
}

QStringList DragSpreadsheetValues::copyFields() const
{
    const auto field = [](const QString& text) { return text == kUndefined ? QString() : text; };
    const QString zero = QStringLiteral("0");
    // Position decides the cell, so the repeated length, the zeros and the empty text hold their
    // columns; dropping one would shift all later fields.
    return {name,
            waterlineLength,
            waterlineLength,
            beam,
            draft,
            wettedSurface,
            prismatic,
            displacementSalt,
            halfAngleEntry,
            halfAngleExit,
            field(centerBuoyRatio),
            zero,
            lengthOverall,
            width,
            zero,
            field(midshipCoefficient),
            field(blockCoefficient),
            field(flare),
            QString(),
            bowOverhang,
            sternOverhang,
            bowFineness,
            sternFineness};
}

QString DragSpreadsheetValues::copyLine() const
{
    return copyFields().join(QLatin1Char('\t'));
}
