/*
 * Offsets a deck or hull outline inward by the skin and reads heights off the result. One walk
 * serves both outlines: it samples rows from the centreline to the seam, takes a short chord for
 * the direction at each, and lets inward place the offset point. heightsAt moves along such a
 * polygon once without turning back, which is why its widths must not decrease.
 */
#include "output/SkinPolygon.h"

#include "output/OutputSection.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr int LastRow = 100;
constexpr double Tiny = 0.00001;

enum class Outline { Deck, Hull };

// The point the thickness from (x, y) on the perpendicular to the chord from
// the back point to the probe point, towards the inside: the one nearer the
// centreline; across a vertical chord straight in; across a level chord
// straight down on the deck and straight up on the hull.
QPointF inward(Outline kind, double t, double x, double y, double xb, double yb, double xq, double yq)
{
    const double dx = xq - xb;
    const double dy = yq - yb;
    // This also catches a chord of no length, so the division below does not meet a zero.
    if (std::fabs(dx) < Tiny)
        return {x - t, y};
    const double length = std::hypot(dx, dy);
    // A chord of (3, 4) with t = 5 has length 5 and gives the offsets (-4, 3) and (4, -3); the
    // first lies nearer the centreline and is taken.
    const double nx = -dy / length * t;
    const double ny = dx / length * t;
    const QPointF one(x + nx, y + ny);
    const QPointF two(x - nx, y - ny);
    if (std::fabs(one.x() - two.x()) < Tiny) {
        const bool oneLower = one.y() < two.y();
        if (kind == Outline::Deck)
            return oneLower ? one : two;
        return oneLower ? two : one;
    }
    return one.x() < two.x() ? one : two;
}

QVector<QPointF> walk(Outline kind, const OutputSection& s, double t)
{
    const bool deck = kind == Outline::Deck;
    const double seamH = s.rSeamHt;
    const double W = s.rSeamHalfWth;
    const std::function<double(double)> yOfX = [&](double x) {
        return deck ? s.rChosenDeckY_X(x) : s.rChosenSideHullY_X(x);
    };
    const std::function<double(double)> xOfY = [&](double y) {
        return deck ? s.rChosenDeckX_Y(y) : s.rChosenSideHullX_Y(y);
    };
    const double startY = deck ? s.rDeckHt : -s.rDraft;
    QVector<QPointF> poly{deck ? QPointF(0, std::max(s.rDeckHt - t, seamH))
                               : QPointF(0, std::min(-s.rDraft + t, seamH))};

    double xp = 0;
    double yp = startY;
    int r = LastRow - 1;
    double xq = std::min(W, 1.0);
    double yq = yOfX(xq);
    // r + 1 is the number of steps left to the seam, so each row takes an equal share of the
    // remaining distance: with W = 300 and steps across only, x runs 3, 6 ... 297 and the seam
    // point closes the row at 300.
    for (int k = 1; k < LastRow; ++k) {
        // Without a height at the last sample or at the probe ahead the walk
        // can only go on across.
        const bool across = !OutputSection::hasPoint(xp, yp) || !OutputSection::hasPoint(xq, yq)
            || (deck ? yp - yq : yq - yp) < xq - xp;
        double x = 0;
        double y = 0;
        double xb = 0;
        double yb = 0;
        // Flat stretches are stepped by width and steep ones by height, since on a steep stretch a
        // small step in x would jump far in y.
        if (across) {
            x = xp + (W - xp) / (r + 1);
            y = yOfX(x);
            xq = std::min(W, x + 1);
            yq = yOfX(xq);
            xb = std::max(x - 1, 0.0);
            yb = yOfX(xb);
        } else {
            y = yp - (yp - seamH) / (r + 1);
            x = xOfY(y);
            yq = deck ? std::max(seamH, yq - 1) : std::min(seamH, yq + 1);
            xq = xOfY(yq);
            yb = deck ? yq + 1 : yq - 1;
            xb = xOfY(yb);
        }
        // A row whose sample or chord end has no value is left out.
        if (OutputSection::hasPoint(x, y) && OutputSection::hasPoint(xb, yb)
            && OutputSection::hasPoint(xq, yq))
            poly << inward(kind, t, x, y, xb, yb, xq, yq);
        --r;
        // A missing width keeps the last good one as the base of the next step; a missing height
        // is carried on and sends the next row across.
        if (OutputSection::hasValue(x))
            xp = x;
        yp = y;
    }
    // A half-breadth smaller than the skin ends on the centreline, not beyond it.
    poly << QPointF(std::max(W - t, 0.0), seamH);
    return poly;
}

}  // namespace

QVector<QPointF> SkinPolygon::deck(const OutputSection& section, double skin)
{
    return walk(Outline::Deck, section, skin);
}

QVector<QPointF> SkinPolygon::hull(const OutputSection& section, double skin)
{
    return walk(Outline::Hull, section, skin);
}

QVector<int> SkinPolygon::gridWidths(double reach, int step)
{
    QVector<int> widths;
    // A step of 0 would never pass reach.
    if (step < 1)
        return widths;
    for (int x = 0; x <= reach; x += step)
        widths << x;
    return widths;
}

QVector<double> SkinPolygon::heightsAt(const QVector<QPointF>& polygon, const QVector<int>& widths)
{
    QVector<double> heights;
    // The result is then empty, not one height per width, so it cannot be indexed by width.
    if (polygon.isEmpty())
        return heights;
    const int last = static_cast<int>(polygon.size()) - 1;
    int g = 0;
    for (int x : widths) {
        while (true) {
            const QPointF here = polygon[g];
            if (std::fabs(here.x() - x) < Tiny) {
                heights << here.y();
                break;
            }
            // Widths beyond the last point get that point's height.
            if (g + 1 > last) {
                heights << here.y();
                break;
            }
            const QPointF next = polygon[g + 1];
            if (next.x() < x) {
                ++g;
                continue;
            }
            const double run = next.x() - here.x();
            // From (10, 50) to (20, 40) a width of 14 gives 4 * -10 / 10 + 50 = 46.
            heights << (run == 0 ? here.y() : (x - here.x()) * (next.y() - here.y()) / run + here.y());
            break;
        }
    }
    return heights;
}
