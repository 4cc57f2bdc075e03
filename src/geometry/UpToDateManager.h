#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class DesignParts;

// The up-to-date flags of the design's derived results: true while a result
// is current, false once something it depends on has changed. The tracker
// holds no results; each computation sets its own flag when it finishes.
// Windows and the design core read and clear the flags directly, so they stay
// public.
//
// It reaches the computations through the design object that owns it. Keys
// (change keys and result keys) are compared without regard to letter case.
class UpToDateManager {
public:
    explicit UpToDateManager(DesignParts& owner);
    virtual ~UpToDateManager() = default;

    // An edit announces the parameter it changed: clears the flag of every
    // result that depends on it. Starts no computation and never sets a flag;
    // a key that names no parameter clears nothing.
    virtual void ItemChanged(const QString& key);
    // A row of the design store changed: announces it under its key, so
    // that every result that depends on it goes stale, unless the key was
    // announced already since `beginCommand` (the edit that changed the row
    // told it, and may have computed its results again since). A row no
    // result depends on (the file version, the day stamp) clears nothing.
    void StoreRowChanged(int row);
    // The same for a change key: announced unless announced already.
    void ChangedUnlessTold(const QString& key);
    // A change of the design begins: nothing of it is announced yet.
    void beginCommand();
    // A result's flag, as the computations name the result they made.
    using Result = bool UpToDateManager::*;
    // A computation set its result's flag: the result was made from the
    // design as it stands now. The watcher (the design door's, which keeps
    // what the design was as each result was made) hears it; it must not
    // throw.
    void computed(Result result) noexcept;
    using Watcher = std::function<void(Result)>;
    void watchComputations(Watcher watcher);
    // The result was made before the rows of the design store and the
    // change keys given moved: it goes stale when one of them feeds it,
    // however they moved and whether the move was announced or not.
    void madeBefore(Result result, const std::vector<int>& rowsMoved, const QStringList& keysMoved);
    // Runs the computation named by the result key when its flag is false.
    // A key that names no result does nothing. A failure passes to the caller.
    virtual void UpdateIfNecessary(const QString& key);
    // Clears every flag, then recomputes every derived result in the fixed
    // order. A failure is reported here; the computations after it do not run.
    virtual void UpdateEverything();
    // Every derived result stale, nothing recomputed and nothing allocated:
    // a design put back whose results could not be made again (the machine
    // out of memory) has each made again where it is next read.
    void nothingUpToDate() noexcept;
    // UpdateEverything on sections just made anew and solved from values
    // that have not changed since: they are not solved again
    // (XsecGroup::passAgainOnUnchangedValues), nor is a highest deck found
    // since found again.
    void UpdateEverythingOnSolvedSections();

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
    void updateEverything(bool solveSections);

    DesignParts& owner;
    // The entries of the dependency table announced since `beginCommand`.
    std::vector<int> told;
    Watcher watcher;
};
