#include "windows/widgets/ShapeFactorControls.h"

#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"

#include <QString>

#include <algorithm>

namespace {

// A line edit without a limit of its own holds this many characters.
constexpr int unlimited = 32767;

}  // namespace

void ShapeFactorControls::open(EditField_PosIntegerMemory& field, ArrowLimited& arrows, int maximum, int factor)
{
    field.maxAllow = maximum;
    field.minAllow = 1;
    field.value = factor;
    promulgate(field);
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

void ShapeFactorControls::promulgate(EditField_PosIntegerMemory& field)
{
    if (field.maxLength() == unlimited) {
        field.OK_Promulgate();
        return;
    }
    const int typed = static_cast<int>(QString::number(field.maxAllow).size());
    field.setMaxLength(unlimited);
    field.OK_Promulgate();
    field.setMaxLength(std::max(typed, static_cast<int>(field.text().size())));
}
