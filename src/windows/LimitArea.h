#pragma once

#include <QList>

class CanvasSurface;
class Kayak;
class QColor;

// The part of the curve-of-areas graph that the curve cannot reach: at each
// station the largest underwater area a section could hold with the
// station's waterline width and draft under the design's keel and water angle
// limits. The graph is shaded from its top edge down to that bound, and over
// its full height ahead of the waterline and behind it.
class LimitArea {
public:
    // The stations of the bound, every 50 mm from Enter + 50 up to Leave + 50;
    // one beyond the length is cut back to it and ends the list.
    static QList<int> stations(int enter, int leave, int length);
    // The largest area (mm²) a section at the station can hold.
    static double bound(Kayak& design, int station);
    // Shades the canvas in the colour and sets its colour back to black. A
    // design whose length or largest area is 0 gets no shading.
    static void draw(Kayak& design, CanvasSurface& canvas, const QColor& colour);

private:
    // Fills one column from the top edge down to the line from depth d1 at
    // station x1 to depth d2 at x2 (depths are areas measured down from the
    // top, mm²); both stations on one column give that column alone.
    static void fillTiltTopColumn(CanvasSurface& canvas, double x1, double d1, double x2, double d2, double spanX,
                                  double spanY);
};
