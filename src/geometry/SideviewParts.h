#pragma once

// What the profile's implementation files share: the class name of its
// reports and the pixel rounding of its plain-canvas drawings, with the
// constants of its searches and repairs.

#include "controls/CanvasSurface.h"
#include "core/RealToInt.h"

#include <QColor>
#include <QString>

namespace SideviewParts {

inline const QString className = QStringLiteral("Sideview");
inline const QColor black(0, 0, 0);

// Station tolerance of the rocker and seam searches, mm, and their caps.
constexpr double kStationTolerance = 0.01;
constexpr int kRockerEvaluations = 20;
constexpr int kSeamEvaluations = 21;
// Steps of the arc parameter along a whole quarter arc.
constexpr int kArcSteps = 100;
// Steps of the Bezier parameter along a rocker end curve, and chords of an
// older-deck segment.
constexpr int kEndCurveSteps = 33;
constexpr int kDeckChords = 20;
// Samples per segment of the tweak rocker's rule check and drawing.
constexpr int kTweakRuleSamples = 30;
constexpr int kTweakDrawSteps = 30;
// Passes of the bulge repair after the first, and of each waterline and
// low-point range after the first.
constexpr int kBulgePassLimit = 50;
constexpr int kLiftPassLimit = 70;
// The near point keeps this far (mm) from the second near point's station, and
// this far below the design's lowest seam height; the second near point is
// lowered no further than this height above the waterline.
constexpr int kNearPointGap = 23;
constexpr int kSeamClearance = 3;
constexpr int kSecondNearFloor = 21;
// A deck point list's failed read.
constexpr int kNoValue = -99999;

inline int nearest(double value)
{
    return RealToInt::round(value, QStringLiteral("profile pixel"));
}

// Waterline row of a plain canvas whose waterline lies the percentage of its
// height above the bottom edge.
inline int waterlineRow(const CanvasSurface& canvas, int percent)
{
    return nearest(canvas.height() * (1 - percent / 100.0));
}

}  // namespace SideviewParts
