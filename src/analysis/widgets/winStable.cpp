/*
 * Builds the stability window and hands out its single instance. The constructor first makes the
 * body and its WindowLayout, then fills the body with controls in three passes, then locks them to
 * the window's edges, and only then binds and opens them. Positions are written as pixels of one
 * fixed design size, and the locks decide how the controls follow when the window grows. Small
 * local helpers make the labels, colour squares and timers that the passes share.
 */
#include "analysis/widgets/winStable.h"

#include "analysis/RightingArmUnit.h"
#include "analysis/StabilityCalc.h"
#include "app/App.h"
#include "controls/cnGraph.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosInteger.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "controls/widgets/st_Real.h"
#include "core/Palette.h"
#include "core/WindowManager.h"
#include "core/widgets/PanelClickFocus.h"
#include "core/widgets/WindowLayout.h"
#include "design/Kayak.h"
#include "geometry/HeelSection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The frame for the coordinates below, without the menu bar, whose height Layout adds. It is also
// the smallest size the body can have.
constexpr int DesignWidth = 1020;
constexpr int DesignHeight = 722;

constexpr int L = WindowLayout::Left;
constexpr int T = WindowLayout::Top;
constexpr int R = WindowLayout::Right;
constexpr int B = WindowLayout::Bottom;

const QColor Navy(0, 0, 128);
const QColor Magenta(192, 0, 192);

// Adds vertical centring to the alignment passed in. A caller that wants its text at the top must
// set the alignment again afterwards, as stY_AxisUnit and lzCenterGravity do.
QLabel* label(QWidget* parent, QWidget* group, const char* text, int pixels, int left, int top, int width,
              int height, Qt::Alignment align = Qt::AlignLeft)
{
    QLabel* l = WindowLayout::label(parent, group, QString::fromUtf8(text), pixels, left, top, width, height);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

// Returns the label it was given, so a label can be made, coloured and stored in one expression.
QLabel* coloured(QLabel* l, const QColor& colour)
{
    WindowLayout::setTextColor(l, colour);
    return l;
}

squColor* square(QWidget* parent, QWidget* group, int left, int top, int side = 15)
{
    return WindowLayout::make<squColor>(parent, group, 0, left, top, side, side);
}

// Makes a timer that is not yet running and fires once per start; it has to be started again for
// each further shot. The owner deletes it as its parent.
QTimer* timer(QObject* owner, int period)
{
    auto* t = new QTimer(owner);
    t->setSingleShot(true);
    t->setInterval(period);
    return t;
}

}  // namespace

// A QPointer turns null when the window is deleted, so instance() is not left with a dangling
// address.
QPointer<winStable> winStable::single;

winStable* winStable::instance()
{
    // A window that is no longer live is replaced by a new one, so callers should ask here each
    // time and not keep the pointer.
    if (!isLive(single))
        single = new winStable;
    return single;
}

// The order of the calls matters: CreateControls places its widgets in the body that Layout makes,
// and lockAll needs both layout_ and the finished controls.
winStable::winStable()
    : ShellWindow(WindowManager::Stable, QStringLiteral(": Stability"), Title::AfterDesignName, true)
{
    Layout();
    CreateControls();
    lockAll();
    bindControls();
    openControls();
}

// Defined here because the header only forward-declares WindowLayout and HeelSection, and the
// unique_ptr members need the complete types to delete them.
winStable::~winStable() = default;

void winStable::Layout()
{
    setWindowTitle(QStringLiteral("Stable"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    body = WindowLayout::designBody(this, QSize(DesignWidth, DesignHeight));
    PanelClickFocus::watch(body);
    layout_ = std::make_unique<WindowLayout>(body);
    // Events of the body pass through this window's eventFilter first, from here on, so that
    // handler can run while the controls are still null.
    body->installEventFilter(this);
    const int bar = WindowLayout::menuBarHeight(this);
    // The menu bar takes its height from the window and not from the body, so it is added to the
    // minimum, the maximum and the starting size alike. With a bar of 22 the window opens at 1020
    // by 744 and the body keeps its 722.
    setMinimumSize(DesignWidth, DesignHeight + bar);
    setMaximumSize(3000, 2000 + bar);
    resize(DesignWidth, DesignHeight + bar);
}

// Qt takes the default tab order, and the stacking of siblings, from the order of creation. Moving
// a control to another pass can therefore change both.
void winStable::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
}

void winStable::_CreateControls0()
{
    QWidget* w = body;
    // Controls inside the group are still given in body coordinates, not relative to the box. The
    // box covers x 287 to 688 and y 33 to 196, and cnTestWt at 431, 54 lies within it.
    gbTestConditions = WindowLayout::groupBox(w, QStringLiteral("Specify Test Conditions"), 12, 287, 33, 401, 163);
    QGroupBox* g = gbTestConditions;
    cnTestWt = square(g, g, 431, 54);
    stTestWt = label(g, g, " Test Weight (kg)", 12, 449, 51, 99, 20, Qt::AlignRight);
    stTestWtImp = label(g, g, "WtImp", 12, 607, 53, 72, 20);
    stTestWt_ = WindowLayout::make<st_Real>(g, g, 13, 550, 51, 33, 20);
    stTestWt_->setText(QStringLiteral("Kg"));
    laTestWt = WindowLayout::make<ArrowLimited>(g, g, 0, 589, 53, 13, 23);
    stHeight = label(g, g, "Center of Gravity From Bottom (cm)", 12, 336, 110, 210, 20, Qt::AlignRight);
    stHeight->setToolTip(QStringLiteral("Height of the center of gravity is measured from the bottom of the kayak or "
                                        "from a 22cm wide flat seat positioned as low as possible."));
    stHeight_ = label(g, g, "HtBottom", 13, 550, 108, 33, 20);
    stHeightIMP = label(g, g, "HtImp", 12, 607, 110, 62, 20);
    laHeight = WindowLayout::make<ArrowLimited>(g, g, 0, 589, 118, 13, 23);
    pbGraph = WindowLayout::button(g, g, QStringLiteral("Create Stability Graph"), 13, 499, 166, 180, 20);
    stWaterline = label(g, g, "Variance From Design Waterline", 12, 348, 79, 194, 20, Qt::AlignRight);
    stWaterline->setToolTip(QStringLiteral("Relative to the design waterline. Test weights greater or less than the "
                                           "design weight will alter the waterline by this many centimeters."));
    stWaterline_ = coloured(label(g, g, "0", 13, 550, 79, 52, 20), QColor(128, 0, 64));
    stWaterline_->setToolTip(QStringLiteral("Difference (cm) between the design waterline and the waterline with the "
                                            "specified text weight."));
    stSeatHeight_ = coloured(label(g, g, "Seat Ht", 13, 379, 166, 100, 20), Magenta);
    // The caption ends where this label begins: a space's room keeps the
    // value apart from it.
    stSeatHeight_->setIndent(4);
    stHeightFromSeat =
        coloured(label(g, g, "Center of Gravity From Seat (cm)", 12, 336, 130, 210, 20, Qt::AlignRight), Magenta);
    stHeightFromSeat_ = coloured(label(g, g, "HtSeat", 13, 550, 130, 33, 20), Magenta);
    stHeightFromSeatIMP = coloured(label(g, g, "HtImp", 12, 607, 131, 62, 20), Magenta);
    // The caption ends at 310 + 69 = 379, exactly where stSeatHeight_ starts.
    stSeatHeight = coloured(label(g, g, "Seat Height", 12, 310, 167, 69, 20, Qt::AlignRight), Magenta);

    cnDesignWt = square(w, nullptr, 427, 7);
    stDesignWt = label(w, nullptr, "Design Weight", 12, 440, 4, 91, 20, Qt::AlignRight);
    stDesignWt->setToolTip(QStringLiteral("Click  here to restore the test weight to the design weight."));
    stDesignWt_ = coloured(label(w, nullptr, "Kg", 13, 533, 4, 33, 20), QColor(128, 0, 0));
    stDesignWtImp = label(w, nullptr, "DesignImp", 12, 590, 4, 65, 20);

    // The drawing object and the widget that shows it are separate. Only the CanvasHost has a
    // position, so placing, tooltips and locks go to the host; the tilt picture and the graph
    // follow the same pattern.
    cnCG = new cnIsotropic(this);
    cnCGHost = new CanvasHost(cnCG, w);
    WindowLayout::place(cnCGHost, nullptr, 8, 11, 274, 190);
    cnCGHost->setToolTip(QStringLiteral(
        "Graphic showing the location of the center of gravity and the magnitude of the test weight"));
    cnTilt = new cnIsotropic(this);
    cnTiltHost = new CanvasHost(cnTilt, w);
    WindowLayout::place(cnTiltHost, nullptr, 8, 208, 439, 355);
    cnTiltHost->setToolTip(QStringLiteral(
        "Visualize the kayak at various angles of heel. See the waterline at differing weights and tilt angles."));

    laHeel = WindowLayout::make<ArrowLimited>(w, nullptr, 0, 557, 653, 13, 23);
    stHeel = label(w, nullptr, "Tilt Angle", 12, 462, 648, 68, 19, Qt::AlignRight);
    stHeel_ = label(w, nullptr, "HeelAngle", 13, 532, 650, 20, 17, Qt::AlignHCenter);
    // The list type is spelled out because an arrow and labels have no common type that a plain
    // braced list could deduce. The three start hidden as one set.
    for (QWidget* hidden : std::initializer_list<QWidget*>{laHeel, stHeel, stHeel_})
        hidden->hide();
    cnVectorGravity = square(w, nullptr, 8, 580);
    cnVectorBuoy = square(w, nullptr, 8, 600);
    stVectorGravity = label(w, nullptr, "Center of Gravity", 12, 29, 580, 100, 20);
}

void winStable::_CreateControls1()
{
    QWidget* w = body;
    stVectorBuoy = label(w, nullptr, "Center of Buoyancy", 12, 29, 600, 120, 20);
    tiPoly = timer(this, 20);

    gbMultiple = WindowLayout::groupBox(w, QStringLiteral("Multiple Sections"), 12, 194, 571, 222, 118);
    QGroupBox* g = gbMultiple;
    // Each field is 46 wide and its arrow starts 4 pixels after it: 207 + 46 + 4 = 257 for the
    // start, and the same steps for the end and the interval, 70 and 140 further right.
    efStart = WindowLayout::make<EditField_PosInteger>(g, g, 12, 207, 623, 46, 22);
    efStop = WindowLayout::make<EditField_PosInteger>(g, g, 12, 277, 623, 46, 22);
    efInterval = WindowLayout::make<EditField_PosInteger>(g, g, 12, 347, 623, 46, 22);
    laStart = WindowLayout::make<ArrowLimited>(g, g, 0, 257, 623, 13, 23);
    pbDrawRange = WindowLayout::button(g, g, QStringLiteral("Draw"), 13, 272, 657, 69, 20);
    laStop = WindowLayout::make<ArrowLimited>(g, g, 0, 327, 623, 13, 23);
    laInterval = WindowLayout::make<ArrowLimited>(g, g, 0, 397, 623, 13, 23);
    stStart = label(g, g, "Start", 13, 204, 599, 49, 20, Qt::AlignHCenter);
    stEnd = label(g, g, "End", 13, 274, 599, 49, 20, Qt::AlignHCenter);
    stInterval = label(g, g, "Interval", 13, 347, 599, 49, 20, Qt::AlignHCenter);

    stTotalVolume = label(w, nullptr, "Total Volume", 12, 693, 5, 85, 20, Qt::AlignRight);
    stTotalVolume->setToolTip(QStringLiteral("Total volume can be expressed as cubic meters or as the weight in fresh "
                                             "water of the total volume of the kayak"));
    const QColor green(0, 128, 0);
    stTotalVolume_ = coloured(label(w, nullptr, "Kilo", 13, 785, 33, 100, 20), green);
    stTotalVolume_->setToolTip(QStringLiteral(
        "Weight of Kayak if filled with fresh water (total displacement of kayak) expressed as kilograms"));
    stTotalVolumeLbs = coloured(label(w, nullptr, "Lbs", 12, 892, 33, 100, 20), green);
    stTotalVolumeLbs->setToolTip(QStringLiteral(
        "Weight of Kayak if filled with fresh water (total displacement of kayak) expressed as pounds"));
    stTotalVolumeCubeFt = label(w, nullptr, "CubeFt", 12, 892, 5, 100, 20);
    stTotalVolumeCubeFt->setToolTip(QStringLiteral("volume in cubic feet"));
    stTotalVolumeCubeM = label(w, nullptr, "Meters", 13, 785, 4, 100, 21);
    stTotalVolumeCubeM->setToolTip(QStringLiteral("volume in cubic meters"));
    tiHeavyLight = timer(this, 1000);

    pbStableFile = WindowLayout::button(w, nullptr, QStringLiteral("Create File"), 13, 901, 679, 100, 20);
    pbStableFile->setToolTip(QStringLiteral("Creates a text file that has all the relevant data on the stability "
                                            "curve. This file can be opened by a spreadsheet or a word processor "
                                            "for additional manipulation and comparison with other curves."));
    // No curve has been drawn while the window is being built, so there is nothing to write to a
    // file yet. pbStableNote starts disabled in the same way.
    pbStableFile->setEnabled(false);
    puUnit = WindowLayout::make<QComboBox>(w, nullptr, 13, 456, 348, 120, 20);
    puUnit->setToolTip(QStringLiteral("There are many units that can be used for the y axis. They differ only by "
                                      "constants from one another and conversion is easy"));
    stY_AxisUnit = coloured(label(w, nullptr, "Righting Arm (cm)", 13, 449, 380, 129, 41, Qt::AlignRight), Navy);
    // setAlignment replaces all the flags, so the right alignment is repeated here while the
    // vertical centring gives way to the top. A wrapped unit name then fills the 41-pixel label
    // downwards.
    stY_AxisUnit->setAlignment(Qt::AlignRight | Qt::AlignTop);
    stY_AxisUnit->setWordWrap(true);
    cnStableGraph = new cnGraph(this);
    cnStableGraphHost = new CanvasHost(cnStableGraph, w);
    // The graph covers x 581 to 1001. slAngleChoose uses the same left edge and width, and both
    // are locked left and right, so the slider stays as wide as the graph above it.
    WindowLayout::place(cnStableGraphHost, nullptr, 581, 209, 420, 411);
    laHighGZ = WindowLayout::make<ArrowLimited>(w, nullptr, 0, 527, 212, 13, 23);
    laLowGZ = WindowLayout::make<ArrowLimited>(w, nullptr, 0, 527, 602, 13, 23);
    stHighGZ = coloured(label(w, nullptr, "3", 13, 544, 215, 35, 20, Qt::AlignHCenter), Navy);
    stLowGZ = coloured(label(w, nullptr, "-2", 13, 544, 600, 35, 20, Qt::AlignHCenter), Navy);
    tiChangeGraph = timer(this, 300);
    st90 = coloured(label(w, nullptr, "90", 13, 991, 625, 19, 20), Navy);
    stXaxis = coloured(label(w, nullptr, "Tilt (Degrees)", 13, 746, 626, 100, 20, Qt::AlignHCenter), Navy);
}

void winStable::_CreateControls2()
{
    QWidget* w = body;
    slAngleChoose = WindowLayout::make<NoChangeSlider>(w, nullptr, 0, 581, 655, 420, 16);
    slAngleChoose->setRange(0, 100);
    slAngleChoose->setSingleStep(1);
    slAngleChoose->setPageStep(5);
    slAngleChoose->setTracking(true);
    slAngleChoose->setToolTip(
        QStringLiteral("Specify an angle of heel for the kayak and see a graphic of the kayak at that angle"));
    slAngleChoose->hide();
    cnZeroZero = square(w, nullptr, 8, 620);
    stZeroZero = label(w, nullptr, "Zero Lines", 12, 29, 620, 100, 20);
    stZeroZero->setToolTip(
        QStringLiteral("This is the design zero point which is the midline of the kayak at the design waterline"));
    // The line starts one pixel outside the body and is wider than the design width, so it reaches
    // past both side edges.
    seMenu = WindowLayout::line(w, nullptr, -1, 0, 1118, 0, QColor(128, 128, 128));
    cbPrior = WindowLayout::checkBox(w, nullptr, QStringLiteral("Prior"), 12, 892, 623, 51, 20);

    lbPrior = WindowLayout::make<QTreeWidget>(w, nullptr, 12, 693, 61, 280, 140);
    lbPrior->setColumnCount(5);
    lbPrior->setRootIsDecorated(false);
    lbPrior->setSortingEnabled(false);
    lbPrior->setSelectionMode(QAbstractItemView::SingleSelection);
    lbPrior->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbPrior->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Percentages of the list's 280 pixels, adding up to 100. Multiplying before dividing keeps
    // the integer result from dropping to zero: the columns become 28, 98, 70, 42 and 42, which is
    // 280 again.
    const int columnWidths[] = {10, 35, 25, 15, 15};
    for (int c = 0; c < 5; ++c)
        lbPrior->setColumnWidth(c, 280 * columnWidths[c] / 100);
    lbPrior->hide();
    // The squares form a column just right of the list, which ends at 693 + 280 = 973. A side of
    // 14 in steps of 15 leaves a one-pixel gap, and the tops run from 80 to 185, so the last ends
    // at 199, above the list's bottom at 201. Index k in cnC is the square numbered k + 1.
    for (int k = 0; k < 8; ++k) {
        squColor* s = square(w, nullptr, 977, 80 + 15 * k, 14);
        s->hide();
        cnC.append(s);
    }
    bbDeletePrior = WindowLayout::button(w, nullptr, QStringLiteral("X"), 12, 976, 62, 15, 15);
    // font() gives a copy, so the bold version has to be set back on the button.
    QFont bold = bbDeletePrior->font();
    bold.setBold(true);
    bbDeletePrior->setFont(bold);
    // A click on the button leaves the keyboard focus where it was, for instance in the list of
    // priors.
    bbDeletePrior->setFocusPolicy(Qt::NoFocus);
    bbDeletePrior->setToolTip(QStringLiteral("Click to delete the chosen prior graph"));
    bbDeletePrior->hide();
    tiRefresh = timer(this, 500);
    pbStableNote = WindowLayout::button(w, nullptr, QStringLiteral("Stability Note"), 13, 774, 679, 110, 20);
    pbStableNote->setToolTip(
        QStringLiteral("Allows designer to create a note describing this stability test for future reference"));
    pbStableNote->setEnabled(false);
    PushButton1 = WindowLayout::button(w, nullptr, QStringLiteral("For debugging"), 0, 456, 272, 116, 20);
    PushButton1->hide();
    lzCenterGravity = coloured(label(w, nullptr, "Center of Gravity Boat Alone", 10, 8, 653, 141, 36),
                               QColor(128, 64, 0));
    lzCenterGravity->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lzCenterGravity->setWordWrap(true);
    lzCenterGravity->setToolTip(QStringLiteral(
        "Center of gravity of the boat taken by itself assuming that the surface is of uniform density. A kayak "
        "with a paddler in place generally has a center of gravity that is higher."));
    lzCenterGravity->hide();
    // Keeps these buttons from acting as automatic default buttons that answer to Enter.
    for (QPushButton* b : {pbGraph, pbDrawRange, pbStableFile, pbStableNote, PushButton1, bbDeletePrior})
        b->setAutoDefault(false);
}

// Members of a group box move with their group.
void winStable::lockAll()
{
    // A control locked on two opposite sides stretches, and one locked on a single side of a
    // direction keeps its distance from that side. cnTiltHost, held at top and bottom, grows in
    // height, while stXaxis, held at left and bottom, only moves down.
    WindowLayout& l = *layout_;
    l.lock(seMenu, L | T | R);
    l.lock(cnTiltHost, L | T | B);
    // These stand below or beside areas that grow downwards. The tilt canvas ends at 208 + 355 =
    // 563 and the first square starts at 580, so without the bottom lock a taller canvas would run
    // over them.
    for (QWidget* c : std::initializer_list<QWidget*>{cnVectorGravity, cnVectorBuoy, stVectorGravity, stVectorBuoy,
                                                      cnZeroZero, stZeroZero, gbMultiple, laHeel, stHeel, stHeel_,
                                                      puUnit, stY_AxisUnit, laLowGZ, stLowGZ, stXaxis})
        l.lock(c, L | B);
    l.lock(cnStableGraphHost, L | T | R | B);
    l.lock(slAngleChoose, L | R | B);
    // st90 marks the right end of the graph's axis at x 1001, so it has to travel with the right
    // edge as the graph widens, as do the controls next to it.
    for (QWidget* c : std::initializer_list<QWidget*>{pbStableFile, pbStableNote, st90, cbPrior})
        l.lock(c, R | B);
}
