#include "windows/widgets/ShapeFactorControls.h"

#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"

#include <algorithm>

void ShapeFactorControls::open(EditField_PosIntegerMemory& field, ArrowLimited& arrows, int maximum, int factor)
{
    field.maxAllow = maximum;
    field.minAllow = 1;
    field.value = factor;
    field.OK_Promulgate();
    openArrows(arrows, maximum, factor);
}

void ShapeFactorControls::openArrows(ArrowLimited& arrows, int maximum, int factor)
{
    arrows.initialValue(factor);
    // Each limit set brings the value inside the limits as they then stand:
    // the factor is given back once both have widened.
    arrows.setMaxAllow(std::max(maximum, factor));
    arrows.setMinAllow(std::min(arrows.minAllow(), factor));
    arrows.setValue(factor);
}
