#pragma once

#include <QString>

class OutputSection;

// The hull as the grid and print files read it: the design's name, the
// stored lengths they need, its cross sections (one per whole centimetre)
// and its profile curves.
class OutputHull {
public:
    virtual ~OutputHull() = default;

    virtual QString name() const = 0;
    // Hull length, seam heights at bow and stern, largest seam width (mm).
    virtual int length() const = 0;
    virtual int seamHeightBow() const = 0;
    virtual int seamHeightStern() const = 0;
    virtual int seamMaxWidth() const = 0;
    // The section of a station in mm: the one at index station div 10. A
    // station whose index lies outside the section list is a CheckedFailure.
    virtual const OutputSection& section(int stationMM) const = 0;
    // The profile at a station in whole mm: the deck line's height above the
    // waterline and the keel line's depth below it.
    virtual double deckHeightAt(int stationMM) const = 0;
    virtual double draftAt(int stationMM) const = 0;
};
