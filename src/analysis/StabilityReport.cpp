/*
 * Turns one finished heel sweep and a small header into the text lines of a tab-separated report.
 * Lengths are read from the record in millimetres and converted to centimetres as each line is
 * built; the list is returned and no file is written here. Buoyancy, righting arm and waterline
 * come from the result table, while the centre of gravity is worked out for each degree from its
 * height alone. The suggested name and the closing message are built separately and share no state
 * with the lines.
 */
#include "analysis/StabilityReport.h"

#include "analysis/SweepRecord.h"
#include "core/CheckedFailure.h"
#include "core/NumberFormat.h"
#include "core/general/DateText.h"
#include "core/general/TextCleanup.h"

#include <cmath>

namespace StabilityReport {

namespace {

// Radians in one degree, needed because std::sin and std::cos take radians.
constexpr double degreeFactor = 0.017453293;

// An empty part still keeps its place between the tabs, so the columns after it do not shift.
QString fields(std::initializer_list<QString> parts)
{
    return QStringList(parts).join(QLatin1Char('\t'));
}

// 12.5 mm is formatted as 1.25. The pattern starts with a minus sign, unlike the one in cm1, as
// these columns can lie left of the midline or below the waterline.
QString cm3(double mm)
{
    return NumberFormat::format(mm * 0.1, QStringLiteral("-###,###.000"));
}

QString cm1(double mm)
{
    return NumberFormat::format(mm * 0.1, QStringLiteral("###,###.0"));
}

}  // namespace

QString suggestedName(const QDateTime& at, const QString& designName)
{
    return GeneralMethods::rsAlphaDateTime(3, at) + designName.left(15) + QStringLiteral("_Stbl");
}

QStringList lines(const SweepRecord& s, const Header& h)
{
    // Row 90 is read below, so a shorter table is refused before any line is built. The exception
    // is not caught here and goes on to the caller.
    if (s.table.uBound() < 90)
        throw CheckedFailure("the result table does not hold 91 degrees");
    // Height of the centre of gravity above the design waterline: 250 mm from the bottom with a
    // 110 mm draft gives 140. It is negative when the centre lies below that waterline.
    const double d = s.htFromBottomOfBoat - s.rockMaxDrft;
    QStringList out;
    out << QStringLiteral("Stbl: STABILITY DATA");
    out << fields({QStringLiteral("File Name"), h.fileName});
    out << fields({QStringLiteral("Created"), h.created});
    out << fields({QStringLiteral("KayakName"), s.name});
    out << fields({QStringLiteral("Stability Note"), GeneralMethods::rxReturnToPipes(h.note)});
    out << fields({QStringLiteral("Design Weight(kg)"), NumberFormat::format(s.designWt, QStringLiteral("###,###.0"))});
    out << fields({QStringLiteral("Design Draft (depth)"), cm1(s.rockMaxDrft)});
    out << QString();
    out << QStringLiteral("DEFINITIONS");
    out << QStringLiteral("Zero point (0,0) is the midline (x=0) and the design waterline (y=0)");
    out << fields({QStringLiteral("CB = Center of Bouyancy"), QStringLiteral("CG = Center of Gravity (mass)")});
    out << fields({QStringLiteral("xCB = Distance of CB from midline"),
                   QStringLiteral("yCB = Height of CB from design waterline (This will usually be below the design "
                                  "waterline so it will be a negative number)")});
    out << fields({QStringLiteral("xCG = Distance of CG from midline"),
                   QStringLiteral("yCG = Height of CG from design waterline")});
    out << QStringLiteral("GZ is righting arm (here expressed in centimeters)");
    out << QStringLiteral("Waterline Variance is the distance between the zero point (midline at design waterline) "
                          "and the waterline at that degree of tilt and with that amount of weight (here expressed "
                          "in centimeters)");
    out << QStringLiteral("Arbitrarily, the kayak is considered to be rolling to the left  as viewed from the bow (as "
                          "seen in the graphics). Distances to the left are expressed as negative numbers.");
    out << QString();
    const QString threeDecimals = QStringLiteral("###,###.000");
    out << fields({QStringLiteral("Feet Per Centimeter"), NumberFormat::format(0.0328084, threeDecimals)});
    out << fields({QStringLiteral("Pounds Per Kilogram"), NumberFormat::format(2.204623, threeDecimals)});
    out << QString();
    out << fields({QStringLiteral("Seat Height"), cm1(s.seatOverDraft)});
    out << fields({QStringLiteral("Height of Center of Gravity(cm) from the bottom of the boat"),
                   cm1(s.htFromBottomOfBoat)});
    // Below the seat the height is negative and keeps its sign.
    out << fields({QStringLiteral("Height of Center of Gravity(cm) from the seat"),
                   NumberFormat::format(s.htFromSeat * 0.1, QStringLiteral("-###,###.0"))});
    out << fields(
        {QStringLiteral("Test Weight(kg)"), NumberFormat::format(s.testWeightKg, QStringLiteral("###,###.0"))});
    out << fields({QStringLiteral("Test Draft(cm)"), cm1(s.rockMaxDrft + s.allWaterline)});
    out << fields({QStringLiteral("Length (LOA)"), NumberFormat::format(s.length / 10, QStringLiteral("###,###"))});
    out << fields({QStringLiteral("Seam Maximum Width"), cm1(s.seamMaxWth)});
    // Whole-number division drops the odd millimetres after the subtraction: 4999 - 105 = 4894
    // gives 489.
    out << fields({QStringLiteral("Waterline Length"),
                   NumberFormat::format((s.leave - s.enter) / 10, QStringLiteral("###,###"))});
    out << fields({QStringLiteral("Waterline Maximum Width"), cm1(s.wtrLnMaxWth)});
    out << QString();
    out << QStringLiteral("The most important column is the GZcm column. This is the data that would be copied to a "
                          "common spreadsheet to allow comparisons between designs");
    out << QString();
    out << fields({QStringLiteral("Angle"), QStringLiteral("GZ cm"), QStringLiteral("xCB"), QStringLiteral("yCB"),
                   QStringLiteral("xCG"), QStringLiteral("yCG"), QStringLiteral("Waterline Variance")});
    const QString zero = QStringLiteral("0");
    // The upright row does not use the table: the arm and both x distances are 0, and the buoyancy
    // height comes from flatCentroidY. The waterline is plain number text of up to six significant
    // digits, not the three-decimal pattern of the later rows.
    out << fields({zero, zero, zero, cm3(s.flatCentroidY), zero, cm3(d), QString::number(s.allWaterline * 0.1)});
    for (int a = 1; a <= 90; ++a) {
        const double t = a * degreeFactor;
        // The centre of gravity turns about the zero point on a circle of radius d, leftward and
        // so negative in x. With d = 140 mm at 30 degrees, x is -70 mm (-7 cm) and y about 121.2
        // mm (12.12 cm). The table columns are picked to match the heading row, so both must
        // change together.
        out << fields({QString::number(a), cm3(s.table.get4(a)), cm3(s.table.get1(a)), cm3(s.table.get2(a)),
                       cm3(-(d * std::sin(t))), cm3(d * std::cos(t)), cm3(s.table.get3(a))});
    }
    return out;
}

QString savedMessage(const QString& fileName)
{
    return QStringLiteral("Stability data on this design saved as a text file \n\n") + fileName
           + QStringLiteral("\n\nThis file may be examined with a spreadsheet or a word processor.");
}

}  // namespace StabilityReport
