/*
 * Builds the window's widgets, drawing canvases and timers at fixed pixel positions, then ties
 * each widget to the window edges it follows on resizing. CreateControls runs five steps in a
 * fixed order, because later steps use groups and fields made by earlier ones. The last step ends
 * with anchorControls, which needs the finished set. The body widget and the layout object must
 * exist before any of this starts. Texts given to the read-outs are placeholders until the window
 * fills in real values.
 */
#include "windows/widgets/winSideview.h"

#include "app/App.h"
#include "controls/cnGraph.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/UpDownArrows.h"
#include "controls/widgets/squColor.h"
#include "core/Palette.h"
#include "design/Kayak.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <initializer_list>
#include <iterator>
#include <utility>

namespace {

// The colours tell the kinds of text apart: black for captions and the chosen deck point's metric
// values, dark red for the centres and the values at the station, grey for the imperial twins.
const QColor Black(0, 0, 0);
const QColor Grey(127, 127, 127);
const QColor DarkRed(127, 0, 0);

// Shared by every colour square through square(). A square with a text of its own has to add this
// one again, since a new tooltip replaces the old.
const QString ColourTag =
    QStringLiteral(
    "Option-Click (Alt-Click or Ctrl-Click) to change color.\nShift-Click to revert to default color.");

// A caption, right-aligned in black; pixels 0 keeps the system size.
QLabel* caption(QWidget* parent, QWidget* group, const char* text, int pixels, int left, int top, int width,
                int height)
{
    QLabel* l = WindowLayout::label(parent, group, QLatin1String(text), pixels, left, top, width, height);
    // With right alignment a caption's text ends at left + width, close to the field it names. For
    // the length that is 11 + 60 = 71, and the field starts at 78, which leaves 7 pixels whatever
    // the text's length.
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    WindowLayout::setTextColor(l, Black);
    return l;
}

// A read-out the window fills in, left-aligned.
QLabel* readOut(QWidget* parent, QWidget* group, const char* placeholder, int pixels, int left, int top, int width,
                const QColor& colour, int height = 20)
{
    QLabel* l = WindowLayout::label(parent, group, QLatin1String(placeholder), pixels, left, top, width, height);
    // Left alignment keeps a value's start in place while its number of digits changes. The two
    // centre read-outs replace this with centred text after they are made.
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    WindowLayout::setTextColor(l, colour);
    return l;
}

squColor* square(QWidget* parent, QWidget* group, int left, int top)
{
    // The size is fixed at 15 by 15 pixels. The colour is not set here: openView gives the squares
    // their palette colours.
    auto* s = WindowLayout::make<squColor>(parent, group, 0, left, top, 15, 15);
    s->setToolTip(ColourTag);
    return s;
}


}  // namespace

void winSideview::CreateControls()
{
    // The order matters. The first step makes the rocker group that the second fills, the second
    // also limits fields made by the first, and the last one anchors controls from all five.
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();
}

void winSideview::_CreateControls0()
{
    QWidget* w = body;
    gbDeck = WindowLayout::groupBox(w, QStringLiteral("Deck"), 0, 151, 360, 278, 213);
    QGroupBox* g = gbDeck;
    // Positions inside a group are given in the body's coordinates, not from the group's corner.
    // This label at 259, 399 stands 108 pixels right of and 39 below the corner of the Deck group
    // at 151, 360. When a group is moved, its controls' numbers must move by the same amount.
    stChosenPoint = readOut(g, g, "Deck Points", 11, 259, 399, 100, Black);
    pbDeletePoint = WindowLayout::button(g, g, QStringLiteral("Delete"), 11, 252, 441, 80, 17);
    stHtChosenBez = readOut(g, g, "gonzo", 0, 252, 511, 45, Black);
    stLocChosenBez = readOut(g, g, "gonzo", 0, 253, 485, 45, Black);
    stLocation = caption(g, g, "Location", 0, 192, 485, 57, 20);
    stHeight = caption(g, g, "Height", 0, 192, 511, 57, 20);
    stHtChosenBezImp = readOut(g, g, "gonzoImp", 0, 301, 511, 81, Grey);
    stLocChosenBezImp = readOut(g, g, "gonzoImp", 0, 301, 485, 81, Grey);
    udaDeckLocation = WindowLayout::make<UpDownArrows>(g, g, 0, 391, 482, 13, 23);
    udaDeckHeight = WindowLayout::make<UpDownArrows>(g, g, 0, 391, 511, 13, 23);
    cnSideDeck = square(g, g, 160, 387);
    cnSideDeck->setObjectName(QStringLiteral("cnSideDeck"));
    // Left out of the hiding loop below, so these arrows can be used while no deck point is
    // chosen.
    udaChosenPoint = WindowLayout::make<UpDownArrows>(g, g, 0, 410, 418, 13, 23);
    // A canvas is made in two parts: the surface that is drawn into and the CanvasHost that shows
    // it. The surface comes first because the host takes it in its constructor, and only the host
    // is given a place in the window.
    cnWhereSelectedBez = new cnIsotropic(this);
    cnWhereSelectedBezHost = new CanvasHost(cnWhereSelectedBez, g);
    // The host carries the surface's member name, without the Host ending, so a search for a
    // widget by that name has to use cnWhereSelectedBez. The main canvas and the section canvas
    // are named in the same way.
    cnWhereSelectedBezHost->setObjectName(QStringLiteral("cnWhereSelectedBez"));
    WindowLayout::place(cnWhereSelectedBezHost, g, 160, 421, 244, 15);
    // The chosen point's controls wait until a point is chosen.
    for (QWidget* c : std::initializer_list<QWidget*>{pbDeletePoint, stHtChosenBez, stLocChosenBez, stLocation,
                                                      stHeight, stHtChosenBezImp, stLocChosenBezImp,
                                                      udaDeckLocation, udaDeckHeight})
        c->setVisible(false);

    pbRefresh = WindowLayout::button(w, nullptr, QStringLiteral("Refresh"), 13, 944, 230, 69, 20);
    pbRefresh->setObjectName(QStringLiteral("pbRefresh"));
    pbRefresh->setToolTip(QStringLiteral("Hitting the spacebar will activate this button."));

    gbShapeSeam = WindowLayout::groupBox(w, QStringLiteral("Shape Seam"), 12, 6, 238, 130, 164);
    // From here on g means the seam group. A line moved across this assignment would put its
    // control into the other group.
    g = gbShapeSeam;
    stStern = caption(g, g, "Stern", 12, 11, 367, 60, 20);
    tfSb = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 76, 264, 33, 22);
    cnSideSeam = square(g, g, 12, 256);
    cnSideSeam->setObjectName(QStringLiteral("cnSideSeam"));
    laSb = WindowLayout::make<ArrowLimited>(g, g, 0, 112, 263, 13, 23);
    laSmb = WindowLayout::make<ArrowLimited>(g, g, 0, 112, 297, 13, 23);
    tfSmb = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 76, 298, 33, 22);
    tfSms = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 76, 333, 33, 22);
    laSms = WindowLayout::make<ArrowLimited>(g, g, 0, 112, 332, 13, 23);
    tfSs = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 76, 368, 33, 22);
    laSs = WindowLayout::make<ArrowLimited>(g, g, 0, 112, 367, 13, 23);
    stBow = caption(g, g, "Bow", 12, 30, 264, 41, 20);
    stMidBow = caption(g, g, "Mid-Bow", 12, 11, 299, 60, 20);
    stMidStern = caption(g, g, "Mid-Stern", 12, 11, 333, 60, 20);

    // Only the frame is made here; _CreateControls1 fetches it from the member and fills it, so
    // the member must be set before that step runs.
    gbShapeRocker = WindowLayout::groupBox(w, QStringLiteral("Shape Rocker"), 12, 6, 409, 130, 164);
}

void winSideview::_CreateControls1()
{
    QWidget* w = body;
    QGroupBox* g = gbShapeRocker;
    // The group repeats the seam group 171 pixels lower: its frame goes from 238 to 409, the
    // square from 256 to 427, and the bow field from 264 to 435. The remaining fields and arrows
    // keep the same shift, so a row moved in one group needs the same move in the other for the
    // two to stay alike.
    cnRocker = square(g, g, 12, 427);
    cnRocker->setObjectName(QStringLiteral("cnRocker"));
    tfRb = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 76, 435, 33, 22);
    laRb = WindowLayout::make<ArrowLimited>(g, g, 0, 112, 434, 13, 23);
    laRmb = WindowLayout::make<ArrowLimited>(g, g, 0, 112, 468, 13, 23);
    tfRmb = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 76, 469, 33, 22);
    tfRms = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 76, 504, 33, 22);
    laRms = WindowLayout::make<ArrowLimited>(g, g, 0, 112, 503, 13, 23);
    tfRs = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 76, 539, 33, 22);
    laRs = WindowLayout::make<ArrowLimited>(g, g, 0, 112, 538, 13, 23);
    stBowR = caption(g, g, "Bow", 12, 30, 436, 41, 20);
    stMidBowR = caption(g, g, "Mid-Bow", 12, 11, 470, 60, 20);
    stMidSternR = caption(g, g, "Mid-Stern", 12, 11, 504, 60, 20);
    stSternR = caption(g, g, "Stern", 12, 11, 538, 60, 20);
    // The bow and mid-bow factors take three characters at most.
    for (EditField_PosIntegerMemory* f : {tfSb, tfSmb, tfRb, tfRmb})
        f->setMaxLength(3);

    // Although it is hidden and disabled, this box is still handed to the layout in
    // anchorControls, so the pointer has to be set.
    cbExaggerate = WindowLayout::checkBox(w, nullptr, QStringLiteral("Exaggerate"), 12, 832, 330, 97, 20);
    cbExaggerate->setVisible(false);
    cbExaggerate->setEnabled(false);
    cbWater = WindowLayout::checkBox(w, nullptr, QStringLiteral("Water"), 12, 956, 330, 60, 20);
    cbWater->setObjectName(QStringLiteral("cbWater"));
    cbWater->setChecked(true);
    // A null group puts a control directly on the body. It then gets edges of its own in
    // anchorControls, while a control in a group moves with the group.
    tfLocLowRk = WindowLayout::make<Ef_PosIntCmMm>(w, nullptr, 12, 337, 300, 46, 22);
    stLocLowRk = caption(w, nullptr, "Location Deepest Draft", 12, 193, 302, 139, 20);
    stDraft = caption(w, nullptr, "Draft", 12, 492, 301, 61, 20);
    tfLength = WindowLayout::make<Ef_PosIntCmMm>(w, nullptr, 12, 78, 585, 46, 22);
    stLength = caption(w, nullptr, "Length", 12, 11, 587, 60, 20);
    lzLengthImp = readOut(w, nullptr, "LengthImp", 12, 130, 587, 50, Grey);
    stEnter = caption(w, nullptr, "Enter", 12, 11, 613, 60, 20);
    st_Leave = caption(w, nullptr, "Leave", 12, 11, 638, 60, 20);
    stLocLowSeam = caption(w, nullptr, "Location Lowest Seam", 12, 201, 269, 134, 21);
    stSeamHtLow = caption(w, nullptr, "Lowest Seam Height", 12, 501, 268, 134, 20);
    stSeamHtBow = caption(w, nullptr, "Bow Seam Height", 12, 151, 237, 161, 20);
    stSternSeamHt = caption(w, nullptr, "Stern Seam Height", 12, 506, 237, 129, 20);
    tfEnter = WindowLayout::make<Ef_PosIntCmMm>(w, nullptr, 12, 78, 611, 46, 22);
    tfLeave = WindowLayout::make<Ef_PosIntCmMm>(w, nullptr, 12, 78, 637, 46, 22);
    tfLocSeamLow = WindowLayout::make<Ef_PosIntCmMm>(w, nullptr, 12, 340, 267, 46, 22);
}

void winSideview::_CreateControls2()
{
    QWidget* w = body;
    stEnterImp = readOut(w, nullptr, "EnterImp", 12, 130, 613, 50, Grey);
    stLeaveImp = readOut(w, nullptr, "LeaveImp", 12, 130, 638, 50, Grey, 21);
    stLocDraftImp = readOut(w, nullptr, "LocDraftImp", 12, 389, 300, 100, Grey);
    stSeamHtLowImp = readOut(w, nullptr, "LowSeamHtImp", 12, 696, 268, 83, Grey, 21);
    stSeamHtBowImp = readOut(w, nullptr, "BowSeamHtImp", 12, 369, 237, 100, Grey);
    stSeamHtSternImp = readOut(w, nullptr, "SternSeamHtImp", 12, 692, 237, 87, Grey);
    stLocLowSeamImp = readOut(w, nullptr, "LocLowSeamImp", 12, 392, 268, 84, Grey, 21);
    stDraftImp = readOut(w, nullptr, "DraftImp", 12, 628, 301, 63, Grey, 21);
    cnWater = square(w, nullptr, 936, 332);
    cnWater->setObjectName(QStringLiteral("cnWater"));
    cnLocMaxDft = square(w, nullptr, 174, 304);
    cnLocLowSeam = square(w, nullptr, 182, 271);
    cnMainSideIso = new cnIsotropic(this);
    cnMainSideIsoHost = new CanvasHost(cnMainSideIso, w);
    cnMainSideIsoHost->setObjectName(QStringLiteral("cnMainSideIso"));
    // The canvas ends at 25 + 200 = 225, and the Refresh button, the highest control below it,
    // starts at 230. A taller canvas here would run into that row.
    WindowLayout::place(cnMainSideIsoHost, nullptr, 2, 25, 1016, 200);
    tfDraft = WindowLayout::make<TfPosDotOneCmMm>(w, nullptr, 12, 558, 300, 46, 22);
    tfSeamHtLow = WindowLayout::make<TfPosDotOneCmMm>(w, nullptr, 12, 640, 266, 46, 22);
    tfSeamHtBow = WindowLayout::make<TfPosDotOneCmMm>(w, nullptr, 12, 317, 233, 46, 22);
    tfSeamHtStern = WindowLayout::make<TfPosDotOneCmMm>(w, nullptr, 12, 640, 233, 46, 22);
    gbSuperimpose = WindowLayout::groupBox(w, QStringLiteral("Superimpose"), 12, 826, 253, 190, 65);
    QGroupBox* g = gbSuperimpose;
    pbDrawBird = WindowLayout::button(g, g, QStringLiteral("Birdview"), 13, 888, 284, 115, 20);
    pbDrawBird->setToolTip(QStringLiteral("Superimpose a birdview of kayak on the side view of the kayak"));
    cnFaintBirdSeam = square(g, g, 864, 287);
    // This replaces the tooltip that square() has just set, so the colour-changing hint is
    // appended again.
    cnFaintBirdSeam->setToolTip(QStringLiteral("Click to display the birdview of the seamline.\n") + ColourTag);
    cnFaintBirdWaterline = square(g, g, 842, 287);
    cnFaintBirdWaterline->setToolTip(QStringLiteral("Click to display the birdview of the waterline.\n") + ColourTag);
    // The last argument says whether the timer starts at once. With false it is made stopped, and
    // the 30000 ms is only its preset interval.
    tiTitleMessage = WindowLayout::singleShotTimer(this, 30000, false);
    stLeft = WindowLayout::label(w, nullptr, QStringLiteral("Bow"), 13, 6, 5, 36, 20);
    stRight = WindowLayout::label(w, nullptr, QStringLiteral("Stern"), 13, 972, 4, 38, 20);
    stRight->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    laDraft = WindowLayout::make<ArrowLimited>(w, nullptr, 0, 608, 300, 13, 23);
    // This caption and the one for the lateral area end at the same pixel, 798 + 118 = 781 + 135 =
    // 916, so both lines meet their read-outs at 921 in one column.
    stCB = caption(w, nullptr, "Center of Buoyancy", 12, 798, 372, 118, 20);
    stCB_ = readOut(w, nullptr, "CenterBuoy", 13, 921, 372, 46, DarkRed);
    stCB_->setAlignment(Qt::AlignCenter);
    stCB_Imp = readOut(w, nullptr, "CenterBuoy", 12, 971, 372, 46, Grey);
    stCLA = caption(w, nullptr, "Center of Lateral Area", 12, 781, 404, 135, 20);
    stCLA->setToolTip(QStringLiteral("Centroid of the shape of the midline underwater profile"));
    stCLA_ = readOut(w, nullptr, "CenterLateralArea", 13, 921, 405, 46, DarkRed);
    stCLA_->setAlignment(Qt::AlignCenter);
    stCLA_Imp = readOut(w, nullptr, "CenterLateralAreaImp", 12, 971, 405, 46, Grey);
}

void winSideview::_CreateControls3()
{
    QWidget* w = body;
    // The station panel's values stand in seven rows 20 pixels apart, from the deck height at 546
    // to the wetted surface at 666. In each row the caption ends at 540, the metric value starts
    // at 552 and the imperial twin at 600. Several of these members, such as tfLocation and
    // stWatWth, are inherited, not declared in winSideview itself.
    stWatWth = caption(w, nullptr, "Waterline Width", 12, 440, 606, 100, 20);
    stUnderwaterArea = caption(w, nullptr, "Underwater Area", 12, 425, 646, 115, 20);
    slLocation = WindowLayout::make<NoChangeSlider>(w, nullptr, 0, 435, 520, 200, 29);
    // The range is set before the value because Qt cuts a value to the range in force at that
    // moment. A start value above Qt's default maximum of 99 would be lost if the order were
    // reversed.
    slLocation->setRange(0, 100);
    slLocation->setValue(50);
    slLocation->setSingleStep(1);
    slLocation->setPageStep(10);
    // With tracking on, the slider reports its values while the handle is being dragged, not only
    // when it is let go.
    slLocation->setTracking(true);
    cnLocation = square(w, nullptr, 484, 490);
    tfLocation = WindowLayout::make<Ef_PosIntCmMm>(w, nullptr, 12, 506, 487, 46, 22);
    laLocation = WindowLayout::make<ArrowLimited>(w, nullptr, 0, 561, 487, 13, 23);
    stDeckHt = caption(w, nullptr, "Deck Height", 12, 440, 546, 100, 20);
    stSeamHt = caption(w, nullptr, "Seam Height", 12, 440, 566, 100, 20);
    stSeamWth = caption(w, nullptr, "Seam Width", 12, 440, 586, 100, 20);
    stDraftLocal = caption(w, nullptr, "Draft", 12, 440, 626, 100, 20);
    stDraftLocal_ = readOut(w, nullptr, "Draft", 13, 552, 626, 46, DarkRed);
    stSeamHt_ = readOut(w, nullptr, "SeamHt", 13, 552, 566, 46, DarkRed);
    stSeamWth_ = readOut(w, nullptr, "SeamWth", 13, 552, 586, 46, DarkRed);
    stWatWth_ = readOut(w, nullptr, "WaterlineWth", 13, 552, 606, 46, DarkRed);
    stDeckHt_ = readOut(w, nullptr, "DeckHt", 13, 552, 546, 46, DarkRed);
    stDeckHtImp = readOut(w, nullptr, "DeckHtImp", 12, 600, 546, 46, Grey);
    stLocationImp = readOut(w, nullptr, "LocationImp", 12, 580, 488, 46, Grey);
    stSeamHtImp = readOut(w, nullptr, "SeamHtImp", 12, 600, 566, 46, Grey);
    stSeamWthImp = readOut(w, nullptr, "SeamWthImp", 12, 600, 586, 46, Grey);
    stWatWthImp = readOut(w, nullptr, "WatWthImp", 12, 600, 606, 46, Grey);
    stDraftLocalImp = readOut(w, nullptr, "DraftImp", 12, 600, 628, 46, Grey);
    stUnderwaterArea_ = readOut(w, nullptr, "UnderwaterArea", 13, 552, 646, 46, DarkRed);
    stUnderwaterAreaImp = readOut(w, nullptr, "UW_AreaImp", 12, 600, 646, 55, Grey);
    cbShowLocation = WindowLayout::checkBox(w, nullptr, QStringLiteral("Show Location Line"), 13, 464, 456, 150, 25);
    stWetSur = caption(w, nullptr, "Wetted Surface", 12, 440, 666, 100, 20);
    stWetSur->setToolTip(QStringLiteral("Length of the wetted surface of this particular section"));
    stWetSur_ = readOut(w, nullptr, "WetSur", 13, 552, 666, 46, DarkRed);
    stWetSurImp = readOut(w, nullptr, "WetSurImp", 12, 600, 666, 55, Grey);
    cnSideXS = new cnIsotropic(this);
    cnSideXSHost = new CanvasHost(cnSideXS, w);
    cnSideXSHost->setObjectName(QStringLiteral("cnSideXS"));
    WindowLayout::place(cnSideXSHost, nullptr, 670, 450, 340, 250);
    // This timer and the next are made stopped. The clean-up's 6000 ms is a preset, as armCleanUp
    // is handed a period of its own.
    tiCleanUp = WindowLayout::singleShotTimer(this, 6000, false);
    tiTurnOnLocation = WindowLayout::singleShotTimer(this, 500, false);
    // Runs from creation: the section is first drawn 300 ms after the window is built.
    tiDrawXS = WindowLayout::singleShotTimer(this, 300, true);
}

void winSideview::_CreateControls4()
{
    QWidget* w = body;
    seMenu = WindowLayout::make<QFrame>(w, nullptr, 0, -1, 0, 1020, 1);
    seMenu->setFrameShape(QFrame::HLine);
    seMenu->setFrameShadow(QFrame::Plain);
    tiRefresh = WindowLayout::singleShotTimer(this, 500, false);
    tiDrawDeck = WindowLayout::singleShotTimer(this, 100, false);
    cnSlope = new cnGraph(this);
    cnSlopeHost = new CanvasHost(cnSlope, w);
    WindowLayout::place(cnSlopeHost, nullptr, 203, 589, 220, 77);
    // Both centre squares stand 24 pixels left of their captions: 798 - 774 for buoyancy and 781 -
    // 757 for the lateral area. A caption that is moved should take its square along.
    cnCB = square(w, nullptr, 774, 373);
    cnCLA = square(w, nullptr, 757, 405);
    cnRuler = square(w, nullptr, 527, 434);
    udaRuler = WindowLayout::make<ArrowLimited>(w, nullptr, 0, 601, 431, 13, 23);
    stRulerImp = readOut(w, nullptr, "RulerImp", 12, 620, 432, 46, Grey);
    cbRuler = WindowLayout::checkBox(w, nullptr, QStringLiteral("Ruler"), 13, 464, 430, 58, 25);
    cbRuler->setToolTip(
        QStringLiteral("The distance between the ruler line and the location line is the designated distance."));
    tfRuler = WindowLayout::make<Ef_PosIntCmMm>(w, nullptr, 12, 546, 431, 46, 22);
    // Only the Ruler box itself is visible at first. The ruler's square, arrows, field and
    // imperial twin start hidden, in keeping with the box, which Qt creates unchecked.
    for (QWidget* c : std::initializer_list<QWidget*>{cnRuler, udaRuler, stRulerImp, tfRuler})
        c->setVisible(false);
    // Runs from creation: the deck line is repaired 500 ms after the window is built.
    tiShortlyAfterOpen = WindowLayout::singleShotTimer(this, 500, true);
    // Has to stay the last call: the search for the body's children finds only widgets that exist
    // by now, and the lists in it name controls from all five steps.
    anchorControls();
}

// Begins with a general rule, left and bottom, for the body's direct children, then gives other
// edges to the ones that differ. The general pass must come first, or it would undo the special
// cases. Widgets nested deeper are not visited by it. A new control placed directly on the body
// gets left and bottom unless it is added to one of the later lists.
void winSideview::anchorControls()
{
    // The lower panel keeps its distances to the left and bottom edges while
    // the main canvas above stretches.
    for (QWidget* c : body->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        layout_->lock(c, WindowLayout::Left | WindowLayout::Bottom);
    // These controls stand at the right of the lower panel. When the window grows 50 pixels wider,
    // the Refresh button moves from 944 to 994, while the fields at the left stay where they are.
    for (QWidget* c : std::initializer_list<QWidget*>{pbRefresh, cbExaggerate, cbWater, cnWater, gbSuperimpose,
                                                      stCB, stCB_, stCB_Imp, stCLA, stCLA_, stCLA_Imp})
        layout_->lock(c, WindowLayout::Right | WindowLayout::Bottom);
    // The station panel, the section canvas and the centre and ruler squares
    // stand at the lower right.
    for (QWidget* c : std::initializer_list<QWidget*>{
             stWatWth,      stUnderwaterArea, slLocation,  cnLocation,   tfLocation,        laLocation,
             stDeckHt,      stSeamHt,         stSeamWth,   stDraftLocal, stDraftLocal_,     stSeamHt_,
             stSeamWth_,    stWatWth_,        stDeckHt_,   stDeckHtImp,  stLocationImp,     stSeamHtImp,
             stSeamWthImp,  stWatWthImp,      stDraftLocalImp, stUnderwaterArea_, stUnderwaterAreaImp,
             cbShowLocation, stWetSur,        stWetSur_,   stWetSurImp,  cnSideXSHost,      cnCB,
             cnCLA,         cnRuler,          udaRuler,    stRulerImp,   cbRuler,           tfRuler})
        layout_->lock(c, WindowLayout::Right | WindowLayout::Bottom);
    // Tied to all four edges, the main canvas takes up the whole change in size. In a window 100
    // pixels taller it grows from 200 to 300 and ends at 325, and the Refresh button, tied to the
    // bottom, moves from 230 to 330, so the gap of 5 pixels remains.
    layout_->lock(cnMainSideIsoHost,
                  WindowLayout::Left | WindowLayout::Top | WindowLayout::Right | WindowLayout::Bottom);
    layout_->lock(stLeft, WindowLayout::Left | WindowLayout::Top);
    layout_->lock(stRight, WindowLayout::Right | WindowLayout::Top);
    layout_->lock(seMenu, WindowLayout::Left | WindowLayout::Top | WindowLayout::Right);

    // The arrows and colour squares take no keyboard focus.
    for (QWidget* c : body->findChildren<QWidget*>()) {
        // This search goes through all levels, unlike the one at the start of the method, so it
        // also reaches arrows and squares inside the groups. The cast gives null for other types,
        // which leaves their focus policy unchanged.
        if (qobject_cast<UpDownArrows*>(c) || qobject_cast<squColor*>(c))
            c->setFocusPolicy(Qt::NoFocus);
    }
    // The keyboard focus moves among the entry fields in the layout's order.
    QWidget* chain[] = {pbRefresh,    tfSb,       tfSmb,       tfSms,         tfSs,       tfRb,
                        tfRmb,        tfRms,      tfRs,        cbWater,       tfLocLowRk, tfLength,
                        tfEnter,      tfLeave,    tfLocSeamLow, tfDraft,      tfSeamHtLow, tfSeamHtBow,
                        tfSeamHtStern, pbDrawBird, slLocation, tfLocation,    cbShowLocation, cbRuler,
                        tfRuler};
    // Each call places one widget directly after its predecessor, so the pairs must be handled
    // from front to back. The 25 entries give 24 calls, and the loop starts at 1 because it looks
    // back one place. The order in which the widgets were created therefore does not decide the
    // order among these fields. Tab passes over an entry while it is hidden or disabled, such as
    // tfRuler at first.
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}
