/*
 * Finds the design a part works on, lets go of the "now" copy, and raises the failure when a
 * stored value cannot be read.
 */
#include "geometry/DesignParts.h"

#include "core/CheckedFailure.h"
#include "core/Location.h"
#include "core/NowCopy.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/OpenDesign.h"
#include "geometry/PolyKayak.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

#include <string>

DesignParts::DesignParts() = default;

// Defaulted here because the unique_ptr members need their types complete to delete them.
DesignParts::~DesignParts() = default;

DesignParts& DesignParts::ownerOrOpen(DesignParts* owner)
{
    if (owner)
        return *owner;
    DesignParts* open = OpenDesign::current();
    if (!open)
        throw CheckedFailure("There is no open design");
    return *open;
}

void DesignParts::detachNowCopy(const NowCopy* copy)
{
    // If another copy was attached meanwhile, it stays when the older one goes.
    if (now == copy)
        now = nullptr;
}

void DesignParts::refuseStoredNow(int index) const
{
    if (!now)
        throw CheckedFailure("The design has no design store");
    throw CheckedFailure("The design store holds no value " + std::to_string(index));
}
