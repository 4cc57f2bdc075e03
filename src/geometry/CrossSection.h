#pragma once

// One cross section of the hull, at station iPoint.
//
// Only the fields that the design object reads exist so far; the solver fills
// them when the section-solving work arrives.
class CrossSection {
public:
    CrossSection() = default;
    explicit CrossSection(int station) : iPoint(station) {}
    virtual ~CrossSection() = default;

    // Deck and seam heights above the waterline, keel depth below it, mm.
    double rDeckHt = 0.0;
    double rSeamHt = 0.0;
    double rDraft = 0.0;
    // Half-breadths at the seam and at the waterline, mm.
    double rSeamHalfWth = 0.0;
    double rWatHalfWth = 0.0;
    // Required underwater area of the whole section, mm².
    double rArea = 0.0;
    // Station, mm from the bow.
    int iPoint = 0;
    // Wetted girth of the whole section, mm; -1 until the section is solved.
    double rWetSurOneSec = -1.0;
};
