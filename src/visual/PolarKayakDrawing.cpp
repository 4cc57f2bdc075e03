/*
 * Draws the hull in two passes over the chosen stations. The first heels and projects each station
 * and gathers the common extent; from that the canvas's world box is set, and only then are the
 * stations painted, far end first, with the seam-junction lines on top. The passes cannot be
 * merged, because the box depends on the extent of all the stations.
 */
#include "visual/PolarKayak.h"

#include "controls/cnIsotropic.h"
#include "core/FailureReporter.h"
#include "core/math/NumericPrimitives.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// Start value far beyond a hull's extent: with no station projected, left stays above right, which
// marks the extent as empty.
constexpr double emptyExtent = 1999999999.0;
constexpr int marginMM = 4;

}  // namespace

std::vector<int> PolarKayak::drawnStations() const
{
    std::vector<int> stations;
    // A step of 0 would never reach drEnd, and a negative one would move away from it.
    if (drInterval < 1)
        return stations;
    for (int i = drStart; i <= drEnd; i += drInterval) {
        // A station outside the model or never loaded (the stern end) has no
        // outline to project: it is left out rather than drawn at the origin.
        if (i >= 0 && i <= uBoundPolar && station(i).hasOutline())
            stations.push_back(i);
    }
    return stations;
}

void PolarKayak::setWorldBox(cnIsotropic& canvas, int boxMode, bool projected, double left, double right,
                             double bottom, double top) const
{
    if (!projected)
        return;  // nothing projected: the canvas keeps its box
    if (boxMode == 1) {
        canvas.xMin = static_cast<int>(std::floor(left)) - marginMM;
        canvas.xMax = static_cast<int>(std::ceil(right)) + marginMM;
        canvas.yMin = static_cast<int>(std::floor(bottom)) - marginMM;
        canvas.yMax = static_cast<int>(std::ceil(top)) + marginMM;
    } else if (boxMode == 0) {
        // The square's side is the largest of hull height, hull width and drawn length in mm (10
        // per station), none of which depends on the view angles: 400, 600 and 10 * (500 - 20) =
        // 4800 give half = 2400 around the extent's centre.
        const int half = MathMethods::iBiggestOfThree(tallestMM, widestMM, 10 * (drEnd - drStart)) / 2;
        const double cx = (left + right) / 2.0;
        const double cy = (bottom + top) / 2.0;
        canvas.xMin = static_cast<int>(std::floor(cx - half));
        canvas.xMax = static_cast<int>(std::ceil(cx + half));
        canvas.yMin = static_cast<int>(std::floor(cy - half));
        canvas.yMax = static_cast<int>(std::ceil(cy + half));
    }
}

void PolarKayak::DrawPolarKayak(cnIsotropic& canvas, int boxMode)
{
    try {
        double left = emptyExtent;
        double right = -emptyExtent;
        double bottom = emptyExtent;
        double top = -emptyExtent;
        const CanvasSurface::Batch batch(canvas);
        canvas.WhiteBackground();

        const std::vector<int> stations = drawnStations();
        for (int k : stations) {
            PolarShape& s = axPolar[static_cast<std::size_t>(k)];
            // A heel of 0 takes the raw outline directly, since rawXY_to_rawTiltXY does nothing at
            // 0 and rawTiltXY may still hold an earlier angle.
            if (kaTilt != 0) {
                s.rawXY_to_rawTiltXY(kaTilt);
                s.rawTiltXY_to_SphereXY(kaLongitude, kaLatitude);
            } else {
                s.rawXY_to_SphereXY(kaLongitude, kaLatitude);
            }
            top = std::max(top, s.maxY);
            bottom = std::min(bottom, s.minY);
            right = std::max(right, s.maxX);
            left = std::min(left, s.minX);
        }
        setWorldBox(canvas, boxMode, left <= right && bottom <= top, left, right, bottom, top);
        canvas.InitialDimension();

        // Each station paints over those before it, so the far end goes first.
        const bool sternFirst = kaLongitude > 270 || kaLongitude < 90;
        // The list runs from the stern end, so plain order paints the stern first; longitudes 90
        // to 270, both included, run it backwards from the bow.
        if (sternFirst) {
            for (int k : stations)
                station(k).Draw_ppXY(canvas, PolarDrawWhat, kaLongitude);
        } else {
            for (auto it = stations.rbegin(); it != stations.rend(); ++it)
                station(*it).Draw_ppXY(canvas, PolarDrawWhat, kaLongitude);
        }
        if (PolarDrawWhat.SeamJunction)
            drawSeamJunction(canvas, stations);
    } catch (const std::exception&) {
        FailureReporter::show(
            FailureReporter::containerText(QStringLiteral("PolarKayak"), QStringLiteral("DrawPolarKayak")));
    }
}

void PolarKayak::drawSeamJunction(cnIsotropic& canvas, const std::vector<int>& stations) const
{
    if (stations.empty())
        return;
    double leftX = 0.0, leftY = 0.0, rightX = 0.0, rightY = 0.0;
    station(stations.front()).GetSeamJunction(leftX, leftY, rightX, rightY);
    // Each pass joins the previous station's seam vertices to the next one's, so five stations
    // give four segments per side and a single station gives none.
    for (std::size_t j = 1; j < stations.size(); ++j) {
        double nextLeftX = 0.0, nextLeftY = 0.0, nextRightX = 0.0, nextRightY = 0.0;
        station(stations[j]).GetSeamJunction(nextLeftX, nextLeftY, nextRightX, nextRightY);
        canvas.setForeColor(cSeamJunctionLeft);
        canvas.DrawRealLine(leftX, leftY, nextLeftX, nextLeftY);
        canvas.setForeColor(cSeamJunctionRight);
        canvas.DrawRealLine(rightX, rightY, nextRightX, nextRightY);
        leftX = nextLeftX;
        leftY = nextLeftY;
        rightX = nextRightX;
        rightY = nextRightY;
    }
}
