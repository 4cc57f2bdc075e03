#pragma once

#include "TutorDesign.h"
#include "support/DesignWriteFixture.h"
#include "design/Kayak.h"
#include "geometry/Birdview.h"
#include "geometry/TwkSmWthBez.h"

#include <QList>

#include <utility>

// The tutor design (Length 5000, SeamLocMaxWth 3200, SeamMaxWth 580,
// MinSeamHalf 0) with a seam-width tweak curve whose points a test sets.
class SeamTweakFixture : public TutorDesign {
protected:
    TwkSmWthBez& twk() { return *kayak.BV->smWthTwk; }
    Birdview& bv() { return *kayak.BV; }

    // Replaces the curve's points and recomputes its control points.
    void setPoints(const QList<std::pair<int, int>>& points, int wide)
    {
        twk().seamWidthPoints(fixtureWrite()).myRedim(-1);
        for (const auto& p : points)
            twk().seamWidthPoints(fixtureWrite()).append(p.first, p.second);
        twk().setSeamWidthPointCount(fixtureWrite(), static_cast<int>(points.size()));
        twk().fixWideIndex = wide;
        twk().reDoControlPoints();
    }
};
