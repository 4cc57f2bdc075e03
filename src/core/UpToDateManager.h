#pragma once

#include <QString>

class Kayak;

// The up-to-date flags of the design's derived results: true while a result
// is current, false once something it depends on has changed. The tracker
// holds no results; each computation sets its own flag when it finishes.
//
// It reaches the computations through the design object that owns it.
class UpToDateManager {
public:
    explicit UpToDateManager(Kayak& owner);
    virtual ~UpToDateManager() = default;

    // Clears the flags of the results that depend on the changed parameter.
    // Only "iMaxWL_Wth" (the greatest waterline width) is known so far; the
    // rest of the change table comes with the update-tracking work.
    virtual void ItemChanged(const QString& key);
    // Runs the computation named by the result key when its flag is false.
    // Keys ignore letter case; "deck" and "allXS" are the ones asked for so far.
    virtual void UpdateIfNecessary(const QString& key);
    // Clears every flag, then recomputes every derived result in the fixed
    // order. A failure is reported here; the computations after it do not run.
    virtual void UpdateEverything();

    bool CB_Up2D = false;
    bool CF_Up2D = false;
    bool dimXG_Up2D = false;
    bool allXS_Up2D = false;
    bool CLA_Up2D = false;
    bool halfAngEntryUp2D = false;
    bool halfAngExitUp2D = false;
    bool seamWaterOverlapUp2D = true;
    bool highestDeckUp2D = false;
    bool specificXS_Up2D = false;
    bool totalVolumeUp2D = false;

private:
    Kayak& owner;
};
