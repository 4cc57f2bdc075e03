#pragma once

#include <QString>

// A design's measures in a message, in the units its windows show and take
// them: lengths, widths, heights and stations of the fields in centimetres,
// section areas in square centimetres, weights in whole kilograms, large
// numbers grouped. A measure that is not 0 is never named as 0: one that
// rounds to 0 at the unit's places takes the places that show it.
class MeasureText {
public:
    // "496.5 cm" for 4965 mm, "500 cm" for 5000 mm, "0.04 cm" for 0.4 mm.
    static QString centimetres(double mm);
    // The heights between which every design's keel and seam lie: "(50 cm
    // below the waterline to 60 cm above)".
    static QString heightsOfADesign();
    // The same for a gap that is there however fine, to the places a
    // designer reads: the field's tenth, the hundredth where the tenth
    // would read 0, and "less than 0.01 cm" for a trace, so that a waterline
    // outside the seam by a trace still lies outside it and is never named
    // by a rounding's places. "0.04 cm" for 0.4 mm, "less than 0.01 cm"
    // for 0.000000003 mm.
    static QString gapCentimetres(double mm);
    // "42,619.29 cm²" for 4261929 mm², "520 cm²" for 52000 mm².
    static QString squareCentimetres(double mm2);
    // "1,250 kg" for 1250.4 kg, "0.3 kg" for 0.3 kg.
    static QString kilograms(double kg);
    // The number grouped in thousands, to `places` decimals with no trailing
    // zeros, or to the first place that shows it when it rounds to 0 there:
    // 12.25 to one place is "12.3", 0.004 is "0.004".
    static QString figure(double value, int places);
};
