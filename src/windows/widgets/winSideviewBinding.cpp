/*
 * Connects the signals of the station panel, the colour squares, the ruler and the view timers to
 * the window's methods, and gives those controls their opening state. Most signals go through a
 * lambda into the handlers object, which runs the named method and stops a failure there. openView
 * takes its colours and the location line's state from the open design, and brings both centres up
 * to date before showing them. lockRocker switches the rocker's controls on or off by whether the
 * tweak curve is active.
 */
#include "windows/widgets/winSideview.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/squColor.h"
#include "core/Palette.h"
#include "design/Kayak.h"
#include "design/widgets/EditedDesign.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <initializer_list>
#include <utility>

using EditedDesign::design;

// Needs every control, canvas and timer to exist already. It should run once per window: Qt cannot
// recognise two equal lambdas, so a second run would make each handler answer twice.
void winSideview::bindView()
{
    cnSideXSHost->setOpener([this] { cnSideXS->Event_Open(); });
    connect(cnSideXS, &cnIsotropic::TellWindowOpen, this, [this] { RedimensionSideXS(); });
    connect(cnSideXSHost, &CanvasHost::mouseDown, this, [this] { ClearAndDrawXS(); });
    connect(slLocation, &NoChangeSlider::TellWindowValueChanged, this, [this] {
        handlers.control("slLocation", "TellWindowValueChanged", [this] { slLocation_TellWindowValueChanged(); });
    });
    connect(tfLocation, &Ef_PosIntCmMm::TellWindowLostFocus, this, [this] {
        handlers.control("tfLocation", "TellWindowLostFocus", [this] { tfLocation_TellWindowLostFocus(); });
    });
    connect(laLocation, &ArrowLimited::click, this,
            [this] { handlers.control("laLocation", "click", [this] { laLocation_click(); }); });
    // The toggled signal also comes when code changes the box, not only on a click. That is why
    // openView blocks the box's signals while it sets the state.
    connect(cbShowLocation, &QCheckBox::toggled, this,
            [this] { handlers.control("cbShowLocation", "Action", [this] { cbShowLocation_Action(); }); });
    connect(cnLocation, &squColor::mouseUp, this,
            [this] { handlers.control("cnLocation", "MouseUp", [this] { cnLocation_MouseUp(); }); });
    // Gives the slider back its response to changes; the timer is made with a 500 ms interval and
    // has to be started anew each time.
    connect(tiTurnOnLocation, &QTimer::timeout, this, [this] { slLocation->respondToChange = true; });
    connect(tiDrawXS, &QTimer::timeout, this,
            [this] { handlers.control("tiDrawXS", "Action", [this] { tiDrawXS_Action(); }); });
    // The clean-up receives a DesignWrite, so it can change the design; the deck drawing below
    // runs without one and only draws.
    connect(tiCleanUp, &QTimer::timeout, this, [this] {
        handlers.shown(QStringLiteral("tiCleanUp Action"), [this](const DesignWrite& write) { tiCleanUp_Action(write); });
    });
    connect(tiDrawDeck, &QTimer::timeout, this,
            [this] { handlers.shown(QStringLiteral("tiDrawDeck Action"), [this] { tiDrawDeck_Action(); }); });

    // Squares that draw their element over the profile.
    for (squColor* s : {cnLocMaxDft, cnLocLowSeam, cnFaintBirdSeam, cnFaintBirdWaterline, cnCB})
        connect(s, &squColor::mouseUp, this,
                [this, s] { handlers.shown(QStringLiteral("DrawElement"), [this, s] { DrawElement(s); }); });
    // The lateral area's colour outlives the window.
    connect(cnCLA, &squColor::mouseUp, this, [this] {
        handlers.shown(QStringLiteral("cnCLA: MouseUp"), [this] {
            // Written to the palette before the drawing, so the choice is kept even if the drawing
            // fails. openView reads the same entry when it fills the square.
            design().PAL->colorCLA = cnCLA->myColor;
            DrawElement(cnCLA);
        });
    });
    connect(pbDrawBird, &QPushButton::clicked, this, [this] {
        // Both lines are drawn in one handler: if the seam's drawing throws, the waterline is not
        // drawn.
        handlers.shown(QStringLiteral("pbDrawBird Action"), [this] {
            DrawElement(cnFaintBirdSeam);
            DrawElement(cnFaintBirdWaterline);
        });
    });

    connect(cnRuler, &squColor::mouseUp, this, [this] { drawCurrentRulerLine(); });
    connect(udaRuler, &ArrowLimited::click, this,
            [this] { handlers.control("udaRuler", "click", [this] { udaRuler_click(); }); });
    connect(cbRuler, &QCheckBox::toggled, this,
            [this] { handlers.control("cbRuler", "Action", [this] { cbRuler_Action(); }); });
    connect(tfRuler, &Ef_PosIntCmMm::TellWindowLostFocus, this, [this] {
        handlers.control("tfRuler", "TellWindowLosingFocus", [this] { tfRuler_TellWindowLostFocus(); });
    });
}

void winSideview::openView()
{
    const Palette& palette = *design().PAL;
    // Each square is paired with a copy of its palette colour. A square missing from this table
    // would keep whatever colours it was built with.
    const std::pair<squColor*, QColor> colours[] = {
        {cnSideDeck, palette.colorSideDeck},
        {cnSideSeam, palette.colorSideSeam},
        {cnRocker, palette.colorRocker},
        {cnWater, palette.colorWater},
        {cnLocMaxDft, palette.colorLocMaxDft},
        {cnLocLowSeam, palette.colorLocLowSeam},
        {cnFaintBirdSeam, palette.colorFaintBirdSeam},
        {cnFaintBirdWaterline, palette.colorFaintBirdWaterline},
        {cnLocation, palette.colorLocation},
        {cnCB, palette.colorCB},
        {cnCLA, palette.colorCLA},
        {cnRuler, palette.colorRuler}};
    // The default is set along with the current colour, so reverting a square brings back the
    // palette's colour as it stood at this opening.
    for (const auto& [s, colour] : colours) {
        s->myColor = colour;
        s->defaultColor = colour;
    }
    seMenu->setVisible(false);
    // Each control opens in a handler call of its own, so a failure in one does not keep the next
    // from opening.
    handlers.control("slLocation", "Open", [this] { slLocation_Open(); });
    handlers.control("efLocation", "Open", [this] { tfLocation_Open(); });
    handlers.control("laLocation", "Open", [this] { laLocation_Open(); });
    {
        // The box's state is set quietly: the line is drawn once the canvas
        // has its scale.
        const QSignalBlocker quiet(cbShowLocation);
        cbShowLocation->setChecked(design().fLocationLine);
    }
    handlers.control("tfRuler", "Open", [this] {
        udaRuler_Open();
        tfRuler_Open();
    });
    handlers.shown(QStringLiteral("stCB_ Open"), [this] {
        // The update comes before the read: iCenterBuoy may still hold the value from before the
        // last edit.
        design().UM->UpdateIfNecessary(QStringLiteral("CB"));
        showCentre(stCB_, stCB_Imp, design().CA->iCenterBuoy);
    });
    handlers.shown(QStringLiteral("stCLA_ Open"), [this] {
        design().UM->UpdateIfNecessary(QStringLiteral("CLA"));
        showCentre(stCLA_, stCLA_Imp, design().SV->iCenterLateralArea);
    });
}

// Works in both directions: with the tweak curve active the controls are locked, and a later call
// without it frees them again. The seam's own factors, its lowest height and that height's station
// are left alone.
void winSideview::lockRocker()
{
    // While the rocker comes from its tweak curve, what shapes the rocker
    // here is locked.
    const bool free = !design().SV->isTweakActive();
    for (QWidget* c : std::initializer_list<QWidget*>{laDraft, laRb, laRmb, laRms, laRs})
        c->setVisible(free);
    // The fields are disabled rather than hidden, so their values can still be read; Qt's Tab key
    // passes over them while they are disabled.
    for (QWidget* c : std::initializer_list<QWidget*>{tfDraft, tfEnter, tfLeave, tfLength, tfLocLowRk, tfSeamHtBow,
                                                      tfSeamHtStern, tfRb, tfRmb, tfRms, tfRs})
        c->setEnabled(free);
}

