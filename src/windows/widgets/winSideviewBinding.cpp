#include "windows/widgets/winSideview.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/squColor.h"
#include "core/FailureReporter.h"
#include "core/Palette.h"
#include "design/Kayak.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "windows/widgets/EditedDesign.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <exception>
#include <initializer_list>
#include <utility>

using EditedDesign::design;

void winSideview::guardedControl(const char* control, const char* event, const DesignDoor::Change& handler)
{
    guardedControl(control, event, [this, &handler] { runCommand(handler); });
}

void winSideview::guardedControl(const char* control, const char* event, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception&) {
        const QString c = QLatin1String(control);
        const QString e = QLatin1String(event);
        FailureReporter::log(QStringLiteral("Exception: winSideview %1 %2").arg(c, e));
        FailureReporter::show(QStringLiteral("Exception -  CLASS: winSideview * CONTROL: %1 * EVENT: %2").arg(c, e));
    }
}

void winSideview::bindView()
{
    cnSideXSHost->setOpener([this] { cnSideXS->Event_Open(); });
    connect(cnSideXS, &cnIsotropic::TellWindowOpen, this, [this] { RedimensionSideXS(); });
    connect(cnSideXSHost, &CanvasHost::mouseDown, this, [this] { ClearAndDrawXS(); });
    connect(slLocation, &NoChangeSlider::TellWindowValueChanged, this, [this] {
        guardedControl("slLocation", "TellWindowValueChanged", [this] { slLocation_TellWindowValueChanged(); });
    });
    connect(tfLocation, &Ef_PosIntCmMm::TellWindowLostFocus, this, [this] {
        guardedControl("tfLocation", "TellWindowLostFocus", [this] { tfLocation_TellWindowLostFocus(); });
    });
    connect(laLocation, &ArrowLimited::preClick, this, [this] { takeFocus(); });
    connect(laLocation, &ArrowLimited::click, this,
            [this] { guardedControl("laLocation", "click", [this] { laLocation_click(); }); });
    connect(cbShowLocation, &QCheckBox::toggled, this,
            [this] { guardedControl("cbShowLocation", "Action", [this] { cbShowLocation_Action(); }); });
    connect(cnLocation, &squColor::mouseUp, this,
            [this] { guardedControl("cnLocation", "MouseUp", [this] { cnLocation_MouseUp(); }); });
    connect(tiTurnOnLocation, &QTimer::timeout, this, [this] { slLocation->respondToChange = true; });
    connect(tiDrawXS, &QTimer::timeout, this,
            [this] { guardedControl("tiDrawXS", "Action", [this] { tiDrawXS_Action(); }); });
    connect(tiCleanUp, &QTimer::timeout, this, [this] {
        guarded(QStringLiteral("tiCleanUp Action"), [this](const DesignWrite& write) { tiCleanUp_Action(write); });
    });
    connect(tiDrawDeck, &QTimer::timeout, this,
            [this] { guarded(QStringLiteral("tiDrawDeck Action"), [this] { tiDrawDeck_Action(); }); });

    // Squares that draw their element over the profile.
    for (squColor* s : {cnLocMaxDft, cnLocLowSeam, cnFaintBirdSeam, cnFaintBirdWaterline, cnCB})
        connect(s, &squColor::mouseUp, this,
                [this, s] { guarded(QStringLiteral("DrawElement"), [this, s] { DrawElement(s); }); });
    // The lateral area's colour outlives the window.
    connect(cnCLA, &squColor::mouseUp, this, [this] {
        guarded(QStringLiteral("cnCLA: MouseUp"), [this] {
            design().PAL->colorCLA = cnCLA->myColor;
            DrawElement(cnCLA);
        });
    });
    connect(pbDrawBird, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("pbDrawBird Action"), [this] {
            DrawElement(cnFaintBirdSeam);
            DrawElement(cnFaintBirdWaterline);
        });
    });

    connect(cnRuler, &squColor::mouseUp, this, [this] { drawCurrentRulerLine(); });
    connect(udaRuler, &ArrowLimited::preClick, this, [this] { takeFocus(); });
    connect(udaRuler, &ArrowLimited::click, this,
            [this] { guardedControl("udaRuler", "click", [this] { udaRuler_click(); }); });
    connect(cbRuler, &QCheckBox::toggled, this,
            [this] { guardedControl("cbRuler", "Action", [this] { cbRuler_Action(); }); });
    connect(tfRuler, &Ef_PosIntCmMm::TellWindowLostFocus, this, [this] {
        guardedControl("tfRuler", "TellWindowLosingFocus", [this] { tfRuler_TellWindowLostFocus(); });
    });
}

void winSideview::openView()
{
    const Palette& palette = *design().PAL;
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
    for (const auto& [s, colour] : colours) {
        s->myColor = colour;
        s->defaultColor = colour;
    }
    seMenu->setVisible(false);
    guardedControl("slLocation", "Open", [this] { slLocation_Open(); });
    guardedControl("efLocation", "Open", [this] { tfLocation_Open(); });
    guardedControl("laLocation", "Open", [this] { laLocation_Open(); });
    {
        // The box's state is set quietly: the line is drawn once the canvas
        // has its scale.
        const QSignalBlocker quiet(cbShowLocation);
        cbShowLocation->setChecked(design().fLocationLine);
    }
    guardedControl("tfRuler", "Open", [this] {
        udaRuler_Open();
        tfRuler_Open();
    });
    guarded(QStringLiteral("stCB_ Open"), [this] {
        design().UM->UpdateIfNecessary(QStringLiteral("CB"));
        showCentre(stCB_, stCB_Imp, design().CA->iCenterBuoy);
    });
    guarded(QStringLiteral("stCLA_ Open"), [this] {
        design().UM->UpdateIfNecessary(QStringLiteral("CLA"));
        showCentre(stCLA_, stCLA_Imp, design().SV->iCenterLateralArea);
    });
}

void winSideview::lockRocker()
{
    // While the rocker comes from its tweak curve, what shapes the rocker
    // here is locked.
    const bool free = !design().SV->isTweakActive();
    for (QWidget* c : std::initializer_list<QWidget*>{laDraft, laRb, laRmb, laRms, laRs})
        c->setVisible(free);
    for (QWidget* c : std::initializer_list<QWidget*>{tfDraft, tfEnter, tfLeave, tfLength, tfLocLowRk, tfSeamHtBow,
                                                      tfSeamHtStern, tfRb, tfRmb, tfRms, tfRs})
        c->setEnabled(free);
}

