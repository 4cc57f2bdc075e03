#include "windows/widgets/ShapeFactorControls.h"

#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/ShownWhole.h"

#include <QString>

#include <algorithm>
#include <functional>

namespace {

// A line edit without a limit of its own holds this many characters.
constexpr int kNoLimit = 32767;

// Shows the field's value as `shows` writes it, whole: a field whose typing
// is limited keeps its limit of as many characters as its greatest value.
void showWhole(EditField_PosIntegerMemory& field, const std::function<void()>& shows)
{
    const int digits = static_cast<int>(QString::number(field.maxAllow).size());
    ShownWhole::show(field, field.maxLength() == kNoLimit ? kNoLimit : digits, shows);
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
