#pragma once

#include "core/Sing3Array.h"
#include "core/TwoSingleArray.h"

#include <QColor>

class DrawWhat;
class cnIsotropic;

// One 1 cm station of the 3-D view: the raw half outline of the hull's cross
// section there (keel on the centreline, up the hull to the seam, over the
// deck to its top on the centreline), the full section heeled by the view's
// heel angle, and the section projected onto the view plane with its
// bounding box. Full sections hold 2N points for an outline of N: the left
// half as stored, then its mirror image (x negated) in the same order, so the
// twin of left point k is k + N.
//
// Section coordinates are millimetres with x across from the centreplane and
// y up from the design waterline; the origin is the pivot of the heel.
class PolarShape {
public:
    PolarShape();

    // The heeled full section for the angle in whole degrees. Angle 0 keeps
    // what is held; the last angle is cached, so turning the view at one
    // heel does not recompute it.
    void rawXY_to_rawTiltXY(int tiltDegrees);
    // Column 3 of the outline: each point's distance from the origin.
    void rawXY_CalcDistZeroZero();

    // An angle in radians brought once towards 0 .. 2 pi (longitude) or kept
    // off the ends of 0 .. pi (colatitude).
    static double longitAngInRange(double a);
    static double colatAngInRange(double a);

    // Parallel projection of the station seen from the left/right and
    // up/down angles (whole degrees): the upright outline mirrored into both
    // halves, or the heeled full section as it is.
    void rawXY_to_SphereXY(int longitude, int latitude);
    void rawTiltXY_to_SphereXY(int longitude, int latitude);
    // The projected left and right seam vertices of the last projection.
    void GetSeamJunction(double& leftX, double& leftY, double& rightX, double& rightY) const;

    // Paints the last projection: fills, seam line and waterline, then the
    // edges of the nearer half last.
    void Draw_ppXY(cnIsotropic& canvas, const DrawWhat& what, int longitude) const;

    // The outline loaded with true content; a blank station has none.
    bool hasOutline() const { return rawXY.numElement() > 0; }
    int tiltDegrees() const { return rawTiltDeg; }
    bool knowsDistances() const { return KnowDistZeroZero; }
    const TwoSingleArray& tilted() const { return rawTiltXY; }
    const TwoSingleArray& projected() const { return ppXY; }
    double midWaterX() const { return xSphereMidWater; }
    double midWaterY() const { return ySphereMidWater; }
    double midSeamX() const { return xSphereMidSeam; }
    double midSeamY() const { return ySphereMidSeam; }

    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
    Sing3Array rawXY;
    int zDistance = 0;

    QColor cDeckRight;
    QColor cDeckLeft;
    QColor cDeckFillLeft;
    QColor cSideRight;
    QColor cSideLeft;
    QColor cSideFillLeft;
    QColor cHullRight;
    QColor cHullLeft;
    QColor cHullFillLeft;
    QColor cSeamLine;
    QColor cWaterline;
    int eSeamLeft = 0;
    int eWaterLeft = 0;
    int eSeamRight = 0;
    int eWaterRight = 0;
    QColor cSeamJunction;
    QColor cDeckFillRight;
    QColor cHullFillRight;
    QColor cSideFillRight;

private:
    // The projection of one section point for the angles of the pass.
    struct Projector {
        Projector(int longitude, int latitude, int zDistance);
        double ox = 0.0, oy = 0.0, sinPhi = 0.0, cosPhi = 0.0, sinTheta = 0.0, cosTheta = 0.0;
    };
    void startProjection(const Projector& p);
    void storeVertex(const Projector& p, int i, double x, double y);
    void setMidSeam();

    TwoSingleArray ppXY;
    int rawTiltDeg = 0;
    bool KnowDistZeroZero = false;
    TwoSingleArray rawTiltXY;
    double xSphereMidWater = 0.0;
    double ySphereMidSeam = 0.0;
    double xSphereMidSeam = 0.0;
    double ySphereMidWater = 0.0;
};
