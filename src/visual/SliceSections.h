#pragma once

class CrossSection;

// The sections a slice plane painter scans: the stored ones every 10 mm and
// a section solved at any whole millimetre, with the plan and profile values
// the painters read at a millimetre.
class SliceSections {
public:
    virtual ~SliceSections() = default;
    // The stations scanned are 10 i mm for i = 1 .. stationCount.
    virtual int stationCount() const = 0;
    virtual int lengthMM() const = 0;
    virtual const CrossSection& stored(int i) const = 0;
    // A section solved at the millimetre, good until the next call.
    virtual const CrossSection& solvedAt(int mm) = 0;
    virtual double waterHalfWidthAt(int mm) = 0;
    virtual double seamHeightAt(int mm) = 0;
};
