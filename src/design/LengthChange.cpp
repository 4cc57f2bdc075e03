/*
 * Carries a new hull length into the design in separate steps, and words the message when a typed
 * length is too short. The store comes first, because the deck line and the sections are then
 * fitted to the length it holds.
 */
#include "design/LengthChange.h"

#include "controls/HeldEntry.h"
#include "core/DesignStoreIndex.h"
#include "core/MeasureText.h"
#include "geometry/DesignParts.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

#include <QString>

LengthChange::LengthChange(DesignParts& design)
    : design(design)
{
}

int LengthChange::heldPastLeave(int typed, int leave)
{
    const int held = leave + 10;
    HeldEntry::hold(typed / 10, held / 10.0, QStringLiteral("cm"),
                    QStringLiteral("The length has to be more than the waterline's leave, at %1.")
                        .arg(MeasureText::centimetres(leave)));
    return held;
}

int LengthChange::heldPastLargestArea(int typed, int largestArea)
{
    // A largest area at 2500 mm gives 2540 mm, passed on as 254.0 cm; the caller gets millimetres
    // back.
    const int held = largestArea + 40;
    HeldEntry::hold(typed / 10, held / 10.0, QStringLiteral("cm"),
                    QStringLiteral("The length has to reach 4 cm past the location of the maximum area, at %1. If "
                                   "you want the kayak to be that short, you have to first make the location "
                                   "of the maximum area a smaller value.")
                        .arg(MeasureText::centimetres(largestArea)));
    return held;
}

void LengthChange::store(const DesignWrite& write, int length)
{
    design.nowCopy()->nowInts(write).set2(DesignStore::iLength, length);
    // The derived values are worked out from the store, so it has to hold the new length first.
    design.redundantUpdate();
    design.UM->ItemChanged(QStringLiteral("iLen"));
}

void LengthChange::moveDeckStern(const DesignWrite& write)
{
    design.SV->DeckProfileDealWithLengthChange(write);
}

void LengthChange::sizeSections()
{
    // Marked stale before the resize, so no section counts as solved for the old length.
    design.UM->allXS_Up2D = false;
    design.XG->myRedim();
}

void LengthChange::solveSections()
{
    sizeSections();
    design.XG->UpdateAllXS();
}
