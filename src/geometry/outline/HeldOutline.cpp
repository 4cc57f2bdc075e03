#include "geometry/outline/HeldOutline.h"

thread_local HeldOutline* HeldOutline::innermost = nullptr;

HeldOutline::HeldOutline(const CrossSection& section)
    : section(section)
    , outer(innermost)
{
    innermost = this;
}

HeldOutline::~HeldOutline()
{
    innermost = outer;
}

HeldOutline* HeldOutline::outerHoldOf(const CrossSection& s)
{
    for (HeldOutline* held = innermost->outer; held; held = held->outer) {
        if (&held->section == &s)
            return held;
    }
    return nullptr;
}

const HullShape& HeldOutline::hullShape(const CrossSection& s, std::optional<HullShape>& own)
{
    HeldOutline* held = of(s);
    std::optional<HullShape>& shape = held ? held->hull : own;
    if (!shape)
        shape.emplace(s);
    return *shape;
}

const BezierSide& HeldOutline::bezierSide(const CrossSection& s, std::optional<BezierSide>& own)
{
    HeldOutline* held = of(s);
    std::optional<BezierSide>& shape = held ? held->side : own;
    if (!shape)
        shape.emplace(s);
    return *shape;
}
