#pragma once

#include "core/DesignWrite.h"
#include "core/Str1Int1Array.h"
#include "core/Str2Array.h"
#include "core/TableWrite.h"
#include "core/TwoIntArray.h"
#include "core/WritableDesign.h"

// The "now" copy of the design store, the one being edited: every named
// integer parameter, the name and note, and the deck points, with the deck of
// a design read from an older professional design file as it was read. The
// curves and sections of a design read it; the design core keeps it beside
// its other copies.
//
// Everyone reads it through the views; only a write made for the design it
// belongs to changes it, through writers that take the write at each call
// (see TableWrite).
class NowCopy {
    // The design core builds and copies its own tables; no one else reaches
    // them but through a write.
    friend class WriteReadCore;
    Str1Int1Array nowInt;
    TwoIntArray nowDeckPoints;
    Str2Array nowStr;
    TwoIntArray proDeck;
    int proSoft = 0;
    // The design whose store it is; nullptr for a store of no design.
    const WritableDesign* const storeOf;

public:
    explicit NowCopy(const WritableDesign* design)
        : storeOf(design)
    {
    }
    NowCopy(const NowCopy&) = delete;
    NowCopy& operator=(const NowCopy&) = delete;

    const Str1Int1Array& coreNow_Int = nowInt;
    const TwoIntArray& coreNowDeck = nowDeckPoints;
    const Str2Array& coreNow_Str = nowStr;
    const TwoIntArray& proDeckOriginal = proDeck;
    const int& proDeckSoft = proSoft;

    TableWrite<Str1Int1Array> nowInts(const DesignWrite& write) { return {nowInt, write, storeOf}; }
    TableWrite<TwoIntArray> nowDeck(const DesignWrite& write) { return {nowDeckPoints, write, storeOf}; }
    TableWrite<Str2Array> nowTexts(const DesignWrite& write) { return {nowStr, write, storeOf}; }
    TableWrite<TwoIntArray> proDeckAsRead(const DesignWrite& write) { return {proDeck, write, storeOf}; }
    void setProDeckSoftness(const DesignWrite& write, int softness)
    {
        write.mustWrite(storeOf);
        proSoft = softness;
    }
};
