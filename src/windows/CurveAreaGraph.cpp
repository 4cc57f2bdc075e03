/*
 * Scales stations and areas to pixels, and a clicked pixel back to a station, holding no state.
 */
#include "windows/CurveAreaGraph.h"

#include "core/RealToInt.h"

#include <algorithm>

std::optional<int> CurveAreaGraph::column(int station, int width, int length)
{
    if (length == 0)
        return std::nullopt;
    // Widening to double before multiplying keeps the product from overflowing int.
    return RealToInt::truncate(static_cast<double>(station) * (width - 1) / length, QStringLiteral("station column"));
}

std::optional<int> CurveAreaGraph::row(int area, int height, int maxArea)
{
    if (maxArea == 0)
        return std::nullopt;
    return RealToInt::truncate((height - 1) - static_cast<double>(area) * (height - 1) / maxArea,
                               QStringLiteral("area row"));
}

std::optional<int> CurveAreaGraph::clickedStation(int x, int width, int length)
{
    // Below 20 the lower limit 10 would exceed length - 10, which std::clamp does not allow.
    if (width <= 0 || length < 20)
        return std::nullopt;
    const int s = RealToInt::round(static_cast<double>(x) * length / width, QStringLiteral("clicked station"));
    const int tens = ((s + 5) / 10) * 10;
    return std::clamp(tens, 10, length - 10);
}
