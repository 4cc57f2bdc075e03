/*
 * Repairs the stored profile values that must agree with one another: the seam heights, the deck
 * above the seam, the order of the stations along the hull, and the deck after a new length.
 * Current values come from the owner's store or its now copy, and corrections go back through the
 * caller's DesignWrite. Corrected seam and station values are announced to owner.UM by key where
 * it exists; a raised deck row is written without such a notice, so a caller must not expect one.
 */
#include "geometry/Sideview.h"

#include "core/DesignStoreIndex.h"
#include "core/NowCopy.h"
#include "core/RealToInt.h"
#include "geometry/DesignParts.h"
#include "geometry/UpToDateManager.h"

namespace {

// The lowest seam keeps this far below the lower end seam, and the deck this
// far above the seam, mm.
constexpr int kSeamMargin = 10;
// An out-of-order station goes this far before its neighbour, mm.
constexpr int kOrderGap = 50;
// Deck points this near the stern end, mm, go with a length change.
constexpr int kSternClearance = 10;

}  // namespace

int Sideview::HighestSeam()
{
    const int bow = owner.storedNow(DesignStore::iSeamHtBow);
    const int stern = owner.storedNow(DesignStore::iSeamHtStern);
    return bow < stern ? stern : bow;
}

int Sideview::BowSternLowestHt()
{
    const int bow = owner.storedNow(DesignStore::iSeamHtBow);
    const int stern = owner.storedNow(DesignStore::iSeamHtStern);
    return bow < stern ? bow : stern;
}

// Returns the limit whether or not it had to write. With end seams of 300 and 280 the limit is
// 270: a low seam of 275 is stored as 270, while one of 260 stays and 270 is still returned.
int Sideview::TellLowSeamToGetLower(const DesignWrite& write)
{
    const int most = BowSternLowestHt() - kSeamMargin;
    if (most < owner.storedNow(DesignStore::iSeamHtLow)) {
        owner.nowCopy()->nowInts(write).set2(DesignStore::iSeamHtLow, most);
        if (owner.UM)
            owner.UM->ItemChanged(QStringLiteral("iSeamHtLow"));
    }
    return most;
}

void Sideview::MakeSureAllDeckAboveSeam(const DesignWrite& write)
{
    const int last = owner.nowCopy()->coreNowDeck.UBound();
    for (int row = 0; row <= last; ++row)
        AssureAboveSeam(write, row);
}

void Sideview::AssureAboveSeam(const DesignWrite& write, int row)
{
    auto deck = owner.nowCopy()->nowDeck(write);
    // The seam height is truncated before the margin is added, so a seam of 251.8 gives a mark of
    // 261, and a deck point of 260 is raised to 261.
    const int mark =
        RealToInt::truncate(rSeamHeightAtPoint(deck.get1(row)), QStringLiteral("seam mark")) + kSeamMargin;
    if (deck.get2(row) < mark)
        deck.set2(row, mark);
}

// Gives the row of the first deck point at exactly this station, or -1 when there is none.
int Sideview::PreExistDeckValue(int station)
{
    const TwoIntArray& deck = owner.nowCopy()->coreNowDeck;
    const int last = deck.UBound();
    for (int row = 0; row <= last; ++row) {
        if (deck.get1(row) == station)
            return row;
    }
    return -1;
}

void Sideview::KeepOrderSensible(const DesignWrite& write)
{
    auto store = owner.nowCopy()->nowInts(write);
    const auto correct = [&](int index, int value, const char* key) {
        if (store.get2(index) == value)
            return;
        store.set2(index, value);
        if (owner.UM)
            owner.UM->ItemChanged(QString::fromLatin1(key));
    };
    const int length = store.get2(DesignStore::iLength);
    int enter = store.get2(DesignStore::iEnter);
    int leave = store.get2(DesignStore::iLeave);
    int deepest = store.get2(DesignStore::iRockLocMaxDrft);
    int lowSeam = store.get2(DesignStore::iSeamLocHtLow);
    // The corrections run from the stern forward, each judged against the value just corrected.
    // With length 5000, leave 5000, deepest 4960 and enter 4920 they give 4950, 4900 and 4850. The
    // low seam is held against the length alone.
    if (length <= leave)
        leave = length - kOrderGap;
    if (leave <= deepest)
        deepest = leave - kOrderGap;
    if (deepest <= enter)
        enter = deepest - kOrderGap;
    if (length <= lowSeam)
        lowSeam = length - kOrderGap;
    correct(DesignStore::iLeave, leave, "iLeave");
    // The announced key is not always the index's name: this one and the low seam's differ from
    // their store indices, so listeners must match the string.
    correct(DesignStore::iRockLocMaxDrft, deepest, "iLocLowRk");
    correct(DesignStore::iEnter, enter, "iEnter");
    correct(DesignStore::iSeamLocHtLow, lowSeam, "iLocSeamHtLow");
    iStartBowMultiplyDelta = -1;
    iStartSternMultiplyDelta = -1;
}

void Sideview::DealWithLengthChange(const DesignWrite& write, int newLength)
{
    NowCopy& core = *owner.nowCopy();
    // The old length is read before it is overwritten, because the deck points are trimmed by the
    // old stern: 5000 gives a limit of 4990.
    const int oldLength = core.coreNow_Int.get2(DesignStore::iLength);
    core.nowDeck(write).removeTooBigValue(oldLength - kSternClearance);
    core.nowInts(write).set2(DesignStore::iLength, newLength);
    owner.redundantUpdate();
    // The deck line is built anew for the new stern and hands its points,
    // with their count, back to the design.
    BezDeckUpdate(write);
    owner.storeProfileDeck(write);
    if (owner.UM) {
        owner.UM->ItemChanged(QStringLiteral("iLen"));
        owner.UM->ItemChanged(QStringLiteral("deck"));
    }
}
