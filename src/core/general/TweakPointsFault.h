#pragma once

#include <QString>

class Int2Array;

namespace GeneralMethods {

// Why a tweak curve's point list (column 1 station, column 2 value, as read
// from a design file) cannot carry a curve, empty when it can: a point count
// that differs from the rows held, fewer than fewest points, a station
// outside 0..length, stations that do not strictly ascend, or end points
// that are not at station 0 and station length. The curve's own fixed points
// are for the caller to check.
QString rsTweakPointsFault(const Int2Array& points, int count, int fewest, int length);

}  // namespace GeneralMethods
