/*
 * Builds and runs the bird's-eye window of a design, in which the outline parameters are entered
 * and a cross-section is read off at a chosen station. The constructor makes the body, then the
 * controls at fixed coordinates, and locks them to the body's edges so that they follow a resize.
 * Event_Open shows the current design and remembers its stored parameters in the orig_ fields;
 * Dirty compares the store with them, and EnableMenuItems applies the hull's consistency rules
 * once something differs. Costly drawing goes through single-shot timers, which gather quick
 * repeats into one run. The body's size is kept in the window manager from one opening to the
 * next.
 */
#include "windows/widgets/winBirdview.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/ArrowLimitedEven.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntDotHalf.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/TfPosDotOneEvenCmMm.h"
#include "controls/widgets/squColor.h"
#include "core/FailureReporter.h"
#include "core/Location.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/UpToDateManager.h"
#include "windows/widgets/DesignFrame.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <exception>

using enum WriteReadCore::Index;

// A QPointer turns null by itself when the window object is deleted, so instance() can test it
// without touching freed memory.
QPointer<winBirdview> winBirdview::single;

namespace {

// The body size in pixels for which the coordinates below are laid out. It is also the smallest
// size Event_Open allows; the largest is three times the width and twice the height, 3060 by 1444.
constexpr int DesignWidth = 1020;
constexpr int DesignHeight = 722;

const QColor Black(0, 0, 0);
const QColor DarkRed(127, 0, 0);
const QColor Grey(127, 127, 127);

const QString ColourTag = QStringLiteral(
    "Option-Click (Alt-Click) to change color.\nShift-Click to revert to default color.");

// Right-aligned, so that the text ends next to the field or read-out on its right whatever its
// length. A null group means that the caption stands directly on the parent.
QLabel* caption(QWidget* parent, QWidget* group, const char* text, int left, int top, int width, int height)
{
    QLabel* l = WindowLayout::label(parent, group, QLatin1String(text), 12, left, top, width, height);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    WindowLayout::setTextColor(l, Black);
    return l;
}

// A value read-out: dark red, left-aligned, 13 pixels.
QLabel* readOut(QWidget* parent, const char* placeholder, int left, int top, int width, int height)
{
    QLabel* l = WindowLayout::label(parent, nullptr, QLatin1String(placeholder), 13, left, top, width, height);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    WindowLayout::setTextColor(l, DarkRed);
    return l;
}

// An imperial twin: grey, left-aligned, 12 pixels.
QLabel* twin(QWidget* parent, const char* placeholder, int left, int top, int width, int height)
{
    QLabel* l = WindowLayout::label(parent, nullptr, QLatin1String(placeholder), 12, left, top, width, height);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    WindowLayout::setTextColor(l, Grey);
    return l;
}

// With tagged false the square gets no tooltip about changing its colour; cnFaintDeck is made that
// way.
squColor* square(QWidget* parent, QWidget* group, int left, int top, bool tagged = true)
{
    auto* s = WindowLayout::make<squColor>(parent, group, 0, left, top, 15, 15);
    if (tagged)
        s->setToolTip(ColourTag);
    return s;
}

}  // namespace

// A window that is no longer live is replaced by a new one, so a pointer from an earlier call must
// not be kept across a close.
winBirdview* winBirdview::instance()
{
    if (!isLive(single))
        single = new winBirdview;
    return single;
}

// The order of the four calls is fixed: the controls need the body and layout_ from Layout,
// bindControls needs the controls to exist, and openControls comes when both are done.
winBirdview::winBirdview()
    : ShellWindow(WindowManager::Birdview, QStringLiteral(": Birdview"), Title::AfterDesignName, true)
{
    Layout();
    CreateControls();
    bindControls();
    openControls();
}

// The WindowLayout works on the body and not on the whole window, so the coordinates and locks
// leave out whatever else the window holds, such as its menu bar.
void winBirdview::Layout()
{
    body = DesignFrame::frame(*this, QStringLiteral("Birdview"), QSize(DesignWidth, DesignHeight));
    layout_ = std::make_unique<WindowLayout>(body);
}

// _CreateControls4 has to stay last: it locks the children the body has by then and links fields
// made by the earlier steps into the tab order. A control added to the body after it would get no
// lock.
void winBirdview::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();
}

void winBirdview::_CreateControls0()
{
    QWidget* w = body;
    // Controls inside a group box are given in the body's coordinates, not the box's. This box
    // covers 260 to 424 from the top, so the square at 277 lies 17 pixels below the box's upper
    // edge. Moving a box therefore means changing the numbers of its contents too.
    gbShapeSeam = WindowLayout::groupBox(w, QStringLiteral("Shape Seam"), 12, 2, 260, 130, 164);
    QGroupBox* g = gbShapeSeam;
    cnBirdSeam = square(g, g, 7, 277);
    laPb = WindowLayout::make<ArrowLimited>(g, g, 0, 108, 285, 13, 23);
    laPmb = WindowLayout::make<ArrowLimited>(g, g, 0, 108, 319, 13, 23);
    laPms = WindowLayout::make<ArrowLimited>(g, g, 0, 108, 354, 13, 23);
    laPs = WindowLayout::make<ArrowLimited>(g, g, 0, 108, 389, 13, 23);
    tfPb = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 72, 286, 33, 22);
    tfPmb = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 72, 320, 33, 22);
    tfPms = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 72, 355, 33, 22);
    tfPs = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 72, 390, 33, 22);
    sbBow = caption(g, g, "Bow", 34, 287, 33, 20);
    stMidBow = caption(g, g, "Mid-Bow", 7, 321, 60, 20);
    stMidStern = caption(g, g, "Mid-Stern", 7, 355, 60, 20);
    stStern = caption(g, g, "Stern", 7, 389, 60, 20);

    gbShapeWater = WindowLayout::groupBox(w, QStringLiteral("Shape Waterline"), 12, 2, 437, 130, 164);
    g = gbShapeWater;
    cnBirdWater = square(g, g, 7, 454);
    tfWb = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 72, 462, 33, 22);
    tfWmb = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 72, 497, 33, 22);
    tfWms = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 72, 532, 33, 22);
    tfWs = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 72, 567, 33, 22);
    laWb = WindowLayout::make<ArrowLimited>(g, g, 0, 108, 462, 13, 23);
    laWmb = WindowLayout::make<ArrowLimited>(g, g, 0, 108, 496, 13, 23);
    laWms = WindowLayout::make<ArrowLimited>(g, g, 0, 108, 531, 13, 23);
    laWs = WindowLayout::make<ArrowLimited>(g, g, 0, 108, 566, 13, 23);
    stBowWL = caption(g, g, "Bow", 34, 462, 33, 20);
    stMidBowWL = caption(g, g, "Mid-Bow", 7, 498, 60, 20);
    stMidSternWL = caption(g, g, "Mid-Stern", 7, 532, 60, 20);
    stSternWL = caption(g, g, "Stern", 7, 566, 60, 20);
    // The bow and mid-bow fields take three characters at most.
    for (EditField_PosIntegerMemory* f : {tfPb, tfPmb, tfWb, tfWmb})
        f->setMaxLength(3);

    pbRefresh = WindowLayout::button(w, nullptr, QStringLiteral("Refresh"), 13, 944, 257, 69, 20);
    pbRefresh->setToolTip(QStringLiteral("Hitting the spacebar will activate this button."));
    tfLocMaxWL_Wth = WindowLayout::make<Ef_PosIntCmMm>(w, nullptr, 12, 398, 296, 46, 22);
}

void winBirdview::_CreateControls1()
{
    QWidget* w = body;
    stLocMaxWLWth = caption(w, nullptr, "Location Maximum Water Width", 199, 298, 196, 20);
    stMaxWLWth = caption(w, nullptr, "Maximum Waterline Width", 538, 294, 163, 20);
    tfLength = WindowLayout::make<Ef_PosIntCmMm>(w, nullptr, 12, 86, 613, 46, 22);
    stLength = caption(w, nullptr, "Length", 2, 613, 70, 20);
    lzLengthImp = twin(w, "LengthImp", 153, 615, 50, 20);
    stEnter = caption(w, nullptr, "Enter", 2, 647, 70, 20);
    st_Leave = caption(w, nullptr, "Leave", 2, 679, 70, 20);
    stLocMaxSeamWth = caption(w, nullptr, "Location Maximum Seam Width", 199, 266, 194, 20);
    stMaxSeamWth = caption(w, nullptr, "Maximum Seam Width", 538, 261, 161, 20);
    tfLocMaxSeamWth = WindowLayout::make<Ef_PosIntCmMm>(w, nullptr, 12, 398, 264, 46, 22);
    stEnterImp = twin(w, "EnterImp", 153, 647, 50, 20);
    stLeaveImp = twin(w, "LeaveImp", 153, 679, 50, 20);
    lzLocMaxWL_WthImp = twin(w, "stLocMaxWLWthImp", 453, 296, 50, 20);
    stMaxSeamWthImp = twin(w, "stMaxSeamWthImp", 771, 261, 50, 20);
    lzLocMaxSeamWthImp = twin(w, "lzLocMaxSeamWthImp", 453, 265, 50, 20);
    lzMaxWL_WthImp = twin(w, "lzMaxWL_WthImp", 773, 294, 50, 20);
    tfMinSeamWth = WindowLayout::make<EditField_PosIntDotHalf>(w, nullptr, 12, 398, 337, 29, 22);
    tfMinKeelWth = WindowLayout::make<EditField_PosIntDotHalf>(w, nullptr, 12, 398, 371, 29, 22);
    stMinSeamWth = caption(w, nullptr, "Minimum Seam Width", 264, 338, 130, 21);
    stMinKeelWth = caption(w, nullptr, "Minimum Keel Width", 264, 370, 130, 20);
    cnMinSeam = square(w, nullptr, 249, 338);
    cnMinKeel = square(w, nullptr, 253, 370);
    // The minimum widths are never offered; their squares colour the ends.
    for (QWidget* c : std::initializer_list<QWidget*>{tfMinSeamWth, tfMinKeelWth, stMinSeamWth, stMinKeelWth,
                                                      cnMinSeam, cnMinKeel})
        c->setVisible(false);
    // Disabled as well as hidden. The two stored minimums still take part in the comparison that
    // Dirty makes.
    tfMinSeamWth->setEnabled(false);
    tfMinKeelWth->setEnabled(false);
    cnLocMaxSeamWth = square(w, nullptr, 188, 267);
    cnLocMaxWatWth = square(w, nullptr, 190, 298);
    stHalfAngEntry = caption(w, nullptr, "Half Angle Entry (Ie)", 188, 510, 130, 20);
    stHalfAngEntry->setToolTip(
        QStringLiteral("Angle of the waterline at the bow to a horizontal line (expressed in degrees)"));
    stHalfAngEntry_ = readOut(w, "HalfAngEntry", 323, 510, 100, 20);
    stHalfAngExit = caption(w, nullptr, "Half Angle Exit (Ix)", 198, 535, 120, 20);
    stHalfAngExit->setToolTip(
        QStringLiteral("Angle of the waterline at the stern to a horizontal line (expressed in degrees)"));
    stHalfAngExit_ = readOut(w, "HalfAngExit", 323, 535, 100, 20);
    cnHalfAngBow = square(w, nullptr, 176, 511);
    cnHalfAngStern = square(w, nullptr, 184, 536);
}

void winBirdview::_CreateControls2()
{
    QWidget* w = body;
    // The canvas does the drawing and its host is the widget that stands in the body, so placing
    // and locking are done on the host.
    cnMainBirdIso = new cnIsotropic(this);
    cnMainBirdIsoHost = new CanvasHost(cnMainBirdIso, w);
    WindowLayout::place(cnMainBirdIsoHost, nullptr, 2, 23, 1016, 229);
    // The false leaves the timer idle until something starts it; the resize handling in
    // eventFilter does so.
    tiRefresh = WindowLayout::singleShotTimer(this, 500, false);
    stCB = caption(w, nullptr, "Center of Buoyancy (cm)", 161, 454, 154, 21);
    cnCB = square(w, nullptr, 144, 454);
    stCB_ = readOut(w, "CenterBuoy", 322, 455, 46, 20);
    stCB_Imp = twin(w, "CenterBuoy", 372, 455, 46, 20);
    // The 30 seconds are just the starting interval: TitleMessage sets its own before it starts
    // the timer.
    tiTitleMessage = WindowLayout::singleShotTimer(this, 30000, false);
    tfMaxWL_Wth = WindowLayout::make<TfPosDotOneCmMm>(w, nullptr, 12, 704, 292, 46, 22);
    tfMaxSeamWth = WindowLayout::make<TfPosDotOneEvenCmMm>(w, nullptr, 12, 704, 260, 46, 22);
    stLeft = WindowLayout::label(w, nullptr, QStringLiteral("Bow"), 13, 6, 4, 36, 20);
    stLeft->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    stRight = WindowLayout::label(w, nullptr, QStringLiteral("Stern"), 13, 976, 4, 38, 20);
    stRight->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    laMaxSeamWth = WindowLayout::make<ArrowLimitedEven>(w, nullptr, 0, 753, 260, 13, 23);
    gbSuperimpose = WindowLayout::groupBox(w, QStringLiteral("Superimpose"), 12, 826, 282, 190, 65);
    QGroupBox* g = gbSuperimpose;
    pbSideview = WindowLayout::button(g, g, QStringLiteral("Sideview"), 13, 905, 313, 100, 20);
    pbSideview->setToolTip(QStringLiteral("Superimpose a sideview of kayak on the graphic"));
    cnFaintRocker = square(g, g, 833, 316);
    cnFaintSideSeam = square(g, g, 856, 316);
    cnFaintDeck = square(g, g, 878, 316, false);
    tfEnter = WindowLayout::make<Ef_PosIntCmMm>(w, nullptr, 12, 86, 647, 46, 22);
    tfLeave = WindowLayout::make<Ef_PosIntCmMm>(w, nullptr, 12, 86, 679, 46, 22);
    tfLeave->setText(QStringLiteral(" "));
    stCF = caption(w, nullptr, "Center of Flotation (cm)", 164, 482, 151, 20);
    cnCF = square(w, nullptr, 148, 482);
    stCF_ = readOut(w, "CenterFloat", 322, 483, 46, 20);
    stCF_Imp = twin(w, "CenterFloat", 372, 483, 46, 20);
    laMaxWL_Wth = WindowLayout::make<ArrowLimited>(w, nullptr, 0, 753, 292, 13, 23);
    stWatWth = caption(w, nullptr, "Waterline Width", 440, 606, 100, 20);
    stUnderwaterArea = caption(w, nullptr, "Underwater Area", 425, 646, 115, 20);
    // The slider works in whole steps from 0 to 100 and starts in the middle. With tracking on it
    // reports values while the handle is dragged, not just on release. Range and value are set
    // here, before the constructor reaches bindControls.
    slLocation = WindowLayout::make<NoChangeSlider>(w, nullptr, 0, 435, 520, 200, 29);
    slLocation->setRange(0, 100);
    slLocation->setValue(50);
    slLocation->setSingleStep(1);
    slLocation->setPageStep(10);
    slLocation->setTracking(true);
    cnLocation = square(w, nullptr, 487, 490);
    tfLocation = WindowLayout::make<Ef_PosIntCmMm>(w, nullptr, 12, 506, 487, 46, 22);
    laLocation = WindowLayout::make<ArrowLimited>(w, nullptr, 0, 561, 487, 13, 23);
}

void winBirdview::_CreateControls3()
{
    QWidget* w = body;
    stDeckHt = caption(w, nullptr, "Deck Height", 440, 546, 100, 20);
    stSeamHt = caption(w, nullptr, "Seam Height", 440, 566, 100, 20);
    stSeamWth = caption(w, nullptr, "Seam Width", 440, 586, 100, 20);
    stDraft = caption(w, nullptr, "Draft", 440, 626, 100, 20);
    stDraft_ = readOut(w, "Draft", 552, 626, 46, 20);
    stSeamHt_ = readOut(w, "SeamHt", 552, 566, 46, 20);
    stSeamWth_ = readOut(w, "SeamWth", 552, 586, 46, 20);
    stWatWth_ = readOut(w, "WaterlineWth", 552, 606, 46, 20);
    stDeckHt_ = readOut(w, "DeckHt", 552, 546, 46, 20);
    stDeckHtImp = twin(w, "DeckHtImp", 600, 546, 46, 20);
    stLocationImp = twin(w, "LocationImp", 580, 488, 46, 20);
    stSeamHtImp = twin(w, "SeamHtImp", 600, 566, 46, 20);
    stSeamWthImp = twin(w, "SeamWthImp", 600, 586, 46, 20);
    stWatWthImp = twin(w, "WatWthImp", 600, 606, 46, 20);
    stDraftImp = twin(w, "DraftImp", 600, 626, 46, 20);
    stUnderwaterArea_ = readOut(w, "UnderwaterArea", 552, 646, 46, 20);
    stUnderwaterAreaImp = twin(w, "UW_AreaImp", 600, 646, 55, 20);
    cbShowLocation = WindowLayout::checkBox(w, nullptr, QStringLiteral("Show Location Line"), 13, 464, 456, 150, 25);
    stWetSur = caption(w, nullptr, "Wetted Surface", 440, 666, 100, 20);
    stWetSur->setToolTip(QStringLiteral("Length of the wetted surface of this particular section"));
    stWetSur_ = readOut(w, "WetSur", 552, 666, 46, 20);
    stWetSurImp = twin(w, "WetSurImp", 600, 666, 55, 20);
    cnBirdXS = new cnIsotropic(this);
    cnBirdXSHost = new CanvasHost(cnBirdXS, w);
    WindowLayout::place(cnBirdXSHost, nullptr, 670, 450, 340, 250);
    tiCleanUp = WindowLayout::singleShotTimer(this, 6000, false);
    tiTurnOnLocation = WindowLayout::singleShotTimer(this, 500, false);
    // Runs from creation: the section is first drawn 300 ms after the window is built.
    tiDrawXS = WindowLayout::singleShotTimer(this, 300, true);
    // Starts one pixel left of the body and is wider than its 1020 pixels, so the line shows no
    // end on either side at the layout size.
    seMenu = WindowLayout::make<QFrame>(w, nullptr, 0, -1, 0, 1166, 1);
    seMenu->setFrameShape(QFrame::HLine);
    seMenu->setFrameShadow(QFrame::Plain);
    cnRuler = square(w, nullptr, 527, 434);
    udaRuler = WindowLayout::make<ArrowLimited>(w, nullptr, 0, 601, 431, 13, 23);
    stRulerImp = twin(w, "RulerImp", 620, 432, 46, 20);
    cbRuler = WindowLayout::checkBox(w, nullptr, QStringLiteral("Ruler"), 13, 464, 430, 58, 25);
    cbRuler->setToolTip(
        QStringLiteral("The distance between the ruler line and the location line is the designated distance."));
}

void winBirdview::_CreateControls4()
{
    // The ruler's four controls start hidden, while its check box stays in view.
    tfRuler = WindowLayout::make<Ef_PosIntCmMm>(body, nullptr, 12, 546, 431, 46, 22);
    for (QWidget* c : std::initializer_list<QWidget*>{cnRuler, tfRuler, udaRuler, stRulerImp})
        c->setVisible(false);

    // Edges each block keeps its distance to.
    const int leftBottom = WindowLayout::Left | WindowLayout::Bottom;
    const int rightBottom = WindowLayout::Right | WindowLayout::Bottom;
    // A general pass first ties the body's direct children to the left and bottom edges; the calls
    // after it give some of them other edges, so it must come before them. Controls inside a group
    // box are not direct children: they are left out here and move with their box.
    for (QWidget* c : body->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        layout_->lock(c, leftBottom);
    // The cross-section, its read-outs, the station and ruler controls and the superimpose box
    // form the right-hand block, which must move together when the window widens.
    for (QWidget* c : std::initializer_list<QWidget*>{
             pbRefresh, gbSuperimpose, cbShowLocation, cnLocation, tfLocation, laLocation, stLocationImp, slLocation,
             stDeckHt, stDeckHt_, stDeckHtImp, stSeamHt, stSeamHt_, stSeamHtImp, stSeamWth, stSeamWth_,
             stSeamWthImp, stWatWth, stWatWth_, stWatWthImp, stDraft, stDraft_, stDraftImp, stUnderwaterArea,
             stUnderwaterArea_, stUnderwaterAreaImp, stWetSur, stWetSur_, stWetSurImp, cnBirdXSHost, cbRuler,
             cnRuler, tfRuler, udaRuler, stRulerImp})
        layout_->lock(c, rightBottom);
    // Tied to all four edges, the main canvas takes up the growth of the window. With the body at
    // 1120 by 822, 100 more each way, its 1016 by 229 become 1116 by 329. The cross-section
    // canvas, tied to two edges, keeps its size.
    layout_->lock(cnMainBirdIsoHost, WindowLayout::Left | WindowLayout::Top | WindowLayout::Right | WindowLayout::Bottom);
    layout_->lock(stLeft, WindowLayout::Left | WindowLayout::Top);
    layout_->lock(stRight, WindowLayout::Right | WindowLayout::Top);
    layout_->lock(seMenu, WindowLayout::Left | WindowLayout::Top | WindowLayout::Right);

    // The keyboard focus moves among the entry fields in the layout's order.
    QWidget* chain[] = {tfPb,     tfPmb,           tfPms,       tfPs,         tfWb,    tfWmb,
                        tfWms,    tfWs,            pbRefresh,   tfLocMaxWL_Wth, tfLength, tfLocMaxSeamWth,
                        tfMaxWL_Wth, tfMaxSeamWth, pbSideview,  tfEnter,      tfLeave, slLocation,
                        tfRuler,  tfLocation,      cbShowLocation, cbRuler};
    // Qt links the tab order in pairs, so the loop starts at the second entry: the 22 controls
    // give 21 links. A new entry field belongs in the array at the place where the focus should
    // reach it.
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// The controls are moved at once on a resize, but the redraw is left to tiRefresh. The event is
// not swallowed: the base class still gets it and decides the result.
bool winBirdview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == body && event->type() == QEvent::Resize) {
        layout_->resized(body->size());
        // Starting a running timer begins its 500 ms anew, so dragging the window's edge leads to
        // one refresh after the size has settled and not to one per step.
        tiRefresh->start();
    }
    return ShellWindow::eventFilter(watched, event);
}

// Qt hands a key up to the window when the focused control leaves it unhandled, so a space that a
// text field takes as typing does not refresh. click() does nothing while the button is disabled.
void winBirdview::keyPressEvent(QKeyEvent* event)
{
    // The key goes on to its normal handling; the space bar also refreshes.
    if (event->key() == Qt::Key_Space)
        pbRefresh->click();
    ShellWindow::keyPressEvent(event);
}

// Qt sends this event both when the window gains and when it loses activation, hence the
// isActiveWindow test: the section and then the location line are drawn again just on gaining it.
void winBirdview::changeEvent(QEvent* event)
{
    ShellWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    handlers.shown(QStringLiteral("Activate"), [this] {
        ClearAndDrawXS();
        DrawCurrentLocationLine();
    });
}

// Calls less than 300 ms apart push the drawing back, so a quick run of changes ends in a single
// drawing of the section.
void winBirdview::armDrawXS()
{
    tiDrawXS->start();
}

// Shows a passing message in the title bar. The interval is in milliseconds, so 5 seconds become
// 5000. A second message replaces the first and restarts the time, so it gets its full span.
void winBirdview::TitleMessage(const QString& text, int seconds)
{
    setWindowTitle(text);
    tiTitleMessage->setInterval(seconds * 1000);
    tiTitleMessage->start();
}

// The title is asked for afresh and not restored from a saved copy, so a title that has changed
// while the message stood is shown correctly.
void winBirdview::tiTitleMessage_Action()
{
    setWindowTitle(titleText());
}

// The size limits are set before the resize, and the design is refreshed before the orig_ values
// are taken, so these hold what the store contains once the refresh is done.
void winBirdview::Event_Open()
{
    handlers.shown(QStringLiteral("Open"), [this] {
        App& app = App::instance();
        Kayak& k = *app.Vorn;
        // The height the window needs beyond its body. The limits and the kept size are body
        // sizes, so it is added to the heights: with a window of 750 and a body of 722 it is 28,
        // and the height may run from 750 to 1472.
        const int extra = height() - body->height();
        setMinimumSize(DesignWidth, DesignHeight + extra);
        setMaximumSize(3 * DesignWidth, 2 * DesignHeight + extra);
        // BirdWth and BirdHt are the body's size as Event_Close stored it. Qt holds the result
        // within the limits just set, so a kept size outside them does no harm.
        resize(app.WM->BirdWth, app.WM->BirdHt + extra);
        move(1, 44);
        setWindowTitle(titleText());
        app.WM->NewWindowIs(WindowManager::Birdview);
        RefreshAfterChange();
        // LOC is given the design's own station before the values are worked out, so that the
        // read-outs are for that station.
        k.LOC->iLocation = k.iLocation;
        CalcAndShowNewLocationValues();

        // s refers to the live store, while the orig_ fields are plain copies that stay as they
        // are while the design is edited. A parameter added here needs its pair in Dirty as well,
        // or its changes go unnoticed.
        const Str1Int1Array& s = k.kayakCore->coreNow_Int;
        orig_iPb = s.get2(iSeamWth_B);
        orig_iPmb = s.get2(iSeamWth_mB);
        orig_iPms = s.get2(iSeamWth_mS);
        orig_iPs = s.get2(iSeamWth_S);
        orig_iWb = s.get2(iWtrLnWth_B);
        orig_iWmb = s.get2(iWtrLnWth_mB);
        orig_iWms = s.get2(iWtrLnWth_mS);
        orig_iWs = s.get2(iWtrLnWth_S);
        orig_iLength = s.get2(iLength);
        orig_iEnter = s.get2(iEnter);
        orig_iLeave = s.get2(iLeave);
        orig_iLocMaxSeamWth = s.get2(iSeamLocMaxWth);
        orig_iLocMaxWL_Wth = s.get2(iWtrLnLocMaxWth);
        orig_iMaxSeamWth = s.get2(iSeamMaxWth);
        orig_iMaxWL_Wth = s.get2(iWtrLnMaxWth);
        orig_iMinSeamHalf = s.get2(iMinSeamHalf);
        orig_iMinKeelHalf = s.get2(iMinKeelHalf);
        // From here on Dirty can set this flag to true, and it then stays so while the window is
        // open.
        LocalChange = false;

        // The seam-width tweak takes over the seam's parameters.
        const bool seamFrozen = k.BV->isTweakSmWthActive();
        // Both loops run whether the tweak is active or not, so they also bring the controls back
        // when it is off. The arrows disappear, but the fields are merely disabled and their
        // values stay readable.
        for (QWidget* arrows : std::initializer_list<QWidget*>{laMaxSeamWth, laMaxWL_Wth, laPb, laPmb, laPms, laPs})
            arrows->setVisible(!seamFrozen);
        for (QWidget* field : std::initializer_list<QWidget*>{tfPb, tfPmb, tfPms, tfPs, tfLocMaxSeamWth,
                                                              tfMaxSeamWth, tfLength})
            field->setEnabled(!seamFrozen);
    });
}

// The timers in the list are stopped first, so that none of them fires while the rest of the
// closing is done. A standard exception is reported and goes no further, so the window can still
// close; whatever follows the failing step is skipped.
void winBirdview::Event_Close()
{
    try {
        for (QTimer* t : {tiCleanUp, tiDrawXS, tiRefresh, tiTitleMessage})
            t->stop();
        App& app = App::instance();
        // Without a primary screen the body's own size stands in as the limit, so the null pointer
        // is never followed.
        const QSize available = QGuiApplication::primaryScreen()
                                    ? QGuiApplication::primaryScreen()->availableSize()
                                    : body->size();
        // The body's size is kept, not the window's, because Event_Open adds the extra height
        // again. Keeping the window's height would make the window grow with each opening.
        const QSize kept = WindowManager::clampedToScreen(body->size(), available);
        app.WM->BirdWth = kept.width();
        app.WM->BirdHt = kept.height();
        app.Vorn->kayakCore->saveSnapIfEnoughTimeElapsed();
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: winBirdview winBirdview: Close"));
    }
}

// Brings the stored design into a consistent state after a change. Since LocalChange stays set,
// the rules run on each later call too, not just on the one that found the change. Before the
// first change nothing is written.
void winBirdview::EnableMenuItems()
{
    // A field being typed in commits first, as a command of its own.
    handlers.shown(QStringLiteral("EnableMenuItems"), [this](const DesignWrite& write) {
        Dirty();
        if (!LocalChange)
            return;
        Kayak& k = *App::instance().Vorn;
        // Width and length are read before the two rules run, as they are the sole means of
        // telling afterwards whether a rule has altered what the controls show.
        const int before = k.kayakCore->coreNow_Int.get2(iWtrLnMaxWth);
        const int length = k.kayakCore->coreNow_Int.get2(iLength);
        k.LocationConsistent(write);
        k.BV->PreventSeamWaterOverlap(write);
        // The total volume no longer counts as up to date once the design has changed.
        k.UM->totalVolumeUp2D = false;
        // The consistency rule may have made the hull longer, and the overlap
        // rule narrowed the waterline, behind the controls.
        if (k.kayakCore->coreNow_Int.get2(iLength) != length)
            showDesignAgain();
        else if (k.kayakCore->coreNow_Int.get2(iWtrLnMaxWth) != before)
            waterlineWidthFromStore();
    });
}

// Compares the store with the values at opening, not with those of the last call. If the length
// was 500 at opening and is now 510, both flags are set. They are not cleared here: going back to
// 500 finds no difference but leaves the design marked as changed.
void winBirdview::Dirty()
{
    Kayak& k = *App::instance().Vorn;
    const Str1Int1Array& s = k.kayakCore->coreNow_Int;
    // The pairs must match parameter for parameter, as a wrong index would report a change in an
    // untouched design. Their order doesn't matter, because the first difference found settles the
    // result.
    const std::pair<int, int> pairs[] = {
        {orig_iPb, iSeamWth_B},         {orig_iPmb, iSeamWth_mB},         {orig_iPms, iSeamWth_mS},
        {orig_iPs, iSeamWth_S},         {orig_iWb, iWtrLnWth_B},          {orig_iWmb, iWtrLnWth_mB},
        {orig_iWms, iWtrLnWth_mS},      {orig_iWs, iWtrLnWth_S},          {orig_iLength, iLength},
        {orig_iEnter, iEnter},          {orig_iLeave, iLeave},            {orig_iLocMaxSeamWth, iSeamLocMaxWth},
        {orig_iLocMaxWL_Wth, iWtrLnLocMaxWth}, {orig_iMaxSeamWth, iSeamMaxWth}, {orig_iMaxWL_Wth, iWtrLnMaxWth},
        {orig_iMinSeamHalf, iMinSeamHalf}, {orig_iMinKeelHalf, iMinKeelHalf}};
    for (const auto& [orig, index] : pairs) {
        if (orig != s.get2(index)) {
            k.fDirty = true;
            LocalChange = true;
            return;
        }
    }
}

// Tells whether committing what is typed in the field would alter the design. The station and
// ruler fields are ruled out by identity before their text is looked at, and a field that belongs
// to another window counts as no change here.
bool winBirdview::typedValueChangesDesign(const EntryLineEdit& field) const
{
    // The station shown and the ruler are the window's own.
    if (&field == tfLocation || &field == tfRuler)
        return false;
    return field.window() == this && field.typedValueDiffers();
}

// Used when the hull itself has changed behind the controls, as when a rule has lengthened it. The
// fields are filled first, then the ruler is set again from the distance it already had, and the
// drawing comes last so that it shows both.
void winBirdview::showDesignAgain()
{
    showDesignValues();
    // The ruler's distance is the user's, within the reach of the hull.
    rulerOpen(tfRuler->Value);
    RefreshButtonClick();
}
