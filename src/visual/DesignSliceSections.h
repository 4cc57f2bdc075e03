#pragma once

#include "geometry/CrossSection.h"
#include "visual/SliceSections.h"

class Kayak;

// The open design's sections for the slice painters. Millimetre solves go
// into a section of its own, so the design's specific section, its station
// and its up-to-date flag stay as the painters found them.
class DesignSliceSections : public SliceSections {
public:
    explicit DesignSliceSections(Kayak& design);

    int stationCount() const override;
    int lengthMM() const override;
    const CrossSection& stored(int i) const override;
    const CrossSection& solvedAt(int mm) override;
    double waterHalfWidthAt(int mm) override;
    double seamHeightAt(int mm) override;

private:
    Kayak& design;
    CrossSection scratch;
};
