#pragma once

#include "core/Palette.h"

#include <QString>

#include <memory>

class Birdview;
class CurveArea;
class Location;
class PolyKayak;
class Sideview;
class UpToDateManager;
class WriteReadCore;
class XsecGroup;

// The open design: its stored numbers (the design core) and every object
// derived from them, the current station and the values there.
class Kayak {
public:
    Kayak();
    virtual ~Kayak();
    Kayak(const Kayak&) = delete;
    Kayak& operator=(const Kayak&) = delete;

    // Replaces the core and every derived object by new ones, in the fixed
    // order, and clears the dirty mark. The station and the location line
    // keep their values. Run by the constructor and again to restore the
    // tutor design.
    virtual void Constructor();
    // Fills LOC at the current station from the curves; the wetted girth
    // comes from the solved section at the station rounded down to 10 mm.
    virtual void LocationValues();
    // Recognises a design file by its first line, has the core read it and
    // brings the sections and displacement in line; refusals are shown.
    virtual void openKayak(const QString& fileName);
    // Re-derives the values kept beside the design store after the length,
    // enter or leave changed.
    virtual void redundantUpdate();
    // Brings length, waterline ends, key stations, the current station and the
    // deck points back into a consistent order.
    virtual void LocationConsistent();
    // Fills LOC from the solved section at the current station rounded down
    // to 10 mm.
    virtual void LocationValuesSimplyRead();
    // Makes the tutor design the open design.
    virtual void defaultKayak();
    // Resets the station and the marks before a loaded design is readied.
    virtual void readyForKayak();
    // The side-angle constraint is on exactly when the design keeps an
    // additional side angle above 0 (store 49), so the switch travels with
    // the design file. Run whenever a design becomes the open design.
    void SideConstraintFromStore();

    // The station defaultKayak picks for a waterline d mm long.
    static int riStationForWaterline(int d);
    // The design a part belongs to, or the open design for a part that
    // belongs to none; a CheckedFailure when there is neither.
    static Kayak& ownerOrOpen(Kayak* owner);
    // A value of the "now" copy of the design store; a CheckedFailure when
    // the store does not hold it.
    int storedNow(int index) const;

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
    std::unique_ptr<WriteReadCore> kayakCore;
    std::unique_ptr<Sideview> SV;

private:
    void readAfterRecognition();
    int sectionIndexAtStation() const;
};
