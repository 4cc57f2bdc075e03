#pragma once

#include <QString>

// Reading and writing the text of the number entry fields, without a widget:
// the leading number of a text, the conversions between the internal units
// (millimetres, square millimetres, thousandths of a kilogram, half widths)
// and the display units, and the clean-up of typed decimal points.
//
// A number read from text is brought into the 32-bit range while it is still a
// double, so text that was pasted or set by code can never overflow the
// integer it becomes; the field's own limits then clamp it further.
class EntryText {
public:
    // The leading decimal number of the text: optional spaces, an optional
    // sign, digits with at most one point, an optional exponent. 0 when the
    // text does not begin with a number; a number too large for a double
    // gives an infinity of its sign.
    static double leadingNumber(const QString& text);

    // Drops the fraction; NaN gives 0, and numbers outside the 32-bit range
    // give its nearest end.
    static int truncatedInt(double value);
    // The number a field names as typed: `read`, the text's leading number in
    // the unit the field shows, when the value read from it (`reading`) stands
    // at an end of the 32-bit range, where the number typed may lie beyond
    // it; else `shown`, the value read as the field shows it.
    static double typedFigure(int reading, double read, double shown);
    // The nearest whole number, halves away from zero, within the 32-bit range.
    static int roundedInt(double value);

    // Whole display units: empty text gives the blank value -1, otherwise the
    // leading number times scale with the fraction dropped (scale 10: cm to mm,
    // 100: cm2 to mm2, 1000: kg to thousandths).
    static int wholeUnitsFromText(const QString& text, int scale);
    // -1 gives empty text; otherwise value div scale (fraction dropped).
    static QString wholeUnitsText(int value, int scale);

    // Centimetres with one decimal to millimetres, the nearest whole number.
    static int tenthsFromText(const QString& text);
    // Millimetres shown as centimetres with one decimal, or without it for a
    // whole centimetre: 120 gives "12", 123 "12.3", 5 "0.5"; -1 gives "".
    static QString tenthsText(int value);

    // A full width in centimetres to a half width in millimetres: the nearest
    // whole number to width x 5 + 0.1; empty text gives -1.
    static int halfWidthFromText(const QString& text);
    // A half width shown as the full width in centimetres: no decimal when
    // twice the value is a multiple of 10, else one; -1 gives "".
    static QString halfWidthText(int value);

    // Keeps the first point and at most one character after it, after removing
    // every further point: "30.15" gives "30.1", "1.2.3" gives "1.2".
    static QString keepOneAfterPoint(const QString& text);

    // The real field's clean-up: the first point is kept, further points are
    // removed, and the number is written with as many decimals as were typed,
    // at most afterDecimal: "3.14159" gives "3.14" with 2, "3." gives "3".
    static QString oneOrNoDecimal(const QString& text, int afterDecimal);
    // A real value shown with afterDecimal decimals when it has a fraction and
    // without a point when it is whole.
    static QString realText(double value, int afterDecimal);
};
