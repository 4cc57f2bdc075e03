/*
 * Holds the hull's profile samples and turns them into point lists per bulkhead. The calls build
 * on each other: DimensionActPreArrays fixes the sample positions and sizes the profile lists,
 * DimensionBZ and SetBZ take the bulkhead positions, PrepareBulkhead sorts them and finds the
 * underwater range, and PrepareDK_SD_UW fills DK, SD and UW. The profile lists must hold their
 * values before that last step.
 */
#include "output/DXF.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"

#include <algorithm>

namespace {

const QString className = QStringLiteral("DXF");

void resizeTo(QList<double>& values, int count)
{
    // Clearing first makes every entry zero; resize alone would keep old values.
    values.clear();
    values.resize(std::max(count, 0));
}

}  // namespace

DXF::DXF()
{
    AccuracyProfile = 4.4;
    AccuracyXS = 8.7;
    BothSides = false;
    LastDateTimeStamp = QStringLiteral("0000_0000");
}

int DXF::riLastGridPosition(int zStern)
{
    // For a zStern of 20 or more, the cut to a whole number puts the last position 10 to just
    // under 20 before the stern: 205 gives 18.5, cut to 18, so 190.
    return 10 * static_cast<int>(zStern * 0.1 - 2) + 10;
}

void DXF::DimensionActPreArrays()
{
    try {
        const int lastGrid = riLastGridPosition(zStern);
        QList<int> positions;
        for (int z = 10; z <= lastGrid; z += 10)
            positions.append(z);
        // Every waterline end within the hull is a sample, also one beyond
        // the last grid position: it becomes a bulkhead.
        for (const int end : {zEnter, zLeave}) {
            const auto at = std::lower_bound(positions.begin(), positions.end(), end);
            // Inserting at the lower bound keeps the list sorted, and an end already on the grid
            // is not doubled.
            if (end > 0 && end < zStern && (at == positions.end() || *at != end))
                positions.insert(at - positions.begin(), end);
        }
        ActPreZmm = positions;
        const int count = static_cast<int>(positions.size());
        for (QList<double>* a : {&ActDkY, &ActKlY, &ActSmX, &ActSmY, &PreDkY, &PreKlY, &PreSmX, &PreSmY})
            resizeTo(*a, count);
        // The offset counts the samples up to and including zEnter, and the next search stops
        // before zLeave, so the water lists cover only the samples between. With zStern 100,
        // zEnter 25 and zLeave 75 there are 11 samples, the offset is 3 and the water lists hold 5
        // entries, for 30 to 70.
        OffsetActPreWa = static_cast<int>(std::upper_bound(positions.begin(), positions.end(), zEnter) - positions.begin());
        const int afterLeave = static_cast<int>(std::lower_bound(positions.begin(), positions.end(), zLeave) - positions.begin());
        const int waterline = std::max(afterLeave - OffsetActPreWa, 0);
        resizeTo(ActWaX, waterline);
        resizeTo(PreWaX, waterline);
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("DimensionActPreArrays")));
    }
}

void DXF::SetBothSides(bool value)
{
    BothSides = value;
}

int DXF::GetTotBulk() const
{
    return TotBulk;
}

void DXF::DimensionBZ(int n)
{
    // n is the highest index, not the count: 4 gives five entries, -1 none.
    BZ.resize(std::max(n + 1, 0));
}

void DXF::SetBZ(int index, int position)
{
    if (index < 0 || index >= BZ.size())
        CheckedFailure::rowOutside(index, static_cast<int>(BZ.size()) - 1);
    BZ[index] = position;
}

void DXF::PrepareBulkhead()
{
    try {
        if (BZ.isEmpty())
            throw CheckedFailure("no bulkheads");
        // unique drops only neighbouring equals, so the sort must come first.
        std::sort(BZ.begin(), BZ.end());
        BZ.erase(std::unique(BZ.begin(), BZ.end()), BZ.end());
        TotBulk = static_cast<int>(BZ.size());
        for (int i = 0; i < TotBulk; ++i) {
            if (BZ[i] == zEnter)
                EnterNB = i;
            if (BZ[i] == zLeave)
                LeaveNB = i;
        }
        // Only bulkheads strictly between the waterline ends count as underwater. Positions 10,
        // 20, 35, 50 with ends 20 and 50 give EnterNB 1, LeaveNB 3, TotUW 1 and OffsetUW 2.
        TotUW = LeaveNB - EnterNB - 1;
        OffsetUW = EnterNB + 1;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("PrepareBulkhead")));
    }
}

int DXF::GetBZ(int index) const
{
    if (index < 0 || index >= BZ.size())
        CheckedFailure::rowOutside(index, static_cast<int>(BZ.size()) - 1);
    return BZ[index];
}

int DXF::GetTotUW() const
{
    return TotUW;
}

int DXF::GetUpperBoundProfileDkSmKl() const
{
    return static_cast<int>(ActDkY.size()) - 1;
}

int DXF::GetUpperBoundProfileWa() const
{
    return static_cast<int>(ActWaX.size()) - 1;
}

int DXF::sampleIndexOf(int position) const
{
    const int k = GeneralMethods::FindInSortedArray(ActPreZmm, position);
    // A bulkhead must lie exactly on a sample position. PrepareDK_SD_UW does not catch this
    // failure, so it reaches that method's caller.
    if (k < 0)
        throw CheckedFailure("a bulkhead off the profile samples");
    return k;
}

Dou2Array DXF::newDeckList(int k) const
{
    Dou2Array deck;
    deck.myRedim(NumDK - 1);
    deck.set(0, 0.0, ActDkY.at(k));
    return deck;
}

Dou2Array DXF::newSideList(int k, int bulkheadPosition) const
{
    Dou2Array side;
    side.myRedim(NumSD - 1);
    side.set(0, ActSmX.at(k), ActSmY.at(k));
    const double keel = ActKlY.at(k);
    // Bulkheads at the waterline ends take the keel branches, because ActWaX has no entry for
    // them. Between the ends the lower point lies at height 0, and sample 3 with an offset of 3
    // reads entry 0.
    if (bulkheadPosition <= zEnter)
        side.set(1, rKeelWidthBowOutOfWater(keel), keel);
    else if (bulkheadPosition >= zLeave)
        side.set(1, rKeelWidthSternOutOfWater(keel), keel);
    else
        side.set(1, ActWaX.at(k - OffsetActPreWa), 0.0);
    return side;
}

void DXF::PrepareDK_SD_UW()
{
    NumDK = 1;
    NumSD = 2;
    NumUW = 1;
    DK.assign(std::max(TotBulk, 0), Dou2Array());
    SD.assign(std::max(TotBulk, 0), Dou2Array());
    // TotUW is -1 when both waterline ends fall on one bulkhead; unclamped, it would become a huge
    // unsigned size.
    UW.assign(std::max(TotUW, 0), Dou2Array());
    for (int i = 0; i < TotBulk; ++i) {
        const int j = sampleIndexOf(BZ.at(i));
        DK[i] = newDeckList(j);
        SD[i] = newSideList(j, BZ.at(i));
    }
    for (int k = 0; k < TotUW; ++k) {
        const int j = sampleIndexOf(BZ.at(k + OffsetUW));
        UW[k].myRedim(NumUW - 1);
        UW[k].set(0, static_cast<double>(xEnterLeave), ActKlY.at(j));
    }
}

int DXF::GetNumSD() const
{
    return NumSD;
}

int DXF::GetNumUW() const
{
    return NumUW;
}

double DXF::GetDK_ValueY(int bulkhead, int vertex) const
{
    return GetDK(bulkhead).get2(vertex);
}

double DXF::GetSD_ValueX(int bulkhead, int vertex) const
{
    return GetSD(bulkhead).get1(vertex);
}

double DXF::GetSD_ValueY(int bulkhead, int vertex) const
{
    return GetSD(bulkhead).get2(vertex);
}

const Dou2Array& DXF::GetDK(int bulkhead) const
{
    if (bulkhead < 0 || bulkhead >= static_cast<int>(DK.size()))
        CheckedFailure::rowOutside(bulkhead, static_cast<int>(DK.size()) - 1);
    return DK[bulkhead];
}

const Dou2Array& DXF::GetSD(int bulkhead) const
{
    if (bulkhead < 0 || bulkhead >= static_cast<int>(SD.size()))
        CheckedFailure::rowOutside(bulkhead, static_cast<int>(SD.size()) - 1);
    return SD[bulkhead];
}

// The index counts underwater bulkheads only, so bulkhead b has list b - OffsetUW.
const Dou2Array& DXF::GetUW(int underwater) const
{
    if (underwater < 0 || underwater >= static_cast<int>(UW.size()))
        CheckedFailure::rowOutside(underwater, static_cast<int>(UW.size()) - 1);
    return UW[underwater];
}

int DXF::GetXSActCount(int part) const
{
    switch (part) {
    case 1: return static_cast<int>(XSActDK.size());
    case 2: return static_cast<int>(XSActSD.size());
    case 3: return static_cast<int>(XSActUW.size());
    default: return 0;
    }
}

void DXF::FreeProfileMemory()
{
    // Only the lists are emptied; TotBulk, TotUW and the offsets keep their values.
    for (QList<double>* a : {&ActDkY, &ActKlY, &ActSmY, &ActSmX, &ActWaX, &PreDkY, &PreKlY, &PreSmY, &PreSmX, &PreWaX})
        a->clear();
    ActPreZmm.clear();
    BZ.clear();
}

void DXF::FreeXSMemory()
{
    DK.clear();
    SD.clear();
    UW.clear();
    VertexDK.clear();
    VertexSD.clear();
    VertexUW.clear();
    XSActDK.clear();
    XSActSD.clear();
    XSActUW.clear();
    bugLogged.fill(false);
}
