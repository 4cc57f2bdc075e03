#pragma once

#include <QString>

#include <optional>

// The texts of the curve-of-areas window's read-outs, made from the design's
// numbers. A read-out whose divisor is zero is blank: no infinity or NaN is
// ever written or turned into an integer.
class CurveAreaReadout {
public:
    // Waterline length (mm) in centimetres: "475", or "475.5" when it is not a
    // whole number of centimetres.
    static QString waterlineLength(int waterlineMM);
    // Prismatic coefficient: displacement (cm³) / (largest area (mm²) x 0.001
    // x waterline length (mm)), as ".000".
    static QString prismatic(double displacement, int maxArea, int waterlineMM);
    // A coefficient already computed, as ".000".
    static QString coefficient(double value);
    // Midship coefficient: largest area / (greatest draft x largest waterline
    // width), as ".00".
    static QString midship(int maxArea, int draft, int waterlineWidth);
    // Centre of buoyancy (mm from the bow) in whole centimetres.
    static QString centreOfBuoyancy(int centreMM);
    // The centre's place along the waterline, as "53%".
    static QString centreShare(int centreMM, int enter, int waterlineMM);
    // Displacement (cm³) per centimetre of waterline, as "#,##0".
    static QString displacementLengthRatio(double displacement, int waterlineMM);
    // "bow 26; mid-bow 91; mid-stern 86; stern 38; LMA 320": the four shape
    // factors and the station of the largest area (mm, shown in cm), each at
    // least two digits.
    static QString originalParameters(int ab, int amb, int ams, int as, int locMaxAreaMM);

    // The imperial twins by the preference mode (0 none, 1 feet and inches,
    // 2 decimal feet); nothing for another mode, which leaves a label as it is.
    static std::optional<QString> imperialLength(int mode, double mm);
    static std::optional<QString> imperialArea(int mode, double mm2);
    // Pounds of a displacement in either imperial mode.
    static std::optional<QString> imperialDisplacement(int mode, double cm3);
};
