#pragma once

#include <optional>

// Where the curve-of-areas graph puts stations and areas: station 0 on the
// left column, the hull length on the last one; zero area on the bottom row,
// the largest area on the top row. Every mapping answers nothing when its
// divisor is zero, so no infinity or NaN becomes a pixel.
class CurveAreaGraph {
public:
    // The column of a station (mm), fraction dropped.
    static std::optional<int> column(int station, int width, int length);
    // The row of an area (mm²), fraction dropped.
    static std::optional<int> row(int area, int height, int maxArea);
    // The station a click at the column picks: the nearest whole millimetre
    // scaled by length / width, then the nearest multiple of 10 mm (5 going
    // up), kept inside 10 .. length - 10.
    static std::optional<int> clickedStation(int x, int width, int length);
    // The midline of the straight-line figure: halfway between the waterline
    // ends, fraction dropped.
    static int midline(int enter, int leave) { return (enter + leave) / 2; }
};
