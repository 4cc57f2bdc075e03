#pragma once

#include "core/DrawWhat.h"
#include "visual/PolarShape.h"
#include "visual/StationColourSink.h"

#include <QColor>

#include <vector>

class Kayak;
class TwoSingleArray;
class cnIsotropic;

// The model the 3-D view draws: one PolarShape per centimetre station, the
// three view angles, the drawn station range, the drawing switches and the
// seam-junction colours. With n stations, polar index k holds the station
// n - k centimetres from the bow, zDistance 10 k mm from the stern end;
// index 0, the stern end itself, stays blank.
class PolarKayak : public StationColourSink {
public:
    // n blank stations; the overall height and width of the design serve
    // the constant-size world box.
    PolarKayak(int stationCount, int tallestMM, int widestMM);
    // The sizes read from the design: greatest draft plus highest deck, and
    // the largest seam width.
    static PolarKayak forDesign(int stationCount, const Kayak& design);

    // Projects and draws the range: box mode 1 fits the world box to the
    // projected hull, 0 keeps a square of constant size, any other value
    // keeps the canvas's box.
    void DrawPolarKayak(cnIsotropic& canvas, int boxMode);

    // Copies one station's half outline (mm) with its waterline row (-1:
    // dry) and seam row into station k.
    void FillRawXY(int k, const TwoSingleArray& outline, int waterRow, int seamRow);
    // One colour of one station: part 0 hull, 1 side, 2 deck (else nothing);
    // side 0 left, else right; edgeOrFill 0 edge, else fill.
    void ColorHSD_LR_EF(int k, const QColor& colour, int part, int side, int edgeOrFill) override;
    void SetTilt(int degrees) { kaTilt = degrees; }
    // -180 .. 180 from the window, kept as 0 .. 359.
    void SetLongitude(int degrees) { kaLongitude = degrees < 0 ? degrees + 360 : degrees; }
    void SetLatitude(int degrees) { kaLatitude = degrees; }
    void SetStartEndInterval(int start, int end, int interval);
    void SetPolarDrawWhat(bool hullEdge, bool sideEdge, bool deckEdge, bool hullFill, bool sideFill, bool deckFill,
                          bool seamLine, bool waterLine, bool seamJunction);
    // Waterline and seam-line colours of stations 1 to the last.
    void ColorWaterSeam(const QColor& water, const QColor& seam);
    void SetSeamJunctionLeftRightColor(const QColor& left, const QColor& right);

    int uBound() const { return uBoundPolar; }
    PolarShape& station(int k) { return axPolar.at(static_cast<std::size_t>(k)); }
    const PolarShape& station(int k) const { return axPolar.at(static_cast<std::size_t>(k)); }
    int tilt() const { return kaTilt; }
    int longitude() const { return kaLongitude; }
    int latitude() const { return kaLatitude; }
    int start() const { return drStart; }
    int end() const { return drEnd; }
    int interval() const { return drInterval; }
    const DrawWhat& drawWhat() const { return PolarDrawWhat; }
    int tallest() const { return tallestMM; }
    int widest() const { return widestMM; }
    QColor seamJunctionLeft() const { return cSeamJunctionLeft; }
    QColor seamJunctionRight() const { return cSeamJunctionRight; }

private:
    // The drawn stations of the range that carry an outline, in increasing
    // polar index.
    std::vector<int> drawnStations() const;
    void setWorldBox(cnIsotropic& canvas, int boxMode, bool projected, double left, double right, double bottom,
                     double top) const;
    void drawSeamJunction(cnIsotropic& canvas, const std::vector<int>& stations) const;

    std::vector<PolarShape> axPolar;
    int uBoundPolar = -1;
    int kaTilt = 0;
    int kaLongitude = 0;
    int kaLatitude = 0;
    int drStart = 20;
    int drEnd = 0;
    int drInterval = 20;
    DrawWhat PolarDrawWhat;
    int widestMM = 0;
    QColor cSeamJunctionLeft{0, 0, 0};
    QColor cSeamJunctionRight{0, 0, 0};
    int tallestMM = 0;
};
