#pragma once

#include "TutorDesign.h"
#include "support/DesignWriteFixture.h"
#include "design/Kayak.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"

#include <initializer_list>
#include <utility>

// The tutor design with a rocker tweak curve whose points a test sets.
class RockerTweakFixture : public TutorDesign {
protected:
    enum { iLength = 1, iEnter = 2, iLeave = 3, iRockLocMaxDrft = 30, iRockMaxDrft = 31, iTotRock = 51, iInUse = 56 };

    TwkRckBez& twk() { return *kayak.SV->rockerTwk; }
    Sideview& sv() { return *kayak.SV; }

    // Replaces the curve's points and recomputes its control points.
    void setPoints(std::initializer_list<std::pair<int, int>> points, int entry, int low, int leave)
    {
        twk().rockPoints(fixtureWrite()).myRedim(-1);
        for (const auto& p : points)
            twk().rockPoints(fixtureWrite()).append(p.first, p.second);
        twk().setRockPointCount(fixtureWrite(), static_cast<int>(points.size()));
        twk().fixEntryIndex = entry;
        twk().fixLowIndex = low;
        twk().fixLeaveIndex = leave;
        twk().reDoControlPoints();
    }

    // A nine-point curve on the tutor design's fundamentals: bow end, bow
    // near, entry, free, low, free, leave, stern near, stern end.
    void nineTutorPoints()
    {
        setPoints({{0, 330}, {40, 280}, {200, 0}, {1000, -100}, {2700, -140}, {4000, -80}, {4950, 0}, {4990, 150},
                   {5000, 180}},
                  2, 4, 6);
    }
};
