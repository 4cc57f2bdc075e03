/*
 * Runs the ruler of the side view, a distance in millimetres measured along the hull from the
 * current station. The field and the arrows hold the same distance, and each one's handler brings
 * the other into line. Old lines are painted out from the current station and field value, so
 * erasing has to come before either changes.
 */
#include "windows/widgets/winSideview.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/squColor.h"
#include "core/FailureReporter.h"
#include "core/MathMethods.h"
#include "core/Palette.h"
#include "core/general/UnitText.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "design/widgets/EditedDesign.h"
#include "geometry/Sideview.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include <exception>
#include <initializer_list>
#include <optional>

using enum WriteReadCore::Index;

namespace {

using EditedDesign::design;
using EditedDesign::stored;

// The ruler methods' failures: a debug line and a two-line box.
void reportMethod(const char* method)
{
    const QString name = QLatin1String(method);
    FailureReporter::log(QStringLiteral("Exception - winSideview.") + name);
    FailureReporter::show(FailureReporter::classMethodText(QStringLiteral("winSideview"), name)
                          + QStringLiteral("\nwinSideview.") + name);
}

// From 30 mm to eight tenths of the hull, in whole centimetres.
int rulerReach()
{
    // A stored length of 5234 gives 4187.2, cut to 4187 by the cast before riEvenTen brings it to
    // a multiple of ten.
    return MathMethods::riEvenTen(static_cast<int>(stored(iLength) * 0.8));
}

}  // namespace

void winSideview::udaRuler_Open()
{
    udaRuler->setMaxAllow(rulerReach());
    udaRuler->setMinAllow(30);
    udaRuler->jump = 10;
    udaRuler->shiftJump = 100;
    udaRuler->shiftControlJump = 200;
    // The same start value as in tfRuler_Open, so field and arrows agree before the first edit.
    udaRuler->setValue(100);
}

void winSideview::tfRuler_Open()
{
    tfRuler->maxAllow = rulerReach();
    tfRuler->minAllow = 30;
    tfRuler->Value = 100;
    tfRuler->OK_Promulgate();
}

void winSideview::udaRuler_click()
{
    // Must precede the new value: at station 2000, going from 100 to 110, it paints out 1900 and
    // 2100, which could not be found afterwards.
    eraseCurrentRulerLine();
    tfRuler->Value = udaRuler->value();
    tfRuler->OK_Promulgate();
    drawCurrentRulerLine();
    imperialRuler();
}

void winSideview::cbRuler_Action()
{
    const bool on = cbRuler->isChecked();
    for (QWidget* c : std::initializer_list<QWidget*>{tfRuler, cnRuler, udaRuler, stRulerImp})
        c->setVisible(on);
    if (on) {
        // The ruler is measured from the station, so showing it also ticks the box for the
        // station's line.
        cbShowLocation->setChecked(true);
        imperialRuler();
        return;
    }
    Kayak& k = design();
    // The box is already unticked here and eraseCurrentRulerLine would return at once, so both
    // sides are painted out directly.
    cnMainSideIso->DrawVerticalLine(k.iLocation - tfRuler->Value, k.PAL->colorGhostWhite);
    cnMainSideIso->DrawVerticalLine(k.iLocation + tfRuler->Value, k.PAL->colorGhostWhite);
}

void winSideview::tfRuler_TellWindowLostFocus()
{
    // The field already holds the new distance, so the old line can no longer be located; the
    // whole profile is redrawn instead.
    RefreshButtonClick();
    imperialRuler();
    drawCurrentRulerLine();
    udaRuler->setValue(tfRuler->Value);
}

void winSideview::imperialRuler()
{
    try {
        stRulerImp->setText(GeneralMethods::imperialTextFromMM(tfRuler->Value));
    } catch (const std::exception&) {
        reportMethod("imperialRuler");
    }
}

void winSideview::drawCurrentRulerLine()
{
    try {
        if (!cbRuler->isChecked())
            return;
        const std::optional<int> at =
            Sideview::rRulerStation(design().iLocation, tfRuler->Value, stored(iLength));
        // Without a station for the ruler there is simply no line.
        if (at)
            cnMainSideIso->DrawVerticalLine(*at, cnRuler->myColor);
    } catch (const std::exception&) {
        reportMethod("drawCurrentRulerLine");
    }
}

void winSideview::eraseCurrentRulerLine()
{
    try {
        if (!cbRuler->isChecked())
            return;
        Kayak& k = design();
        cnMainSideIso->DrawVerticalLine(k.iLocation - tfRuler->Value, k.PAL->colorGhostWhite);
        cnMainSideIso->DrawVerticalLine(k.iLocation + tfRuler->Value, k.PAL->colorGhostWhite);
        // Painting a line out also cuts the curves it crossed; the clean-up, ten seconds later,
        // draws them whole.
        armCleanUp(10000);
    } catch (const std::exception&) {
        reportMethod("eraseCurrentRulerLine");
    }
}

void winSideview::armCleanUp(int period)
{
    // The interval stays on the timer, so a later plain start() waits just as long.
    tiCleanUp->setInterval(period);
    tiCleanUp->start();
}
