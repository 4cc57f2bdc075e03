/*
 * Steps through the heel angles in order, because a computed degree starts from the waterlines of
 * the two rows before it. At each degree run() takes remembered centres or sums the station
 * polygons under a trial waterline, then stores the row and reports to the listener. The
 * HeelSection member is a shared workspace whose polygon and waterline are overwritten as the
 * sweep goes, so one object serves one run at a time. A cancel or failure is thrown inside run()
 * and leaves it as an Outcome.
 */
#include "analysis/HeelSweep.h"

#include "core/CheckedFailure.h"

#include <cmath>
#include <utility>

namespace {

// The heel angle's factor from whole degrees to radians.
constexpr double degreeFactor = 0.017453293;
constexpr int lastDegree = 90;

}  // namespace

// The member in is declared before heel and so is filled first, which lets its section be moved
// on. Afterwards the section's values are reached through heel.inputs().
HeelSweep::HeelSweep(Inputs inputs)
    : in(std::move(inputs)), heel(std::move(in.section))
{
    heel.allWaterline = in.allWaterline;
    heel.allVerticesEveryCm = std::move(in.outlines);
    // onStationGrid() takes a remainder by the interval, and a zero there would be a division by
    // zero.
    if (in.interval < 1)
        in.interval = 1;
}

QString HeelSweep::noWaterplaneText(int angle)
{
    return QStringLiteral("The stability sweep stopped at %1 degrees: the heeled hull has no waterplane.").arg(angle);
}

QString HeelSweep::failedText()
{
    return QStringLiteral("Exception: StabilityCalc StabilityCalc: Run");
}

void HeelSweep::checkCancel(const std::atomic<bool>* cancel) const
{
    if (cancel && cancel->load(std::memory_order_relaxed))
        throw Cancelled{};
}

// Copies the points out, since the next station's polygon replaces them in heel. uBound() is the
// last index, so there is one point more than its value.
QPolygonF HeelSweep::tiltOutline() const
{
    QPolygonF outline;
    const int last = heel.tiltPoly.uBound();
    outline.reserve(last + 1);
    for (int i = 0; i <= last; ++i)
        outline.append(QPointF(heel.tiltPoly.get1(i), heel.tiltPoly.get2(i)));
    return outline;
}

// With start 60, interval 50 and stop 200 the stations 10, 60, 110 and 160 pass.
bool HeelSweep::onStationGrid(int station) const
{
    // The remainder keeps the sign of station - start: stations below the
    // start that fall on the grid are drawn as well.
    return (station - in.start) % in.interval == 0 && station <= in.stop;
}

QList<QPolygonF> HeelSweep::chosenOutlines(int angle)
{
    QList<QPolygonF> outlines;
    const int n = heel.inputs().polygons.polyNum;
    for (int k = 1; k <= n; ++k) {
        if (!onStationGrid(k))
            continue;
        heel.CreateTiltPolygonNoExtremeVertex(angle, k);
        outlines.append(tiltOutline());
    }
    return outlines;
}

HeelSweep::Outcome HeelSweep::run(const Listener& listener, const std::atomic<bool>* cancel)
{
    Outcome out;
    out.computed = !in.remembered.has_value();
    const int n = heel.inputs().polygons.polyNum;
    const double d = in.cgDistance;
    // These live outside the loop so that a computed degree's picture can still show the centres
    // of the previous degree.
    double xCB = 0.0;
    double yCB = 0.0;
    double xCG = 0.0;
    double yCG = 0.0;
    int angle = 0;
    try {
        if (out.computed && n < 1)
            throw CheckedFailure("no station polygons");
        heel.tkCentroidArea.myRedim(std::max(n, 0));
        heel.tkDownUpWL.myRedim(std::max(n, 0));
        heel.tiltWaterline = in.allWaterline;
        // Degree 0 overwrites this row when it finishes; a stop before that leaves the -1 marks
        // standing.
        out.table.set(0, -1, -1, static_cast<float>(heel.tiltWaterline), -1);

        for (angle = 0; angle <= lastDegree; ++angle) {
            checkCancel(cancel);
            const bool picture = isPictureDegree(angle);
            const double theta = angle * degreeFactor;
            Picture shown;
            shown.angle = angle;
            shown.marker = in.markerSize;
            Degree row;
            row.angle = angle;

            if (in.remembered) {
                const Sing3Array& kept = *in.remembered;
                heel.tiltWaterline = kept.get3(angle);
                xCB = kept.get1(angle);
                yCB = kept.get2(angle);
                // The centre of gravity turns about the section origin: d = 200 at 30 degrees
                // gives xCG = -100 and yCG = 173.2. It is formed anew because d is not part of the
                // remembered values.
                xCG = -std::sin(theta) * d;
                yCG = std::cos(theta) * d;
                row.startWaterline = heel.tiltWaterline;
                if (picture) {
                    shown.waterline = heel.tiltWaterline;
                    shown.withCentroids = true;
                    shown.xB = xCB;
                    shown.yB = yCB;
                    shown.xG = xCG;
                    shown.yG = yCG;
                    shown.outlines = chosenOutlines(angle);
                }
            } else {
                if (angle >= 2) {
                    // Rows of 118 and then 120 mm give a start of 122 mm.
                    const double w1 = out.table.get3(angle - 1);
                    const double w2 = out.table.get3(angle - 2);
                    heel.tiltWaterline = w1 + (w1 - w2);
                } else {
                    heel.tiltWaterline = in.allWaterline;
                }
                row.startWaterline = heel.tiltWaterline;
                if (picture) {
                    // The centres shown are those of the degree before.
                    shown.waterline = heel.tiltWaterline;
                    shown.withCentroids = angle > 1;
                    shown.xB = xCB;
                    shown.yB = yCB;
                    shown.xG = xCG;
                    shown.yG = yCG;
                }

                double S = 0.0;
                double Mx = 0.0;
                double My = 0.0;
                for (int k = 1; k <= n; ++k) {
                    checkCancel(cancel);
                    heel.tiltPolyPosCM = k;
                    heel.CreateTiltPolygonCalcExtremeVertex(angle, k);
                    if (picture && onStationGrid(k))
                        shown.outlines.append(tiltOutline());
                    double A = 0.0;
                    double cx = 0.0;
                    double cy = 0.0;
                    heel.AreaCentroidTiltPoly(A, cx, cy);
                    // Centroids are weighted by area: 100 at x = 20 and 300 at x = 40 give 14000 /
                    // 400 = 35.
                    S += A;
                    Mx += cx * A;
                    My += cy * A;
                }
                double W = 0.0;
                for (int k = 1; k <= n; ++k) {
                    const float width = heel.tkDownUpWL.get2(k) - heel.tkDownUpWL.get1(k);
                    W += double(width) * 0.1;
                }
                // No wetted station, or none that the waterline cuts: the
                // weight cannot be carried at this heel.
                if (S == 0.0 || W == 0.0) {
                    // Returning here skips the friction values, while the degrees already reported
                    // stay in the table.
                    out.end = End::NoWaterplane;
                    out.message = noWaterplaneText(angle);
                    return out;
                }
                xCB = Mx / S;
                yCB = My / S;
                const double displaced = S * 0.001;
                // Missing kilograms become cubic centimetres, and dividing by W gives a rise in
                // cm: 0.6 kg over 12000 is 0.05 cm, or 0.5 mm. The centres above still belong to
                // the waterline before this correction.
                const double c = (in.testWeightKg - displaced) * 1000 / W;
                heel.tiltWaterline += c * 10;
                xCG = -std::sin(theta) * d;
                yCG = std::cos(theta) * d;
            }

            const double GZ = xCG - xCB;
            // Tested before the row is stored, so that no infinite or undefined number reaches the
            // table or the listener.
            if (!std::isfinite(GZ) || !std::isfinite(heel.tiltWaterline) || !std::isfinite(yCB)) {
                out.end = End::NoWaterplane;
                out.message = noWaterplaneText(angle);
                return out;
            }
            out.table.set(angle, static_cast<float>(xCB), static_cast<float>(yCB),
                          static_cast<float>(heel.tiltWaterline), static_cast<float>(GZ));
            // Read back from the table so that the listener gets the same float values the outcome
            // holds.
            row.xCB = out.table.get1(angle);
            row.yCB = out.table.get2(angle);
            row.waterline = out.table.get3(angle);
            row.GZ = out.table.get4(angle);
            row.dot = isDotDegree(angle);
            if (picture && listener.picture)
                listener.picture(shown);
            if (listener.degree)
                listener.degree(row);
        }
        // makeRays() is not given the flag, so this is the last point where a cancel takes effect.
        checkCancel(cancel);
        heel.makeRays(out.friction);
        out.end = End::Done;
    } catch (const Cancelled&) {
        out.end = End::Cancelled;
    } catch (const std::exception&) {
        out.end = End::Failed;
        out.message = failedText();
    }
    return out;
}
