#include "windows/widgets/winSideview.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/FailureReporter.h"
#include "core/Kayak.h"
#include "core/Location.h"
#include "core/MathMethods.h"
#include "core/NumberFormat.h"
#include "core/Palette.h"
#include "core/Pref.h"
#include "core/UpToDateManager.h"
#include "core/WriteReadCore.h"
#include "core/general/UnitText.h"
#include "geometry/CrossSection.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/XsecGroup.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <exception>

using enum WriteReadCore::Index;

namespace {

Kayak& design()
{
    return *App::instance().Vorn;
}

int stored(WriteReadCore::Index index)
{
    return design().kayakCore->coreNow_Int.get2(index);
}

int imperialMode()
{
    return App::instance().Prefer->Imperial;
}

QString areaTwin(double mm2)
{
    switch (imperialMode()) {
    case 1:
        return GeneralMethods::sDecimal_InchSquared(static_cast<int>(mm2));
    case 2:
        return GeneralMethods::sDecimalFootSquared(static_cast<int>(mm2));
    default:
        return QString();
    }
}

// The ruler methods' failures: a debug line and a two-line box.
void reportMethod(const char* method)
{
    const QString name = QLatin1String(method);
    FailureReporter::log(QStringLiteral("Exception - winSideview.") + name);
    FailureReporter::show(FailureReporter::classMethodText(QStringLiteral("winSideview"), name)
                          + QStringLiteral("\nwinSideview.") + name);
}

int rulerReach()
{
    return MathMethods::riEvenTen(static_cast<int>(stored(iLength) * 0.8));
}

}  // namespace

QString winSideview::ImperialTextFromMM(double mm)
{
    switch (imperialMode()) {
    case 1:
        return GeneralMethods::sFeetInch(mm);
    case 2:
        return GeneralMethods::sDecimalFeet(static_cast<int>(mm));
    default:
        return QString();
    }
}

int winSideview::insideHull(int station) const
{
    return std::clamp(station, 10, std::max(10, stored(iLength) - 10));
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
        guarded(QStringLiteral("tiCleanUp Action"), [this] { tiCleanUp_Action(); });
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

// Centre read-outs.

void winSideview::showCentre(QLabel* readOut, QLabel* twin, int mm)
{
    readOut->setText(NumberFormat::format(mm * 0.1, QStringLiteral("###,###,##0")));
    twin->setText(ImperialTextFromMM(mm));
}

void winSideview::RefreshAfterChange()
{
    Kayak& k = design();
    UpToDateManager& um = *k.UM;
    if (!um.CLA_Up2D) {
        um.UpdateIfNecessary(QStringLiteral("CLA"));
        showCentre(stCLA_, stCLA_Imp, k.SV->iCenterLateralArea);
    }
    if (!um.CB_Up2D) {
        um.UpdateIfNecessary(QStringLiteral("CB"));
        showCentre(stCB_, stCB_Imp, k.CA->iCenterBuoy);
    }
}

// The station panel.

void winSideview::slLocation_Open()
{
    slLocation->respondToChange = false;
    slLocation->setMinimum(1);
    slLocation->setMaximum(static_cast<int>(stored(iLength) * 0.1 - 1));
    slLocation->setValue(insideHull(design().iLocation) / 10);
    tiTurnOnLocation->start();
}

void winSideview::tfLocation_Open()
{
    Kayak& k = design();
    tfLocation->maxAllow = stored(iLength) - 10;
    tfLocation->minAllow = 10;
    k.iLocation = insideHull(k.iLocation);
    tfLocation->Value = k.iLocation;
    tfLocation->OK_Promulgate();
}

void winSideview::laLocation_Open()
{
    laLocation->setMaxAllow(stored(iLength) - 10);
    laLocation->setMinAllow(10);
    laLocation->jump = 10;
    laLocation->shiftJump = 100;
    laLocation->shiftControlJump = 200;
    laLocation->setValue(design().iLocation);
}

void winSideview::slLocation_TellWindowValueChanged()
{
    takeFocus();
    if (cbShowLocation->isChecked()) {
        EraseCurrentLocationLine();
        eraseCurrentRulerLine();
        tiCleanUp->start();
    }
    design().iLocation = insideHull(slLocation->value() * 10);
    LocationSync();
    ClearAndDrawXS();
}

void winSideview::tfLocation_TellWindowLostFocus()
{
    EraseCurrentLocationLine();
    eraseCurrentRulerLine();
    tiCleanUp->stop();
    design().iLocation = insideHull(tfLocation->Value);
    slLocation->respondToChange = false;
    LocationSync();
    tiTurnOnLocation->start();
    ClearAndDrawXS();
}

void winSideview::laLocation_click()
{
    takeFocus();
    EraseCurrentLocationLine();
    eraseCurrentRulerLine();
    design().iLocation = insideHull(laLocation->value());
    slLocation->respondToChange = false;
    LocationSync();
    tiTurnOnLocation->start();
    ClearAndDrawXS();
}

void winSideview::cbShowLocation_Action()
{
    Kayak& k = design();
    if (cbShowLocation->isChecked()) {
        DrawCurrentLocationLine();
        drawCurrentRulerLine();
    } else {
        cnMainSideIso->DrawVerticalLine(k.iLocation, k.PAL->colorGhostWhite);
        tiCleanUp->start();
    }
    k.fLocationLine = cbShowLocation->isChecked();
}

void winSideview::cnLocation_MouseUp()
{
    cnSideXS->WhiteBackground();
    cnSideXS->DrawWaterRect(design().PAL->colorWater);
    DrawLocationCrossSection();
    cbShowLocation->setChecked(true);
    design().fLocationLine = true;
    DrawCurrentLocationLine();
    drawCurrentRulerLine();
}

void winSideview::LocationSync()
{
    Kayak& k = design();
    UpdateOnlyShowingXS_Values();
    tfLocation->Value = k.iLocation;
    tfLocation->OK_Promulgate();
    laLocation->setValue(k.iLocation);
    slLocation->setValue(static_cast<int>(k.iLocation * 0.1));
    k.LOC->iLocation = k.iLocation;
    CalcAndShowNewLocationValues();
    DrawCurrentLocationLine();
    drawCurrentRulerLine();
}

void winSideview::CalcAndShowNewLocationValues()
{
    Kayak& k = design();
    k.LocationValues();
    const Location& loc = *k.LOC;
    stDeckHt_->setText(loc.sDeckHt);
    stDraftLocal_->setText(loc.sDraft);
    stWatWth_->setText(loc.sWatWth);
    stSeamWth_->setText(loc.sSeamWth);
    stSeamHt_->setText(loc.sSeamHt);
    stUnderwaterArea_->setText(loc.sUW_Area);
    stWetSur_->setText(loc.sWetSur);
    ImperialLocation();
}

void winSideview::ImperialLocation()
{
    const Location& loc = *design().LOC;
    stLocationImp->setText(ImperialTextFromMM(tfLocation->Value));
    stDeckHtImp->setText(ImperialTextFromMM(loc.rDeckHt));
    stSeamHtImp->setText(ImperialTextFromMM(loc.rSeamHt));
    stSeamWthImp->setText(ImperialTextFromMM(2.0 * loc.rSeamWth));
    stWatWthImp->setText(ImperialTextFromMM(2.0 * loc.rWatWth));
    stDraftLocalImp->setText(ImperialTextFromMM(loc.rDraft));
    stUnderwaterAreaImp->setText(areaTwin(loc.rUW_Area));
    stWetSurImp->setText(ImperialTextFromMM(loc.rWetSur));
}

void winSideview::UpdateOnlyShowingXS_Values()
{
    Kayak& k = design();
    if (k.UM->allXS_Up2D)
        return;
    const int j = insideHull(k.iLocation) / 10;
    if (j >= static_cast<int>(k.XG->axXS.size()))
        return;
    CrossSection& section = k.XG->axXS[static_cast<std::size_t>(j)];
    section.rActualWatAng = -1;
    section.rWetSurOneSec = -1;
    section.UpdateProperties();
}

void winSideview::DrawLocationCrossSection()
{
    Kayak& k = design();
    const int j = insideHull(k.iLocation) / 10;
    if (j >= static_cast<int>(k.XG->axXS.size()))
        return;
    const CrossSection& section = k.XG->axXS[static_cast<std::size_t>(j)];
    cnIsotropic& c = *cnSideXS;
    c.setForeColor(cnLocation->myColor);
    section.ProvideHullDrawArray(c);
    c.DrawD2A_AndMirror();
    // A family this program does not know draws nothing, rather than the
    // part before it a second time.
    c.Constructor();
    switch (stored(iSideType)) {
    case 0:
        section.ProvideSideArrayHollow(c);
        break;
    case 1:
        section.ProvideSideArrayStraight(c);
        break;
    case 2:
        section.ProvideSideArrayBezier(c);
        break;
    case 3:
        section.ProvideSideArraySponson(c);
        break;
    default:
        break;
    }
    c.DrawD2A_AndMirror();
    c.Constructor();
    switch (stored(iDeckType)) {
    case 0:
        section.ProvideDeckArrayEllipse(c);
        break;
    case 1:
        section.ProvideDeckArrayArch(c);
        break;
    case 2:
        section.ProvideDeckArrayBezier(c);
        break;
    default:
        break;
    }
    c.DrawD2A_AndMirror();
}

void winSideview::ClearAndDrawXS()
{
    cnSideXS->WhiteBackground();
    cnSideXS->DrawWaterRect(design().PAL->colorWater);
    DrawLocationCrossSection();
}

void winSideview::RedimensionSideXS()
{
    const Sideview::CanvasExtent box = design().SV->rSectionCanvasExtent();
    cnSideXS->xMin = box.xMin;
    cnSideXS->xMax = box.xMax;
    cnSideXS->yMin = box.yMin;
    cnSideXS->yMax = box.yMax;
    cnSideXS->InitialDimension();
}

void winSideview::DrawCurrentLocationLine()
{
    if (cbShowLocation->isChecked())
        cnMainSideIso->DrawVerticalLine(design().iLocation, cnLocation->myColor);
}

void winSideview::EraseCurrentLocationLine()
{
    if (!cbShowLocation->isChecked())
        return;
    cnMainSideIso->DrawVerticalLine(design().iLocation, design().PAL->colorGhostWhite);
    tiCleanUp->start();
}

// Timers.

void winSideview::tiDrawXS_Action()
{
    UpdateOnlyShowingXS_Values();
    DrawLocationCrossSection();
    design().LocationValues();
    stWetSur_->setText(design().LOC->sWetSur);
}

void winSideview::tiCleanUp_Action()
{
    Kayak& k = design();
    k.SV->EnforceReasonableDeckLine();
    ClearMainGraphicIso();
    DrawCurrentLocationLine();
    drawCurrentRulerLine();
    k.kayakCore->UpdateCoreDeckDataFromSV_DeckBL();
}

void winSideview::tiDrawDeck_Action()
{
    drawDeckWithMarkers(QColor(255, 0, 0));
}

// The ruler.

void winSideview::udaRuler_Open()
{
    udaRuler->setMaxAllow(rulerReach());
    udaRuler->setMinAllow(30);
    udaRuler->jump = 10;
    udaRuler->shiftJump = 100;
    udaRuler->shiftControlJump = 200;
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
        cbShowLocation->setChecked(true);
        imperialRuler();
        return;
    }
    Kayak& k = design();
    cnMainSideIso->DrawVerticalLine(k.iLocation - tfRuler->Value, k.PAL->colorGhostWhite);
    cnMainSideIso->DrawVerticalLine(k.iLocation + tfRuler->Value, k.PAL->colorGhostWhite);
}

void winSideview::tfRuler_TellWindowLostFocus()
{
    RefreshButtonClick();
    imperialRuler();
    drawCurrentRulerLine();
    udaRuler->setValue(tfRuler->Value);
}

void winSideview::imperialRuler()
{
    try {
        stRulerImp->setText(ImperialTextFromMM(tfRuler->Value));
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
        armCleanUp(10000);
    } catch (const std::exception&) {
        reportMethod("eraseCurrentRulerLine");
    }
}

void winSideview::armCleanUp(int period)
{
    tiCleanUp->setInterval(period);
    tiCleanUp->start();
}
