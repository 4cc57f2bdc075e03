/*
 * Turns metric design values into imperial or centimetre text by scaling the number, choosing a
 * pattern and formatting it through one local helper. The two functions that read the preference
 * choose the unit at run time and hand on to the plain converters, which can also be called
 * directly. Those two and the feet-and-inches text catch failures, report them and return an empty
 * text, but pass on a lack of memory; the other converters have no handler of their own.
 */
#include "core/general/UnitText.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/NumberFormat.h"
#include "core/Pref.h"
#include "core/RealToInt.h"

#include <exception>
#include <new>

namespace GeneralMethods {

namespace {

constexpr double InchesPerMM = 0.03937008;
constexpr double SquareInchesPerMM2 = 0.001550003;
constexpr double SquareFeetPerMM2 = 0.0000107641;
constexpr double SquareInchesPerSquareFoot = 144;
constexpr double PoundsPerKg = 2.204623;
constexpr double PoundsPerCM3 = 0.002204623;
constexpr double InchesPerFoot = 12;
constexpr double MMPerCM = 10;

const QChar InchMark = QLatin1Char('"');

QString format(double value, const char* pattern)
{
    return NumberFormat::format(value, QString::fromLatin1(pattern));
}

// Splits inches into whole feet and a rest, then rounds the rest. 1800 mm is about 70.87 inches,
// so 5 feet and a rest of 10.87, written as 11 inches. 1820 mm leaves a rest of 11.65, which
// becomes 6 feet with no inches.
QString feetAndInches(double inches)
{
    // The inch value can come from any real: a figure a design holds is
    // written whatever its size (a read-out shows it in millimetres too),
    // and only a NaN, an infinite one or one past the widest whole number is
    // refused here rather than converted.
    const qint64 whole = RealToInt::truncateWide(inches, QStringLiteral("inches"));
    // The whole inches serve just to find the feet; the rest is taken from the unrounded value, so
    // its fraction still decides the rounding.
    const qint64 feet = whole / 12;
    const double rest = inches - InchesPerFoot * feet;
    const QString feetMark = QStringLiteral("' ");
    if (rest < 0.5)
        return QString::number(feet) + feetMark;
    // A rest that would round to 12 inches is carried into the feet.
    if (rest < 11.5)
        return QString::number(feet) + feetMark + format(rest, "###,##0") + InchMark;
    return QString::number(feet + 1) + feetMark;
}

// The preference Imperial; missing preferences are a failure.
int imperialPreference()
{
    // Looked up on each call, so a changed preference shows in the next text. The throw ends in
    // the handlers of the two callers below.
    const Pref* prefer = Pref::current();
    if (!prefer)
        throw CheckedFailure("There is no preferences object");
    return prefer->Imperial;
}

}  // namespace

QString sDecimalFeet(qint64 mm)
{
    const double inches = mm * InchesPerMM;
    const double feet = inches / InchesPerFoot;
    if (mm == 0)
        return QString();
    // The thresholds test millimetres, not feet: 9 mm is about 0.0295 feet and needs the third
    // decimal. A negative length also takes this branch, whatever its size.
    if (mm < 10)
        return format(feet, "-###,##0.000") + QLatin1Char('\'');
    if (mm < 1000)
        return format(feet, "###,##0.00") + QLatin1Char('\'');
    return format(feet, "###,##0.0") + QLatin1Char('\'');
}

QString sFeetInch(double mm)
{
    // std::bad_alloc derives from std::exception, so its handler must stand first; in the other
    // order a lack of memory would end as an empty text.
    try {
        const double inches = mm * InchesPerMM;
        if (mm == 0)
            return QString();
        if (mm < 30)
            return format(inches, "-###,##0.00") + InchMark;
        if (mm < 1500)
            return format(inches, "###,##0.0") + InchMark;
        // Reached from 1500 mm, about 59.06 inches or 4 feet 11. A NaN fails each comparison above
        // and also arrives here, where the conversion refuses it.
        return feetAndInches(inches);
    } catch (const std::bad_alloc&) {
        // The machine, not the text, is at fault: the command tells it.
        throw;
    } catch (const std::exception&) {
        FailureReporter::log(QStringLiteral("Exception - GeneralMethods.sFeetInch"));
        FailureReporter::show(FailureReporter::classMethodText(QStringLiteral("GeneralMethods"),
                                                               QStringLiteral("sFeetInch"))
                              + QStringLiteral("\nGeneralMethods.sFeetInch"));
        // The failure ends here, so imperialTextFromMM receives an empty text and does not report
        // it a second time.
        return QString();
    }
}

QString imperialTextFromMM(double mm)
{
    try {
        switch (imperialPreference()) {
        case 1:
            return sFeetInch(mm);
        case 2:
            // The fraction is dropped before the converter sees the length, so 0.8 mm becomes 0
            // and gives an empty text, while the inch form above still writes it.
            return sDecimalFeet(RealToInt::truncateWide(mm, QStringLiteral("length for decimal feet")));
        default:
            return QString();
        }
    } catch (const std::bad_alloc&) {
        // The machine, not the text, is at fault: the command tells it.
        throw;
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(QStringLiteral("GeneralMethods"),
                                                                 QStringLiteral("imperialTextFromMM")));
        return QString();
    }
}

QString imperialTextFromMM2(double mm2)
{
    try {
        switch (imperialPreference()) {
        case 1:
            return sDecimal_InchSquared(RealToInt::truncateWide(mm2, QStringLiteral("area for square inches")));
        case 2:
            // Truncated here although the converter takes a real, so an area below 1 square
            // millimetre gives an empty text in both units.
            return sDecimalFootSquared(RealToInt::truncateWide(mm2, QStringLiteral("area for square feet")));
        default:
            return QString();
        }
    } catch (const std::bad_alloc&) {
        // The machine, not the text, is at fault: the command tells it.
        throw;
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(QStringLiteral("GeneralMethods"),
                                                                 QStringLiteral("imperialTextFromMM2")));
        return QString();
    }
}

QString sDecimal_InchSquared(qint64 mm2)
{
    const double squareInches = mm2 * SquareInchesPerMM2;
    if (mm2 == 0)
        return QString();
    // Here the converted value is tested, not the square millimetres, so the change of decimals
    // falls at 10 square inches.
    if (squareInches < 10)
        return format(squareInches, "###,##0.0") + QStringLiteral(" in^2");
    return format(squareInches, "###,##0") + QStringLiteral(" in^2");
}

QString sDecimalFootSquared(double mm2)
{
    const double squareFeet = mm2 * SquareFeetPerMM2;
    if (mm2 == 0)
        return QString();
    // Below 0.01 square feet the unit changes as well as the pattern: 500 square millimetres are
    // about 0.0054 square feet, written as 0.775 square inches. The tests below rely on this
    // order, each taking what the smaller limits left.
    if (squareFeet < 0.01)
        return format(squareFeet * SquareInchesPerSquareFoot, "###,##0.000") + QStringLiteral(" in^2");
    if (squareFeet < 0.1)
        return format(squareFeet, "###,##0.000") + QStringLiteral(" ft^2");
    if (squareFeet < 10)
        return format(squareFeet, "###,##0.00") + QStringLiteral(" ft^2");
    if (squareFeet < 100)
        return format(squareFeet, "###,##0.0") + QStringLiteral(" ft^2");
    return format(squareFeet, "###,##0") + QStringLiteral(" ft^2");
}

QString sLbs(double kg)
{
    const double pounds = kg * PoundsPerKg;
    // Unlike lengths and areas, a zero weight is written out, so a read-out is not left blank.
    if (kg == 0)
        return QStringLiteral("0 lbs");
    if (kg < 2)
        return format(pounds, "###,##0.00") + QStringLiteral(" lbs");
    if (kg < 10)
        return format(pounds, "###,##0.0") + QStringLiteral(" lbs");
    return format(pounds, "###,##0") + QStringLiteral(" lbs");
}

QString sLbsFromCM_Cube(double cm3)
{
    const double pounds = cm3 * PoundsPerCM3;
    if (cm3 == 0)
        return QStringLiteral("0 lbs");
    // Half a cubic centimetre weighs about 0.0011 pounds, which would show as zero with fewer than
    // three decimals.
    if (cm3 < 1)
        return format(pounds, "###,##0.0000") + QStringLiteral(" lbs");
    if (cm3 < 2)
        return format(pounds, "###,##0.000") + QStringLiteral(" lbs");
    if (cm3 < 10)
        return format(pounds, "###,##0.00") + QStringLiteral(" lbs");
    if (cm3 < 100)
        return format(pounds, "###,##0.0") + QStringLiteral(" lbs");
    return format(pounds, "###,##0") + QStringLiteral(" lbs");
}

QString sMm2Cm(double mm, int decimals)
{
    const double cm = mm / MMPerCM;
    switch (decimals) {
    case 0:
        return format(cm, "-#");
    case 1:
        return format(cm, "-#.0");
    case 2:
        return format(cm, "-#.00");
    case 3:
        return format(cm, "-#.000");
    case 4:
        return format(cm, "-#.0000");
    case 5:
        return format(cm, "-#.00000");
    case 6:
        return format(cm, "-#.000000");
    // The count is matched, not clamped: 7 falls back to two decimals rather than six.
    default:
        return format(cm, "-#.00");
    }
}

}  // namespace GeneralMethods
