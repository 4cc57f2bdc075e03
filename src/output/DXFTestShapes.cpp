/*
 * Fills the mesh with an invented hull whose curves follow closed forms. TestFillAct sets the ends
 * and bulkheads, computes the actual profile curves, and then prepares the bulkhead lists and the
 * predicted curves. TestFillActXS puts quarter ellipses between the points held in DK, SD and UW,
 * so those lists must be ready and the sample arrays sized before it runs.
 */
#include "output/DXF.h"

#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"

#include <cmath>

namespace {
constexpr int N = DXF::TOTAL_VERTEX_NUMBER;
}

// Equals start + delta * sqrt(1 - c * c) for the cosine c: start at c = 1 and start + delta at c =
// 0. With 300, 50 and 0.6 it gives 340. Outside -1 to 1 acos yields NaN.
double DXF::rTestSinvalue_StartDeltaCosvalue(int start, int delta, double cosValue)
{
    const double a = std::acos(cosValue);
    return static_cast<double>(start) + static_cast<double>(delta) * std::sin(a);
}

// A hull whose every profile line is two quarter ellipses joined at its
// extreme (the keel outside the waterline a straight line), so the
// refinements can be checked against closed forms.
void DXF::TestFillAct()
{
    try {
        zBow = 0;
        zStern = 5000;
        zEnter = 200;
        zLeave = 4950;
        xBow = 50.0;
        xStern = 50.0;
        yBow = 300.0;
        yStern = 250.0;
        xEnterLeave = 20;

        // The four inner bulkheads stand where a curve turns: seam height at 2800, waterline at
        // 3100, keel at 3200 and seam width at 3300. The deck turns at 3400, where there is no
        // bulkhead.
        BZ = {zEnter, zLeave, 3200, 2800, 3300, 3100};
        PrepareBulkhead();
        DimensionActPreArrays();

        const int yB = static_cast<int>(yBow);
        const int yS = static_cast<int>(yStern);
        const int xB = static_cast<int>(xBow);
        const int xS = static_cast<int>(xStern);
        const auto q = rTestSinvalue_StartDeltaCosvalue;
        // Integer division would make every ratio below 1 a plain 0.
        const auto ratio = [](int a, int b) { return static_cast<double>(a) / static_cast<double>(b); };
        for (int i = 0; i < ActDkY.size(); ++i) {
            const int z = ActPreZmm.at(i);
            // The ratio is the distance from the extreme over the length of that quarter, so both
            // halves meet at 350. At z = 1360 it is 2040 / 3400 = 0.6, and the deck stands at 300
            // + 50 * 0.8 = 340.
            ActDkY[i] = z <= 3400 ? q(yB, 350 - yB, ratio(3400 - z, 3400 - zBow))
                                  : q(yS, 350 - yS, ratio(z - 3400, zStern - 3400));
            ActSmY[i] = z <= 2800 ? q(yB, 200 - yB, ratio(2800 - z, 2800 - zBow))
                                  : q(yS, 200 - yS, ratio(z - 2800, zStern - 2800));
            ActSmX[i] = z <= 3300 ? q(xB, 300 - xB, ratio(3300 - z, 3300 - zBow))
                                  : q(xS, 300 - xS, ratio(z - 3300, zStern - 3300));
            // The waterline list starts OffsetActPreWa samples later than the others, and samples
            // outside it have no entry.
            const int w = i - OffsetActPreWa;
            if (w >= 0 && w < ActWaX.size()) {
                ActWaX[w] = z <= 3100 ? q(xEnterLeave, 250 - xEnterLeave, ratio(3100 - z, 3100 - zEnter))
                                      : q(xEnterLeave, 250 - xEnterLeave, ratio(z - 3100, zLeave - 3100));
            }
            // Outside the waterline the keel runs straight down to 0: z = 50 gives 300 * 150 / 200
            // = 225. Between zEnter and zLeave it is below the surface, reaching -100 at 3200.
            if (z <= zEnter)
                ActKlY[i] = yBow * (zEnter - z) / zEnter;
            else if (z >= zLeave)
                ActKlY[i] = yStern * (z - zLeave) / (zStern - zLeave);
            else if (z <= 3200)
                ActKlY[i] = q(0, -100, ratio(3200 - z, 3200 - zEnter));
            else
                ActKlY[i] = q(0, -100, ratio(z - 3200, zLeave - 3200));
        }
        // The predictions below read DK, SD and UW, so these have to be prepared first.
        PrepareDK_SD_UW();
        FillPreDkY();
        FillPreKlY();
        FillPreSmX();
        FillPreSmY();
        FillPreWaX();
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::containerText(QStringLiteral("DXF"), QStringLiteral("TestFillAct")));
    }
}

void DXF::TestFillActXS()
{
    const int bulkheads = TotBulk;
    const int underwater = TotUW;
    const int sideLast = NumSD - 1;
    const int bottomLast = NumUW - 1;
    for (int i = 0; i < bulkheads; ++i) {
        const double s = SD.at(i).get1(0);
        const double yS = SD.at(i).get2(0);
        const double yD = DK.at(i).get2(0);
        const double step = s / 201.0;
        for (int j = 0; j < N; ++j) {
            const double x = step * j + step;
            // The height goes from yD at the centre to yS at the seam. With 340 and 240, x / s =
            // 0.6 gives 100 * 0.8 + 240 = 320.
            SetActDK_Y(i, j, (yD - yS) * std::cos(std::asin(x / s)) + yS);
        }
    }
    for (int i = 0; i < bulkheads; ++i) {
        const double xS = SD.at(i).get1(0);
        const double yS = SD.at(i).get2(0);
        const double xL = SD.at(i).get1(sideLast);
        const double yL = SD.at(i).get2(sideLast);
        const double w = xS - xL;
        const double step = w / 201.0;
        for (int j = 0; j < N; ++j) {
            // t is the share of the width still to go, close to 1 beside the seam and to 0 at the
            // lower end. At t = 0.6 the side has already come down 0.8 of its height.
            const double t = (w - (step * j + step)) / w;
            SetActSD_Y(i, j, yS - (yS - yL) * std::sin(std::acos(t)));
        }
    }
    for (int i = OffsetUW; i < OffsetUW + underwater; ++i) {
        // Taken as a positive depth; the minus sign in the formula puts the samples below the
        // surface, so a depth of 100 gives -80 at t = 0.6.
        const double d = std::abs(UW.at(i - OffsetUW).get2(bottomLast));
        const double xW = SD.at(i).get1(sideLast);
        const double w = xW - static_cast<double>(xEnterLeave);
        const double step = w / 201.0;
        for (int j = 0; j < N; ++j) {
            const double t = (w - (step * j + step)) / w;
            SetActUW_Y(i, j, d * -std::sin(std::acos(t)));
        }
    }
}
