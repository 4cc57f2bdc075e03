// The cross-section window's control handlers: section shapes, the station
// controls, colour squares and switches, the section range and its commands.
#include "windows/widgets/winCrossX.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosInteger.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangePopUp.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/StationRangeEnds.h"
#include "controls/widgets/squColor.h"
#include "core/CheckedFailure.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "design/widgets/EditedDesign.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "windows/CrossXRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <string>

namespace {

// Erase colour handed to changeStation by the station field, the arrows and the slider; a press on
// the miniature passes the palette's colorGhostWhite instead.
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

using EditedDesign::design;
using EditedDesign::stored;
using EditedDesign::store;

// A missing key throws instead of yielding 0, because rangeOpen reads a remembered stop of 0 as
// the stern and would take the gap for a real choice.
int remembered(const char* key)
{
    // Taken by const reference, so the map is not copied, and constFind adds no entry for a key
    // that is absent.
    const QMap<QString, int>& bank = App::instance().memoryBank;
    const auto kept = bank.constFind(QLatin1String(key));
    if (kept == bank.constEnd())
        throw CheckedFailure(std::string("nothing remembered under ") + key);
    return kept.value();
}

}  // namespace

// Section shapes.

void winCrossX::bindShapeControls()
{
    // Each shape handler runs inside handlers.shown under its own label and receives a
    // DesignWrite. Every store into the design takes that object, so a new handler that changes a
    // stored value has to be bound in the same form.
    connect(sbSideCp, &QSlider::valueChanged, this, [this] {
        handlers.shown(QStringLiteral("sbSideCp ValueChanged"),
                       [this](const DesignWrite& write) { sideSliderChanged(write, sbSideCp, stSideCp, WriteReadCore::iSideCP, 1); });
    });
    // The last argument is the scale from slider to stored value: sbFairRadius at 7 shows 7 and
    // stores 70, while sbSideCp stores what it shows.
    connect(sbFairRadius, &QSlider::valueChanged, this, [this] {
        handlers.shown(QStringLiteral("sbFairRadius ValueChanged"),
                       [this](const DesignWrite& write) { sideSliderChanged(write, sbFairRadius, stFairRadius, WriteReadCore::iFairStraightSide, 10); });
    });
    connect(sbPeak, &QSlider::valueChanged, this, [this] {
        handlers.shown(QStringLiteral("sbPeak ValueChanged"),
                       [this](const DesignWrite& write) { deckSliderChanged(write, sbPeak, stPeak, WriteReadCore::iDeckPeak); });
    });
    connect(sbDeckCp, &QSlider::valueChanged, this, [this] {
        handlers.shown(QStringLiteral("sbDeckCp ValueChanged"),
                       [this](const DesignWrite& write) { deckSliderChanged(write, sbDeckCp, stDeckCp, WriteReadCore::iDeckCP); });
    });
    connect(puSide, &NoChangePopUp::TellWindowChange, this,
            [this] { handlers.shown(QStringLiteral("puSide TellWindowChange"), [this](const DesignWrite& write) { puSide_TellWindowChange(write); }); });
    connect(puDeck, &NoChangePopUp::TellWindowChange, this,
            [this] { handlers.shown(QStringLiteral("puDeck TellWindowChange"), [this](const DesignWrite& write) { puDeck_TellWindowChange(write); }); });
    connect(slArchFairCircle, &NoChangeSlider::TellWindowValueChanged, this, [this] {
        handlers.shown(QStringLiteral("slArchFairCircle TellWindowValueChanged"),
                       [this](const DesignWrite& write) { slArchFairCircle_TellWindowValueChanged(write); });
    });
}

// Common end of every shape edit. Both flags are set before ItemChanged, so whatever that call
// runs already finds the design marked as changed.
void winCrossX::shapeEdited()
{
    Kayak& k = design();
    k.fDirty = true;
    LocalChange = true;
    k.UM->ItemChanged(QStringLiteral("sectionShape"));
}

// The label and the drawing follow the slider every time, but the design is written and marked
// dirty only when the scaled value differs from the stored one. Setting the slider from code to
// what is already stored therefore leaves the design unchanged.
void winCrossX::sideSliderChanged(const DesignWrite& write, QSlider* slider, QLabel* readOut, int index, int scale)
{
    readOut->setText(QString::number(slider->value()));
    // Compared in stored units. With scale 10 a stored 70 matches slider position 7 and nothing is
    // written; a stored 73 matches no position, so a change to 7 replaces it with 70.
    if (stored(index) != slider->value() * scale) {
        store(write, index, slider->value() * scale);
        shapeEdited();
    }
    DrawSideAtLocation();
}

// Same rule as sideSliderChanged, for values stored exactly as shown, and it redraws the deck
// instead of the side.
void winCrossX::deckSliderChanged(const DesignWrite& write, QSlider* slider, QLabel* readOut, int index)
{
    readOut->setText(QString::number(slider->value()));
    if (stored(index) != slider->value()) {
        store(write, index, slider->value());
        shapeEdited();
    }
    DrawDeckAtLocation();
}

// The pop-up's index is itself the stored side type, so the order of its entries must agree with
// the 1 and 2 tested in ShowHideSliders. The store comes first because both ShowHideSliders and
// the painter's setup read the stored type, not the pop-up.
void winCrossX::puSide_TellWindowChange(const DesignWrite& write)
{
    store(write, WriteReadCore::iSideType, puSide->currentIndex());
    ShowHideSliders();
    DrawSideAtLocation();
    shapeEdited();
}

// Works like puSide_TellWindowChange for the deck: the index is stored as the type before the
// controls and the drawing read it back.
void winCrossX::puDeck_TellWindowChange(const DesignWrite& write)
{
    store(write, WriteReadCore::iDeckType, puDeck->currentIndex());
    ShowHideSliders();
    DrawDeckAtLocation();
    shapeEdited();
}

// The label shows the slider's own number while the design holds five times that: 12 on the slider
// is stored as 60. There is no comparison with the stored value here, so each signal marks the
// design as changed.
void winCrossX::slArchFairCircle_TellWindowValueChanged(const DesignWrite& write)
{
    stArchFairCircle->setText(QString::number(slArchFairCircle->value()));
    store(write, WriteReadCore::iFairArchDeck, slArchFairCircle->value() * 5);
    DrawDeckAtLocation();
    shapeEdited();
}

// Chooses the visible controls from the stored types, so a caller that changes a type must store
// it before calling. Deck and side are decided separately.
void winCrossX::ShowHideSliders()
{
    handlers.shown(QStringLiteral("ShowHideSliders"), [this] {
        const int side = stored(WriteReadCore::iSideType);
        const int deck = stored(WriteReadCore::iDeckType);
        const auto show = [](std::initializer_list<QWidget*> controls, bool visible) {
            for (QWidget* c : controls)
                c->setVisible(visible);
        };
        // Type 2 shows the control-point slider with its labels and type 1 the other set. For any
        // other type both tests fail, and all of that part's sliders are hidden.
        show({sbDeckCp, stDeckCp, stDeckShallow, stDeckFull}, deck == 2);
        show({sbSideCp, stSideCp, stSideShallow, stSideFull}, side == 2);
        show({sbPeak, stPeak, stArch, stFlat, slArchFairCircle, stArchRound, stArchSharp, stArchFairCircle},
             deck == 1);
        show({sbFairRadius, stFairRadius, stFairAngular, stFairSmooth}, side == 1);
    });
}

// Station controls.

void winCrossX::bindStationControls()
{
    // The field, the arrows, the slider and a press on the miniature all lead to changeStation,
    // which keeps them in step with one another.
    connect(tfLocation, &Ef_PosIntCmMm::TellWindowLostFocus, this, [this] {
        handlers.shown(QStringLiteral("tfLocation TellWindowLostFocus"), [this] { tfLocation_TellWindowLostFocus(); });
    });
    connect(laLocation, &ArrowLimited::click, this,
            [this] { handlers.shown(QStringLiteral("laLocation click"), [this] { laLocation_click(); }); });
    connect(slLocation, &NoChangeSlider::TellWindowValueChanged, this, [this] {
        handlers.shown(QStringLiteral("slLocation TellWindowValueChanged"), [this] { slLocation_TellWindowValueChanged(); });
    });
    connect(cnLocateXSHost, &CanvasHost::mouseDown, this, [this](QPoint pixel) {
        handlers.shown(QStringLiteral("cnLocateXS MouseDown"), [this, pixel] { cnLocateXS_MouseDown(pixel); });
    });
    // Opening the host runs the canvas's own Event_Open. The window answers TellWindowOpen by
    // setting the bird's-eye ranges, the same ones that ArbBirdLoc_Action uses.
    cnLocateXSHost->setOpener([this] { cnLocateXS->Event_Open(); });
    connect(cnLocateXS, &cnIsotropic::TellWindowOpen, this, [this] {
        handlers.shown(QStringLiteral("cnLocateXS TellWindowOpen"), [this] { RefreshDimensionLocation(); });
    });
    // toggled fires for the button going off as well as for the one going on, so both handlers
    // return at once when their button is not checked.
    connect(ArbBirdLoc, &QRadioButton::toggled, this,
            [this] { handlers.shown(QStringLiteral("ArbBirdLoc Action"), [this] { ArbBirdLoc_Action(); }); });
    connect(ArbSideLoc, &QRadioButton::toggled, this,
            [this] { handlers.shown(QStringLiteral("ArbSideLoc Action"), [this] { ArbSideLoc_Action(); }); });
    // A check box set by code acts as a click would.
    connect(cbShowLocation, &QCheckBox::toggled, this,
            [this] { handlers.shown(QStringLiteral("cbShowLocation Action"), [this] { cbShowLocation_Action(); }); });
    connect(cnLocation, &squColor::mouseUp, this,
            [this] { handlers.shown(QStringLiteral("cnLocation MouseUp"), [this] { cnLocation_MouseUp(); }); });
}

// The single path for moving the station: it moves the line in the miniature, brings controls and
// read-outs up to date, then redraws the section. whenHidden matters only while cbShowLocation is
// unticked. The hexagon and seam marks are left to the caller, which runs HexSeam afterwards.
void winCrossX::changeStation(int station, const QColor& erase, WhenHidden whenHidden)
{
    Kayak& k = design();
    // The old line must be painted over while iLocation still holds the old station; after the
    // assignment its position is lost and the line would stay on the miniature.
    cnLocateXS->DrawVerticalLine(k.iLocation, erase);
    k.iLocation = station;
    cnLocateXS->DrawVerticalLine(station, cnLocation->myColor);
    // The whole miniature is drawn again a second after the last change.
    tiLocatorGraphic->start();
    // LocationSync must come first: ImperialLocation converts the figures in LOC and the value in
    // tfLocation, and both are refreshed there. The other way round the imperial labels would lag
    // one station behind.
    LocationSync();
    ImperialLocation();
    if (cbShowLocation->isChecked()) {
        RefreshLocationDraw();
        return;
    }
    switch (whenHidden) {
    case WhenHidden::TickBox:
        // Ticking the box fires toggled, and cbShowLocation_Action then draws the section, so no
        // draw call is needed here.
        cbShowLocation->setChecked(true);
        break;
    // Leaves the canvas as it is, so moving the slider does not wipe a range of sections drawn
    // earlier.
    case WhenHidden::KeepPicture:
        break;
    // With the box unticked RefreshLocationDraw clears the canvas and paints the water but draws
    // no station section.
    case WhenHidden::ClearCanvas:
        RefreshLocationDraw();
        break;
    }
}

// Leaving the field without a new value does not move the station; only the marks are drawn again.
void winCrossX::tfLocation_TellWindowLostFocus()
{
    if (tfLocation->Value != tfLocation->lastValue) {
        changeStation(tfLocation->Value, White, WhenHidden::TickBox);
        tfLocation->OK_Promulgate();
    }
    HexSeam();
}

void winCrossX::laLocation_click()
{
    changeStation(laLocation->value(), White, WhenHidden::TickBox);
    HexSeam();
}

// Stations from the slider are whole tens, rounded down by the integer division: 347 / 10 * 10
// gives 340, which stationIndex turns into section 34. The handle is put back on the rounded value
// without signalling again.
void winCrossX::slLocation_TellWindowValueChanged()
{
    const int station = slLocation->value() / 10 * 10;
    New_slLocationValue(station);
    changeStation(station, White, WhenHidden::KeepPicture);
    HexSeam();
}

// With Shift held the press only blanks the miniature and the station stays put. Otherwise the
// pressed x becomes the new station. The result is false on both paths, and the connection ignores
// it.
bool winCrossX::cnLocateXS_MouseDown(QPoint pixel)
{
    if (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) {
        cnLocateXS->WhiteBackground();
        return false;
    }
    // Must run before the next line, which takes the converted coordinate from PixelToX.
    cnLocateXS->PixelToXY(pixel.x(), pixel.y());
    const int station = CrossXRules::stationFromPress(cnLocateXS->PixelToX, stored(WriteReadCore::iLength));
    changeStation(station, design().PAL->colorGhostWhite, WhenHidden::ClearCanvas);
    HexSeam();
    return false;
}

// The ranges are set before drawing because the curves and the station line are drawn in whatever
// ranges the canvas holds.
void winCrossX::ArbBirdLoc_Action()
{
    if (!ArbBirdLoc->isChecked())
        return;
    RefreshDimensionLocation();
    DrawGraphicThatShowsLocation();
}

// Counterpart of ArbBirdLoc_Action for the side view, with the ranges taken from the profile.
void winCrossX::ArbSideLoc_Action()
{
    if (!ArbSideLoc->isChecked())
        return;
    profileRangesOfLocator();
    DrawGraphicThatShowsLocation();
}

// Leaves a margin of 10 on every side. With iLength 5200, iRockMaxDrft 120 and iHighestDeck 300, x
// runs from -10 to 5210 and y from -130 to 310. InitialDimension comes last, once all four limits
// are in place.
void winCrossX::profileRangesOfLocator()
{
    Kayak& k = design();
    cnLocateXS->xMin = -10;
    cnLocateXS->xMax = stored(WriteReadCore::iLength) + 10;
    cnLocateXS->yMin = -(stored(WriteReadCore::iRockMaxDrft) + 10);
    cnLocateXS->yMax = k.SV->iHighestDeck + 10;
    cnLocateXS->InitialDimension();
}

// Runs for a click and also when changeStation or cnLocation_MouseUp ticks the box. Unticking
// clears the whole canvas, including any drawn range, and leaves only the water.
void winCrossX::cbShowLocation_Action()
{
    if (cbShowLocation->isChecked()) {
        RefreshLocationDraw();
        HexSeam();
    } else {
        cnMainXS->WhiteBackground();
        DrawWater();
    }
}

// The new colour goes to the palette first. If the section is visible it is drawn over itself in
// the new colour without clearing; if not, ticking the box draws it through cbShowLocation_Action.
void winCrossX::cnLocation_MouseUp()
{
    design().PAL->colorLocation = cnLocation->myColor;
    if (cbShowLocation->isChecked()) {
        // Sets the pen before the draw, in the order RefreshLocationDraw uses. The painter is
        // built afresh from the squares, so it already has the new colour.
        WhatColor(stationIndex(), CrossXRules::Current);
        DrawLocationX(cnMainXS, stationIndex());
    } else {
        cbShowLocation->setChecked(true);
    }
}

// Colour squares and switches.

void winCrossX::bindColourControls()
{
    // cnLocation is not in this list, as it has its own handler among the station controls. A
    // square added here also needs a row in the table of squareMouseUp, or its colour will not
    // reach the palette.
    for (squColor* s : {cnWater, cnHullXS, cnBowDeckXS, cnSternDeckXS, cnBowSideXS, cnSternSideXS, cnBowHullXS,
                        cnSternHullXS, cnHex, cnSeam, cnBirdSeam, cnBirdWater, cnSideSeam, cnRocker, cnSideDeck}) {
        // The pointer s is captured by value, since the loop variable is gone by the time the
        // signal fires.
        connect(s, &squColor::mouseUp, this,
                [this, s] { handlers.shown(QStringLiteral("MouseUp"), [this, s] { squareMouseUp(s); }); });
    }
    // Water lies beneath the section, so switching it means drawing everything again. That wipes
    // the hexagon and seam marks, and HexSeam puts back those that are ticked.
    connect(cbWater, &QCheckBox::toggled, this, [this] {
        handlers.shown(QStringLiteral("cbWater Action"), [this] {
            RefreshLocationDraw();
            HexSeam();
        });
    });
    connect(cbSameColor, &QCheckBox::toggled, this, [this] {
        handlers.shown(QStringLiteral("cbSameColor Action"), [this] { MultiColorVisible(!cbSameColor->isChecked()); });
    });
    connect(cbSeam, &QCheckBox::toggled, this,
            [this] { handlers.shown(QStringLiteral("cbSeam Action"), [this] { cbSeam_Action(); }); });
    connect(cbHex, &QCheckBox::toggled, this,
            [this] { handlers.shown(QStringLiteral("cbHex Action"), [this] { cbHex_Action(); }); });
    // The palette's mode is passed by reference, so displayModeChanged both compares with it and
    // updates it.
    connect(puDeckHull, &QComboBox::currentIndexChanged, this, [this] {
        handlers.shown(QStringLiteral("puDeckHull Change"),
                       [this] { displayModeChanged(puDeckHull, design().PAL->XS_DeckHull); });
    });
    connect(puBiUniLat, &QComboBox::currentIndexChanged, this, [this] {
        handlers.shown(QStringLiteral("puBiUniLat Change"),
                       [this] { displayModeChanged(puBiUniLat, design().PAL->XS_UniBi); });
    });
    connect(puTransparent, &NoChangePopUp::TellWindowChange, this, [this] {
        handlers.shown(QStringLiteral("puTransparent TellWindowChange"), [this] { puTransparent_TellWindowChange(); });
    });
}

// Sets both colours, so the square's default becomes the colour it was opened with. update() asks
// Qt to repaint it.
void winCrossX::squareOpen(squColor* square, const QColor& colour)
{
    square->myColor = colour;
    square->defaultColor = square->myColor;
    square->update();
}

// Saves the square's colour in its palette entry, then redraws what can be redrawn alone. The
// squares for hull, deck and side parts match nothing in DrawElement, so their new colour shows at
// the next section drawing, when painterOn reads the squares.
void winCrossX::squareMouseUp(squColor* square)
{
    Palette& pal = *design().PAL;
    const std::pair<squColor*, QColor*> entries[] = {
        {cnWater, &pal.colorWater},           {cnHullXS, &pal.colorHullXS},
        {cnBowDeckXS, &pal.colorBowDeckXS},   {cnSternDeckXS, &pal.colorSternDeckXS},
        {cnBowSideXS, &pal.colorBowSideXS},   {cnSternSideXS, &pal.colorSternSideXS},
        {cnBowHullXS, &pal.colorBowHullXS},   {cnSternHullXS, &pal.colorSternHullXS},
        {cnHex, &pal.colorHex},               {cnSeam, &pal.colorSeam},
        {cnBirdSeam, &pal.colorBirdSeam},     {cnBirdWater, &pal.colorBirdWater},
        {cnSideSeam, &pal.colorSideSeam},     {cnRocker, &pal.colorRocker},
        {cnSideDeck, &pal.colorSideDeck}};
    // Squares are matched by address, and each appears once in the table, so at most one entry is
    // written.
    for (const auto& [s, entry] : entries) {
        if (s == square)
            *entry = square->myColor;
    }
    if (square == cnHex) {
        DrawLocalHex();
    } else if (square == cnSeam) {
        DrawSeam();
    } else {
        // A new water colour cannot be painted over the finished section, so the canvas is cleared
        // and built up again, and only if water is shown.
        if (square == cnWater && cbWater->isChecked())
            RefreshLocationDraw();
        DrawElement(square);
    }
}

// Ticking can draw the mark on top of the picture. Unticking has to clear and redraw everything,
// which also wipes the hexagon, so that is drawn again if it is still ticked.
void winCrossX::cbSeam_Action()
{
    if (cbSeam->isChecked()) {
        DrawSeam();
        return;
    }
    RefreshLocationDraw();
    if (cbHex->isChecked())
        DrawLocalHex();
}

// Mirror of cbSeam_Action, with the seam mark as the one to restore.
void winCrossX::cbHex_Action()
{
    if (cbHex->isChecked()) {
        DrawLocalHex();
        return;
    }
    RefreshLocationDraw();
    if (cbSeam->isChecked())
        DrawSeam();
}

// Returns early when the pop-up already agrees with the mode, so filling it from the palette does
// not resize the canvas. The index itself is the mode that RedimensionCanvas passes to canvasBox.
void winCrossX::displayModeChanged(QComboBox* popUp, int& mode)
{
    if (mode == popUp->currentIndex())
        return;
    mode = popUp->currentIndex();
    RedimensionCanvas();
}

// The other presentations draw deck, side and hull regardless of the three outline boxes, so those
// boxes and the colour switch are shown only for the first entry. The part colours return with it
// only if cbSameColor is unticked.
void winCrossX::puTransparent_TellWindowChange()
{
    const bool transparent = puTransparent->currentIndex() == 0;
    if (!transparent)
        MultiColorVisible(false);
    else if (!cbSameColor->isChecked())
        MultiColorVisible(true);
    for (QWidget* c : std::initializer_list<QWidget*>{cbSameColor, cnHullXS, cbDeck, cbSide, cbHull})
        c->setVisible(transparent);
    cnMainXS->setForeColor(Black);
}

// Changes visibility only. The hidden squares keep their colours, and painterOn still hands them
// to the painter together with the state of cbSameColor.
void winCrossX::MultiColorVisible(bool show)
{
    for (QWidget* c : std::initializer_list<QWidget*>{gbDeck, gbHull, gbSide, cnBowDeckXS, cnSternDeckXS,
                                                      cnBowHullXS, cnSternHullXS, cnBowSideXS, cnSternSideXS,
                                                      stBowDeck, stSternDeck, stBowHull, stSternHull, stBowSide,
                                                      stSternSide})
        c->setVisible(show);
}

// The section range.

void winCrossX::bindRangeControls()
{
    // Each range value lives in a field and a stepper that must agree. Start and stop also limit
    // one another, so their handlers do more than copy; the interval depends on neither end and is
    // simply copied across.
    connect(efStart, &EditField_PosInteger::TellWindowLostFocus, this, [this] {
        handlers.shown(QStringLiteral("efStart TellWindowLostFocus"), [this] { efStart_TellWindowLostFocus(); });
    });
    connect(efStop, &EditField_PosInteger::TellWindowLostFocus, this, [this] {
        handlers.shown(QStringLiteral("efStop TellWindowLostFocus"), [this] { efStop_TellWindowLostFocus(); });
    });
    connect(efInterval, &EditField_PosInteger::TellWindowLostFocus, this,
            [this] { laInterval->setValue(efInterval->value); });
    connect(laStart, &ArrowLimited::click, this,
            [this] { handlers.shown(QStringLiteral("laStart click"), [this] { laStart_click(); }); });
    connect(laStop, &ArrowLimited::click, this,
            [this] { handlers.shown(QStringLiteral("laStop click"), [this] { laStop_click(); }); });
    connect(laInterval, &ArrowLimited::click, this, [this] {
        efInterval->value = laInterval->value();
        efInterval->value2Text();
    });
    for (QCheckBox* box : {cbDeck, cbSide, cbHull})
        connect(box, &QCheckBox::toggled, this, [this] { outlineBoxAction(); });
    // Stored lengths are divided by ten to give section numbers. With iSeamLocMaxWth 2600, iLength
    // 5200 and an interval of 10, the bow range is 10 to 260, the stern range 260 to 520 and the
    // entire range 10 to 520.
    connect(pbBowOnly, &QPushButton::clicked, this, [this] {
        handlers.shown(QStringLiteral("pbBowOnly Action"), [this] {
            setRange(efInterval->value, stored(WriteReadCore::iSeamLocMaxWth) / 10);
        });
    });
    connect(pbSternOnly, &QPushButton::clicked, this, [this] {
        handlers.shown(QStringLiteral("pbSternOnly Action"), [this] {
            setRange(stored(WriteReadCore::iSeamLocMaxWth) / 10, stored(WriteReadCore::iLength) / 10);
        });
    });
    connect(pbEntire, &QPushButton::clicked, this, [this] {
        handlers.shown(QStringLiteral("pbEntire Action"), [this] {
            setRange(efInterval->value, stored(WriteReadCore::iLength) / 10);
        });
    });
    // Draws over what is already on the canvas, so several ranges can be laid on top of each
    // other; pbClearDraw wipes the canvas first.
    connect(pbDrawRange, &QPushButton::clicked, this, [this] {
        handlers.shown(QStringLiteral("pbDrawRange Action"), [this] {
            drawRangeByPresentation();
        });
    });
    connect(pbClearDraw, &QPushButton::clicked, this, [this] {
        handlers.shown(QStringLiteral("pbClearDraw Action"), [this] {
            ClearMainGraphic();
            drawRangeByPresentation();
        });
    });
}

// Fills a field and its stepper as the window opens or when the limits change. The control name
// picks the remembered key and the limits, and any name other than Stop or Interval is treated as
// the start.
void winCrossX::rangeOpen(EditField_PosInteger* field, ArrowLimited* stepper, const char* control, RangeFrom from)
{
    const QString name = QLatin1String(control);
    const bool isStop = name == QLatin1String("Stop");
    const bool isInterval = name == QLatin1String("Interval");
    const char* key = isStop ? "xSec_Stop" : isInterval ? "xSec_Interval" : "xSec_Start";
    int minimum = 0;
    int maximum = 0;
    // With iLength 5200 the start may run from 1 to 519, the stop from 2 to 520 and the interval
    // from 1 to 100, the smaller of 260 and 100. The start's maximum is one below the stop's, so
    // there is always a section left for the end.
    const auto limits = [&] {
        const int length = stored(WriteReadCore::iLength);
        minimum = isStop ? 2 : 1;
        maximum = isStop ? length / 10 : isInterval ? std::min(length / 20, 100) : length / 10 - 1;
    };
    // The remembered value, or the one shown, within the limits; an end of 0
    // stands for the stern.
    const int shown = stepper->value();
    // With a maximum of 520, a stop of 0 or 900 becomes 520, and a start of 0 becomes 1. The
    // minimum is applied last and so wins if a very short hull puts the maximum below it, a case
    // std::clamp does not allow.
    const auto valueFor = [&] {
        const int kept = from == RangeFrom::Remembered ? remembered(key) : shown;
        if (isStop && kept == 0)
            return maximum;
        return std::max(std::min(kept, maximum), minimum);
    };
    // Field and stepper each work out the limits for themselves, so neither block relies on the
    // other having run.
    handlers.controlBlock(QStringLiteral("ef") + name, QStringLiteral("Open"), [&] {
        limits();
        field->maxAllow = maximum;
        field->minAllow = minimum;
        field->value = valueFor();
        field->value2Text();
    });
    handlers.controlBlock(QStringLiteral("la") + name, QStringLiteral("Open"), [&] {
        limits();
        // The limits go in before the value, so the stepper already has the new range when the
        // value arrives.
        stepper->setMinAllow(minimum);
        stepper->setMaxAllow(maximum);
        stepper->jump = 1;
        stepper->shiftJump = 5;
        stepper->shiftControlJump = 10;
        stepper->setValue(valueFor());
    });
}

// Settling a typed start against the stop is left to StationRangeEnds, which works directly on the
// four controls.
void winCrossX::efStart_TellWindowLostFocus()
{
    StationRangeEnds(*efStart, *laStart, *efStop, *laStop).startTyped();
}

void winCrossX::efStop_TellWindowLostFocus()
{
    StationRangeEnds(*efStart, *laStart, *efStop, *laStop).stopTyped();
}

// Stepping the start past the stop pushes the stop along: with the stop at 40, a start of 41 moves
// it to 42. Equal ends are left alone and give a range of one section. The start's upper limit
// keeps the pushed stop within the hull.
void winCrossX::laStart_click()
{
    if (efStop->value < laStart->value()) {
        efStop->value = laStart->value() + 1;
        laStop->setValue(efStop->value);
        efStop->value2Text();
    }
    efStart->value = laStart->value();
    efStart->value2Text();
}

void winCrossX::laStop_click()
{
    StationRangeEnds(*efStart, *laStart, *efStop, *laStop).stopStepped();
}

// Keeps the draw button disabled while no outline is chosen, since a transparent range would then
// have nothing to draw.
void winCrossX::outlineBoxAction()
{
    pbDrawRange->setEnabled(cbDeck->isChecked() || cbSide->isChecked() || cbHull->isChecked());
}

// Writes both ends to fields and steppers without checking limits or order, so callers must pass
// section numbers that fit the hull. The text is refreshed last, from the new values.
void winCrossX::setRange(int start, int end)
{
    efStop->value = end;
    efStart->value = start;
    laStart->setValue(efStart->value);
    laStop->setValue(efStop->value);
    efStop->value2Text();
    efStart->value2Text();
}
