// The constraint window's entries: the two angle limits, the additional side
// angle with its switch, the area limit, the deferred redraw and Apply.
#include "windows/widgets/winConstraint.h"

#include "app/App.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntSquCmMm.h"
#include "controls/widgets/ShownWhole.h"
#include "controls/widgets/squColor.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "design/widgets/EditedDesign.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

using EditedDesign::design;
using EditedDesign::stored;
using EditedDesign::store;
using EditedDesign::announce;

// The additional angle while the side angle is constrained: 0 would mean the
// switch is off, as the design file keeps it.
constexpr int LeastAdditionalAngle = 1;
constexpr int GreatestAdditionalAngle = 9;

// Commits the field's value and shows it whole (a design's file may hold a
// value beyond the limits); typing is held to as many characters as the
// field's greatest value has.
void promulgate(EditField_PosIntegerMemory& field)
{
    ShownWhole::show(field, static_cast<int>(QString::number(field.maxAllow).size()),
                     [&field] { field.OK_Promulgate(); });
}

// The area field shows whole square centimetres: two characters up to its
// greatest, 99.
void promulgate(Ef_PosIntSquCmMm& field)
{
    ShownWhole::show(field, 2, [&field] { field.OK_Promulgate(); });
}

}  // namespace

winConstraint::Angle winConstraint::water() const
{
    return {efMaxWatAng, laWatAng, WriteReadCore::iMaxWatAngDeg, "rMaxWatAng"};
}

winConstraint::Angle winConstraint::keel() const
{
    return {efMaxKeelAng, laKeelAng, WriteReadCore::iMaxKeelAngDeg, "rMaxKeelAng"};
}

winConstraint::Angle winConstraint::additional() const
{
    return {efUnderwaterAngle, laAddAng, WriteReadCore::iAddAngSide, "iAddAngSide"};
}

void winConstraint::angleOpen(const Angle& a, int least, int most, int shiftControlJump)
{
    a.field->minAllow = least;
    a.field->maxAllow = most;
    // The stored value is shown as it is and counts as committed.
    a.field->value = stored(a.index);
    promulgate(*a.field);
    a.arrows->jump = 1;
    a.arrows->shiftJump = 2;
    a.arrows->shiftControlJump = shiftControlJump;
    a.arrows->setMinAllow(least);
    a.arrows->setMaxAllow(most);
    a.arrows->setValue(stored(a.index));
}

void winConstraint::angleLostFocus(const DesignWrite& write, const Angle& a)
{
    if (a.field->value != a.field->lastValue) {
        a.arrows->setValue(a.field->value);
        store(write, a.index, a.field->value);
        announce(a.key);
        promulgate(*a.field);
        EnableDisableApply();
        tiAngle->start();
        design().fDirty = true;
        LocalChange = true;
    }
}

void winConstraint::angleClick(const DesignWrite& write, const Angle& a)
{
    a.field->value = a.arrows->value();
    promulgate(*a.field);
    announce(a.key);
    store(write, a.index, a.arrows->value());
    EnableDisableApply();
    tiAngle->start();
    design().fDirty = true;
    LocalChange = true;
}

void winConstraint::efAreaTooSmall_Open()
{
    efAreaTooSmall->minAllow = 0;
    efAreaTooSmall->maxAllow = 9900;
    efAreaTooSmall->Value = stored(WriteReadCore::iAreaTooSmallForAng);
    promulgate(*efAreaTooSmall);
}

void winConstraint::efAreaTooSmall_TellWindowLostFocus(const DesignWrite& write)
{
    // The field holds what it shows: whole square centimetres.
    if (efAreaTooSmall->Value > 0)
        efAreaTooSmall->Value = efAreaTooSmall->Value / 100 * 100;
    if (efAreaTooSmall->Value != efAreaTooSmall->lastValue) {
        store(write, WriteReadCore::iAreaTooSmallForAng, efAreaTooSmall->Value);
        announce("rMaxWatAng");
        promulgate(*efAreaTooSmall);
        EnableDisableApply();
        design().fDirty = true;
        LocalChange = true;
    }
}

void winConstraint::cbUnderwaterAng_Open()
{
    const bool constrained = design().XG->iSideConstraint == 1;
    cbUnderwaterAng->setChecked(constrained);
    additionalAngleRange(constrained);
}

void winConstraint::additionalAngleRange(bool constrained)
{
    const int least = constrained ? LeastAdditionalAngle : 0;
    efUnderwaterAngle->minAllow = least;
    laAddAng->setMinAllow(least);
    efUnderwaterAngle->maxAllow = GreatestAdditionalAngle;
    laAddAng->setMaxAllow(GreatestAdditionalAngle);
}

void winConstraint::showSideControls(bool shown)
{
    for (QWidget* c : std::initializer_list<QWidget*>{efUnderwaterAngle, stUnderwaterAng, cnAddAng, laAddAng})
        c->setVisible(shown);
}

void winConstraint::cbUnderwaterAng_Action(const DesignWrite& write)
{
    // The state the box receives while the window opens is no edit.
    if (!opened || !App::instance().WindowCompletelyOpen)
        return;
    const bool constrained = cbUnderwaterAng->isChecked();
    showSideControls(constrained);
    design().XG->iSideConstraint = constrained ? 1 : 0;
    additionalAngleRange(constrained);
    // The switch is kept in the design as the additional angle: above 0
    // while on, 0 while off.
    int angle = stored(WriteReadCore::iAddAngSide);
    if (!constrained)
        angle = 0;
    else if (angle < LeastAdditionalAngle)
        angle = LeastAdditionalAngle;
    store(write, WriteReadCore::iAddAngSide, angle);
    efUnderwaterAngle->value = angle;
    promulgate(*efUnderwaterAngle);
    laAddAng->setValue(angle);

    EnableDisableApply();
    announce("rMaxWatAng");
    tiAngle->start();
    design().fDirty = true;
    LocalChange = true;
}

void winConstraint::tiAngle_Action()
{
    GetIntersectionPoint();
    DrawLocationXS(locationCM);
}

void winConstraint::pbApply_Action()
{
    design().UM->UpdateIfNecessary(QStringLiteral("allXS"));
    oldMaxWatAng = efMaxWatAng->value;
    oldMaxKeelAng = efMaxKeelAng->value;
    oldUnderwaterAngle = efUnderwaterAngle->value;
    oldUnderwaterAngTrueFalse = cbUnderwaterAng->isChecked();
    oldAreaTooSmall = efAreaTooSmall->Value;
    DrawLocationXS(locationCM);
    pbApply->setEnabled(false);
}
