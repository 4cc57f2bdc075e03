#pragma once

#include <QString>

// The hull's values at the design's current station: seven numbers in
// millimetre units and the same seven as centimetre texts for the read-out
// panels. The windows build the imperial twins themselves from the numbers.
class Location {
public:
    Location();
    virtual ~Location() = default;

    // Writes all seven texts from the numbers, each by its own conversion, so
    // a filled record always shows what it holds.
    void makeTexts();

    // The centimetre text of a millimetre value: "-###0.0" of a tenth of it.
    static QString rsCentimetres(double mm);
    // The full width in centimetres of a half-width in millimetres.
    static QString rsFullWidthCentimetres(double halfWidthMM);
    // The square centimetres of an area in square millimetres.
    static QString rsSquareCentimetres(double mm2);

    QString sDraft;
    QString sDeckHt;
    QString sSeamHt;
    QString sSeamWth;
    QString sWatWth;
    // The station the windows last wrote here, mm from the bow.
    int iLocation = 0;
    // Deck height above the waterline, mm.
    double rDeckHt = 0.0;
    // Keel depth below the waterline, mm; negative where the keel is above it.
    double rDraft = 0.0;
    double rSeamHt = 0.0;
    // Half-widths, mm (one side of the centreline).
    double rSeamWth = 0.0;
    double rWatWth = 0.0;
    // Underwater area of the whole section, mm².
    double rUW_Area = 0.0;
    QString sUW_Area;
    // Wetted girth of the whole section, mm.
    double rWetSur = 0.0;
    QString sWetSur;
};
