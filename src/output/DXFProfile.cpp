/*
 * Predicts the hull's long curves (deck, keel, seam and waterline) from the bulkheads alone,
 * measures how far they stray from the actual curves, and inserts bulkheads. The FillPre methods
 * go through fillPredicted, which draws straight lines between bulkheads into the Pre lists.
 * jWhereBiggestProfileDelta compares those with the Act lists sample by sample and returns a
 * position that can be handed to AddBulkhead. An insertion makes the predictions stale, so they
 * must be filled again before the next measurement. The curves share the sample positions in
 * ActPreZmm, the waterline starting OffsetActPreWa entries later.
 */
#include "output/DXF.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"
#include "output/KeelOutOfWater.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

const QString className = QStringLiteral("DXF");

// WaterX selects a chain from zEnter to zLeave with just the bulkheads between them; the other
// four run from bow to stern over all bulkheads.
enum Curve { DeckY, KeelY, SeamX, SeamY, WaterX };

struct ChainPoint {
    int z;
    double value;
};

}  // namespace

// One pass over the samples, carrying the two chain points that enclose the
// sample and stepping to the next bulkhead where a sample falls on it.
void DXF::fillPredicted(QList<double>& target, int which)
{
    if (target.isEmpty())
        DimensionActPreArrays();
    std::vector<ChainPoint> chain;
    const auto keelNode = [this](int b) {
        // The keel line passes through height 0 at LeaveNB. Elsewhere an underwater bulkhead has
        // its keel point last in UW, and the others have it last in SD.
        if (b == LeaveNB)
            return 0.0;
        if (isUnderwaterBulkhead(b))
            return UW.at(b - OffsetUW).get2(NumUW - 1);
        return SD.at(b).get2(NumSD - 1);
    };
    if (which == WaterX) {
        chain.push_back({zEnter, static_cast<double>(xEnterLeave)});
        for (int b = EnterNB + 1; b < LeaveNB; ++b)
            chain.push_back({BZ.at(b), SD.at(b).get1(NumSD - 1)});
        chain.push_back({zLeave, static_cast<double>(xEnterLeave)});
    } else {
        const bool width = which == SeamX;
        chain.push_back({zBow, width ? xBow : yBow});
        for (int b = 0; b < TotBulk; ++b) {
            double v = 0.0;
            switch (which) {
            case DeckY: v = DK.at(b).get2(0); break;
            case KeelY: v = keelNode(b); break;
            case SeamX: v = SD.at(b).get1(0); break;
            default: v = SD.at(b).get2(0); break;
            }
            chain.push_back({BZ.at(b), v});
        }
        chain.push_back({zStern, width ? xStern : yStern});
    }
    const int offset = which == WaterX ? OffsetActPreWa : 0;
    std::size_t next = 1;
    bool coincidenceShown = false;
    for (int j = 0; j < target.size(); ++j) {
        const int z = ActPreZmm.at(j + offset);
        // The cursor moves one step at a time and only on an exact match, so the samples must
        // ascend and include the position of every inner chain point. AddEnoughBulkheads keeps to
        // this by taking its positions from ActPreZmm. The bound leaves the last point as q, so
        // there is still a span to interpolate in at the stern end.
        if (next + 1 < chain.size() && z == chain[next].z)
            ++next;
        const ChainPoint& p = chain[next - 1];
        const ChainPoint& q = chain[next];
        // Two points at one position, such as a bulkhead standing at zStern, would divide by zero
        // below, so the first point's value is used. Only the deck reports this, once per fill.
        if (p.z == q.z) {
            if (which == DeckY && !coincidenceShown) {
                FailureReporter::show(QStringLiteral("Error:FillPreDkY - nextZ=priorZ"));
                coincidenceShown = true;
            }
            target[j] = p.value;
            continue;
        }
        // Between 20 at position 100 and 60 at position 300, a sample at 150 gets 20 + 40 * 50 /
        // 200 = 30.
        target[j] = p.value + (q.value - p.value) * (z - p.z) / static_cast<double>(q.z - p.z);
    }
}

void DXF::FillPreDkY()
{
    fillPredicted(PreDkY, DeckY);
}

void DXF::FillPreKlY()
{
    // A failure here ends in a message, with the samples not yet reached left as they were;
    // FillPreDkY, FillPreSmY and FillPreWaX pass it on to their caller.
    try {
        fillPredicted(PreKlY, KeelY);
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::containerText(className, QStringLiteral("FillPreKlY")));
    }
}

void DXF::FillPreSmX()
{
    try {
        fillPredicted(PreSmX, SeamX);
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::containerText(className, QStringLiteral("FillPreSmX")));
    }
}

void DXF::FillPreSmY()
{
    fillPredicted(PreSmY, SeamY);
}

void DXF::FillPreWaX()
{
    fillPredicted(PreWaX, WaterX);
}

// Interpolates the deck height at one position. LowIndex remembers the span used last, so a query
// close to the previous one takes few steps. The result is -1 past the stern and 0 after a
// reported failure.
double DXF::rPredictedDeckY(int z)
{
    try {
        if (z > zStern)
            return -1.0;
        const int last = TotBulk - 1;
        if (z >= BZ.at(last)) {
            LowIndex = std::max(TotBulk - 2, 0);
            const double d = DK.at(last).get2(0);
            return d + (z - BZ.at(last)) * (yStern - d) / static_cast<double>(zStern - BZ.at(last));
        }
        if (z <= BZ.at(0)) {
            LowIndex = 0;
            const double d0 = DK.at(0).get2(0);
            return yBow + (z - zBow) * (d0 - yBow) / static_cast<double>(BZ.at(0) - zBow);
        }
        // Here z lies strictly between the first and the last bulkhead, so both walks stop inside
        // BZ. With bulkheads at 100, 300, 600 and 900 and s = 0, z = 700 moves s to 1, then to 2
        // because 600 is still below it, and 900 ends the walk.
        int s = LowIndex;
        if (s < 0 || s > TotBulk - 2)
            throw CheckedFailure("cursor outside the bulkheads");
        if (z < BZ.at(s)) {
            --s;
            while (BZ.at(s) > z)
                --s;
        } else if (z > BZ.at(s + 1)) {
            ++s;
            while (BZ.at(s + 1) < z)
                ++s;
        }
        LowIndex = s;
        const double a = DK.at(s).get2(0);
        const double b = DK.at(s + 1).get2(0);
        return a + (b - a) * (z - BZ.at(s)) / static_cast<double>(BZ.at(s + 1) - BZ.at(s));
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::containerText(className, QStringLiteral("rAproxDeckY")));
        return 0.0;
    }
}

// Returns a position along the hull, not a sample index, and leaves the gap itself in Discrepancy,
// where AddEnoughBulkheads tests it.
int DXF::jWhereBiggestProfileDelta()
{
    double biggest = -1.0;
    int position = 0;
    QString partName;
    const int n = static_cast<int>(ActDkY.size()) - 1;
    // With point-to-line the vertical gap becomes the distance from the
    // sloping line: the gap times the cosine of the slope angle.
    const auto slopeFactor = [this, n](const QList<double>& actual, int i) {
        if (!CheckPointToLine || i <= 0 || i >= n)
            return 1.0;
        // The slope is taken across both neighbours, which is why the end samples keep the factor
        // 1. A slope of 0.75 gives 1 / sqrt(1.5625) = 0.8, so a vertical gap of 5 counts as 4.
        const double s = (actual.at(i + 1) - actual.at(i - 1)) / (ActPreZmm.at(i + 1) - ActPreZmm.at(i - 1));
        return 1.0 / std::sqrt(1.0 + s * s);
    };
    const auto take = [&](double gap, int z, const char* name) {
        // Starting from -1 lets even a gap of 0 be taken. The strict test keeps the first of equal
        // gaps, in the order deck, seam, waterline, keel.
        if (biggest < gap) {
            biggest = gap;
            position = z;
            partName = QString::fromLatin1(name);
        }
    };
    for (int i = 0; i <= n; ++i)
        take(std::abs(ActDkY.at(i) - PreDkY.at(i)) * slopeFactor(ActDkY, i), ActPreZmm.at(i), "Deck");
    // The seam is off in width and height at once, so both count: 3 and 4 make a gap of 5.
    for (int j = 0; j <= n; ++j)
        take(std::hypot(ActSmX.at(j) - PreSmX.at(j), ActSmY.at(j) - PreSmY.at(j)), ActPreZmm.at(j), "Seam");
    for (int j = 0; j < ActWaX.size(); ++j)
        take(std::abs(ActWaX.at(j) - PreWaX.at(j)), ActPreZmm.at(j + OffsetActPreWa), "Waterline");
    for (int j = 0; j <= n; ++j)
        take(std::abs(ActKlY.at(j) - PreKlY.at(j)) * slopeFactor(ActKlY, j), ActPreZmm.at(j), "Keel");
    Discrepancy = biggest;
    if (ShowMsgBoxes)
        FailureReporter::show(partName + QStringLiteral("  BiggestYet: ") + QString::number(biggest) +
                              QStringLiteral("   Position: ") + QString::number(position));
    return position;
}

void DXF::AddBulkhead(int z)
{
    const auto refuse = [](const char* text) {
        FailureReporter::show(QString::fromLatin1(text) + QStringLiteral(": Methods@AddBulkhead"));
    };
    if (z >= zStern)
        return refuse("Trying to place a bulkhead beyond the length of the kayak");
    if (z <= 0)
        return refuse("Trying to place a bulkhead before the box of the kayak");
    try {
        if (z < BZ.at(0))
            return refuse("Trying to place a bulkhead before the first one which is the most bow ward possible");
        if (z > BZ.at(TotBulk - 1))
            return refuse("Trying to place a bulkhead after the last one which is the most stern ward possible");
        int i = 0;
        // The last bulkhead is not before z at this point, so the loop ends at the first one that
        // is equal or further astern.
        for (;; ++i) {
            if (BZ.at(i) == z)
                return refuse("Trying to place a bulkhead that is already present");
            if (z < BZ.at(i))
                break;
        }
        const int k = sampleIndexOf(z);
        // Build the new lists before changing anything, so a failure leaves
        // the mesh as it was.
        Dou2Array deck = newDeckList(k);
        Dou2Array side = newSideList(k, z);
        const bool bow = i <= EnterNB;
        const bool underwater = !bow && i <= LeaveNB;
        Dou2Array bottom;
        // Only point 0 is set, to the keel, while fillPredicted looks for the keel at NumUW - 1.
        // The two agree while NumUW is 1, so bulkheads are to be added before vertices.
        if (underwater) {
            bottom.myRedim(NumUW - 1);
            bottom.set(0, static_cast<double>(xEnterLeave), ActKlY.at(k));
        }
        BZ.insert(i, z);
        DK.insert(DK.begin() + i, std::move(deck));
        SD.insert(SD.begin() + i, std::move(side));
        ++TotBulk;
        // Bulkheads from i on move up by one, and the stored indexes must follow. With EnterNB 2
        // and LeaveNB 6, i = 2 makes them 3 and 7 and shifts OffsetUW; i = 6 adds a row to UW and
        // makes LeaveNB 7; i = 7 changes neither.
        if (bow) {
            ++EnterNB;
            ++LeaveNB;
            ++OffsetUW;
        } else if (underwater) {
            UW.insert(UW.begin() + (i - OffsetUW), std::move(bottom));
            ++LeaveNB;
            ++TotUW;
        }
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("AddBulkhead")));
    }
}

double DXF::rKeelWidthBowOutOfWater(double y) const
{
    return KeelOutOfWater::halfWidth(xEnterLeave, xBow, yBow, y);
}

double DXF::rKeelWidthSternOutOfWater(double y) const
{
    return KeelOutOfWater::halfWidth(xEnterLeave, xStern, yStern, y);
}
