/*
 * Serves the open design's stored sections, spaced 10 mm apart, and solves single millimetres on
 * demand.
 */
#include "visual/DesignSliceSections.h"

#include "core/CheckedFailure.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/Sideview.h"
#include "geometry/XsecGroup.h"

#include <algorithm>
#include <string>

DesignSliceSections::DesignSliceSections(Kayak& design)
    : design(design)
{
}

int DesignSliceSections::stationCount() const
{
    // Never beyond the last stored section.
    const int fromLength = static_cast<int>(lengthMM() * 0.1);
    // Length 5237 gives at most 523 stations. With no stored section the result is -1, and a scan
    // that counts from 1 does nothing.
    return std::min(fromLength, static_cast<int>(design.XG->axXS.size()) - 1);
}

int DesignSliceSections::lengthMM() const
{
    return design.kayakCore->coreNow_Int.get2(WriteReadCore::iLength);
}

const CrossSection& DesignSliceSections::stored(int i) const
{
    const auto& sections = design.XG->axXS;
    // A bad index throws instead of reading outside the list.
    if (i < 0 || i >= static_cast<int>(sections.size()))
        throw CheckedFailure("section " + std::to_string(i) + " is not stored");
    return sections[static_cast<std::size_t>(i)];
}

const CrossSection& DesignSliceSections::solvedAt(int mm)
{
    // Each call overwrites scratch, and the returned reference points to it: finish with one
    // section before asking for the next.
    scratch = CrossSection(&design, mm);
    scratch.rActualWatAng = -1;
    scratch.rWetSurOneSec = -1;
    scratch.UpdateProperties();
    return scratch;
}

double DesignSliceSections::waterHalfWidthAt(int mm)
{
    return design.BV->rWatWthHalfAtPoint(mm);
}

double DesignSliceSections::seamHeightAt(int mm)
{
    return design.SV->rSeamHeightAtPoint(mm);
}
