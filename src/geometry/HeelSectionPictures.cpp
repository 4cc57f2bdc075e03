/*
 * Paints water and black station outlines on a canvas, for one station or a stepped range, and
 * reports failed drawings as messages. Painting the water also wipes the canvas, so it has to come
 * before the outlines. Outlines pass through the canvas's own row array D2A, which the next
 * station overwrites. A range gathers the stations that fail into a single message, whereas
 * running out of memory ends it at once.
 */
#include "geometry/HeelSection.h"

#include "controls/cnIsotropic.h"
#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/OutOfMemory.h"

#include <QStringList>

#include <algorithm>
#include <new>
#include <cmath>

int HeelSection::pixelRow(const cnIsotropic& canvas, double y) const
{
    // Checked before the cast, because converting a NaN or a double outside int's range is
    // undefined. The limit of 1e9 also leaves room for adding yZeroPix.
    const double r = std::round(y * canvas.yToPixel);
    if (!std::isfinite(r) || std::abs(r) > 1e9)
        throw CheckedFailure("the waterline has no pixel row");
    return static_cast<int>(r) + canvas.yZeroPix;
}

void HeelSection::paintWater(cnIsotropic& canvas, const std::optional<double>& waterline) const
{
    canvas.WhiteBackground();
    // Without a waterline there is no water to show.
    if (waterline) {
        canvas.setForeColor(in.colorWater);
        canvas.pixFillRect(0, pixelRow(canvas, *waterline), canvas.width(), canvas.height());
    }
    canvas.setForeColor(Qt::black);
}

void HeelSection::drawStation(cnIsotropic& canvas, int station) const
{
    const Sing4Array& rows = stationRows(station);
    // uBound is the last index, not a count, so the loop includes it.
    canvas.D2A.myRedim(rows.uBound());
    for (int r = 0; r <= rows.uBound(); ++r)
        canvas.D2A.set(r, rows.get1(r), rows.get2(r));
    canvas.setForeColor(Qt::black);
    canvas.DrawD2A_AndMirror();
}

void HeelSection::DrawPolyNoTilt(cnIsotropic& canvas, int station) const
{
    // With a length of 5000 mm, station 500 is refused as the stern tip, since 500 * 10 == 5000.
    if (station == 0 || station * 10 == in.lengthMM) {
        FailureReporter::show(QStringLiteral("Error: DrawPolyNoTilt - Being asked to draw the tip of kayak polygon"));
        return;
    }
    try {
        drawStation(canvas, station);
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("EXCEPTION:WinStable:DrawPolyNoTilt\npointCM is %1\nUbound of "
                                             "App.Vorn.PolyVorn.axPoly is %2")
                                  .arg(station)
                                  .arg(static_cast<int>(in.polygons.axPoly.size()) - 1));
    }
}

std::vector<int> HeelSection::rangeStations(int start, int stop, int interval) const
{
    const int last = std::min(stop, in.polygons.polyNum);
    std::vector<int> stations;
    // From 10 to 45 in steps of 10 this gives 10, 20, 30 and 40: at 40 only 5 remain, less than
    // the interval. Comparing with what remains, instead of adding first, keeps a huge interval
    // from overflowing station. A start beyond last gives an empty list.
    for (int station = start; station <= last; station += interval) {
        stations.push_back(station);
        // A step below 1 cm would never reach the end: the start alone is shown.
        if (interval < 1 || interval > last - station)
            break;
    }
    return stations;
}

void HeelSection::DrawAllLevelPolys(cnIsotropic& canvas, int start, int stop, int interval) const
{
    paintWater(canvas, allWaterline);
    QStringList missing;
    for (const int station : rangeStations(start, stop, interval)) {
        if (station == 0) {
            FailureReporter::show(
                QStringLiteral("Error: DrawPolyNoTilt - Being asked to draw the tip of kayak polygon"));
            continue;
        }
        // bad_alloc derives from std::exception, so its handler must stand first, or a lack of
        // memory would be listed as a failed station.
        try {
            drawStation(canvas, station);
        } catch (const std::bad_alloc&) {
            // No memory left to draw the rest with: the machine's want,
            // told once, is no station's fault.
            OutOfMemory::passOn();
            FailureReporter::show(OutOfMemory::commandTold());
            return;
        } catch (const std::exception&) {
            missing.append(QString::number(station));
        }
    }
    if (!missing.isEmpty())
        FailureReporter::show(QStringLiteral("EXCEPTION:WinStable:DrawPolyNoTilt\npointCM is %1\nUbound of "
                                             "App.Vorn.PolyVorn.axPoly is %2")
                                  .arg(missing.join(QStringLiteral(", ")))
                                  .arg(static_cast<int>(in.polygons.axPoly.size()) - 1));
}

void HeelSection::EraseTiltThenWater(cnIsotropic& canvas, int angle) const
{
    try {
        // At angle 0 the waterline may be absent, and then the canvas is only wiped.
        paintWater(canvas, angle != 0 ? std::optional<double>(tiltWaterline) : allWaterline);
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStable EraseTiltThenWater"));
    }
}
