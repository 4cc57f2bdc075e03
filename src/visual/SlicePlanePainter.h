#pragma once

#include <QList>
#include <QPointF>

class PlaneSettings;
class SliceSections;
class cnIsotropic;

// Draws one plane of a slice stack on its canvas in the plane's colour, as
// the lines in which the plane cuts the hull: a horizontal plane through the
// deck or through the topsides and underwater hull (seen from above,
// mirrored about the centreline), or a vertical fore-and-aft plane (seen
// from the side, deck trace and hull trace). The deck and topsides follow the
// design's chosen deck and side families. Each call returns the number of
// outline points that had no value; the canvas colour ends black.
class SlicePlanePainter {
public:
    SlicePlanePainter(cnIsotropic& canvas, const PlaneSettings& settings, SliceSections& sections);

    // h: height above the waterline; colour range bottom .. top.
    int DrawDeckHorizPlane(double h, int bottom, int top);
    // d: depth below the waterline, negative above it.
    int DrawHullHorizPlane(double d, int bottom, int top);
    // p: half-breadth from the centreline; colour range 0 .. top.
    int DrawSagittalPlane(double p, int top);

private:
    void setPlaneColour(double v, int bottom, int top);
    void drawMirrored(const QList<QPointF>& run);

    cnIsotropic& canvas;
    const PlaneSettings& settings;
    SliceSections& sections;
};
