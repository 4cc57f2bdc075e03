#pragma once

#include <QString>

#include <optional>
#include <vector>

// What the constraint window paints into its section view to show the parts
// of the section plane that the underwater hull may not enter: the regions
// outboard of the water-angle line, below the keel-angle line and beyond the
// intersection point on the left half, and on the right half either their
// mirror image or, when the side angle is constrained, the region beyond the
// additional-angle boundary. Pure geometry in world millimetres (x from the
// centreline, y up from the waterline); the canvas edges stand as markers.
class UnavailableRegion {
public:
    // One coordinate of a vertex: a number of millimetres or a canvas edge.
    struct Coordinate {
        enum class Kind { Number, Left, Right, Bottom };
        Kind kind = Kind::Number;
        double mm = 0.0;

        static Coordinate number(double mm) { return {Kind::Number, mm}; }
        static Coordinate left() { return {Kind::Left, 0.0}; }
        static Coordinate right() { return {Kind::Right, 0.0}; }
        static Coordinate bottom() { return {Kind::Bottom, 0.0}; }
        // "L", "R", "B" or the millimetres as decimal text.
        QString text() const;
    };
    struct Vertex {
        Coordinate x;
        Coordinate y;
    };
    // The colour a region is filled with: a legend square's or ghost white.
    enum class Fill { WaterAngle, KeelAngle, AdditionalAngle, GhostWhite };
    struct Polygon {
        int number = 0;  // 1 to 8
        Fill fill = Fill::GhostWhite;
        Vertex vertices[4];
    };
    struct Point {
        double x = 0.0;
        double y = 0.0;
    };
    struct Line {
        Point from;
        Point to;
    };

    struct Section {
        double D = 0.0;  // draft
        double W = 0.0;  // half-breadth at the waterline
        double K = 0.0;  // half-width of the keel flat
        double S = 0.0;  // half-breadth at the seam
        double H = 0.0;  // seam height above the waterline
    };

    // Everything to paint. Painting order: the angle polygons (1 to 3, and 4
    // to 6 while the side is free), the corner discs, the seam line, the
    // topside line, the side polygons (7 and 8), the continuation line and
    // the waterline disc. The side-angle parts exist only when the side is
    // constrained.
    struct Plan {
        std::vector<Polygon> anglePolygons;
        // Red discs of radius 3 mm: the mirrored intersection point while the
        // side is free, then the intersection point.
        std::vector<Point> cornerDiscs;
        std::optional<Line> seamLine;          // ghost grey
        std::optional<Line> topsideLine;       // the additional angle's colour
        std::vector<Polygon> sidePolygons;
        std::optional<Line> continuationLine;  // ghost white
        // Red, at the waterline point when the additional angle is not 0.
        std::optional<Point> waterlineDisc;
    };

    // corner: the intersection point on the left half. additionalAngle:
    // whole degrees, read only when the side is constrained. A seam height
    // of 0 or a vertex that is not finite leaves polygon 7 and the
    // continuation line out; so does any polygon whose vertex is not finite.
    static Plan plan(const Section& section, Point corner, bool sideConstrained, int additionalAngle);

    static constexpr double DiscRadius = 3.0;
};
