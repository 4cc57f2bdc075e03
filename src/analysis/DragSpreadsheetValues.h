#pragma once

#include "analysis/HullFigures.h"

#include <QString>
#include <QStringList>

class Kayak;

// What the outside drag spreadsheet asks of a design, as the texts the drag
// spreadsheet window shows: one text per value field and twin label, and the
// copy line of 23 tab-separated fields for the spreadsheet's cell A9. A value
// whose divisor is zero shows "-" and leaves its field of the copy line empty.
class DragSpreadsheetValues {
public:
    // Brings the sections, the centre of buoyancy with the bow and stern
    // prismatic coefficients, and the half angles of the design up to date,
    // then reads its figures.
    static HullFigures readDesign(Kayak& design);
    static DragSpreadsheetValues compute(const HullFigures& in);

    // The text shown for a divided value whose divisor is zero.
    static const QString kUndefined;

    QString name;
    QString waterlineLength, waterlineLengthCm;
    QString beam, beamCm;
    QString draft, draftCm;
    QString wettedSurface, wettedSurfaceCm2;
    // The spreadsheet's prismatic coefficient, raised to its floor, and the
    // design's own beside it.
    QString prismatic, prismaticOwn;
    QString displacementSalt, displacementFresh, displacementKg;
    QString halfAngleEntry, halfAngleExit;
    QString centerBuoyRatio;
    QString lengthOverall, lengthOverallCm;
    QString width, widthCm;
    QString midshipCoefficient, blockCoefficient;
    QString flare;
    QString bowOverhang, sternOverhang;
    QString bowFineness, sternFineness;

    // The 23 fields, in the spreadsheet's column order.
    QStringList copyFields() const;
    QString copyLine() const;

    // The classifications, shared with nothing but kept apart for their bounds.
    static QString flareIndex(double beamRatio);
    static QString finenessIndex(double prismatic);
};
