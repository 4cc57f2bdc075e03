#include "windows/widgets/ShapeFactorControls.h"

#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"

#include <QString>

#include <algorithm>

namespace {

// A line edit without a limit of its own holds this many characters.
constexpr int unlimited = 32767;

// Shows the field's value as `shows` writes it, whole: a field whose typing
// is limited takes its limit back, widened to a longer text.
template <class Shows>
void showWhole(EditField_PosIntegerMemory& field, Shows shows)
{
    if (field.maxLength() == unlimited) {
        shows();
        return;
    }
    const int typed = static_cast<int>(QString::number(field.maxAllow).size());
    field.setMaxLength(unlimited);
    shows();
    field.setMaxLength(std::max(typed, static_cast<int>(field.text().size())));
}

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
    showWhole(field, [&field] { field.OK_Promulgate(); });
}

void ShapeFactorControls::show(EditField_PosIntegerMemory& field)
{
    showWhole(field, [&field] { field.value2Text(); });
}
