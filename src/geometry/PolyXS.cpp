#include "geometry/PolyXS.h"

#include "core/CheckedFailure.h"
#include "core/DesignLimits.h"
#include "core/FailureReporter.h"
#include "core/MathMethods.h"
#include "geometry/CrossSection.h"
#include "geometry/outline/HeldOutline.h"

#include <cmath>
#include <vector>

namespace {

void shown(const char* method)
{
    FailureReporter::show(QStringLiteral("Exception: PolyXY %1").arg(QLatin1String(method)));
}

// The running sums of the half outline while it is built: the girth moment,
// the doubled area and the previous vertex. The girth itself is kept in the
// polygon's circumference field.
struct Walk {
    double moment = 0.0;
    double doubledArea = 0.0;
    double xp = 0.0;
    double yp = 0.0;
};

}  // namespace

int PolyXS::firstHullHeight(double w)
{
    const double r = std::round(w);
    if (std::abs(w - r) < 0.00001 && std::fmod(r, 5.0) == 0.0)
        return static_cast<int>(r) + 5;
    const int whole = static_cast<int>(std::trunc(w));
    if (w < 0)
        return whole / 5 * 5;
    return whole / 5 * 5 + 5;
}

int PolyXS::firstDeckHeight(double seamHeight)
{
    const int r = static_cast<int>(std::lround(seamHeight));
    if (r % 5 == 0)
        return r + 5;
    return r / 5 * 5 + 5;
}

void PolyXS::CreatePoly(int i, const CrossSection& section)
{
    try {
        build(i, section);
    } catch (const std::exception&) {
        shown("CreatePoly");
    }
}

int PolyXS::rowsOf(const CrossSection& section)
{
    const double D = section.rDeckHt;
    const double H = section.rSeamHt;
    const double T = section.rDraft;
    // The rows are made before the walk fills them: the keel point, the end
    // of the keel flat, a vertex every 5 mm up the hull, the seam point, a
    // vertex every 5 mm over the deck and the deck top.
    int count = section.rMinHalfKeel > 0 ? 4 : 3;
    for (int F = firstHullHeight(-T); F < H; F += 5)
        ++count;
    for (int E = firstDeckHeight(H); E <= D; E += 5)
        ++count;
    return count;
}

void PolyXS::makeRoomFor(const CrossSection& section)
{
    if (rFlat)
        return;
    const double D = section.rDeckHt;
    const double H = section.rSeamHt;
    const double W = section.rSeamHalfWth;
    const double T = section.rDraft;
    // A section build refuses has no room made: build tells why.
    if (!std::isfinite(D) || !std::isfinite(H) || !std::isfinite(W) || !std::isfinite(T)
        || !DesignLimits::admitted(-T) || !DesignLimits::admitted(H))
        return;
    rFlat.emplace();
    rFlat->myRedim(rowsOf(section) - 1);
}

void PolyXS::build(int i, const CrossSection& section, std::vector<std::pair<int, int>>* valuesRead,
                   Underwater* underwater, const PolyXS* builtBelow)
{
    const double D = section.rDeckHt;
    const double H = section.rSeamHt;
    const double W = section.rSeamHalfWth;
    const double T = section.rDraft;
    if (!std::isfinite(D) || !std::isfinite(H) || !std::isfinite(W) || !std::isfinite(T))
        throw CheckedFailure("the section's dimensions are not finite");
    // The outline is walked in 5 mm steps from the keel to the seam: a keel
    // or seam beyond any design's heights would make that walk endless.
    if (!DesignLimits::admitted(-T) || !DesignLimits::admitted(H))
        throw CheckedFailure("the section's keel or seam lies outside the heights of a design");

    const double K = section.rMinHalfKeel;
    const int firstHull = firstHullHeight(-T);
    const int firstDeck = firstDeckHeight(H);
    const int count = rowsOf(section);

    // The outline is read at every vertex from shapes built once.
    const HeldOutline held(section);
    circumference = 0.0;
    centerOfGravity = 0.0;
    // A polygon built again keeps its rows' storage, its rows 0 as a fresh
    // polygon's: a pass over every station allocates nothing.
    if (!rFlat)
        rFlat.emplace();
    rFlat->myRedim(-1);
    rFlat->myRedim(count - 1);
    Sing4Array& rows = *rFlat;
    int filled = 0;
    const auto put = [&](double x, double y, double runningArea) {
        rows.set(filled++, static_cast<float>(x), static_cast<float>(y), 0.0f, static_cast<float>(runningArea));
    };
    Walk walk;
    walk.yp = -T;
    put(0.0, -T, 0.0);

    // Each segment adds its length to the girth and its length times its
    // mean height to the moment; each strip adds dy (x1 + x2), twice the
    // half-section trapezoid.
    const auto addVertex = [&](double x, double y) {
        walk.doubledArea += (y - walk.yp) * (x + walk.xp);
        put(x, y, walk.doubledArea);
        const double L = MathMethods::rHypo(x - walk.xp, y - walk.yp);
        circumference += L;
        walk.moment += L * (y + walk.yp) / 2;
        walk.xp = x;
        walk.yp = y;
    };

    try {
        int F = firstHull;
        const int taken = builtBelow && builtBelow->rFlat && underwater && H > 0 ? underwater->rows : 0;
        if (taken > 0 && taken <= builtBelow->rFlat->uBound() + 1 && taken <= count) {
            // The rows below the waterline as the walk would put them again:
            // column 3 as a build leaves it.
            const Sing4Array& below = *builtBelow->rFlat;
            for (int r = 1; r < taken; ++r) {
                const auto at = static_cast<std::size_t>(r);
                rows.set(filled++, below.values1()[at], below.values2()[at], 0.0f, below.values4()[at]);
            }
            circumference = underwater->circumference;
            walk.moment = underwater->moment;
            walk.doubledArea = underwater->doubledArea;
            walk.xp = underwater->xp;
            walk.yp = underwater->yp;
            while (F < 0)
                F += 5;
        } else {
            if (K > 0) {
                put(K, -T, 0.0);
                circumference += K;
                walk.moment = K * -T;
                walk.xp = K;
            }
            for (; F < H && F < 0; F += 5)
                addVertex(section.rChosenSideHullX_Y(F), F);
        }
        if (underwater) {
            *underwater = H > 0 ? Underwater{filled, circumference, walk.moment, walk.doubledArea, walk.xp, walk.yp}
                                : Underwater{};
        }

        for (; F < H; F += 5)
            addVertex(section.rChosenSideHullX_Y(F), F);
        addVertex(W, H);
        seamElement = filled - 1;

        for (int E = firstDeck; E <= D; E += 5)
            addVertex(section.rChosenDeckX_Y(E), E);
        addVertex(0.0, D);
    } catch (...) {
        // A failure leaves the rows the walk had built, and no more.
        rows.myRedim(filled - 1);
        throw;
    }

    area = walk.doubledArea * 0.01;
    iPolyZ = i;
    // A section without girth (all its dimensions 0) has its centre at 0.
    centerOfGravity = circumference > 0 ? walk.moment / circumference * 0.1 : 0.0;
    circumference = circumference * 0.1 * 2;
    if (valuesRead)
        held.valuesRead(*valuesRead);
}

void PolyXS::Disk_iFlat()
{
    try {
        if (!rFlat)
            throw CheckedFailure("the polygon has no rows");
        rFlat->sNameForDebug = QStringLiteral("The flat polygon kayak");
        rFlat->diskAllDebug();
    } catch (const std::exception&) {
        shown("Disk_iFlat");
    }
}

void PolyXS::CalcVertexToZeroPolyWaterline(double z)
{
    try {
        if (!rFlat)
            throw CheckedFailure("the polygon has no rows");
        rFlat->set3FromColumns12(
            [z](float x, float y) { return static_cast<float>(MathMethods::rHypo(x, y - z)); });
    } catch (const std::exception&) {
        shown("CalcVertexToZeroPolyWaterline");
    }
}
