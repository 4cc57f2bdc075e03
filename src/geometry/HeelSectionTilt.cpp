/*
 * Turns a station's half section into a full polygon at a heel angle, then cuts that polygon at
 * tiltWaterline and measures the submerged part. The two steps share members: the build fills
 * tiltPoly and, on request, the extreme rows, from which the measurement starts its search for the
 * crossings. tiltWaterline and tiltPolyPosCM are read as they stand, so they must be set before
 * measuring. Exceptions become messages and do not reach the caller.
 */
#include "geometry/HeelSection.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/MathMethods.h"

#include <cmath>
#include <vector>

namespace {

// The heel angle's factor from whole degrees to radians.
constexpr double degreeFactor = 0.017453293;

}  // namespace

void HeelSection::buildTiltPolygon(int angle, int station, bool findExtremes)
{
    const Sing4Array& rows = stationRows(station);
    const int P = rows.uBound();
    tiltPoly.myRedim(-1);
    // Rows 0 to P are the given half; rows P - 1 down to 1 follow with x negated. The first and
    // last rows are not repeated, so P = 4 gives 5 + 3 = 8 rows with last index 7.
    tiltPoly.myRedim(2 * P - 1);

    // Every vertex turns about the section origin.
    const double theta = angle * degreeFactor;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    // hi starts at the hull's lowest level and lo at its highest, so that the vertices replace
    // both.
    double hi = -in.rockMaxDrft;
    double lo = in.highestDeck;
    // The extremes are kept in locals while the loop runs, so the compiler
    // need not write the members back at every vertex.
    int highest = highestVertexIndex;
    int lowest = lowestVertexIndex;
    const auto place = [&](int k, double x, double y) {
        // At 90 degrees (100, 0) goes to about (0, 100), so a positive angle lifts the side with
        // positive x.
        const double xt = x * c - y * s;
        const double yt = x * s + y * c;
        tiltPoly.set(k, static_cast<float>(xt), static_cast<float>(yt));
        if (!findExtremes)
            return;
        // The strict comparisons keep the first of several rows at equal height.
        if (hi < yt) {
            hi = yt;
            highest = k;
        }
        if (yt < lo) {
            lo = yt;
            lowest = k;
        }
    };
    const std::vector<float>& x = rows.values1();
    const std::vector<float>& y = rows.values2();
    for (int i = 0; i <= P; ++i)
        place(i, x[std::size_t(i)], y[std::size_t(i)]);
    int k = P;
    for (int i = P - 1; i >= 1; --i)
        place(++k, -double(x[std::size_t(i)]), y[std::size_t(i)]);
    highestVertexIndex = highest;
    lowestVertexIndex = lowest;
}

void HeelSection::CreateTiltPolygonCalcExtremeVertex(int angle, int station)
{
    try {
        buildTiltPolygon(angle, station, true);
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStable CreateTiltPolygonCalcExtremeVertex"));
    }
}

// Replaces tiltPoly but leaves the extreme rows as an earlier build set them, so
// AreaCentroidTiltPoly needs a call of CreateTiltPolygonCalcExtremeVertex instead.
void HeelSection::CreateTiltPolygonNoExtremeVertex(int angle, int station)
{
    if (station == 0 || station * 10 == in.lengthMM) {
        FailureReporter::show(QStringLiteral("CreateTiltPolygonNoExtremeVertex is being asked to draw a polygon at "
                                             "the ends of the boat where there is no polygon"));
        return;
    }
    try {
        buildTiltPolygon(angle, station, false);
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStable CreateTiltPolygonNoExtremeVertex"));
    }
}

void HeelSection::AreaCentroidTiltPoly(double& area, double& centroidX, double& centroidY)
{
    try {
        const double wl = tiltWaterline;
        const int n = tiltPoly.uBound();
        if (n < 0 || highestVertexIndex > n || lowestVertexIndex > n)
            throw CheckedFailure("the heeled polygon does not hold its extreme rows");
        // The walks and sums read the polygon's columns directly.
        const std::vector<float>& px = tiltPoly.xs();
        const std::vector<float>& py = tiltPoly.ys();
        const auto x = [&](int i) { return px[std::size_t(i)]; };
        const auto y = [&](int i) { return py[std::size_t(i)]; };
        const auto next = [n](int i) { return i == n ? 0 : i + 1; };
        const auto prior = [n](int i) { return i == 0 ? n : i - 1; };
        const double justBelow = wl - 0.000001;

        // Written as a negation so that a NaN also counts as dry, as does a lowest row exactly on
        // the waterline.
        if (!(y(lowestVertexIndex) < wl)) {
            area = 0;
            centroidX = 0;
            centroidY = 0;
            tkCentroidArea.set(tiltPolyPosCM, 0, 0, 0);
            tkDownUpWL.set(tiltPolyPosCM, noCrossing, noCrossing, noCrossing);
            return;
        }

        // The submerged polygon, closed by repeating its first row.
        std::vector<float> wx;
        std::vector<float> wy;
        wx.reserve(std::size_t(n) + 4);
        wy.reserve(std::size_t(n) + 4);
        const auto append = [&](float xi, float yi) {
            wx.push_back(xi);
            wy.push_back(yi);
        };
        if (wl < y(highestVertexIndex)) {
            // Each walk takes at most one turn: a row below the water exists.
            const auto walk = [&](auto step) {
                int i = highestVertexIndex;
                for (int steps = 0; steps <= n; ++steps) {
                    i = step(i);
                    if (y(i) < wl)
                        return i;
                }
                throw CheckedFailure("no row below the waterline");
            };
            // Going both ways from the highest row, d and u are the first rows below the water.
            // The rows from d by next to u form the submerged stretch, and dA and uA are the
            // neighbours at or above the water.
            const int d = walk(next);
            const int u = walk(prior);
            const int dA = prior(d);
            const int uA = next(u);
            const float dxDown = x(dA) - x(d);
            const float dyDown = y(dA) - y(d);
            const float dxUp = x(uA) - x(u);
            const float dyUp = y(uA) - y(u);
            // dyDown and dyUp cannot be zero, since d and u lie strictly below wl and their
            // neighbours do not. With d at (-80, -10), dA at (-100, 30) and wl 0, xDown is -80 +
            // (-20 * 10 / 40) = -85.
            const double xDown = x(d) + double(dxDown) * (wl - y(d)) / dyDown;
            const double xUp = x(u) + double(dxUp) * (wl - y(u)) / dyUp;

            append(static_cast<float>(xDown), static_cast<float>(wl));
            for (int i = d;; i = next(i)) {
                // A row between d and u that rises out of the water again is lowered to the
                // waterline, so the section keeps just two crossings. Testing for u after the
                // append takes the row once when d equals u.
                append(x(i), static_cast<float>(MathMethods::rSmallerOfTwo(y(i), justBelow)));
                if (i == u)
                    break;
            }
            append(static_cast<float>(xUp), static_cast<float>(wl));
            tkDownUpWL.set(tiltPolyPosCM, static_cast<float>(xDown), static_cast<float>(xUp),
                           static_cast<float>(wl));
        } else {
            wx = px;
            wy = py;
            tkDownUpWL.set(tiltPolyPosCM, noCrossing, noCrossing, noCrossing);
        }
        append(wx.front(), wy.front());

        const std::size_t m = wx.size() - 1;
        // The sums run in locals: the outputs are references the compiler
        // would otherwise store at every vertex.
        double S = 0.0;
        double Sx = 0.0;
        double Sy = 0.0;
        for (std::size_t i = 0; i < m; ++i) {
            // Twice the signed area of the triangle from the origin to this edge, positive for a
            // counter-clockwise outline. A rectangle of 100 by 50 mm sums to S = 10000, so A is
            // 5000 mm² and area 50 cm².
            const float c = wx[i] * wy[i + 1] - wx[i + 1] * wy[i];
            S += c;
            Sx += double(c) * double(wx[i] + wx[i + 1]);
            Sy += double(c) * double(wy[i] + wy[i + 1]);
        }
        // A sliver whose S rounds to zero gets centroid 0, because dividing by so small an area
        // would give meaningless positions.
        if (std::round(S) != 0.0) {
            const double A = S / 2;
            centroidX = Sx / (6 * A);
            centroidY = Sy / (6 * A);
            area = A * 0.01;
        } else {
            centroidX = 0;
            centroidY = 0;
            area = S * 0.01;
        }
        tkCentroidArea.set(tiltPolyPosCM, static_cast<float>(centroidX), static_cast<float>(centroidY),
                           static_cast<float>(area));
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStable AreaCentroidTiltPoly"));
    }
}
