#pragma once

#include "core/NowCopy.h"
#include "core/Palette.h"
#include "core/WritableDesign.h"

#include <cstddef>
#include <memory>
#include <vector>

class Birdview;
class CurveArea;
class Location;
class PolyKayak;
class Sideview;
class UpToDateManager;
class XsecGroup;

// What a design is made of, as its curves and sections reach one another:
// the "now" copy of its store, the curves, the solved sections, the hull
// polygons, the update tracker and the current station with its values. The
// design object fills it and keeps the rest (the other copies of the store,
// opening and saving) to itself. It is the design its writes are made for.
class DesignParts : public WritableDesign {
public:
    DesignParts();
    virtual ~DesignParts();
    DesignParts(const DesignParts&) = delete;
    DesignParts& operator=(const DesignParts&) = delete;

    // The design a part belongs to, or the open design for a part that
    // belongs to none; a CheckedFailure when there is neither.
    static DesignParts& ownerOrOpen(DesignParts* owner);
    // A value of the "now" copy of the design store; a CheckedFailure when
    // the store does not hold it. Inline: every section solve reads the
    // store many times over.
    int storedNow(int index) const
    {
        if (now) {
            const std::vector<int>& values = now->coreNow_Int.values2();
            if (index >= 0 && static_cast<std::size_t>(index) < values.size())
                return values[static_cast<std::size_t>(index)];
        }
        refuseStoredNow(index);
    }

    // The "now" copy of the design store; nullptr while the design has none.
    NowCopy* nowCopy() const { return now; }
    // The design core announces its "now" copy as it is made, and takes it
    // back as it goes.
    void attachNowCopy(NowCopy* copy) { now = copy; }
    void detachNowCopy(const NowCopy* copy);
    // Writes the profile deck line's points, without its two end anchors,
    // into the "now" deck points and their count.
    virtual void storeProfileDeck(const DesignWrite& write) = 0;
    // Re-derives the values kept beside the design store after the length,
    // enter or leave changed.
    virtual void redundantUpdate() = 0;
    // Brings length, waterline ends, key stations, the current station and the
    // deck points back into a consistent order.
    virtual void LocationConsistent(const DesignWrite& write) = 0;

    double rBowWatAng = 0.0;
    double rSternWatAng = 0.0;
    std::unique_ptr<Palette> PAL;
    std::unique_ptr<CurveArea> CA;
    std::unique_ptr<Birdview> BV;
    // The current station, mm from the bow.
    int iLocation = 0;
    std::unique_ptr<Location> LOC;
    std::unique_ptr<XsecGroup> XG;
    std::unique_ptr<UpToDateManager> UM;
    bool fLocationLine = false;
    std::unique_ptr<PolyKayak> PolyVorn;
    // True after an edit changed the design.
    bool fDirty = false;
    std::unique_ptr<Sideview> SV;

private:
    // The failure of a read storedNow cannot make.
    [[noreturn]] void refuseStoredNow(int index) const;
    NowCopy* now = nullptr;
};
