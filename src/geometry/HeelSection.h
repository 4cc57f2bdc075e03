#pragma once

#include "core/Dou2Array.h"
#include "core/Sing3Array.h"
#include "core/TwoSingleArray.h"
#include "geometry/PolyKayak.h"

#include <QColor>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class DesignParts;
class XsecGroup;
class cnIsotropic;

// The heeled-section geometry of the stability analysis: the upright
// waterline for a test weight and the upright centre of buoyancy, the station
// polygons turned through a heel angle and what lies below a horizontal
// waterline, the pictures of upright and heeled sections, and the friction
// rays cast to the station outlines.
//
// Coordinates are the section frame: mm, x the half-breadth (negative on the
// far side once mirrored), y the height above the design waterline. A
// positive heel angle turns a section counter-clockwise about the origin.
//
// It holds copies of everything it reads, so a sweep on another thread can
// work on its own instance while the window draws with another. Nothing here
// touches a widget or yields to the event loop.
class HeelSection {
public:
    // What the heeled sections read of the design, copied at the start.
    struct Inputs {
        // The built hull polygons (BuildFor), with column 3 filled.
        PolyKayak polygons;
        int lengthMM = 0;
        int rockMaxDrft = 0;
        int highestDeck = 0;
        // The displacement of the curve of areas, cm³.
        double designDisplacementCM3 = 0.0;
        QColor colorWater{232, 239, 255};

        static Inputs fromDesign(const DesignParts& design);
    };

    // Starts at the polygon waterline.
    explicit HeelSection(Inputs inputs);

    // --- upright hull ---
    // Finds the upright waterline for the test weight (kg) and gives the
    // read-out text, the variance from the design waterline in cm. A weight
    // the volume table does not bracket shows "Error: winStable/pbGraph/Action",
    // leaves no waterline and gives no text.
    std::optional<QString> GetFlatWaterlineForWeight(int testWeightKg);
    // Height (mm) of the centroid of every station polygon's part below the
    // upright waterline; 0 when no station reaches below it.
    double CentroidY_Flat() const;

    // --- pictures ---
    // The stations a range of the section pictures shows: start, start +
    // interval, ... up to stop, where a stop beyond the last station polygon
    // (the stern tip, or the end of a length that is no whole number of
    // centimetres) counts as that polygon.
    std::vector<int> rangeStations(int start, int stop, int interval) const;
    // The water below the upright waterline, then the upright polygons of the
    // range's stations, each with its mirror image.
    void DrawAllLevelPolys(cnIsotropic& canvas, int start, int stop, int interval) const;
    // Wipes the canvas and paints the water below the waterline of the angle
    // (the upright one at angle 0).
    void EraseTiltThenWater(cnIsotropic& canvas, int angle) const;
    // The upright polygon of one station and its mirror image, in black.
    void DrawPolyNoTilt(cnIsotropic& canvas, int station) const;

    // --- heeled polygon ---
    // tiltPoly becomes the full section of the station turned through the
    // angle; also finds its highest and lowest rows.
    void CreateTiltPolygonCalcExtremeVertex(int angle, int station);
    // The same polygon for drawing; the end stations are refused.
    void CreateTiltPolygonNoExtremeVertex(int angle, int station);
    // Area (cm²) and centroid (mm) of tiltPoly below tiltWaterline; writes
    // row tiltPolyPosCM of tkCentroidArea and tkDownUpWL.
    void AreaCentroidTiltPoly(double& area, double& centroidX, double& centroidY);

    // --- outlines and rays ---
    // The half outline of every station from about 21 cm aft of the
    // waterline's start to about 21 cm forward of its end.
    void fillAllVertices(const XsecGroup& group, int enter, int leave, int sideType, int deckType);
    // The 90 friction values of heel angles 0 to 89, in units of 100 mm².
    void makeRays(QList<int>& values) const;
    // One station's heel window sums (mm²), rays from (0, waterline).
    static std::array<double, 90> heelWindowSums(const Dou2Array& outline, double waterline);

    // The upright waterline for the test weight (mm); none after a failed
    // search.
    std::optional<double> allWaterline;
    // The test weight as displaced volume, cm³.
    double totDisplaceAtWtCM3 = 0.0;
    TwoSingleArray tiltPoly;
    int tiltPolyPosCM = 0;
    double tiltWaterline = 0.0;
    int highestVertexIndex = 0;
    int lowestVertexIndex = 0;
    // Per station 0 to polyNum: centroid x, centroid y (mm), area (cm²).
    Sing3Array tkCentroidArea;
    // Per station: x of the down and up crossings and the waterline (mm), or
    // -999999 three times when the waterline does not cut the section.
    Sing3Array tkDownUpWL;
    std::vector<Dou2Array> allVerticesEveryCm;

    const Inputs& inputs() const { return in; }

    static constexpr float noCrossing = -999999.0f;

private:
    const Sing4Array& stationRows(int station) const;
    void buildTiltPolygon(int angle, int station, bool findExtremes);
    int pixelRow(const cnIsotropic& canvas, double y) const;
    void paintWater(cnIsotropic& canvas, const std::optional<double>& waterline) const;
    void drawStation(cnIsotropic& canvas, int station) const;

    Inputs in;
};
