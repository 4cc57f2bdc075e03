// The tweak windows' shared drawing, read-outs and station panel.
#include "windows/widgets/TweakWindow.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"
#include "core/NumberFormat.h"
#include "core/Palette.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CrossSection.h"
#include "geometry/Sideview.h"
#include "geometry/StationSection.h"
#include "geometry/XsecGroup.h"
#include "windows/ShownSection.h"
#include "windows/widgets/StationControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace {

int stored(Kayak& k, int index)
{
    return k.storedNow(index);
}

}  // namespace

void TweakWindow::refreshButtonClick()
{
    handlers.method(QStringLiteral("refreshButtonClick"), [this] {
        // locationSync runs last because it ends by drawing the location line, which a later
        // resize or clear could wipe out.
        mainCanvasResize();
        whereSelectedBezCanvasResize();
        clearMainGraphicIso();
        locationSync();
    });
}

void TweakWindow::drawElement(squColor* square)
{
    handlers.method(QStringLiteral("drawElement"), [this, square] {
        if (square == cnNonTwk)
            refreshButtonClick();
    });
}

void TweakWindow::whereSelectedBezCanvasResize()
{
    cnIsotropic& s = *cnWhereSelectedBez;
    // The strip spans the whole kayak with 10 spare at each end: a stored length of 5000 gives x
    // from -10 to 5010. The limits are set before InitialDimension, which gets no arguments.
    s.xMin = -10;
    s.xMax = stored(design(), WriteReadCore::iLength) + 10;
    s.yMin = -10;
    s.yMax = 10;
    s.InitialDimension();
    s.ColorBackground(QColor(102, 204, 255));
}

void TweakWindow::chosenChangeRedrawControls()
{
    handlers.method(names_.chosenRedraw, [this] {
        const int c = chosenIndex();
        const int n = pointCount();
        shownChosen_ = c;
        QWidget* group[] = {stLocChosenBez, stLocChosenBezImp, chosenValue_,    chosenValueImp_,
                            stLocation,     valueHeading_,     locationArrows_, valueArrows_};
        // An index of -1 means no point is chosen, and then the read-outs, heading and arrows all
        // vanish together.
        for (QWidget* w : group)
            w->setVisible(c != -1);
        // The two points at each end cannot be deleted. With 7 points the button shows for indices
        // 2 to 4; with 4 or fewer the range is empty, and -1 fails the first test.
        pbDeletePoint->setVisible(c >= 2 && c <= n - 3);
        if (c != -1) {
            const int x = chosenX();
            const int y = chosenY();
            // Chosen positions are whole millimetres and are shown in centimetres, so 1234 reads
            // 123.4; dividing by 10.0 rather than 10 keeps the last digit.
            stLocChosenBez->setText(NumberFormat::format(x / 10.0, QStringLiteral("##0.0")));
            stLocChosenBezImp->setText(GeneralMethods::imperialTextFromMM(x));
            showChosenValue(y);
        }
        drawWhereSelectedBez();
    });
}

void TweakWindow::eraseCurrentLocationLine()
{
    // Erasing means drawing over the line in ghost white at the current iLocation, so this has to
    // run before iLocation changes. With the box unticked it does nothing.
    handlers.method(QStringLiteral("eraseCurrentLocationLine"), [this] {
        if (cbShowLocation->isChecked())
            mainCanvas_->DrawVerticalLine(design().iLocation, design().PAL->colorGhostWhite);
    });
}

void TweakWindow::locationSync()
{
    handlers.method(QStringLiteral("locationSync"), [this] {
        const int s = design().iLocation;
        updateOnlyShowingXS_Values();
        // The station field still being typed in keeps its text: a redraw
        // only draws.
        if (!tfLocation->holdsTypedText()) {
            tfLocation->Value = s;
            tfLocation->OK_Promulgate();
        }
        laLocation->setValue(s);
        // The slider counts centimetres: station 1234 becomes 123, and a slider answering that
        // change would send the station back to 1230. For that reason moveStation silences it when
        // the field or arrows set the station.
        slLocation->setValue(s / 10);
        showStationValues(s);
        stLocationImp->setText(GeneralMethods::imperialTextFromMM(tfLocation->Value));
        drawCurrentLocationLine();
    });
}

void TweakWindow::drawCurrentLocationLine()
{
    handlers.method(QStringLiteral("drawCurrentLocationLine"), [this] {
        if (cbShowLocation->isChecked())
            mainCanvas_->DrawVerticalLine(design().iLocation, cnLocation->myColor);
    });
}

void TweakWindow::clearAndDrawXS()
{
    handlers.method(QStringLiteral("clearAndDrawXS"), [this] {
        sectionCanvas_->WhiteBackground();
        sectionCanvas_->DrawWaterRect(design().PAL->colorWater);
        drawLocationCrossSection();
    });
}

void TweakWindow::drawLocationCrossSection()
{
    Kayak& k = design();
    // Sections lie 10 mm apart, so station 1234 uses index 123. An index outside the vector draws
    // nothing and leaves the background and water as they are.
    const int j = k.iLocation / 10;
    if (j < 0 || j >= static_cast<int>(k.XG->axXS.size()))
        return;
    StationSection::draw(*sectionCanvas_, k.XG->axXS[static_cast<std::size_t>(j)], stored(k, WriteReadCore::iSideType),
                         stored(k, WriteReadCore::iDeckType), cnLocation->myColor);
}

void TweakWindow::redimensionStationXS()
{
    Kayak& k = design();
    // Adding 2 before halving leaves room at both sides: a stored width of 600 or 601 gives 301,
    // so the canvas runs from -301 to 301.
    const int half = (stored(k, WriteReadCore::iSeamMaxWth) + 2) / 2;
    sectionCanvas_->xMin = -half;
    sectionCanvas_->xMax = half;
    sectionCanvas_->yMin = -stored(k, WriteReadCore::iRockMaxDrft) - 1;
    sectionCanvas_->yMax = k.SV->iHighestDeck + 1;
    sectionCanvas_->InitialDimension();
}

void TweakWindow::updateOnlyShowingXS_Values()
{
    handlers.method(QStringLiteral("updateOnlyShowingXS_Values"), [] {
        Kayak& k = design();
        ShownSection::update(k, k.iLocation);
    });
}

int TweakWindow::bestX_ForNewBez(int x)
{
    try {
        return searchNewPointStation(x);
    } catch (const std::exception&) {
        const QString dotted = names_.window + QStringLiteral(".bestX_ForNewBez");
        FailureReporter::log(QStringLiteral("Exception - ") + dotted);
        FailureReporter::show(FailureReporter::classMethodText(names_.window, QStringLiteral("bestX_ForNewBez")) +
                              QStringLiteral("\n") + dotted);
        return 0;
    }
}

void TweakWindow::refreshAtYourLeisure()
{
    // Starting a running QTimer restarts it, so each further change puts the refresh off to ten
    // seconds after the latest one.
    tiRefresh->setInterval(10000);
    tiRefresh->start();
}

// Station panel.

void TweakWindow::bindStation()
{
    sectionHost_->setOpener([this] { sectionCanvas_->Event_Open(); });
    connect(sectionCanvas_, &cnIsotropic::TellWindowOpen, this, [this] { redimensionStationXS(); });
    connect(sectionHost_, &CanvasHost::mouseDown, this, [this] { clearAndDrawXS(); });
    connect(slLocation, &NoChangeSlider::TellWindowValueChanged, this, [this] {
        handlers.control(names_.sliderFailure, QStringLiteral("TellWindowValueChanged"), [this] {
            // locationSync also sets the slider, and while respondToChange is off such a change is
            // not taken for a move by the user.
            if (!slLocation->respondToChange)
                return;
            moveStation(slLocation->value() * 10, false, true);
        });
    });
    connect(tfLocation, &Ef_PosIntCmMm::TellWindowLostFocus, this, [this] {
        handlers.control(QStringLiteral("tfLocation"), QStringLiteral("TellWindowLostFocus"),
                         [this] { moveStation(tfLocation->Value, true, names_.fieldRefreshes); });
    });
    connect(laLocation, &ArrowLimited::click, this, [this] {
        const auto click = [this] {
            moveStation(laLocation->value(), true, true);
        };
        if (names_.arrowsFailAsMethod)
            handlers.method(QStringLiteral("laLocation_click"), click);
        else
            handlers.control(QStringLiteral("laLocation"), QStringLiteral("click"), click);
    });
    // The slider answers again only when this timer fires, not as soon as moveStation returns.
    connect(tiTurnOnLocation, &QTimer::timeout, this, [this] { slLocation->respondToChange = true; });
    connect(cbShowLocation, &QCheckBox::toggled, this, [this] {
        handlers.control(QStringLiteral("cbShowLocation"), QStringLiteral("Action"), [this] { cbShowLocation_Action(); });
    });
    connect(cnLocation, &squColor::mouseUp, this, [this] { cnLocation_MouseUp(); });
}

void TweakWindow::slLocation_Open()
{
    StationControls::openSlider(*slLocation, *tiTurnOnLocation, stored(design(), WriteReadCore::iLength),
                                design().iLocation);
}

void TweakWindow::tfLocation_Open()
{
    StationControls::openField(*tfLocation, stored(design(), WriteReadCore::iLength), design().iLocation);
}

void TweakWindow::laLocation_Open()
{
    StationControls::openArrows(*laLocation, stored(design(), WriteReadCore::iLength), design().iLocation);
}

void TweakWindow::moveStation(int station, bool quietSlider, bool scheduleRefresh)
{
    // The old line must go first, while iLocation still holds the station it was drawn at.
    eraseCurrentLocationLine();
    const int length = stored(design(), WriteReadCore::iLength);
    // A station stays 10 mm clear of both ends, so length 5000 allows 10 to 4990. The inner max
    // matters for lengths under 20, where length - 10 would fall below 10 and std::clamp would
    // have its bounds reversed, which is undefined.
    design().iLocation = std::clamp(station, 10, std::max(10, length - 10));
    if (quietSlider)
        slLocation->respondToChange = false;
    locationSync();
    if (quietSlider)
        tiTurnOnLocation->start();
    clearAndDrawXS();
    if (scheduleRefresh)
        refreshAtYourLeisure();
}

void TweakWindow::stationFromCaption()
{
    if (chosenIndex() == -1) {
        DialogService::instance().beep();
        return;
    }
    moveStation(chosenX(), true, false);
}

void TweakWindow::cbShowLocation_Action()
{
    Kayak& k = design();
    // eraseCurrentLocationLine cannot serve here: by now the box may be unticked, and that method
    // draws only while it is ticked.
    if (cbShowLocation->isChecked())
        drawCurrentLocationLine();
    else
        mainCanvas_->DrawVerticalLine(k.iLocation, k.PAL->colorGhostWhite);
    k.fLocationLine = cbShowLocation->isChecked();
    refreshAtYourLeisure();
}

void TweakWindow::cnLocation_MouseUp()
{
    sectionCanvas_->WhiteBackground();
    sectionCanvas_->DrawWaterRect(design().PAL->colorWater);
    drawLocationCrossSection();
    // If the box was off, this emits toggled and cbShowLocation_Action draws the line and sets the
    // flag. If it was already on, no signal comes, so the two lines below do the work themselves.
    cbShowLocation->setChecked(true);
    design().fLocationLine = true;
    drawCurrentLocationLine();
}
