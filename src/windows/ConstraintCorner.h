#pragma once

// The corner of the region that the angle limits forbid in a section: where
// the keel-angle line from the edge of the keel flat meets the water-angle
// line from the waterline point, carried to the left half of the section.
//
// The keel line leaves (k, -D) outward and upward, making the keel angle with
// the vertical; the water line leaves (w, 0) inward and downward, making the
// water angle with the waterline. Each angle is taken within 60..90 degrees,
// the range the window's fields allow, so the two lines always cross, also
// for limits read from a file that lie outside it.
class ConstraintCorner {
public:
    struct Point {
        double x = 0.0;
        double y = 0.0;
    };

    // w: half-breadth at the waterline, D: draft, k: half-width of the keel
    // flat (mm). The shown angles decide whether a limit counts as 90
    // degrees; the stored angles give the slopes (whole degrees).
    static Point intersection(double w, double D, double k, int shownWaterAngle, int shownKeelAngle,
                              int storedWaterAngle, int storedKeelAngle);

    // Whole degrees to radians, with the factor the section drawing uses.
    static constexpr double DegreesToRadians = 0.017453293;
    static constexpr double RightAngle = 1.570796326794897;
    static constexpr int LeastAngle = 60;
    static constexpr int GreatestAngle = 90;
};
