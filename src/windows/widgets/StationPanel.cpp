/*
 * Bundles the underscore-suffixed labels with the caller's draft label, in StationReadouts' member
 * order.
 */
#include "windows/widgets/StationPanel.h"

StationReadouts StationPanel::readouts(QLabel* draft) const
{
    return {stDeckHt_, draft, stWatWth_, stSeamWth_, stSeamHt_, stUnderwaterArea_, stWetSur_};
}
