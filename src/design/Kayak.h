#pragma once

#include "core/DesignWrite.h"

#include "design/CoreHolder.h"
#include "geometry/DesignParts.h"
#include "geometry/ReadingRecords.h"
#include "geometry/StationPolygonCache.h"

#include <QString>

// The open design: the parts it is made of (curves, sections, tracker, the
// current station and the values there) with its design core, which holds
// the stored numbers in their copies and opens and saves them.
class Kayak : public DesignParts {
public:
    // Whether the design core connects to the memory database. A scratch
    // design, made only to compute a design before it may replace the open
    // one, has no memory: it records nothing and tells nothing of it.
    enum class Memory { Connected, None };

    explicit Kayak(Memory memory = Memory::Connected);
    ~Kayak() override;

    // Replaces the core and every derived object by new ones, in the fixed
    // order, and clears the dirty mark. The station and the location line
    // keep their values. Run by the constructor and again, with a write made
    // for the design, to restore the tutor design.
    virtual void Constructor(const DesignWrite& write);
    // Fills LOC at the current station from the curves; the wetted girth
    // comes from the solved section at the station rounded down to 10 mm.
    virtual void LocationValues();
    // Recognises a design file by its first line, has the core read it and
    // brings the sections and displacement in line; refusals are shown.
    virtual void openKayak(const DesignWrite& write, const QString& fileName);
    void redundantUpdate() override;
    void LocationConsistent(const DesignWrite& write) override;
    // Fills LOC from the solved section at the current station rounded down
    // to 10 mm.
    virtual void LocationValuesSimplyRead();
    // Makes the tutor design the open design.
    virtual void defaultKayak(const DesignWrite& write);
    // Resets the station and the marks before a loaded design is readied.
    virtual void readyForKayak();
    // The side-angle constraint is on exactly when the design keeps an
    // additional side angle above 0 (store 49), so the switch travels with
    // the design file. Run whenever a design becomes the open design.
    void SideConstraintFromStore();
    // Every part derived from the store computed again from it, after the
    // store was given another design whole (put back, or its saved copy
    // taken back): the station kept inside the hull, the deck line rebuilt,
    // the sections and totals solved. Only failures are told.
    void deriveFromStore(const DesignWrite& write);

    // The station defaultKayak picks for a waterline d mm long.
    static int riStationForWaterline(int d);
    // The least length a design keeps, mm: the consistency rule raises a
    // shorter hull to it.
    static constexpr int leastLength = 400;

    void storeProfileDeck(const DesignWrite& write) override;

    CoreHolder kayakCore;
    // The station polygons the judgement of the last command or entry built
    // (DesignEditJudge), for the next judgement to take those it reaches
    // unchanged.
    StationPolygonCache judgedPolygons;
    // The records of the curves' readings the last two judgements worked out
    // on their scratch designs, which this design reads next with the same
    // inputs; they go with the design.
    ReadingRecords judgedReadings;

private:
    void makeParts();
    void readAfterRecognition();

    Memory memory;
    int sectionIndexAtStation() const;
};
