/*
 * Solves one hull cross section by turning its station's curve values into a bottom type and
 * handing that type to its solver. UpdateHexPoints reads dimensions and limits from the design,
 * and the solve then runs on the section's own fields alone. GetIntersectionPoint must run before
 * UnderwaterQuadAssignBasicProperties, which needs the corner and the corrected limits, and that
 * before either classifier, because the area ladder reads the quadrant areas it stores.
 * SolveFromHexPoints keeps this order. The steps pass their results through member fields, so
 * calling one alone works on whatever the last call left there.
 */
#include "geometry/CrossSection.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/NowCopy.h"
#include "core/NumberFormat.h"
#include "core/math/Angles.h"
#include "core/math/CircleGeometry.h"
#include "core/math/NumericPrimitives.h"
#include "core/math/PlaneGeometry.h"
#include "geometry/Birdview.h"
#include "geometry/BottomSolvers.h"
#include "geometry/CurveArea.h"
#include "geometry/DesignParts.h"
#include "geometry/SectionSolveMemo.h"
#include "geometry/Sideview.h"
#include "geometry/XsecGroup.h"

#include <algorithm>
#include <cmath>

namespace {

using Angles::kHalfPi;
using Angles::kNoAreaWaterAngle;
using Angles::kPi;
using Angles::kThreeHalfPi;
const double kDegToRad = Angles::kDegreeToRadian;

// Design store parameters read by a section's solve.
const int iMinKeelHalf = 45;
const int iMaxWatAngDeg = 46;
const int iMaxKeelAngDeg = 47;
const int iAreaTooSmallForAng = 48;
const int iAddAngSide = 49;

// A real in its plain decimal form, without fixed decimals.
QString general(double value)
{
    // Twelve significant digits with trailing zeros dropped: 123.4 stays "123.4". The 'g' form
    // changes to an exponent for values below 0.0001.
    return QString::number(value, 'g', 12);
}

}  // namespace

void CrossSection::UpdateHexPoints()
{
    // The throw comes before the first assignment, so a section without a design keeps its fields
    // unchanged.
    if (!design)
        throw CheckedFailure("A section outside a design has no curves to read");
    DesignParts& kayak = *design;
    rDeckHt = kayak.SV->rBezDeckHeightAtPoint(iPoint);
    rSeamHt = kayak.SV->rSeamHeightAtPoint(iPoint);
    rSeamHalfWth = kayak.BV->rSeamWidthHalfAtPoint(iPoint);
    rWatHalfWth = kayak.BV->rWatWthHalfAtPoint(iPoint);
    rDraft = kayak.SV->rDraftAtPoint(iPoint);
    rArea = kayak.CA->rAreaAtPoint(iPoint);

    const Str1Int1Array& store = kayak.nowCopy()->coreNow_Int;
    // Worked example: draft 100, stored half keel 50 and area 8000. The flat alone would hold 2 *
    // 100 * 50 = 10000, so the half keel becomes 8000 / 200 less 0.000001, or 39.999999. A zero
    // draft with a nonnegative area fails the test, so the division is not reached.
    rMinHalfKeel = store.get2(iMinKeelHalf);
    // A keel flat that alone would hold more than the area is narrowed to a
    // hair less than it.
    if (rArea < 2 * rDraft * rMinHalfKeel)
        rMinHalfKeel = rArea / (2 * rDraft) - 0.000001;
    rMaxKeelAng = store.get2(iMaxKeelAngDeg) * kDegToRad;
    rMaxWatAng = store.get2(iMaxWatAngDeg) * kDegToRad;

    // With the side-angle limit on, a section large enough for it meets the
    // waterline no steeper than its own side, less the stored margin.
    if (kayak.XG && kayak.XG->iSideConstraint == 1) {
        // The slope is that of the straight line from waterline to seam. Seam height 200 and
        // half-breadths 300 and 100 give atan(200 / 200) = 45 degrees; with a margin of 5 the
        // limit is at most 40. The result may fall below the quadrant's diagonal, and
        // GetIntersectionPoint then raises it again.
        const double tooSmall = store.get2(iAreaTooSmallForAng);
        if (tooSmall < rArea) {
            const double margin = store.get2(iAddAngSide);
            const double sideSlope = std::atan(rSeamHt / (rSeamHalfWth - rWatHalfWth));
            rMaxWatAng = MathMethods::rSmallerOfTwo(rMaxWatAng, sideSlope - margin * kDegToRad);
        }
    }
}

void CrossSection::GetIntersectionPoint()
{
    // The quadrant is d wide and R deep. In its frame the keel line starts at (0, -R) and the
    // water line at (d, 0).
    const double d = rWatHalfWth - rMinHalfKeel;
    const double R = rDraft;

    bool waterFree = false;
    bool keelFree = false;
    // A limit within 0.00001 of a right angle is snapped to it and flagged, so that the branches
    // below avoid the tangent of a right angle.
    if (std::fabs(rMaxWatAng - kHalfPi) < 0.00001) {
        rMaxWatAng = kHalfPi;
        waterFree = true;
    }
    if (std::fabs(rMaxKeelAng - kHalfPi) < 0.00001) {
        rMaxKeelAng = kHalfPi;
        keelFree = true;
    }

    if (waterFree && keelFree) {
        // The quadrant's lower outer corner.
        X_ip = d;
        Y_ip = -R;
        iTypeIntersection = R < d ? 3 : 4;
        return;
    }

    // Neither line may fall on the inner side of the diagonal.
    const double theta = std::atan(d / R);
    rMaxKeelAng = MathMethods::rBiggerOfTwo(rMaxKeelAng, theta + 0.00001);
    rMaxWatAng = MathMethods::rBiggerOfTwo(rMaxWatAng, (kHalfPi - theta) + 0.00001);

    // The keel line is y = -R + x * c and the water line y = (x - d) * t; equating them gives the
    // general branch. With d = 200, R = 100, keel limit 80 degrees and water limit 60, c is 0.176
    // and t is 1.732, so the point is about (158.4, -72.1).
    const double c = std::tan(kHalfPi - rMaxKeelAng);
    const double t = std::tan(rMaxWatAng);
    if (waterFree) {
        X_ip = d;
        Y_ip = -R + d * c;
    } else if (keelFree) {
        X_ip = d - R * std::tan(kHalfPi - rMaxWatAng);
        Y_ip = -R;
    } else {
        X_ip = (R - d * t) / (c - t);
        Y_ip = -R + X_ip * c;
    }

    // Squared lengths are enough to tell which leg is shorter.
    const double keelLeg2 = X_ip * X_ip + (R + Y_ip) * (R + Y_ip);
    const double waterLeg2 = Y_ip * Y_ip + (d - X_ip) * (d - X_ip);
    iTypeIntersection = keelLeg2 < waterLeg2 ? 4 : 3;
}

void CrossSection::UnderwaterQuadAssignBasicProperties()
{
    // These values remain when the quadrant has no width or no depth. The early return below also
    // protects the divisions by d, R and the leg lengths.
    rQuadChord = -1;
    rQuadAngle = -1;
    rQuadArea = -1;
    rQuadDiaArcArea = -1;
    rQuadIsoArcArea = -1;
    rQuadNearCorner = -1;
    rIsoAngle = 0;

    const double d = rWatHalfWth - rMinHalfKeel;
    const double R = rDraft;
    if (MathMethods::realEqualZero(d) || MathMethods::realEqualZero(R))
        return;

    const double waterLeg = MathMethods::rHypo(d - X_ip, Y_ip);
    const double keelLeg = MathMethods::rHypo(X_ip, R + Y_ip);
    const double diagonal = MathMethods::rHypo(d, R);
    const double v = R + Y_ip;

    double alpha = 0;
    if (iTypeIntersection == 3) {
        // The iso point lies on the keel leg.
        rQuadNearCorner = waterLeg;
        rQuadFarCorner = keelLeg;
        // The iso point is as far from the intersection point as the waterline point is, which
        // makes the triangle on rQuadChord isosceles. With d = 200, R = 100 and both limits at 90
        // degrees, the legs are 200 and 100 and the point lands at (100, -100).
        X_sp = (keelLeg - waterLeg) * X_ip / keelLeg;
        Y_sp = -R + v * (keelLeg - waterLeg) / keelLeg;
        rQuadChord = MathMethods::rHypo(d - X_sp, Y_sp);
        // This is the angle between the keel line and the diagonal. It lies opposite the shorter
        // leg, so it is the smaller of the diagonal's two angles to the limit lines; the other
        // branch takes the water-side angle for the same reason.
        alpha = rMaxKeelAng - std::atan(d / R);
    } else {
        // The iso point lies on the water leg.
        rQuadNearCorner = keelLeg;
        rQuadFarCorner = waterLeg;
        X_sp = d - (waterLeg - keelLeg) * (d - X_ip) / waterLeg;
        Y_sp = (waterLeg - keelLeg) * Y_ip / waterLeg;
        rQuadChord = MathMethods::rHypo(X_sp, R + Y_sp);
        alpha = rMaxWatAng - std::atan(R / d);
    }

    // The rectangle less the two triangles outside the legs. For the point (158.4, -72.1) above,
    // this leaves about 15127 of 20000.
    rQuadArea = d * R - d * v / 2 - (d - X_ip) * R / 2;
    // The quadrilateral's angles sum to 360 degrees and one is a right angle, so limits of 80 and
    // 60 leave 130 at the intersection point. The isosceles triangle there then has base angles of
    // 25, which is rIsoAngle.
    rQuadAngle = (kThreeHalfPi - rMaxKeelAng) - rMaxWatAng;
    rIsoAngle = ((2 * rMaxKeelAng + 2 * rMaxWatAng) - kPi) / 4;
    // The triangle under the diagonal plus the area between that chord and its arc.
    rQuadDiaArcArea = d * R / 2 + MathMethods::rChordArea_1Chord2ChordAngle(diagonal, alpha);
    rQuadIsoArcArea = d * R - (d - X_sp) * R / 2 - d * (R + Y_sp) / 2
        + MathMethods::rChordArea_1Chord2ChordAngle(rQuadChord, rIsoAngle);
}

namespace {

// The ladder of reference areas shared by both classifiers: the first band
// that holds the quadrant's required area decides (types 1 to 13).
int typeFromLadder(const CrossSection& xs, double tol)
{
    // A is the area one quadrant must hold beside the keel flat: area 30000, draft 100 and half
    // keel 50 give 15000 - 5000 = 10000. With d = 200, T is also 10000, so once S and H are passed
    // the type is 6. Each reference owns two types, below it and equal within tol, so reordering
    // the ladder renumbers the types.
    const double R = xs.rDraft;
    const double d = xs.rWatHalfWth - xs.rMinHalfKeel;
    const double A = xs.rArea / 2 - R * xs.rMinHalfKeel;
    const double t = MathMethods::rSmallerOfTwo(R, d);
    const double S = MathMethods::rAreaBetweenChordSquare(t);
    const double T = d * R / 2;
    const double H = T - MathMethods::rChordArea_1Width2Depth(d, R);
    const double ladder[] = {S, H, T, xs.rQuadDiaArcArea, xs.rQuadIsoArcArea, xs.rQuadArea};
    int type = 1;
    for (const double reference : ladder) {
        if (A < reference - tol)
            return type;
        if (A < reference + tol)
            return type + 1;
        type += 2;
    }
    return 13;
}

double areaTolerance(double area)
{
    // One part in ten thousand, with a floor that takes over below an area of 1. An area of 30000
    // gives 3.
    return std::max(area * 0.0001, 0.0001);
}

}  // namespace

void CrossSection::DetermineBottomType()
{
    const double tol = areaTolerance(rArea);
    if (rArea <= tol) {
        iTypeBottom = 0;
        rActualWatAng = kNoAreaWaterAngle;
        rWetSurOneSec = 0;
        return;
    }
    const double keelRectangle = 2 * rDraft * rMinHalfKeel;
    // Testing the keel rectangle first keeps the ladder from receiving an A that is zero or
    // negative because the flat already holds the area.
    if (rMinHalfKeel > 0 && rArea < keelRectangle + tol) {
        iTypeBottom = rArea < keelRectangle - tol ? -2 : -1;
        rWetSurOneSec = (rDraft + rWatHalfWth) * 2;
        rActualWatAng = 0;
        return;
    }
    iTypeBottom = typeFromLadder(*this, tol);
    // Types 1 and 2 meet the waterline at angle 0, stored here before their solver runs. For types
    // 3 to 13 the field is left as it was.
    if (iTypeBottom == 1 || iTypeBottom == 2)
        rActualWatAng = 0;
}

// Leaves iTypeBottom alone but may still write rActualWatAng and rWetSurOneSec. The angle
// arguments decide only the -4 and -5 answers; the ladder uses the quadrant areas already stored,
// so those must be current.
int CrossSection::iWhichBottom(double keelTest, double keelAngle, double waterAngle)
{
    const double tol = areaTolerance(rArea);
    if (rArea <= tol) {
        rActualWatAng = kNoAreaWaterAngle;
        rWetSurOneSec = 0;
        return 0;
    }
    const double keelRectangle = 2 * rDraft * rMinHalfKeel;
    // Only the sign of keelTest matters; the rectangle itself is built from rMinHalfKeel.
    if (keelTest > 0 && rArea < keelRectangle + tol) {
        rWetSurOneSec = (rDraft + rWatHalfWth) * 2;
        rActualWatAng = 0;
        return rArea < keelRectangle - tol ? -2 : -1;
    }
    // An angle under 0.01, zero and negatives included, counts as no limit.
    if (keelAngle < 0.01)
        keelAngle = kHalfPi;
    if (waterAngle < 0.01)
        waterAngle = kHalfPi;

    const double R = rDraft;
    const double d = rWatHalfWth - rMinHalfKeel;
    const double A = rArea / 2 - R * rMinHalfKeel;
    // Limits within 0.001 of a right angle skip this test. With R = 100, d = 200 and a keel angle
    // of 45 degrees, reach is 100, short of d, and any A above 100 * 100 / 5 = 2000 returns -4.
    if (keelAngle < 1.5697963267948971) {
        const double reach = R * std::tan(keelAngle);
        if (reach < d && R * reach / 5 < A)
            return -4;
    }
    // The same idea from the waterline: at 20 degrees the line drops only 72.8 across d = 200,
    // less than R = 100, so an A above 4000 returns -5. The keel test comes first and wins when
    // both hold.
    if (waterAngle < 1.5697963267948967 && R > d * std::tan(waterAngle) && A > R * d / 5)
        return -5;

    const int type = typeFromLadder(*this, tol);
    if (type == 1 || type == 2)
        rActualWatAng = 0;
    return type;
}

void CrossSection::UpdateProperties()
{
    // The curve values must be refreshed first, since the solve takes its input from the section's
    // fields.
    UpdateHexPoints();
    SectionSolveMemo::solve(*this);
}

void CrossSection::SolveFromHexPoints()
{
    fUnsettled = false;
    sSolveNote.clear();
    // Each solve starts as a new section does: an outline of straight lines
    // sets no arc and a degenerate quadrant no iso point, and neither keeps
    // what an earlier solve of another outline left.
    X_sp = 0.0;
    Y_sp = 0.0;
    rQuadFarCorner = 0.0;
    xFirst = 0.0;
    yFirst = 0.0;
    xCenter = 0.0;
    yCenter = 0.0;
    rRadius = 0.0;
    angStart = 0.0;
    angEnd = 0.0;
    GetIntersectionPoint();
    UnderwaterQuadAssignBasicProperties();
    DetermineBottomType();
    // The solvers are virtual members, so a derived class can replace one type's solver and still
    // be reached from here.
    switch (iTypeBottom) {
    case 1: Bot01LessSquare(); break;
    case 2: Bot02SquareDiagonal(); break;
    case 3: Bot03SlideDiagonalLess(); break;
    case 4: Bot04DiagonalLeast(); break;
    case 5: Bot05DiagonalLess(); break;
    case 6: Bot06ExactDiagonal(); break;
    case 7: Bot07DiagonalMore(); break;
    case 8: Bot08DiagonalMost(); break;
    case 9: Bot09SlideDiagonalMore(); break;
    case 10: Bot10SquareDiagonal(); break;
    case 11: Bot11LessSquare(); break;
    case 12: Bot12Maximum(); break;
    case 13: Bot13TooBig(); break;
    // Types 0, -1 and -2 need no solver: DetermineBottomType has already stored their water angle
    // and girth, and the arc fields stay at zero.
    default: break;
    }
}

void CrossSection::Bot01LessSquare() { BottomSolvers::Bot01LessSquare(*this); }
void CrossSection::Bot02SquareDiagonal() { BottomSolvers::Bot02SquareDiagonal(*this); }
void CrossSection::Bot03SlideDiagonalLess() { BottomSolvers::Bot03SlideDiagonalLess(*this); }
void CrossSection::Bot04DiagonalLeast() { BottomSolvers::Bot04DiagonalLeast(*this); }
void CrossSection::Bot05DiagonalLess() { BottomSolvers::Bot05DiagonalLess(*this); }
void CrossSection::Bot06ExactDiagonal() { BottomSolvers::Bot06ExactDiagonal(*this); }
void CrossSection::Bot07DiagonalMore() { BottomSolvers::Bot07DiagonalMore(*this); }
void CrossSection::Bot08DiagonalMost() { BottomSolvers::Bot08DiagonalMost(*this); }
void CrossSection::Bot09SlideDiagonalMore() { BottomSolvers::Bot09SlideDiagonalMore(*this); }
void CrossSection::Bot10SquareDiagonal() { BottomSolvers::Bot10SquareDiagonal(*this); }
void CrossSection::Bot11LessSquare() { BottomSolvers::Bot11LessSquare(*this); }
void CrossSection::Bot12Maximum() { BottomSolvers::Bot12Maximum(*this); }
void CrossSection::Bot13TooBig() { BottomSolvers::Bot13TooBig(*this); }

QString CrossSection::rsParameterText() const
{
    const QString unsigned1 = QStringLiteral("#0.0");
    const QString signed1 = QStringLiteral("-#0.0");
    const auto line = [](const char* label, const QString& value) {
        // Every line, the last included, ends in a carriage return alone.
        return QLatin1String(label) + value + QLatin1Char('\r');
    };
    QString text;
    text += line("iPoint (mm) ", QString::number(iPoint));
    // Dividing by 10.0 keeps the millimetre digit: station 1234 reads 123.4.
    text += line("iPoint (cm) ", general(iPoint / 10.0));
    text += line("rDeckHt ", NumberFormat::format(rDeckHt, unsigned1));
    text += line("rSeamHt ", NumberFormat::format(rSeamHt, unsigned1));
    text += line("rSeamHalfWth ", NumberFormat::format(rSeamHalfWth, unsigned1));
    text += line("rWatHalfWth ", NumberFormat::format(rWatHalfWth, unsigned1));
    text += line("rDraft ", NumberFormat::format(rDraft, unsigned1));
    text += line("Area ", NumberFormat::format(rArea, unsigned1));
    text += line("rIsoAngle ", NumberFormat::format(rIsoAngle, unsigned1));
    text += line("rQuadAngle ", NumberFormat::format(rQuadAngle, unsigned1));
    text += line("rQuadChord ", NumberFormat::format(rQuadChord, unsigned1));
    text += line("rQuadDiaArcArea ", NumberFormat::format(rQuadDiaArcArea, unsigned1));
    text += line("rQuadIsoArcArea ", NumberFormat::format(rQuadIsoArcArea, unsigned1));
    text += line("rQuadArea ", NumberFormat::format(rQuadArea, unsigned1));
    text += line("rQuadNearCorner ", NumberFormat::format(rQuadNearCorner, unsigned1));
    text += line("X_ip ", NumberFormat::format(X_ip, signed1));
    text += line("Y_ip ", NumberFormat::format(Y_ip, signed1));
    text += line("X_sp ", NumberFormat::format(X_sp, signed1));
    text += line("Y_sp ", NumberFormat::format(Y_sp, signed1));
    text += line("TypeBottom ", QString::number(iTypeBottom));
    text += line("Typeintersection ", QString::number(iTypeIntersection));
    // Angles are printed in radians, and these last four values use the longer form because one
    // decimal would hide most of a radian value.
    text += line("ActualWatAngle ", general(rActualWatAng));
    text += line("Wet Surface ", general(rWetSurOneSec));
    text += line("Max Water Angle ", general(rMaxWatAng));
    text += line("Max Keel Angle ", general(rMaxKeelAng));
    return text;
}

void CrossSection::DisplayParameters()
{
    // Shows the fields as they stand, without solving again first.
    FailureReporter::show(rsParameterText());
}
