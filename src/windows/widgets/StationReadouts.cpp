/*
 * Copies a location's ready-worded texts into the labels, all of which must be set before show
 * runs.
 */
#include "windows/widgets/StationReadouts.h"

#include "core/Location.h"

#include <QLabel>

void StationReadouts::show(const Location& loc) const
{
    deckHt->setText(loc.sDeckHt);
    draft->setText(loc.sDraft);
    watWth->setText(loc.sWatWth);
    seamWth->setText(loc.sSeamWth);
    seamHt->setText(loc.sSeamHt);
    underwaterArea->setText(loc.sUW_Area);
    wetSur->setText(loc.sWetSur);
}
