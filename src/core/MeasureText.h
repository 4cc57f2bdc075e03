#pragma once

#include <QString>

// A design's measures in a message, in the units its windows show and take
// them: lengths, widths, heights and stations of the fields in centimetres,
// section areas in square centimetres, large numbers grouped.
class MeasureText {
public:
    // "496.5 cm" for 4965 mm, "500 cm" for 5000 mm.
    static QString centimetres(double mm);
    // "42,619.29 cm²" for 4261929 mm², "520 cm²" for 52000 mm².
    static QString squareCentimetres(double mm2);
};
