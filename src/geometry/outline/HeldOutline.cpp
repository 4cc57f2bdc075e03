/*
 * Links the holds of a thread into a chain, so they must end in the reverse order of their making.
 */
#include "geometry/outline/HeldOutline.h"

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
    // Starts one hold out, as `of` has already compared the innermost, which must not be null.
    for (HeldOutline* held = innermost->outer; held; held = held->outer) {
        if (&held->section == &s)
            return held;
    }
    return nullptr;
}

void HeldOutline::valuesRead(std::vector<std::pair<int, int>>& read) const
{
    read.clear();
    for (std::size_t row = 0; row < store.size(); ++row) {
        if (store[row])
            read.emplace_back(static_cast<int>(row), *store[row]);
    }
}
