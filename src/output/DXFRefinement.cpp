/*
 * Refines the mesh in two loops that each remove the worst error first. AddEnoughBulkheads works
 * along the hull: it measures the profiles, inserts a bulkhead at the worst place and predicts
 * again. AddEnoughVertices works across it: segmentWorst measures the samples between neighbouring
 * vertices against their chord, and the worst sample becomes a vertex. The Fill methods then copy
 * the chosen samples into DK, SD and UW. The vertex lists are shared by all bulkheads and must
 * stay sorted.
 */
#include "output/DXF.h"

#include "core/FailureReporter.h"
#include "core/MathMethods.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int N = DXF::TOTAL_VERTEX_NUMBER;
// The part codes also index bugLogged, segments and partWorst, and AddEnoughVertices uses 0 for no
// part found.
constexpr int Deck = 1;
constexpr int Side = 2;
constexpr int Underwater = 3;
constexpr int profilePassLimit = 198;

}  // namespace

// Gives the ends of one outline in the order its samples run: deck from the centre out to the
// seam, side from the seam to its lower end, bottom from the waterline in to the keel.
// Neighbouring parts meet in a point held by SD, so all three read the side.
DXF::PartOutline DXF::outlineOf(int part, int b) const
{
    PartOutline o;
    const Dou2Array& side = SD.at(b);
    const int lower = side.uBound();
    if (part == Deck) {
        o.firstX = 0.0;
        o.firstY = DK.at(b).get2(0);
        o.lastX = side.get1(0);
        o.lastY = side.get2(0);
        o.step = o.lastX / 201.0;
        o.inward = false;
    } else if (part == Side) {
        o.firstX = side.get1(0);
        o.firstY = side.get2(0);
        o.lastX = side.get1(lower);
        o.lastY = side.get2(lower);
        // Turned round against the deck's formula, because x falls along the side; step stays
        // positive and inward carries the direction.
        o.step = (o.firstX - o.lastX) / 201.0;
        o.inward = true;
    } else {
        const Dou2Array& bottom = UW.at(b - OffsetUW);
        o.firstX = side.get1(lower);
        o.firstY = 0.0;
        o.lastX = xEnterLeave;
        o.lastY = bottom.get2(bottom.uBound());
        o.step = (o.firstX - o.lastX) / 201.0;
        o.inward = true;
    }
    return o;
}

double DXF::sampleY(int part, int b, int j) const
{
    if (part == Deck)
        return GetActDK_Y(b, j);
    if (part == Side)
        return GetActSD_Y(b, j);
    // This reads the list directly, without the range test of GetActUW_Y, so b must be an
    // underwater bulkhead. partDiscrepancy and AddEnoughVertices skip the others beforehand.
    return XSActUW.at(static_cast<qsizetype>(b - OffsetUW) * N + j);
}

const QList<int>& DXF::verticesOf(int part) const
{
    return part == Deck ? VertexDK : part == Side ? VertexSD : VertexUW;
}

void DXF::noteBug(int part) const
{
    // Each part is logged once until AddEnoughVertices clears the marks at its start. The deck has
    // no check that leads here.
    if (bugLogged.at(part))
        return;
    bugLogged.at(part) = true;
    FailureReporter::log(part == Side ? QStringLiteral("BUG BiggestDiscrepancySideXS")
                                      : QStringLiteral("BUG BiggestDiscrepancyUnderWaterXS"));
}

// The chord runs from vertex lo to vertex hi; a sample's gap is its vertical
// distance from the chord, or with point-to-line its distance from the
// chord's line. A part whose ends share their half-width has no chord to
// measure against, so none of its samples is a candidate.
//
// The side's walk is checked for order only. A side may pass below its lower
// end: where the keel stands close to the seam height, the Bezier side's seam
// control point lies lower than the keel corner the side starts from, and the
// side sags below that corner before it climbs to it. Its chords then run
// below the lower end, an ordinary outline to measure.
DXF::Worst DXF::segmentWorst(int part, int b, int lo, int hi) const
{
    Worst worst;
    const PartOutline o = outlineOf(part, b);
    // An lo of -1 and an hi of N stand for the fixed ends of the outline, which are not samples
    // themselves.
    const double px = lo < 0 ? o.firstX : o.sampleX(lo);
    const double py = lo < 0 ? o.firstY : sampleY(part, b, lo);
    const double nx = hi >= N ? o.lastX : o.sampleX(hi);
    const double ny = hi >= N ? o.lastY : sampleY(part, b, hi);
    const double span = o.inward ? px - nx : nx - px;
    if (part == Side && span < 0.0)
        noteBug(part);
    if (part == Underwater && span < -1e-9)
        noteBug(part);
    if (span == 0.0)
        return worst;
    for (int j = lo + 1; j < hi; ++j) {
        const double xj = o.sampleX(j);
        const double yj = sampleY(part, b, j);
        // Height of the chord at the sample's x. From (0, 30) to (100, 10), x = 25 gives 30 - 20 *
        // 25 / 100 = 25, so a sample at height 28 has a vertical gap of 3.
        const double c = py - (py - ny) * (px - xj) / (px - nx);
        if (part == Side && px < xj)
            noteBug(part);
        // The margins of 1e-10 keep rounding from being logged. A sample that fails the check is
        // still measured.
        if (part == Underwater && (px + 1e-10 < xj || c + 1e-10 < o.lastY))
            noteBug(part);
        const double gap = CheckPointToLine ? MathMethods::rDistancePointLine2D(xj, yj, px, py, nx, ny)
                                            : std::abs(yj - c);
        if (worst.gap < gap) {
            worst.gap = gap;
            worst.sample = j;
        }
    }
    return worst;
}

// worst, partCode and vertex carry over from call to call, so the parts and bulkheads can be gone
// through in turn and the overall worst remains. The caller must set worst before the first call.
void DXF::partDiscrepancy(int part, int b, double& worst, int& partCode, int& vertex) const
{
    if (part == Underwater && !isUnderwaterBulkhead(b))
        return;
    int lo = -1;
    const QList<int>& vertices = verticesOf(part);
    // One segment more than there are vertices: 40 and 90 give -1 to 40, 40 to 90 and 90 to N.
    for (int k = 0; k <= vertices.size(); ++k) {
        const int hi = k < vertices.size() ? vertices.at(k) : N;
        const Worst w = segmentWorst(part, b, lo, hi);
        if (w.sample >= 0 && worst < w.gap) {
            worst = w.gap;
            partCode = part;
            vertex = w.sample;
        }
        lo = hi;
    }
}

void DXF::BiggestDiscrepancyDeckXS(int bulkhead, double& worst, int& part, int& vertex)
{
    partDiscrepancy(Deck, bulkhead, worst, part, vertex);
}

void DXF::BiggestDiscrepancySideXS(int bulkhead, double& worst, int& part, int& vertex)
{
    partDiscrepancy(Side, bulkhead, worst, part, vertex);
}

void DXF::BiggestDiscrepancyUnderWaterXS(int bulkhead, double& worst, int& part, int& vertex)
{
    partDiscrepancy(Underwater, bulkhead, worst, part, vertex);
}

void DXF::SetNewVertexDK(int sample)
{
    // Sorted at once, because segments are formed between neighbours in the list. Duplicates are
    // not filtered; the samples AddEnoughVertices passes lie strictly between two vertices, so it
    // adds none.
    VertexDK.append(sample);
    std::sort(VertexDK.begin(), VertexDK.end());
}

void DXF::SetNewVertexSD(int sample)
{
    VertexSD.append(sample);
    std::sort(VertexSD.begin(), VertexSD.end());
}

void DXF::SetNewVertexUW(int sample)
{
    VertexUW.append(sample);
    std::sort(VertexUW.begin(), VertexUW.end());
}

void DXF::SetNumDK(int count)
{
    NumDK = count;
}

void DXF::SetNumSD(int count)
{
    NumSD = count;
}

void DXF::SetNumUW(int count)
{
    NumUW = count;
}

void DXF::FillDK()
{
    for (int b = 0; b < TotBulk; ++b) {
        // Sample j lies j + 1 steps out from the centre. With the seam at 402, h is 2 and sample 9
        // stands at 2 + 18 = 20.
        const double h = SD.at(b).get1(0) / 201.0;
        // Point 0, the deck centre, is not written again and so has to outlast myRedim. The seam
        // end gets no entry, since SD holds it at index 0.
        DK.at(b).myRedim(NumDK - 1);
        for (int k = 0; k < VertexDK.size(); ++k) {
            const int j = VertexDK.at(k);
            DK.at(b).set(k + 1, h + h * j, GetActDK_Y(b, j));
        }
    }
}

void DXF::FillSD()
{
    for (int b = 0; b < TotBulk; ++b) {
        Dou2Array& side = SD.at(b);
        const double seamX = side.get1(0);
        // The lower end must be read before myRedim, because it is last in the old list and has to
        // be last in the new one, at another index.
        const double xl = side.get1(side.uBound());
        const double yl = side.get2(side.uBound());
        const double h = (seamX - xl) / 201.0;
        side.myRedim(NumSD - 1);
        for (int k = 0; k < VertexSD.size(); ++k) {
            const int j = VertexSD.at(k);
            side.set(k + 1, seamX - (h + h * j), GetActSD_Y(b, j));
        }
        side.set(NumSD - 1, xl, yl);
    }
}

void DXF::FillUW()
{
    for (int u = 0; u < TotUW; ++u) {
        const int b = u + OffsetUW;
        Dou2Array& bottom = UW.at(u);
        // FillSD puts the lower end back in last place, so this width is the same before and after
        // it.
        const double waterX = SD.at(b).get1(SD.at(b).uBound());
        const double keelY = bottom.get2(bottom.uBound());
        const double h = (waterX - xEnterLeave) / 201.0;
        bottom.myRedim(NumUW - 1);
        for (int k = 0; k < VertexUW.size(); ++k) {
            const int j = VertexUW.at(k);
            // Written from index 0 rather than 1: the bottom's starting point on the waterline is
            // already the last point of the side.
            bottom.set(k, waterX - (h + h * j), XSActUW.at(static_cast<qsizetype>(u) * N + j));
        }
        bottom.set(NumUW - 1, static_cast<double>(xEnterLeave), keelY);
    }
}

// A refused insertion changes nothing, so every later pass would find the
// same place and be refused again: the refinement ends there.
void DXF::AddEnoughBulkheads()
{
    Discrepancy = -1.0;
    for (int pass = 1;; ++pass) {
        const int position = jWhereBiggestProfileDelta();
        const int before = TotBulk;
        AddBulkhead(position);
        if (TotBulk == before)
            break;
        FillPreDkY();
        FillPreKlY();
        FillPreSmX();
        FillPreSmY();
        FillPreWaX();
        // Discrepancy was measured before this pass's insertion, so the bulkhead for the first gap
        // below the limit still goes in. With AccuracyProfile 2 and gaps of 5, 3 and 1.5, three
        // bulkheads are added.
        if (Discrepancy < AccuracyProfile || pass == profilePassLimit)
            break;
    }
}

// Each pass picks the worst sample over all bulkheads and parts (bulkhead
// first, then deck, side, underwater, then sample: the first of equal gaps
// wins). A new vertex changes the chords of one segment of one part only, so
// every segment keeps its worst sample and only the split segment is
// measured again.
void DXF::AddEnoughVertices()
{
    bugLogged.fill(false);
    const int total = TotBulk;
    // segments holds, for each part and bulkhead, the worst sample of each segment in vertex
    // order; partWorst holds the largest of that row. Slot 0 stays unused because the part codes
    // start at 1, and a bulkhead without a bottom keeps an empty row there.
    std::array<std::vector<std::vector<Worst>>, 4> segments;
    std::array<std::vector<Worst>, 4> partWorst;
    const auto bestOf = [](const std::vector<Worst>& row) {
        Worst best;
        for (const Worst& w : row) {
            if (w.sample >= 0 && best.gap < w.gap)
                best = w;
        }
        return best;
    };
    for (int part = Deck; part <= Underwater; ++part) {
        segments[part].assign(total, {});
        partWorst[part].assign(total, Worst());
        const QList<int>& vertices = verticesOf(part);
        for (int b = 0; b < total; ++b) {
            if (part == Underwater && !isUnderwaterBulkhead(b))
                continue;
            int lo = -1;
            for (int k = 0; k <= vertices.size(); ++k) {
                const int hi = k < vertices.size() ? vertices.at(k) : N;
                segments[part][b].push_back(segmentWorst(part, b, lo, hi));
                lo = hi;
            }
            partWorst[part][b] = bestOf(segments[part][b]);
        }
    }
    for (;;) {
        double worst = -1.0;
        int partCode = 0;
        int sample = -1;
        for (int b = 0; b < total; ++b) {
            for (int part = Deck; part <= Underwater; ++part) {
                const Worst& w = partWorst[part][b];
                if (w.sample >= 0 && worst < w.gap) {
                    worst = w.gap;
                    partCode = part;
                    sample = w.sample;
                }
            }
        }
        // No segment offers a sample any more, for example because all of them have become
        // vertices.
        if (partCode == 0)
            break;
        if (partCode == Deck)
            SetNewVertexDK(sample);
        else if (partCode == Side)
            SetNewVertexSD(sample);
        else
            SetNewVertexUW(sample);
        const QList<int>& vertices = verticesOf(partCode);
        // The new vertex's place in the list is also the number of the segment it splits. Adding
        // 60 to 40 and 90 gives s = 1: entry 1 becomes 40 to 60, 60 to 90 goes in as entry 2, and
        // the segment from 90 on moves to 3. This is done at each bulkhead that has the part, as
        // they share the list.
        const int s = static_cast<int>(std::lower_bound(vertices.begin(), vertices.end(), sample) - vertices.begin());
        const int lo = s > 0 ? vertices.at(s - 1) : -1;
        const int hi = s + 1 < vertices.size() ? vertices.at(s + 1) : N;
        for (int b = 0; b < total; ++b) {
            if (partCode == Underwater && !isUnderwaterBulkhead(b))
                continue;
            std::vector<Worst>& row = segments[partCode][b];
            row[s] = segmentWorst(partCode, b, lo, sample);
            row.insert(row.begin() + s + 1, segmentWorst(partCode, b, sample, hi));
            partWorst[partCode][b] = bestOf(row);
        }
        if (ShowMsgBoxes)
            FailureReporter::show(QStringLiteral("WINNER!!!   Discrepancy: ") + QString::number(worst) +
                                  QStringLiteral("  IndexVertex: ") + QString::number(sample) +
                                  QStringLiteral("  PART: ") + QString::number(partCode));
        if (worst < AccuracyXS)
            break;
    }
    // The Fill methods size their lists by these counts, so the counts come first. Three vertices
    // in each part give 4, 5 and 4: the deck adds its centre, the side both ends, the bottom its
    // keel.
    SetNumDK(1 + static_cast<int>(VertexDK.size()));
    SetNumSD(2 + static_cast<int>(VertexSD.size()));
    SetNumUW(1 + static_cast<int>(VertexUW.size()));
    if (!VertexDK.isEmpty())
        FillDK();
    if (!VertexSD.isEmpty())
        FillSD();
    if (!VertexUW.isEmpty())
        FillUW();
}

void DXF::SetAccuracyProfileXS(double profile, double section)
{
    AccuracyProfile = profile;
    AccuracyXS = section;
}

void DXF::SetAccuracyFromSlider(int value)
{
    // Higher slider values ask for a finer mesh: 0 gives 30.1, 25 gives 15.1 and 100 gives 0.1,
    // with half of that for the profile. Values from 0 to 100 keep both limits positive.
    const double a = (10.0 - std::sqrt(static_cast<double>(value))) * 3.0 + 0.1;
    SetAccuracyProfileXS(a / 2.0, a);
}

int DXF::GetAccuracyProfile() const
{
    // The fraction is cut off, so 7.55 is returned as 7.
    return static_cast<int>(AccuracyProfile);
}
