#pragma once

#include <QString>

// Imperial and centimetre texts of design values. Each function picks its
// number pattern by the size of the value, so small values keep more decimals
// than large ones; every threshold is a strict less-than test.
namespace GeneralMethods {

// Millimetres as decimal feet with the suffix "'"; 0 gives the empty text.
// Any whole number of them: a figure a design holds is written whatever its
// size, as in feet and inches.
QString sDecimalFeet(qint64 mm);
// Millimetres as inches (below 1500 mm) or feet and whole inches; 0 gives the
// empty text. A failure is reported and gives the empty text.
QString sFeetInch(double mm);
// The imperial twin of a length read-out by the preference Imperial: 0 none,
// 1 feet and inches (keeping the fraction), 2 decimal feet (of the whole
// millimetres). A failure (no preferences installed, a length that is no
// number) is reported and gives the empty text.
QString imperialTextFromMM(double mm);
// The imperial twin of an area read-out in square millimetres by the same
// preference: 1 square inches, 2 square feet, of the whole square millimetres
// (of any size; an area that is no number is reported and gives the empty
// text).
QString imperialTextFromMM2(double mm2);
// Square millimetres as square inches with " in^2"; 0 gives the empty text.
// Any whole number of them, as in decimal feet.
QString sDecimal_InchSquared(qint64 mm2);
// Whole square millimetres as square feet with " ft^2", or as square inches
// with " in^2" below 0.01 square feet; 0 gives the empty text. A real, so a
// hull's total of any size keeps its value.
QString sDecimalFootSquared(double mm2);
// Kilograms as pounds with " lbs"; the thresholds test the kilograms.
QString sLbs(double kg);
// Cubic centimetres as pounds (1 cm^3 weighs 1 g) with " lbs"; the thresholds
// test the cubic centimetres.
QString sLbsFromCM_Cube(double cm3);
// Millimetres as centimetres with 0 to 6 decimals (any other count gives 2),
// no unit.
QString sMm2Cm(double mm, int decimals);

}  // namespace GeneralMethods
