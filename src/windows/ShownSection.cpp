/*
 * Resizes the section group first if it is marked out of date, which marks the sections stale too,
 * then updates the one shown.
 */
#include "windows/ShownSection.h"

#include "geometry/DesignParts.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

void ShownSection::update(DesignParts& design, int station)
{
    UpToDateManager& tracker = *design.UM;
    if (!tracker.dimXG_Up2D) {
        design.XG->myRedim();
        tracker.allXS_Up2D = false;
    }
    design.XG->UpdateShownXS(station);
}
