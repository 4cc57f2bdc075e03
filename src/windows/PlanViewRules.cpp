/*
 * Computes the plan view's boxes, picked stations and angle marks from its arguments alone,
 * leaving the section box and ruler rule to Sideview.
 */
#include "windows/PlanViewRules.h"

#include "geometry/Sideview.h"

#include <algorithm>
#include <cmath>

PlanViewRules::Box PlanViewRules::mainBox(int length, int seamMaxWth)
{
    // Adding 10 before halving leaves 5 on each side: 600 gives 305.
    const int half = (seamMaxWth + 10) / 2;
    return {-10, length + 10, -half, half};
}

PlanViewRules::Box PlanViewRules::sectionBox(int seamMaxWth, int rockMaxDrft, int highestDeck)
{
    const Sideview::CanvasExtent box = Sideview::sectionCanvasExtent(seamMaxWth, rockMaxDrft, highestDeck);
    return {box.xMin, box.xMax, box.yMin, box.yMax};
}

int PlanViewRules::stationFromPress(double worldX, int length)
{
    const int station = static_cast<int>(std::floor(worldX / 10.0 + 0.5)) * 10;
    // The inner max keeps the limits in order on a hull shorter than 20, where the answer is 10.
    return std::clamp(station, 10, std::max(10, length - 10));
}

std::optional<int> PlanViewRules::rulerStation(int s, int d, int length)
{
    return Sideview::rRulerStation(s, d, length);
}

PlanViewRules::HalfAngleMark PlanViewRules::bowMark(int enter, int locMaxWL, int d, double w, int k)
{
    HalfAngleMark mark;
    mark.x1 = enter;
    mark.x2 = 0.8 * locMaxWL;
    mark.k = k;
    if (d != 0)
        mark.y2 = w * (mark.x2 - enter) / d;
    return mark;
}

PlanViewRules::HalfAngleMark PlanViewRules::sternMark(int leave, int locMaxWL, int d, double w, int k)
{
    HalfAngleMark mark;
    mark.x1 = leave;
    mark.x2 = locMaxWL + (1.0 - 0.8) * locMaxWL;
    mark.k = k;
    // With d at 0 there is no slope, and y2 stays empty.
    if (d != 0)
        mark.y2 = w * (leave - mark.x2) / d;
    return mark;
}
