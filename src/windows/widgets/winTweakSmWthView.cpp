// The seam-width tweak window's drawing and read-outs.
#include "windows/widgets/winTweakSmWth.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/squColor.h"
#include "core/GeneralMethods.h"
#include "core/Location.h"
#include "core/NumberFormat.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "design/widgets/EditedDesign.h"
#include "geometry/Birdview.h"
#include "geometry/TwkSmWthBez.h"
#include "windows/TweakPointSearch.h"

#include <QLabel>

#include <cmath>

namespace {

const QColor Grey179(179, 179, 179);
const QColor Red(255, 0, 0);

using EditedDesign::stored;

}  // namespace

// The world window spans the hull's stored length plus 10 at each end, and the seam's greatest
// stored width plus 5 on either side of the centre line. All operands are whole numbers, so a
// width of 580 gives y from -295 to 295. An odd 581 gives the same limits, as division truncates
// toward zero both ways.
void winTweakSmWth::mainCanvasResize()
{
    cnIsotropic& c = *cnMainTweakSeamWthIso;
    const int width = stored(WriteReadCore::iSeamMaxWth);
    c.xMin = -10;
    c.xMax = stored(WriteReadCore::iLength) + 10;
    c.yMax = (width + 10) / 2;
    c.yMin = (-width - 10) / 2;
    c.InitialDimension();
}

// The background must come first because it wipes the canvas. The tweaked seam is drawn after the
// original one, so it lies on top where the two meet. The strip is redrawn along with the plan,
// which keeps both in step with the curve.
void winTweakSmWth::clearMainGraphicIso()
{
    handlers.method(QStringLiteral("clearMainGraphicIso"), [this] {
        Kayak& k = design();
        cnIsotropic& c = *cnMainTweakSeamWthIso;
        c.WhiteBackground();
        k.BV->DrawBirdWaterIso(c, Grey179, Red);
        k.BV->drawBirdSeamIsoOrig(c, cnNonTwk->myColor, Red);
        k.BV->drawBirdSeamIsoTweak(c, cnTweak->myColor, Red);
        drawWhereSelectedBez();
        drawCurrentLocationLine();
    });
}

void winTweakSmWth::drawWhereSelectedBez()
{
    handlers.method(QStringLiteral("drawWhereSelectedBez"), [this] {
        TwkSmWthBez& twk = curve();
        cnIsotropic& s = *cnWhereSelectedBez;
        s.ColorBackground(QColor(204, 204, 204));
        const int k = twk.getChosenSmWthIndex();
        const int n = twk.seamWidthPointCount();
        constexpr int Gap = 40;
        // Only inner points get a shaded range of movement: an end point, no choice (-1) or a
        // curve of fewer than three points gets none. With exactly three points, point 1
        // neighbours both ends and the bow box wins.
        if (k >= 1 && k <= n - 2) {
            // The points next to the ends move within their boxes.
            double a = 0;
            double b = 0;
            if (k == 1) {
                a = twk.npBowMinX;
                b = twk.npBowMaxX;
            } else if (k == n - 2) {
                a = twk.npSternMinX;
                b = twk.npSternMaxX;
            } else {
                // Neighbours at 1000 and 2000 leave a block from 1040 to 1960.
                a = twk.getSmWthX(k - 1) + Gap;
                b = twk.getSmWthX(k + 1) - Gap;
            }
            s.DrawStartStopVerticalBlock(a, b, QColor(192, 192, 255));
        }
        for (int j = 1; j <= n - 2; ++j)
            s.DrawVerticalLine(twk.getSmWthX(j), QColor(51, 51, 51));
        if (twk.fixWideIndex >= 0 && twk.fixWideIndex < n) {
            const int wide = twk.seamWidthPoints().get1(twk.fixWideIndex);
            s.DrawVerticalLine(wide, QColor(141, 169, 1));
            s.drawDotSmallSize(wide, 0, 5, QColor(0, 128, 64));
        }
        // Drawn last so that the red line covers the grey or green one at the same station. End
        // points are marked here too, as only -1 is left out.
        if (k != -1)
            s.DrawVerticalLine(twk.getChosenSmWthX(), Red);
    });
}

void winTweakSmWth::showChosenValue(int y)
{
    stWthChosenBez->setText(NumberFormat::format(y / 10.0, QStringLiteral("-##0.0")));
    stWthChosenBezImp->setText(GeneralMethods::imperialTextFromMM(y));
}

void winTweakSmWth::showStationValues(int station)
{
    // The shared location is set before LocationValues runs, so the values belong to this station.
    // Both curves give half widths in millimetres: a half of 291.7 shows as 58.34 centimetres, and
    // 583 goes to the imperial text.
    Kayak& k = design();
    k.LOC->iLocation = station;
    k.LocationValues();
    const double o = k.BV->rSeamWidthHalfAtPointOrig(station);
    // A proposal the seam's rules refuse is not kept: with no points the
    // tweak gives the seam as the plan draws it.
    const double t = curve().seamWidthPointCount() > 0 ? curve().rY_AtPointX(station) : o;
    stSeamTweak_->setText(NumberFormat::format(2 * t / 10, QStringLiteral("###.00")));
    // Whole millimetres kept real: the twin's own conversion takes any size.
    stSeamTweakImp->setText(GeneralMethods::imperialTextFromMM(std::trunc(2 * t)));
    stSeamLocal_->setText(NumberFormat::format(2 * o / 10, QStringLiteral("###.00")));
    stSeamLocalImp->setText(GeneralMethods::imperialTextFromMM(std::trunc(2 * o)));
}

int winTweakSmWth::searchNewPointStation(int x)
{
    TwkSmWthBez& twk = curve();
    return TweakPointSearch::bestX_ForNewBez(x, TweakPointSearch::seamRange(x, stored(WriteReadCore::iLength)),
                                             [&](int s) { return twk.isProposedLocationCrowdedTSW(s); });
}
