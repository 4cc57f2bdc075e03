#pragma once

#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CrossSection.h"
#include "geometry/XsecGroup.h"

#include <gtest/gtest.h>

#include <vector>

// The constraint window's station limits and opening station worked by the
// tests apart from the window: the stretch of whole-centimetre stations
// whose sections need more underwater area than the design's area limit,
// found by two bisections over the sections' required areas (at most ten
// halvings each, stopping once the bracket is narrower than 3 cm), and the
// design's station held just inside that stretch.
namespace ConstraintStationLimits {

struct Limits {
    int bow;
    int stern;
};

inline Limits worked(const Kayak& k)
{
    using W = WriteReadCore;
    const WriteReadCore& core = *k.kayakCore;
    const int enter = core.coreNow_Int.get2(W::iEnter) / 10;
    const int widest = core.coreNow_Int.get2(W::iCA_LocMaxArea) / 10;
    const int leave = core.coreNow_Int.get2(W::iLeave) / 10;
    const double least = core.coreNow_Int.get2(W::iAreaTooSmallForAng);
    const std::vector<CrossSection>& sections = k.XG->axXS;
    const auto area = [&](int station) {
        EXPECT_LT(station, static_cast<int>(sections.size()));
        return sections.at(static_cast<std::size_t>(station)).rArea;
    };
    Limits limits{};
    int lo = enter;
    int hi = widest;
    for (int halvings = 1;; ++halvings) {
        const int mid = (lo + hi) / 2;
        (least < area(mid) ? hi : lo) = mid;
        if (halvings == 10 || hi - lo < 3)
            break;
    }
    limits.bow = lo;
    lo = widest;
    hi = leave;
    for (int halvings = 1;; ++halvings) {
        const int mid = (lo + hi) / 2;
        (least < area(mid) ? lo : hi) = mid;
        if (halvings == 10 || hi - lo < 3)
            break;
    }
    limits.stern = hi;
    return limits;
}

// The station (cm) the window opens at for the design's station in mm.
inline int opening(int locationMM, const Limits& limits)
{
    int station = locationMM / 10;
    if (station < limits.bow)
        station = limits.bow + 1;
    if (station > limits.stern)
        station = limits.stern - 1;
    return station;
}

}  // namespace ConstraintStationLimits
