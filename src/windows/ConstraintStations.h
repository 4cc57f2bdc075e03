#pragma once

#include <functional>

// The constraint window's stations and world boxes, without a window.
// Stations are whole centimetres from the bow; station i is also the index of
// its section in the section group.
class ConstraintStations {
public:
    struct Limits {
        int bowCM = 0;
        int sternCM = 0;
    };
    // The stretch in which the sections' required underwater area exceeds
    // the area limit, found by two bisections of at most ten halvings each,
    // stopping once the bracket is narrower than 3 cm: on the bow side from
    // enter..locMaxArea, on the stern side from locMaxArea..leave (stations
    // in mm). areaAt(i) gives the required area (mm²) of section i.
    static Limits limits(int enter, int locMaxArea, int leave, double areaTooSmall,
                         const std::function<double(int)>& areaAt);

    // The station a press at the world x (mm from the bow) picks: the nearest
    // whole centimetre, halves upward, kept within the hull and then within
    // the limits.
    static int picked(double worldX, int length, const Limits& limits);

    // The station shown at opening for the design's station in mm: just
    // inside the limits when it lies outside them.
    static int opening(int locationMM, const Limits& limits);

    struct Box {
        int xMin = 0;
        int xMax = 0;
        int yMin = 0;
        int yMax = 0;
    };
    // The section view: the seam's half-breadth on both sides of the
    // centreline, 10 mm below the deepest draft, and up to the higher end of
    // the seam or 10 mm above the highest deck point, whichever is higher.
    static Box sectionBox(int seamMaxWth, int rockMaxDrft, int seamHtBow, int seamHtStern, int highestDeck);
    // The station strip: 10 mm beyond each end; in plan the seam's width with
    // 5 mm to spare on each side, in profile from 10 mm below the deepest
    // draft to 10 mm above the highest deck point.
    static Box stripBox(bool profile, int length, int seamMaxWth, int rockMaxDrft, int highestDeck);
};
