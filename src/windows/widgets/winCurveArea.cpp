/*
 * Runs the window that shows the curve of underwater area along the hull, lets the user change the
 * numbers that shape it and shows the section at one station. Bound handlers pass an edit to a
 * commit method, which writes the design and then refreshes the figures, the sections and, where
 * the curve's shape changed, the graph. Showing a design loads the controls and calls drawCalc,
 * but skips the rule that fits the largest area to the displacement. The station lives in the
 * design; LocationSync copies it to its controls. Values taken at the opening serve the change
 * test and the original curve.
 */
#include "windows/widgets/winCurveArea.h"

#include "app/App.h"
#include "controls/CanvasSurface.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/Ef_PosIntKgMmCubed.h"
#include "controls/widgets/Ef_PosIntSquCmMm.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/squColor.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"
#include "core/Location.h"
#include "core/PixelFont.h"
#include "core/RealToInt.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/LengthChange.h"
#include "design/WriteReadCore.h"
#include "design/widgets/EditedDesign.h"
#include "geometry/Birdview.h"
#include "geometry/CrossSection.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/StationSection.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "windows/CurveAreaGraph.h"
#include "windows/CurveAreaReadout.h"
#include "windows/LimitArea.h"
#include "windows/ShownSection.h"
#include "windows/widgets/ShapeFactorControls.h"
#include "windows/widgets/StationControls.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

// A QPointer turns null by itself when the window is destroyed, and instance then makes a new one.
QPointer<winCurveArea> winCurveArea::single;

namespace {

using enum WriteReadCore::Index;

// The content's size without the menu bar, which is also the frame for the control positions
// below. Event_Open allows from this size up to 3060 by 1444.
constexpr int DesignWidth = 1020;
constexpr int DesignHeight = 722;
constexpr int CaptionPixels = 11;
constexpr int FieldPixels = 12;
// Sections hold every 10 mm of the hull.
constexpr int SectionSpacing = 10;

const QColor ReadoutRed(127, 0, 0);
const QColor ImperialGrey(127, 127, 127);
const QColor OriginalParameterBrown(128, 64, 0);
const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);

constexpr int L = WindowLayout::Left;
constexpr int T = WindowLayout::Top;
constexpr int R = WindowLayout::Right;
constexpr int B = WindowLayout::Bottom;

// Cuts off the fraction, where nearest rounds: 85999.7 becomes 85999 here and 86000 there. The
// displacement and area figures use this one, pixel positions the other.
int whole(double value, const char* what)
{
    return RealToInt::truncate(value, QString::fromLatin1(what));
}

int nearest(double value, const char* what)
{
    return RealToInt::round(value, QString::fromLatin1(what));
}

// Without a text the label keeps what it last showed instead of going blank.
void setIfKnown(QLabel* label, const std::optional<QString>& text)
{
    if (text)
        label->setText(*text);
}

}  // namespace

winCurveArea* winCurveArea::instance()
{
    if (!isLive(single))
        single = new winCurveArea;
    return single;
}

// Returns the stored function by reference, so assigning to the result replaces what Event_Close
// measures the screen with. The default asks for the primary screen anew at each call, and with no
// screen gives a QSize that is not valid, -1 by -1.
std::function<QSize()>& winCurveArea::availableScreenSize()
{
    static std::function<QSize()> room = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableSize() : QSize();
    };
    return room;
}

winCurveArea::winCurveArea()
    : ShellWindow(WindowManager::CurveArea, QStringLiteral(": Curve of Areas"), Title::AfterDesignName, true)
{
    // Layout goes first: it makes the content area that the controls are children of and the
    // layout object in which lockAll registers them.
    Layout();
    CreateControls();
}

// ---- construction -----------------------------------------------------------

void winCurveArea::Layout()
{
    // A document window without a close button; it can be minimised,
    // maximised and resized live.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint);
    setWindowTitle(QStringLiteral("Curve of Areas"));
    // The controls stand in the content area below the menu bar.
    content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->resize(DesignWidth, DesignHeight);
    // The cast is not checked, so ShellWindow must have given the window a QVBoxLayout. The
    // stretch of 1 gives the content the height that rows without a stretch do not need.
    auto* box = static_cast<QVBoxLayout*>(QWidget::layout());
    box->insertWidget(0, content, 1);
    content->installEventFilter(this);
    layout_ = std::make_unique<WindowLayout>(content);
}

void winCurveArea::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    lockAll();
    setFocusOrder();
    bindHandlers();
}

// The positions given are the window's also for a control inside a group: gbPrisCo stands at 100,
// 630 and its label at 120, 665. The group goes along to WindowLayout and serves as the parent
// too; with no group the parent is the content.
QLabel* winCurveArea::caption(const QString& text, int left, int top, int width, int height, QWidget* group)
{
    QLabel* l = WindowLayout::label(group ? group : content, group, text, CaptionPixels, left, top, width, height);
    l->setFont(PixelFont::system(CaptionPixels, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    WindowLayout::setTextColor(l, Black);
    return l;
}

QLabel* winCurveArea::readout(const QString& text, int pixels, bool centred, int left, int top, int width,
                              int height, QWidget* group)
{
    QLabel* l = WindowLayout::label(group ? group : content, group, text, pixels, left, top, width, height);
    l->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    WindowLayout::setTextColor(l, ReadoutRed);
    return l;
}

QLabel* winCurveArea::imperialLabel(const QString& text, int pixels, int left, int top, int width, int height)
{
    QLabel* l = WindowLayout::label(content, nullptr, text, pixels, left, top, width, height);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    WindowLayout::setTextColor(l, ImperialGrey);
    return l;
}

squColor* winCurveArea::square(int left, int top, QWidget* group)
{
    auto* s = new squColor(group ? group : content);
    WindowLayout::place(s, group, left, top, 15, 15);
    return s;
}

ArrowLimited* winCurveArea::arrows(int left, int top, QWidget* group)
{
    auto* a = new ArrowLimited(group ? group : content);
    WindowLayout::place(a, group, left, top, 15, 32);
    return a;
}

// The field types differ in how they hold their number. Those for the length, the station and the
// largest area keep it in Value; those for the enter, the leave, the largest area's station, the
// displacement and the shape factors keep it in value.
template <class Field>
Field* winCurveArea::field(int left, int top, int width, QWidget* group)
{
    auto* f = new Field(group ? group : content);
    f->setFont(PixelFont::system(FieldPixels));
    WindowLayout::place(f, group, left, top, width, 22);
    return f;
}

void winCurveArea::_CreateControls0()
{
    const int sys = PixelFont::SystemPixels;
    stWatWth = caption(QStringLiteral("Waterline Width"), 440, 606, 100, 20);
    stUnderwaterArea = caption(QStringLiteral("Underwater Area"), 425, 646, 115, 20);

    graphSurface = new CanvasSurface(this);
    cnMainCurveArea = new CanvasHost(graphSurface, content);
    WindowLayout::place(cnMainCurveArea, nullptr, 2, 24, 1016, 275);

    pbRefresh = WindowLayout::button(content, nullptr, QStringLiteral("Refresh"), sys, 946, 309, 69, 20);
    pbRefresh->setToolTip(QStringLiteral("Hitting the spacebar will activate this button."));
    stLeft = WindowLayout::label(content, nullptr, QStringLiteral("Bow"), sys, 5, 3, 36, 20);
    stLeft->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    stRight = WindowLayout::label(content, nullptr, QStringLiteral("Stern"), sys, 977, 3, 38, 20);
    stRight->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stEnter = caption(QStringLiteral("Enter"), 270, 350, 67, 20);
    stEnter->setToolTip(QStringLiteral("Cm from the bow that the kayak enters the waer"));
    stEnterImp = imperialLabel(QStringLiteral("Enter"), 12, 391, 350, 46, 20);
    stLeaveImp = imperialLabel(QStringLiteral("Leave"), 12, 391, 409, 46, 20);
    stLocMaxArea = caption(QStringLiteral("Location of Max Area"), 194, 380, 141, 18);
    stLocMaxArea->setToolTip(
        QStringLiteral("Location where the underwater area is maximal (measured in cm from the bow)"));
    stLeave = caption(QStringLiteral("Leave"), 270, 409, 67, 20);
    stLeave->setToolTip(
        QStringLiteral("Location that the kayak leaves the water at the stern (measured in cm from the bow)"));
    stLength = caption(QStringLiteral("Length"), 237, 319, 100, 20);
    stLength->setToolTip(
        QStringLiteral("Length of the boat from the tip of the bow to the tip of the stern in cm"));
    stMaxArea = caption(QStringLiteral("Maximum Area (cm^2)"), 190, 472, 147, 20);
    stMaxArea->setToolTip(QStringLiteral("Largest underwater cross-sectional area measured in cm^2"));
    stMaxAreaImp = imperialLabel(QStringLiteral("MaxArea"), 12, 391, 472, 56, 20);
    stLocMaxAreaImp = imperialLabel(QStringLiteral("LocMaxArea"), 12, 391, 380, 46, 20);
    lzLengthImp = imperialLabel(QStringLiteral("Length"), 12, 391, 319, 46, 20);
    stDisplacement = caption(QStringLiteral("Displacement (kg)"), 204, 442, 133, 20);
    stLbsDisplacement = imperialLabel(QStringLiteral("lbs"), sys, 409, 442, 50, 21);
    stWatLen = caption(QStringLiteral("Waterline Length"), 45, 511, 119, 20);
    stSecCoef = caption(QStringLiteral("Midship Coefficient (Cm)"), 28, 605, 155, 20);
    stSecCoef->setToolTip(QStringLiteral("Maximum area cross-section / (draft * maximum waterline width)"));
    gbPrisCo = WindowLayout::groupBox(content, QStringLiteral("Prismatic Coefficient"), sys, 100, 630, 165, 81);
    stPrisCoBow = WindowLayout::label(gbPrisCo, gbPrisCo, QStringLiteral("Bow Only"), 12, 120, 665, 65, 20);
    stPrisCoStern = WindowLayout::label(gbPrisCo, gbPrisCo, QStringLiteral("Stern Only"), 12, 120, 686, 65, 20);
    for (QLabel* l : {stPrisCoBow, stPrisCoStern}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        WindowLayout::setTextColor(l, Black);
    }
    // Low enough that the bold figure clears the frame line under the box's
    // caption by a row on every display: its ink rises a pixel higher on some.
    stPrisCo = readout(QStringLiteral("PrisCo"), sys, true, 187, 647, 46, 20, gbPrisCo);
    stPrisCo->setFont(PixelFont::system(sys, true));
    stPrisCoBow_ = readout(QStringLiteral("PrisCoBow"), 12, true, 187, 665, 46, 20, gbPrisCo);
    stPrisCoStern_ = readout(QStringLiteral("PrisCoStern"), 12, true, 187, 686, 46, 20, gbPrisCo);
    stCB = caption(QStringLiteral("Center of Buoyancy"), 39, 531, 125, 20);
    stDispLenRatio = caption(QStringLiteral("Displacement : Length Ratio"), 12, 586, 166, 20);
    stWatLen_ = readout(QStringLiteral("WaterLength"), sys, true, 168, 511, 46, 20);
    stWatLenImp = imperialLabel(QStringLiteral("WaterLength"), sys, 218, 511, 46, 20);
}

void winCurveArea::_CreateControls1()
{
    const int sys = PixelFont::SystemPixels;
    stCx = readout(QStringLiteral("SectionalCoefficient"), sys, true, 187, 605, 46, 20);
    stCB_ = readout(QStringLiteral("CenterBuoy"), sys, true, 168, 531, 46, 20);
    stCB_PercentWatLen_ = readout(QStringLiteral("CB % WatLen"), sys, true, 265, 531, 46, 20);
    stCB_PercentWatLen_->setToolTip(QStringLiteral("Center of Buoyancy as % of Waterline Length"));
    stCB_Imp = imperialLabel(QStringLiteral("CenterBuoy"), sys, 218, 531, 46, 20);
    stDispLenRatio_ = readout(QStringLiteral("DispLenRatio"), sys, true, 187, 586, 46, 20);
    // These two lie over the places of efMaxArea and tfDisplacement, made later.
    // MaxAreaVersusDisplacement shows one of each pair, so a figure can be typed over or just
    // read, depending on the preference.
    stShowMaxArea = readout(QStringLiteral("MaxArea"), 12, true, 341, 472, 46, 20);
    stShowDisp = readout(QStringLiteral("Displacement"), 12, true, 341, 443, 46, 20);
    laDisplacement = arrows(391, 437);
    pbOldCurve = WindowLayout::button(content, nullptr, QStringLiteral("Original Curve"), sys, 632, 342, 115, 20);
    pbOldCurve->setToolTip(QStringLiteral("Curve of Areas at the time this window was opened"));
    cnCB = square(25, 533);
    // Shift-click brings the square's first colour back; the colour is chosen
    // with Option-click, as on every other square.
    cnCB->setToolTip(QStringLiteral("Click to display the location of the Center of Buoyancy. Option-Click "
                                    "(Alt-Click or Ctrl-Click) to change the color of the line."));
    pbStraightLine = WindowLayout::button(content, nullptr, QStringLiteral("Straight Lines"), sys, 632, 374, 115, 20);
    pbStraightLine->setToolTip(QStringLiteral(
        "Draw a midline (midpoint between Enter and Leave) and draws staight lines to the point of maximal area"));
    cnStraightLine = square(608, 377);
    tfEnter = field<TfPosDotOneCmMm>(341, 351, 46);
    cnOrig = square(608, 345);
    cnLocMaxArea = square(188, 382);
    cnLocMaxArea->setToolTip(QStringLiteral("Click to display the location of Maximum Area. Option-Click "
                                            "(Alt-Click or Ctrl-Click) to change the color of the line."));
    cnLimit = square(608, 410);
    cbLimit = WindowLayout::checkBox(content, nullptr, QStringLiteral("Show Max Limit"), sys, 632, 408, 125, 20);
    cbLimit->setToolTip(QStringLiteral(
        "Shows the maximal area possible with the wdth, depth etc. of the kayak that has been specified"));
    slLocation = new QSlider(Qt::Horizontal, content);
    WindowLayout::place(slLocation, nullptr, 435, 520, 200, 29);
    // A first range that holds until slLocation_Open sets the hull's; no handler is connected yet,
    // so these calls move no station.
    slLocation->setRange(0, 100);
    slLocation->setValue(50);
    slLocation->setSingleStep(1);
    slLocation->setPageStep(10);
    slLocation->setTracking(true);
    slLocation->setTickPosition(QSlider::NoTicks);
    cnLocation = square(484, 490);
    tfLocation = field<Ef_PosIntCmMm>(506, 487, 46);
    laLocation = arrows(556, 482);
    stDeckHt = caption(QStringLiteral("Deck Height"), 440, 546, 100, 20);
    stSeamHt = caption(QStringLiteral("Seam Height"), 440, 566, 100, 20);
    stSeamWth = caption(QStringLiteral("Seam Width"), 440, 586, 100, 20);
    stDraft = caption(QStringLiteral("Draft"), 440, 626, 100, 20);
    stDraft_ = readout(QStringLiteral("Draft"), sys, false, 552, 626, 46, 20);
    stSeamHt_ = readout(QStringLiteral("SeamHt"), sys, false, 552, 566, 46, 20);
    stSeamWth_ = readout(QStringLiteral("SeamWth"), sys, false, 552, 586, 46, 20);
    stWatWth_ = readout(QStringLiteral("WaterlineWth"), sys, false, 552, 606, 46, 20);
    stDeckHt_ = readout(QStringLiteral("DeckHt"), sys, false, 552, 546, 46, 20);
}

void winCurveArea::_CreateControls2()
{
    const int sys = PixelFont::SystemPixels;
    stDeckHtImp = imperialLabel(QStringLiteral("DeckHtImp"), sys, 600, 546, 46, 20);
    stLocationImp = imperialLabel(QStringLiteral("LocationImp"), 12, 580, 488, 46, 20);
    stSeamHtImp = imperialLabel(QStringLiteral("SeamHtImp"), sys, 600, 566, 46, 20);
    stSeamWthImp = imperialLabel(QStringLiteral("SeamWthImp"), sys, 600, 586, 46, 20);
    stWatWthImp = imperialLabel(QStringLiteral("WatWthImp"), sys, 600, 606, 46, 20);
    stDraftImp = imperialLabel(QStringLiteral("DraftImp"), sys, 600, 626, 46, 20);
    efMaxArea = field<Ef_PosIntSquCmMm>(340, 471, 47);
    tfDisplacement = field<Ef_PosIntKgMmCubed>(340, 442, 47);
    stUnderwaterArea_ = readout(QStringLiteral("UnderwaterArea"), sys, false, 552, 646, 46, 20);
    // Wide enough for the longest square-inch figure of decimal-feet mode
    // ("1.440 in^2") at the system size.
    stUnderwaterAreaImp = imperialLabel(QStringLiteral("UW_AreaImp"), sys, 600, 646, 60, 20);

    sectionSurface = new cnIsotropic(this);
    cnCA_XS = new CanvasHost(sectionSurface, content);
    WindowLayout::place(cnCA_XS, nullptr, 670, 450, 340, 250);
    cnCA_XS->setOpener([this] { sectionSurface->Event_Open(); });

    tfLeave = field<TfPosDotOneCmMm>(341, 409, 46);
    tfLength = field<Ef_PosIntCmMm>(341, 319, 46);
    efLocMaxArea = field<TfPosDotOneCmMm>(341, 382, 46);

    tiTitleMessage = new QTimer(this);
    tiTitleMessage->setSingleShot(true);
    tiTitleMessage->setInterval(30000);
    tiXS = new QTimer(this);
    tiXS->setSingleShot(true);
    // Starting the timer again begins the four seconds anew. Edits that follow each other faster
    // than that lead to one solve of all sections, after the last of them.
    tiXS->setInterval(4000);

    cbShowLocation =
        WindowLayout::checkBox(content, nullptr, QStringLiteral("Show Location Line"), sys, 464, 456, 150, 25);
    cbShowLocation->setChecked(true);
    gbSuperimpose = WindowLayout::groupBox(content, QStringLiteral("Superimpose"), sys, 806, 338, 190, 95);
    pbDrawBird = WindowLayout::button(gbSuperimpose, gbSuperimpose, QStringLiteral("Birdview"), 13, 885, 368, 100, 20);
    pbDrawBird->setToolTip(QStringLiteral("Superimpose a birdview of kayak on the curve of areas"));
    cnFaintBirdSeam = square(858, 371, gbSuperimpose);
    cnFaintBirdSeam->setToolTip(QStringLiteral("Click to display the birdview of the seamline. Option-Click "
                                               "(Alt-Click or Ctrl-Click) to change the color of the line."));
    cnFaintBirdWaterline = square(836, 371, gbSuperimpose);
    cnFaintBirdWaterline->setToolTip(QStringLiteral("Click to display the birdview of the waterline. Option-Click "
                                                    "(Alt-Click or Ctrl-Click) to change the color of the line."));
    pbSideview = WindowLayout::button(gbSuperimpose, gbSuperimpose, QStringLiteral("Sideview"), 13, 885, 398, 100, 20);
    pbSideview->setToolTip(QStringLiteral("Superimpose a sideview of kayak on the curve of areas"));
    cnFaintSideSeam = square(836, 403, gbSuperimpose);
    cnFaintRocker = square(813, 403, gbSuperimpose);
    cnFaintDeck = square(858, 403, gbSuperimpose);
    stWetSur = caption(QStringLiteral("Wetted Surface"), 440, 666, 100, 20);
    stWetSur->setToolTip(QStringLiteral("Length of the wetted surface of this particular section"));
    stWetSur_ = readout(QStringLiteral("WetSur"), sys, false, 552, 666, 46, 20);
    stWetSurImp = imperialLabel(QStringLiteral("WetSurImp"), sys, 600, 666, 55, 20);
    seMenu = new QFrame(content);
    seMenu->setFrameShape(QFrame::HLine);
    seMenu->setFrameShadow(QFrame::Plain);
    WindowLayout::place(seMenu, nullptr, -1, 0, 1091, 1);
    gbAdjustCA = WindowLayout::groupBox(content, QStringLiteral("Shape Curve"), sys, 12, 311, 135, 164);
    efAb = field<EditField_PosIntegerMemory>(84, 337, 33, gbAdjustCA);
    efAb->setMaxLength(3);
}

void winCurveArea::_CreateControls3()
{
    laAmb = arrows(120, 366, gbAdjustCA);
    efAmb = field<EditField_PosIntegerMemory>(84, 371, 33, gbAdjustCA);
    efAmb->setMaxLength(3);
    efAms = field<EditField_PosIntegerMemory>(84, 406, 33, gbAdjustCA);
    laAms = arrows(120, 401, gbAdjustCA);
    efAs = field<EditField_PosIntegerMemory>(84, 441, 33, gbAdjustCA);
    laAs = arrows(120, 436, gbAdjustCA);
    stBow = caption(QStringLiteral("Bow"), 19, 338, 60, 20, gbAdjustCA);
    stMidBow = caption(QStringLiteral("Mid-Bow"), 19, 372, 60, 20, gbAdjustCA);
    stMidStern = caption(QStringLiteral("Mid-Stern"), 12, 406, 67, 22, gbAdjustCA);
    stStern = caption(QStringLiteral("Stern"), 19, 440, 60, 20, gbAdjustCA);
    laAb = arrows(120, 332, gbAdjustCA);
    lzOrigPara = WindowLayout::label(content, nullptr, QStringLiteral("bow, mid-bow, mid-stern, stern, LMA"), 10, 511,
                                     314, 317, 20);
    lzOrigPara->setAlignment(Qt::AlignCenter);
    WindowLayout::setTextColor(lzOrigPara, OriginalParameterBrown);
    lzOrigPara->hide();
}

void winCurveArea::lockAll()
{
    // The table names the edges each control is held to. Group boxes have a row of their own,
    // while what stands inside them has none and goes with its box. The graph is held at all four
    // edges. A control added straight to the content needs a row here as well as its creation.
    const struct {
        QWidget* control;
        int edges;
    } locks[] = {
        {stWatWth, R | B},        {stUnderwaterArea, R | B},  {cnMainCurveArea, L | T | R | B},
        {pbRefresh, R | B},       {stLeft, L | T},            {stRight, T | R},
        {stEnter, L | B},         {stEnterImp, L | B},        {stLeaveImp, L | B},
        {stLocMaxArea, L | B},    {stLeave, L | B},           {stLength, L | B},
        {stMaxArea, L | B},       {stMaxAreaImp, L | B},      {stLocMaxAreaImp, L | B},
        {lzLengthImp, L | B},     {stDisplacement, L | B},    {stLbsDisplacement, L | B},
        {stWatLen, L | B},        {stSecCoef, L | B},         {gbPrisCo, L | B},
        {stCB, L | B},            {stDispLenRatio, L | B},    {stWatLen_, L | B},
        {stWatLenImp, L | B},     {stCx, L | B},              {stCB_, L | B},
        {stCB_PercentWatLen_, L | B}, {stCB_Imp, L | B},      {stDispLenRatio_, L | B},
        {stShowMaxArea, L | B},   {stShowDisp, L | B},        {laDisplacement, L | B},
        {pbOldCurve, L | B},      {cnCB, L | B},              {pbStraightLine, L | B},
        {cnStraightLine, L | B},  {tfEnter, L | B},           {cnOrig, L | B},
        {cnLocMaxArea, L | B},    {cnLimit, L | B},           {cbLimit, L | B},
        {slLocation, R | B},      {cnLocation, R | B},        {tfLocation, R | B},
        {laLocation, R | B},      {stDeckHt, R | B},          {stSeamHt, R | B},
        {stSeamWth, R | B},       {stDraft, R | B},           {stDraft_, R | B},
        {stSeamHt_, R | B},       {stSeamWth_, R | B},        {stWatWth_, R | B},
        {stDeckHt_, R | B},       {stDeckHtImp, R | B},       {stLocationImp, R | B},
        {stSeamHtImp, R | B},     {stSeamWthImp, R | B},      {stWatWthImp, R | B},
        {stDraftImp, R | B},      {efMaxArea, L | B},         {tfDisplacement, L | B},
        {stUnderwaterArea_, R | B}, {stUnderwaterAreaImp, R | B}, {cnCA_XS, R | B},
        {tfLeave, L | B},         {tfLength, L | B},          {efLocMaxArea, L | B},
        {cbShowLocation, R | B},  {gbSuperimpose, R | B},     {stWetSur, R | B},
        {stWetSur_, R | B},       {stWetSurImp, R | B},       {seMenu, L | T | R},
        {gbAdjustCA, L | B},      {lzOrigPara, L | B},
    };
    for (const auto& lock : locks)
        layout_->lock(lock.control, lock.edges);
}

void winCurveArea::setFocusOrder()
{
    const QList<QWidget*> order = {pbRefresh, pbOldCurve, pbStraightLine, cbLimit,        slLocation,
                                   tfEnter,   tfLocation, cbShowLocation, pbDrawBird,     pbSideview,
                                   efAb,      efAmb,      efAms,          efAs,           efMaxArea,
                                   tfDisplacement, tfLeave, tfLength,     efLocMaxArea};
    // Each call places the second control after the first, so the chain has to be built from the
    // front. The bound i + 1 stops at the last pair.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void winCurveArea::bindHandlers()
{
    // Two wrappers are used: commit for fields that lose the focus, reported for the rest. A
    // handler that changes the design's stored numbers takes the DesignWrite that nowInts asks
    // for; one that draws or moves the station goes without.
    connect(cnMainCurveArea, &CanvasHost::mouseDown, this, [this](QPoint pixel, bool) {
        handlers.reported("cnMainCurveArea MouseDown", [this, pixel] { cnMainCurveArea_MouseDown(pixel.x()); });
    });
    // A new size of the graph is a full redraw.
    connect(cnMainCurveArea, &CanvasHost::resized, this, [this] {
        // Sizes that come before the window is shown draw nothing; Event_Open draws the first
        // picture itself.
        if (isVisible())
            ClearMainGraphic();
    });
    connect(cnCA_XS, &CanvasHost::mouseDown, this, [this] {
        handlers.reported("cnCA_XS MouseDown", [this] {
            clearStationPanel();
            DrawLocationCrossSection();
        });
    });
    connect(sectionSurface, &cnIsotropic::TellWindowOpen, this,
            [this] { handlers.reported("cnCA_XS TellWindowOpen", [this] { RedimensionCanvas(); }); });

    const auto onClick = [this](QAbstractButton* button, const QString& name, void (winCurveArea::*handler)()) {
        // clicked comes from a press or from click(), not from setChecked. So cbLimit_Open,
        // cbShowLocation_Open and the squares can set the boxes without starting their actions.
        // The name and the handler are captured by copy, as the connection outlives this method's
        // locals.
        connect(button, &QAbstractButton::clicked, this, [this, name, handler] { handlers.reported(name + QStringLiteral(" Action"), [this, handler] { (this->*handler)(); }); });
    };
    onClick(pbRefresh, "pbRefresh", &winCurveArea::pbRefresh_Action);
    onClick(pbOldCurve, "pbOldCurve", &winCurveArea::pbOldCurve_Action);
    onClick(cbLimit, "cbLimit", &winCurveArea::cbLimit_Action);
    onClick(cbShowLocation, "cbShowLocation", &winCurveArea::cbShowLocation_Action);
    connect(pbStraightLine, &QPushButton::clicked, this, [this] {
        handlers.reported("pbStraightLine Action", [this] {
            DrawElement(cnStraightLine);
        });
    });
    connect(pbDrawBird, &QPushButton::clicked, this, [this] {
        handlers.reported("pbDrawBird Action", [this] {
            DrawElement(cnFaintBirdSeam);
            DrawElement(cnFaintBirdWaterline);
        });
    });
    connect(pbSideview, &QPushButton::clicked, this, [this] {
        handlers.reported("pbSideview Action", [this] {
            DrawElement(cnFaintRocker);
            DrawElement(cnFaintSideSeam);
            DrawElement(cnFaintDeck);
        });
    });

    // Squares whose release draws their own overlay.
    for (squColor* s : {cnCB, cnStraightLine, cnLocMaxArea, cnFaintBirdSeam, cnFaintBirdWaterline, cnFaintRocker,
                        cnFaintSideSeam}) {
        // The four squares not in this list do more on release than draw one overlay, so they get
        // handlers of their own below.
        connect(s, &squColor::mouseUp, this, [this, s] { handlers.reported("square MouseUp", [this, s] { DrawElement(s); }); });
    }
    connect(cnOrig, &squColor::mouseUp, this, [this] {
        handlers.reported("cnOrig MouseUp", [this] {
            DrawElement(cnOrig);
            showOriginalParameters();
        });
    });
    connect(cnFaintDeck, &squColor::mouseUp, this, [this] {
        handlers.reported("cnFaintDeck MouseUp", [this] {
            // The older point-to-point deck line beside the Bezier one.
            design().SV->DrawDeckPro(graph(), cnFaintDeck->myColor, 50);
            // Marks the deck as shown. A later recalculation brings back the Bezier line, as
            // drawOverlay draws that one; the point-to-point line is drawn on a release alone.
            DrawElement(cnFaintDeck);
        });
    });
    connect(cnLimit, &squColor::mouseUp, this, [this] { handlers.reported("cnLimit MouseUp", [this] { cnLimit_MouseUp(); }); });
    connect(cnLocation, &squColor::mouseUp, this,
            [this] { handlers.reported("cnLocation MouseUp", [this] { cnLocation_MouseUp(); }); });

    // valueChanged comes also when code moves the slider, so the methods that load the slider
    // block its signals first.
    connect(slLocation, &QSlider::valueChanged, this,
            [this](int value) { handlers.reported("slLocation ValueChanged", [this, value] { slLocation_ValueChanged(value); }); });

    connect(tfLength, &Ef_PosIntCmMm::TellWindowLostFocus, this,
            [this] { handlers.commit("tfLength", [this](const DesignWrite& write) { tfLength_TellWindowLostFocus(write); }); });
    connect(tfEnter, &TfPosDotOneCmMm::TellWindowLostFocus, this,
            [this] { handlers.commit("tfEnter", [this](const DesignWrite& write) { tfEnter_TellWindowLostFocus(write); }); });
    connect(tfLeave, &TfPosDotOneCmMm::TellWindowLostFocus, this,
            [this] { handlers.commit("tfLeave", [this](const DesignWrite& write) { tfLeave_TellWindowLostFocus(write); }); });
    connect(efLocMaxArea, &TfPosDotOneCmMm::TellWindowLostFocus, this,
            [this] { handlers.commit("efLocMaxArea", [this](const DesignWrite& write) { efLocMaxArea_TellWindowLostFocus(write); }); });
    connect(efMaxArea, &Ef_PosIntSquCmMm::TellWindowLostFocus, this,
            [this] { handlers.commit("efMaxArea", [this](const DesignWrite& write) { efMaxArea_TellWindowLostFocus(write); }); });
    connect(tfDisplacement, &Ef_PosIntKgMmCubed::TellWindowLostFocus, this,
            [this] { handlers.commit("tfDisplacement", [this](const DesignWrite& write) { tfDisplacement_TellWindowLostFocus(write); }); });
    connect(tfLocation, &Ef_PosIntCmMm::TellWindowLostFocus, this,
            [this] { handlers.commit("tfLocation", [this] { tfLocation_TellWindowLostFocus(); }); });

    // Every arrow press first lets a field being edited commit.
    connect(laDisplacement, &ArrowLimited::click, this,
            [this] { handlers.reported("laDisplacement click", [this](const DesignWrite& write) { laDisplacement_click(write); }); });
    connect(laLocation, &ArrowLimited::click, this,
            [this] { handlers.reported("laLocation click", [this] { laLocation_click(); }); });

    // One row joins a field, its arrows and the design index they both edit, so all four factors
    // share two handlers. The lambdas copy the row, because the table is gone when the method
    // returns.
    const struct {
        EditField_PosIntegerMemory* field;
        ArrowLimited* steps;
        int index;
    } factors[] = {{efAb, laAb, iCA_B}, {efAmb, laAmb, iCA_mB}, {efAms, laAms, iCA_mS}, {efAs, laAs, iCA_S}};
    for (const auto& f : factors) {
        connect(f.field, &EditField_PosIntegerMemory::TellWindowLostFocus, this, [this, f] {
            handlers.commit("shape factor", [this, f](const DesignWrite& write) { shapeFactorCommitted(write, f.field, f.steps, f.index); });
        });
        connect(f.steps, &ArrowLimited::click, this, [this, f] {
            handlers.reported("shape factor arrows click", [this, f](const DesignWrite& write) { shapeFactorStepped(write, f.field, f.steps, f.index); });
        });
    }

    connect(tiXS, &QTimer::timeout, this, [this] { handlers.reported("tiXS Action", [this] { tiXS_Action(); }); });
    connect(tiTitleMessage, &QTimer::timeout, this,
            [this] { handlers.reported("tiTitleMessage Action", [this] { setWindowTitle(titleText()); }); });
}

// ---- focus ------------------------------------------------------------------

Kayak& winCurveArea::design() const
{
    return EditedDesign::design();
}

int winCurveArea::stored(int index) const
{
    return design().storedNow(index);
}

int winCurveArea::imperialMode() const
{
    return App::instance().Prefer->Imperial;
}

// ---- opening and closing ----------------------------------------------------

void winCurveArea::openControls()
{
    // What the window sets up once: the end labels, the palette's colours and
    // the limit's remembered check. A colour picked while the window is open
    // stays when the design is shown again.
    const Palette& pal = *design().PAL;
    stLeft_Open();
    stRight_Open();
    const struct {
        squColor* square;
        QColor colour;
    } squares[] = {
        {cnCB, pal.colorCB},
        {cnStraightLine, pal.colorStraightLine},
        {cnOrig, pal.colorOrig},
        {cnLocMaxArea, pal.colorLocMaxArea},
        {cnLimit, pal.colorLimit},
        {cnLocation, pal.colorLocation},
        {cnFaintBirdSeam, pal.colorFaintBirdSeam},
        {cnFaintBirdWaterline, pal.colorFaintBirdWaterline},
        {cnFaintSideSeam, pal.colorFaintSideSeam},
        {cnFaintRocker, pal.colorFaintRocker},
        {cnFaintDeck, pal.colorFaintDeck},
    };
    for (const auto& s : squares) {
        s.square->myColor = s.colour;
        s.square->defaultColor = s.colour;
        s.square->turnMyColor();
    }
    cbLimit_Open();
    seMenu->hide();
    showDesignValues();
}

void winCurveArea::showDesignValues()
{
    // Shared by the opening and showDesignAgain, so this method holds the loading that must follow
    // the design and leaves the overlay colours and the limit's check alone. The openers set
    // controls from the stored values and write nothing to the design.
    laDisplacement_Open();
    tfEnter_Open();
    slLocation_Open();
    tfLocation_Open();
    laLocation_Open();
    efMaxArea_Open();
    tfDisplacement_Open();
    tfLeave_Open();
    tfLength_Open();
    efLocMaxArea_Open();
    cbShowLocation_Open();
    shapeFactorOpen(efAb, laAb, iCA_B);
    shapeFactorOpen(efAmb, laAmb, iCA_mB);
    shapeFactorOpen(efAms, laAms, iCA_mS);
    shapeFactorOpen(efAs, laAs, iCA_S);
}

void winCurveArea::Event_Open()
{
    try {
        App& app = App::instance();
        // The rules of leaving the design window shown before this one run
        // first, so the controls and read-outs open on the design as those
        // rules leave it (the station moved inside the hull among them).
        app.WM->NewWindowIs(WindowManager::CurveArea);
        openControls();
        // The remembered and limiting sizes are the content's; the menu bar
        // stands above it.
        const int bar = WindowLayout::menuBarHeight(this);
        // The limits are set before the resize, so a remembered size outside them is held within
        // them. With a bar of 22 pixels the window's height runs from 744 to 1466.
        setMinimumSize(DesignWidth, DesignHeight + bar);
        setMaximumSize(3 * DesignWidth, 2 * DesignHeight + bar);
        resize(app.WM->CurveWth, app.WM->CurveHt + bar);
        move(1, 44);
        CurveArea& ca = *design().CA;
        // The displacement shown is what the stored largest area holds.
        ca.KeepDisplacementWithStore();
        // The window's own copies of the two figures, which DisplacementChanged puts into the
        // fields. They are taken after the call above has settled the displacement.
        windowDisplacementCM = ca.rDisplacement;
        windowMaxAreaMM = stored(iCA_MaxArea);
        Imperial(tfDisplacement);
        Imperial(efMaxArea);
        MaxAreaVersusDisplacement();
        // Opening shows the design as it stands: the area rule runs only in
        // the window's own edits.
        drawCalc();
        setWindowTitle(titleText());
        // The opening's values serve Dirty as the mark for a change, and DrawOldCurve and
        // showOriginalParameters as the curve to compare with. They are read after NewWindowIs has
        // run the former window's rules; read before, what those rules moved would count as an
        // edit made here.
        orig_iAb = stored(iCA_B);
        orig_iAmb = stored(iCA_mB);
        orig_iAms = stored(iCA_mS);
        orig_iAs = stored(iCA_S);
        orig_iEnter = stored(iEnter);
        orig_iLeave = stored(iLeave);
        orig_iLocMaxArea = stored(iCA_LocMaxArea);
        orig_iMaxArea = stored(iCA_MaxArea);
        orig_iLength = stored(iLength);
        // Loading is not an edit: the flag goes up in Dirty when a stored value differs from the
        // ones just taken.
        LocalChange = false;
        // Sections already solved need no pass. Otherwise the pass waits four seconds, so the
        // window first appears with its one section, which LocationSync brings up to date.
        if (!design().UM->allXS_Up2D)
            tiXS->start();
        LocationSync();
        ImperialLocation();
        // What the first paint and activation show: the base picture and the
        // section at the station.
        ClearMainGraphic();
        clearStationPanel();
        DrawLocationCrossSection();
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winCurveArea Open"));
    }
}

void winCurveArea::Event_Close()
{
    try {
        // Stopped first, so neither timer runs a handler for a closed window. A solve that was
        // still waiting is dropped; if allXS_Up2D is still false at the next opening, the wait
        // starts again there.
        tiTitleMessage->stop();
        tiXS->stop();
        App& app = App::instance();
        app.Vorn->kayakCore->saveSnapIfEnoughTimeElapsed();
        // The content's size is kept without the menu bar, as Event_Open adds the bar again. The
        // clamp is made against the room the screen has now.
        const QSize kept = WindowManager::clampedToScreen(content->size(), availableScreenSize()());
        app.WM->CurveWth = kept.width();
        app.WM->CurveHt = kept.height();
        app.memoryBank.insert(QStringLiteral("ca_cbLimit_State"), cbLimit->isChecked() ? 1 : 0);
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: winCurveArea winCurveArea: Close"));
    }
}

void winCurveArea::changeEvent(QEvent* event)
{
    ShellWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !isVisible())
        return;
    handlers.reported("winCurveArea Activate", [this] {
        // The design may have been changed from another window in the meantime, so the shown
        // section is brought up to date before it is drawn. The other sections are left to the
        // timer.
        UpdateOnlyShowingXS_Values();
        DrawLocationCrossSection();
    });
}

void winCurveArea::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        // Space works as the Refresh button, modifiers included, and is not passed on; other keys
        // go to the shell window.
        pbRefresh->click();
        return;
    }
    ShellWindow::keyPressEvent(event);
}

bool winCurveArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content && event->type() == QEvent::Resize)
        layout_->resized(content->size());
    return ShellWindow::eventFilter(watched, event);
}

void winCurveArea::EnableMenuItems()
{
    // A field being typed in commits first, as a command of its own.
    const int shownStation = design().iLocation;
    handlers.reported("winCurveArea EnableMenuItems", [this](const DesignWrite& write) {
        // Decides first whether this window changed the design at all. Without a change the rules
        // do not run, so opening a menu after just looking writes nothing.
        Dirty();
        if (!LocalChange)
            return;
        Kayak& d = design();
        d.LocationConsistent(write);
        reloadDimensionFields();
        d.BV->PreventSeamWaterOverlap(write);
        d.UM->totalVolumeUp2D = false;
    });
    // The station panel shows the station and the hull as the rules left
    // them.
    handlers.reported("winCurveArea EnableMenuItems", [this, shownStation] {
        if (LocalChange)
            showHeldStation(shownStation);
    });
}

void winCurveArea::showHeldStation(int shownStation)
{
    LocationSync();
    // The graph is redrawn just when the station moved. ClearMainGraphic drops the overlays the
    // user has switched on, so they are kept when the line can stay where it is.
    if (design().iLocation != shownStation)
        ClearMainGraphic();
    clearStationPanel();
    DrawLocationCrossSection();
}

void winCurveArea::Dirty()
{
    // Both arrays list the values in the same order, and the loop's 9 is their length; a value
    // added to one needs adding to the other, and the bound raised.
    const int now[] = {stored(iCA_B), stored(iCA_mB), stored(iCA_mS),  stored(iCA_S), stored(iLength),
                       stored(iEnter), stored(iLeave), stored(iCA_LocMaxArea), stored(iCA_MaxArea)};
    const int atOpening[] = {orig_iAb,    orig_iAmb,   orig_iAms,        orig_iAs,      orig_iLength,
                             orig_iEnter, orig_iLeave, orig_iLocMaxArea, orig_iMaxArea};
    for (int i = 0; i < 9; ++i) {
        // The flags are raised here and not lowered: an enter moved from 200 to 210 sets both, and
        // moving it back to 200 leaves them set. If the value is back at 200 before Dirty runs,
        // nothing is marked.
        if (now[i] != atOpening[i]) {
            design().fDirty = true;
            LocalChange = true;
            return;
        }
    }
}

void winCurveArea::TitleMessage(const QString& text, int seconds)
{
    setWindowTitle(text);
    // A later message starts the wait again with its own length, 5 seconds being 5000 ms. When it
    // ends, the bound handler puts the usual title back.
    tiTitleMessage->setInterval(seconds * 1000);
    tiTitleMessage->start();
}

// ---- end labels, check boxes, buttons -----------------------------------------

// The curve is drawn with the bow on the left whatever the bow-side
// preference holds (an earlier edition's file, or one edited by hand, may
// hold 1): each label names the end drawn under it.
void winCurveArea::stLeft_Open()
{
    stLeft->setText(QStringLiteral("Bow"));
}

void winCurveArea::stRight_Open()
{
    stRight->setText(QStringLiteral("Stern"));
}

void winCurveArea::cbLimit_Open()
{
    cbLimit->setChecked(App::instance().memoryBank.value(QStringLiteral("ca_cbLimit_State"), 0) != 0);
}

void winCurveArea::cbLimit_Action()
{
    ClearMainGraphic();
}

void winCurveArea::cnLimit_MouseUp()
{
    // Draws over the picture as it stands, so overlays stay. Ticking the box makes drawBase
    // include the area from the next drawing on, and as setChecked sends no clicked, it does not
    // set off cbLimit_Action with its full redraw.
    DrawLimitArea();
    cbLimit->setChecked(true);
}

void winCurveArea::cbShowLocation_Open()
{
    cbShowLocation->setChecked(design().fLocationLine);
}

void winCurveArea::cbShowLocation_Action()
{
    // The choice is the design's, not the window's, so it is stored there, and cbShowLocation_Open
    // reads it back for whichever design is shown.
    design().fLocationLine = cbShowLocation->isChecked();
    ClearMainGraphic();
}

void winCurveArea::pbRefresh_Action()
{
    const Qt::KeyboardModifiers keys = QGuiApplication::queryKeyboardModifiers();
    // Shift and Control together quit instead of refreshing. As Space clicks this button, the same
    // keys work with it.
    if (keys.testFlag(Qt::ShiftModifier) && keys.testFlag(Qt::ControlModifier)) {
        pbRefreshQuit();
        return;
    }
    ClearMainGraphic();
    clearStationPanel();
    DrawLocationCrossSection();
    lzOrigPara->hide();
    lzOrigPara->clear();
}

void winCurveArea::pbRefreshQuit()
{
    // The application's own quit, which asks to save a changed design.
    if (QAction* quit = App::instance().menuItem(QStringLiteral("FileQuit")))
        quit->trigger();
}

void winCurveArea::pbOldCurve_Action()
{
    DrawElement(cnOrig);
    showOriginalParameters();
}

void winCurveArea::showOriginalParameters()
{
    WindowLayout::setTextColor(lzOrigPara, cnOrig->myColor);
    lzOrigPara->setText(CurveAreaReadout::originalParameters(orig_iAb, orig_iAmb, orig_iAms, orig_iAs, orig_iLocMaxArea));
    lzOrigPara->show();
}

// ---- dimension fields -------------------------------------------------------

void winCurveArea::tfLength_Open()
{
    tfLength->Value = stored(iLength);
    tfLength->OK_Promulgate();
    tfLength->maxAllow = 9999;
    // The least a design keeps, as in every window's length field; the
    // station of the largest area asks for more at the commit.
    tfLength->minAllow = Kayak::leastLength;
    Imperial(tfLength);
}

// Sets up one of the three station fields. The range comes from where the design's stations stand
// now, so it grows stale when one of them moves; reloadDimensionFields opens the fields again for
// that reason.
void winCurveArea::openStationField(TfPosDotOneCmMm* field, StationLimits::Station station, int value)
{
    field->value = value;
    field->OK_Promulgate();
    // Every window's field of the station takes the same range; the
    // stations inside the waterline hold the ends at the commit, told.
    const StationLimits::Range range = StationLimits::fieldRange(station, StationLimits::of(design()));
    field->maxAllow = range.most.value;
    field->minAllow = range.least.value;
    Imperial(field);
}

void winCurveArea::tfEnter_Open()
{
    openStationField(tfEnter, StationLimits::Station::Enter, stored(iEnter));
}

void winCurveArea::efLocMaxArea_Open()
{
    openStationField(efLocMaxArea, StationLimits::Station::LargestArea, stored(iCA_LocMaxArea));
}

void winCurveArea::tfLeave_Open()
{
    openStationField(tfLeave, StationLimits::Station::Leave, stored(iLeave));
}

void winCurveArea::reloadDimensionFields()
{
    // The consistency rules may have moved any of the four stations.
    tfLength_Open();
    tfEnter_Open();
    efLocMaxArea_Open();
    tfLeave_Open();
}

void winCurveArea::tfEnter_TellWindowLostFocus(const DesignWrite& write)
{
    waterlineEndCommitted(write, tfEnter, iEnter, StationLimits::Station::Enter);
}

void winCurveArea::tfLeave_TellWindowLostFocus(const DesignWrite& write)
{
    waterlineEndCommitted(write, tfLeave, iLeave, StationLimits::Station::Leave);
}

// Handles both ends of the waterline. The typed value is held within its limits and stored, the
// design's rules may then move other stations, the fields are loaded again, and the curve is
// recalculated last, on the stations as the rules left them.
void winCurveArea::waterlineEndCommitted(const DesignWrite& write, TfPosDotOneCmMm* field, int index,
                                         StationLimits::Station station)
{
    // Leaving the field without a change writes nothing and starts no calculation.
    if (field->value == field->lastValue)
        return;
    Kayak& d = design();
    field->value = StationLimits::held(station, field->value, StationLimits::of(d));
    d.kayakCore->nowInts(write).set2(index, field->value);
    d.redundantUpdate();
    // The limits are asked for again, because the store above may have changed them. The enter
    // bounds the largest area from the bow side and the leave from the stern side, so one of the
    // two limits is renewed.
    const StationLimits::Range area = StationLimits::fieldRange(StationLimits::Station::LargestArea, StationLimits::of(d));
    if (index == iEnter)
        efLocMaxArea->minAllow = area.least.value;
    else
        efLocMaxArea->maxAllow = area.most.value;
    field->OK_Promulgate();
    Imperial(field);
    d.LocationConsistent(write);
    reloadDimensionFields();
    curveEdited(write);
}

void winCurveArea::efLocMaxArea_TellWindowLostFocus(const DesignWrite& write)
{
    const int v = efLocMaxArea->value;
    if (v == efLocMaxArea->lastValue)
        return;
    // The steps and their order are those of waterlineEndCommitted, except that the value is
    // stored as the field gives it; its range was set when the field was opened.
    Kayak& d = design();
    d.kayakCore->nowInts(write).set2(iCA_LocMaxArea, v);
    efLocMaxArea->OK_Promulgate();
    Imperial(efLocMaxArea);
    d.LocationConsistent(write);
    reloadDimensionFields();
    curveEdited(write);
}

void winCurveArea::curveEdited(const DesignWrite& write)
{
    // The recalculated curve may scale the largest area to keep the
    // displacement: the sections follow that curve.
    DrawCalc_Refresh(write);
    sectionsChanged();
}

void winCurveArea::sectionsChanged()
{
    // Marks the sections as out of date; the shown one is then updated right away so that the
    // panel answers at once. The others wait for the timer, and until then the flag tells whoever
    // reads it that they are old.
    design().UM->allXS_Up2D = false;
    // The pass over every section waits for the edits to stop; the
    // judgement of this one has already made it and told what the solver
    // found with the edit, so the pass, when it comes, brings no box to take
    // a press made meanwhile.
    tiXS->start();
    CrossSectionGraphicRecalc();
    ShowNewLocationValues();
}

void winCurveArea::tfLength_TellWindowLostFocus(const DesignWrite& write)
{
    // A typed length is first held past the largest area and then against the stations that would
    // follow it. If it still differs from the last one, the leave, the largest area and the
    // station are fitted to the new hull, the area is set to keep the displacement, and the
    // sections are solved.
    Kayak& d = design();
    // With the largest area at 2600 a length below 2640 is too short; 2500 is then handed to
    // heldPastLargestArea, and what it returns goes on to the next limit.
    auto store = d.kayakCore->nowInts(write);
    // The hull reaches 40 mm past the station of the largest area, which
    // keeps the waterline's leave beyond that station.
    if (tfLength->Value < stored(iCA_LocMaxArea) + 40)
        tfLength->Value = LengthChange::heldPastLargestArea(tfLength->Value, stored(iCA_LocMaxArea));
    // Held past the other stations the leave and the hull's end would move,
    // told.
    tfLength->Value = StationLimits::held(StationLimits::Station::LengthLeaveFollows, tfLength->Value,
                                          StationLimits::of(d));
    if (tfLength->maxMinChange > 0)
        DialogService::instance().showMessage(QStringLiteral("Program does not accept kayaks that are that long"));
    // Read after both holds, so the comparison is with the length that would be stored. A typed
    // value held back to the old length changes nothing.
    const int length = tfLength->Value;
    if (length != tfLength->lastValue) {
        LengthChange change(d);
        change.store(write, length);
        change.moveDeckStern(write);
        // A leave at or past the hull's end comes back to 10 mm inside it: at a length of 4000, a
        // leave of 4050 becomes 3990. The largest area's limit follows at 3990 - 20 = 3970.
        if (stored(iLeave) >= length) {
            d.UM->ItemChanged(QStringLiteral("iLeave"));
            store.set2(iLeave, length - 10);
            d.redundantUpdate();
            tfLeave->value = length - 10;
            tfLeave->OK_Promulgate();
            efLocMaxArea->maxAllow = stored(iLeave) - 20;
            Imperial(tfLeave);
        }
        // This test needs the leave as just corrected, so it comes second. A largest area at or
        // past the leave goes 20 mm in front of it.
        if (stored(iCA_LocMaxArea) >= stored(iLeave)) {
            d.UM->ItemChanged(QStringLiteral("iCA_LocMaxArea"));
            store.set2(iCA_LocMaxArea, stored(iLeave) - 20);
            efLocMaxArea->value = stored(iCA_LocMaxArea);
            efLocMaxArea->OK_Promulgate();
            Imperial(efLocMaxArea);
        }
        tfLeave->maxAllow = length - 10;
        Imperial(tfLength);
        d.LocationConsistent(write);
        reloadDimensionFields();
        // The largest area follows the displacement over the new length
        // before the sections are solved on the curve it leaves.
        areaFollowsDisplacement(write);
        change.solveSections();
        // The station controls keep the range they open with, 10 mm inside
        // the new hull; the consistency rules may have moved the station back
        // inside a shorter one.
        slLocation_Open();
        tfLocation_Open();
        laLocation_Open();
        LocationSync();
        clearStationPanel();
        DrawLocationCrossSection();
        drawCalc();
    }
    // Stands outside the test, so a value that was typed and then held back to the old length is
    // also shown as held.
    tfLength->OK_Promulgate();
}

// ---- displacement and largest area ------------------------------------------

void winCurveArea::efMaxArea_Open()
{
    efMaxArea->maxAllow = 999999;
    efMaxArea->minAllow = 1000;
    efMaxArea->Value = stored(iCA_MaxArea);
    efMaxArea->OK_Promulgate();
}

void winCurveArea::tfDisplacement_Open()
{
    // The field counts in thousandths of a kilogram, as the arrows' division by 1000 shows: the
    // least is 5 kg.
    tfDisplacement->maxAllow = 2550330;
    tfDisplacement->minAllow = 5000;
    tfDisplacement->value = whole(design().CA->rDisplacement, "displacement");
    tfDisplacement->OK_Promulgate();
}

void winCurveArea::laDisplacement_Open()
{
    laDisplacement->setMinAllow(3);
    laDisplacement->setMaxAllow(2500);
    laDisplacement->jump = 1;
    laDisplacement->shiftJump = 5;
    laDisplacement->shiftControlJump = 10;
    // The whole kilograms the displacement field shows.
    laDisplacement->setValue(whole(design().CA->rDisplacement, "displacement") / 1000);
}

void winCurveArea::rescaleUnderwaterArea(double ratio)
{
    // Scales the station's area in step with the whole curve instead of solving the section again:
    // an area of 400 becomes 450 when the displacement goes from 80 to 90 kg, a ratio of 1.125.
    // The number and its text are both kept in LOC, so a later read finds them agreeing.
    Location& loc = *design().LOC;
    loc.rUW_Area = loc.rUW_Area * ratio;
    loc.sUW_Area = Location::rsSquareCentimetres(loc.rUW_Area);
    stUnderwaterArea_->setText(loc.sUW_Area);
    setIfKnown(stUnderwaterAreaImp, CurveAreaReadout::imperialArea(imperialMode(), loc.rUW_Area));
}

void winCurveArea::efMaxArea_TellWindowLostFocus(const DesignWrite& write)
{
    const int v = efMaxArea->Value;
    const int previous = efMaxArea->lastValue;
    // Without an accepted area to scale from, the station's underwater area
    // stays.
    if (previous != 0)
        rescaleUnderwaterArea(static_cast<double>(v) / previous);
    Imperial(efMaxArea);
    // The area has to be stored first, since displacementFromStoredArea works from the stored
    // value.
    design().kayakCore->nowInts(write).set2(iCA_MaxArea, v);
    displacementFromStoredArea();
    areaCommitTail();
}

void winCurveArea::rescaleByDisplacement(const DesignWrite& write, int displacement, int previous)
{
    windowDisplacementCM = displacement;
    // Without an accepted displacement to scale from, the largest area stays.
    if (previous != 0) {
        rescaleUnderwaterArea(static_cast<double>(displacement) / previous);
        // The design holds at least the kilograms set, so the field, the
        // arrows and the particulars all show them.
        design().kayakCore->nowInts(write).set2(iCA_MaxArea, design().CA->leastAreaHoldingAtLeast(displacement));
    }
    // The stored area is a whole number, so the displacement it gives can lie a little above the
    // one asked for; the window goes on with the given one. This replaces the value set at the
    // top.
    displacementFromStoredArea();
}

void winCurveArea::displacementFromStoredArea()
{
    // The window shows the displacement the stored largest area gives, the
    // one the design opens with again.
    CurveArea& ca = *design().CA;
    ca.DisplacementFromMaxArea();
    windowDisplacementCM = ca.rDisplacement;
    windowMaxAreaMM = stored(iCA_MaxArea);
}

void winCurveArea::tfDisplacement_TellWindowLostFocus(const DesignWrite& write)
{
    rescaleByDisplacement(write, tfDisplacement->value, tfDisplacement->lastValue);
    areaCommitTail();
}

void winCurveArea::laDisplacement_click(const DesignWrite& write)
{
    // The arrows count whole kilograms, the field thousandths: 86 becomes 86000. lastValue still
    // holds the figure before the press, which is what the ratio is taken from.
    tfDisplacement->value = laDisplacement->value() * 1000;
    rescaleByDisplacement(write, tfDisplacement->value, tfDisplacement->lastValue);
    areaCommitTail();
}

void winCurveArea::areaCommitTail()
{
    DisplacementChanged();
    sectionsChanged();
}

// ---- shape factors ----------------------------------------------------------

void winCurveArea::shapeFactorOpen(EditField_PosIntegerMemory* field, ArrowLimited* steps, int index)
{
    ShapeFactorControls::open(*field, *steps, 500, stored(index));
}

void winCurveArea::shapeFactorCommitted(const DesignWrite& write, EditField_PosIntegerMemory* field, ArrowLimited* steps, int index)
{
    if (field->value == field->lastValue)
        return;
    // Keeps the arrows on the typed number, so the next press steps from there and not from the
    // value they last held.
    steps->setValue(field->value);
    design().kayakCore->nowInts(write).set2(index, field->value);
    ShapeFactorControls::promulgate(*field);
    // A new shape factor changes the volume under the curve, so the largest area is first scaled
    // to keep the displacement. sectionsChanged must come after, or the shown section would be
    // brought up to date with the old area.
    DrawCalc_Refresh(write);
    sectionsChanged();
}

void winCurveArea::shapeFactorStepped(const DesignWrite& write, EditField_PosIntegerMemory* field, ArrowLimited* steps, int index)
{
    field->value = steps->value();
    ShapeFactorControls::promulgate(*field);
    design().kayakCore->nowInts(write).set2(index, field->value);
    DrawCalc_Refresh(write);
    sectionsChanged();
}

// ---- recalculation and read-outs --------------------------------------------

void winCurveArea::DrawCalc_Refresh(const DesignWrite& write)
{
    // Edits of the stations and the shape factors go through here; showing a design calls drawCalc
    // alone. That difference keeps an opening from altering the stored largest area.
    areaFollowsDisplacement(write);
    drawCalc();
}

void winCurveArea::areaFollowsDisplacement(const DesignWrite& write)
{
    CurveArea& ca = *design().CA;
    // A displacement not yet known keeps the stored largest area rather than
    // scaling it to nothing.
    if (ca.rDisplacement > 0)
        ca.MaxAreaFollowsDisplacement(write);
}

void winCurveArea::drawCalc()
{
    graph().setForeColor(Black);
    // This call does more than draw: it also integrates the curve. RefreshAfterCalc, which reads
    // the curve's figures, therefore has to come after it, and so do the base picture and
    // overlays.
    design().CA->DrawCurveOfAreas_CalcAlso(graph());
    // The integration drew on a cleared canvas: the base picture and the
    // overlays shown come back at the new curve's stations.
    drawBase();
    // Passing the graph itself asks for the overlays whose squares are marked as showing.
    // ClearMainGraphic is not used here because it would clear those marks.
    DrawElement(cnMainCurveArea);
    RefreshAfterCalc();
}

void winCurveArea::RefreshAfterCalc()
{
    CurveArea& ca = *design().CA;
    const double d = ca.rDisplacement;
    const int a = stored(iCA_MaxArea);
    windowDisplacementCM = d;
    windowMaxAreaMM = a;
    DisplacementChanged();
    const int enter = stored(iEnter);
    // An enter at 150 and a leave at 3900 give a waterline of 3750; the prismatic coefficient, the
    // centre's share and the displacement ratio are measured against this, not the hull's length.
    const int wl = stored(iLeave) - enter;
    stWatLen_->setText(CurveAreaReadout::waterlineLength(wl));
    stPrisCo->setText(CurveAreaReadout::prismatic(d, a, wl));
    stPrisCoBow_->setText(CurveAreaReadout::coefficient(ca.rBowPrismatic));
    stPrisCoStern_->setText(CurveAreaReadout::coefficient(ca.rSternPrismatic));
    stCx->setText(CurveAreaReadout::midship(a, stored(iRockMaxDrft), stored(iWtrLnMaxWth)));
    stCB_->setText(CurveAreaReadout::centreOfBuoyancy(ca.iCenterBuoy));
    stCB_PercentWatLen_->setText(CurveAreaReadout::centreShare(ca.iCenterBuoy, enter, wl));
    stDispLenRatio_->setText(CurveAreaReadout::displacementLengthRatio(d, wl));
    setIfKnown(stWatLenImp, CurveAreaReadout::imperialLength(imperialMode(), wl));
    setIfKnown(stCB_Imp, CurveAreaReadout::imperialLength(imperialMode(), ca.iCenterBuoy));
}

void winCurveArea::DisplacementChanged()
{
    CurveArea& ca = *design().CA;
    // Both fields are filled, also the one hidden by the preference, because the read-out in its
    // place takes its text from it after OK_Promulgate.
    efMaxArea->Value = whole(windowMaxAreaMM, "largest area");
    tfDisplacement->value = whole(windowDisplacementCM, "displacement");
    // The whole kilograms the field shows: one press of an arrow moves
    // from them by one, and a stepped area holds at least the kilogram
    // stepped to.
    laDisplacement->setValue(tfDisplacement->value / 1000);
    efMaxArea->OK_Promulgate();
    stShowMaxArea->setText(efMaxArea->text());
    tfDisplacement->OK_Promulgate();
    stShowDisp->setText(tfDisplacement->text());
    Imperial(tfDisplacement);
    Imperial(efMaxArea);
    stDispLenRatio_->setText(
        CurveAreaReadout::displacementLengthRatio(ca.rDisplacement, stored(iLeave) - stored(iEnter)));
}

void winCurveArea::MaxAreaVersusDisplacement()
{
    CurveArea& ca = *design().CA;
    ca.iDispOrMaxArea = App::instance().Prefer->Disp_MaxArea;
    // A preference of 0 makes the displacement the figure to edit: its field and arrows show, and
    // the largest area appears as a read-out. With another value the roles change, and the arrows
    // go.
    const bool displacementEdited = ca.iDispOrMaxArea == 0;
    stShowDisp->setVisible(!displacementEdited);
    efMaxArea->setVisible(!displacementEdited);
    stShowMaxArea->setVisible(displacementEdited);
    tfDisplacement->setVisible(displacementEdited);
    laDisplacement->setVisible(displacementEdited);
}

void winCurveArea::tiXS_Action()
{
    design().XG->UpdateAllXS();
}

// ---- imperial twins ---------------------------------------------------------

void winCurveArea::Imperial(QWidget* field)
{
    // Failures end here, so a conversion that fails leaves its label as it was and lets the
    // caller's commit go on.
    try {
        const int mode = imperialMode();
        // The field's address chooses the label; a widget not in the chain changes nothing.
        // Lengths come from the field itself, but the displacement comes from the curve, which
        // still has the fraction the field cut off.
        if (field == tfEnter)
            setIfKnown(stEnterImp, CurveAreaReadout::imperialLength(mode, tfEnter->value));
        else if (field == efLocMaxArea)
            setIfKnown(stLocMaxAreaImp, CurveAreaReadout::imperialLength(mode, efLocMaxArea->value));
        else if (field == tfLeave)
            setIfKnown(stLeaveImp, CurveAreaReadout::imperialLength(mode, tfLeave->value));
        else if (field == tfLength)
            setIfKnown(lzLengthImp, CurveAreaReadout::imperialLength(mode, tfLength->Value));
        else if (field == efMaxArea)
            setIfKnown(stMaxAreaImp, CurveAreaReadout::imperialArea(mode, efMaxArea->Value));
        else if (field == tfDisplacement)
            setIfKnown(stLbsDisplacement, CurveAreaReadout::imperialDisplacement(mode, design().CA->rDisplacement));
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winCurveArea Imperial"));
    }
}

void winCurveArea::ImperialLocation()
{
    // Reads LOC and the station field, so both must have been brought up to date first, as
    // LocationSync does.
    const int mode = imperialMode();
    const Location& loc = *design().LOC;
    setIfKnown(stLocationImp, CurveAreaReadout::imperialLength(mode, tfLocation->Value));
    setIfKnown(stDeckHtImp, CurveAreaReadout::imperialLength(mode, loc.rDeckHt));
    setIfKnown(stSeamHtImp, CurveAreaReadout::imperialLength(mode, loc.rSeamHt));
    // The widths in LOC reach from the centre line to one side, so they are doubled: 280 is shown
    // as 560 in all.
    setIfKnown(stSeamWthImp, CurveAreaReadout::imperialLength(mode, 2 * loc.rSeamWth));
    setIfKnown(stWatWthImp, CurveAreaReadout::imperialLength(mode, 2 * loc.rWatWth));
    setIfKnown(stDraftImp, CurveAreaReadout::imperialLength(mode, loc.rDraft));
    setIfKnown(stUnderwaterAreaImp, CurveAreaReadout::imperialArea(mode, loc.rUW_Area));
    setIfKnown(stWetSurImp, CurveAreaReadout::imperialLength(mode, loc.rWetSur));
}

// ---- the graph --------------------------------------------------------------

void winCurveArea::drawBase()
{
    CanvasSurface& g = graph();
    g.setForeColor(White);
    // Later drawing covers earlier, which fixes the order: white ground, limit area, curve,
    // station line. Put later, the limit area could hide the curve.
    g.pixFillRect(0, 0, g.width(), g.height());
    g.setForeColor(Black);
    if (cbLimit->isChecked())
        DrawLimitArea();
    design().CA->DrawCurveOfAreas(g);
    if (cbShowLocation->isChecked())
        DrawVerticalLine(design().iLocation, cnLocation->myColor);
}

void winCurveArea::ClearMainGraphic()
{
    try {
        // The marks go down before the drawing, so what was laid over the curve does not return by
        // itself: a later drawCalc leaves it out until its square or button is used again.
        for (squColor* s : {cnLocMaxArea, cnCB, cnFaintBirdSeam, cnFaintBirdWaterline, cnFaintDeck, cnFaintRocker,
                            cnFaintSideSeam, cnOrig, cnStraightLine})
            s->showing = false;
        drawBase();
    } catch (const std::exception&) {
        FailureReporter::log(QStringLiteral("Exception - winCurveArea.ClearMainGraphic"));
        FailureReporter::show(FailureReporter::blockText(QStringLiteral("winCurveArea"), QStringLiteral("ClearMainGraphic"))
                              + QStringLiteral("\nwinCurveArea.ClearMainGraphic"));
    }
}

void winCurveArea::DrawElement(QWidget* canvas)
{
    // Called with a square, the method draws that overlay and marks it; called with the graph, it
    // repeats the marked ones. The mark is what lets an overlay survive a recalculation, so a new
    // overlay has to be drawn through here rather than with drawOverlay.
    const bool wholeGraph = canvas == cnMainCurveArea;
    if (wholeGraph && cbLimit->isChecked())
        DrawLimitArea();
    for (squColor* s : {cnLocMaxArea, cnCB, cnStraightLine, cnOrig, cnFaintRocker, cnFaintSideSeam, cnFaintDeck,
                        cnFaintBirdSeam, cnFaintBirdWaterline, cnLocation}) {
        if (canvas == s || (wholeGraph && s->showing)) {
            drawOverlay(s);
            s->showing = true;
        }
    }
}

void winCurveArea::drawOverlay(squColor* square)
{
    Kayak& d = design();
    const QColor colour = square->myColor;
    if (square == cnLocMaxArea) {
        DrawVerticalLine(stored(iCA_LocMaxArea), colour);
    } else if (square == cnCB) {
        DrawVerticalLine(d.CA->iCenterBuoy, colour);
    } else if (square == cnStraightLine) {
        const int enter = stored(iEnter);
        const int leave = stored(iLeave);
        const int peak = stored(iCA_LocMaxArea);
        const int area = stored(iCA_MaxArea);
        // Two straight sides form a triangle over the waterline: from the enter at area 0 up to
        // the largest area at its station, and down to the leave. The third line marks the middle
        // between enter and leave, for example 2025 between 150 and 3900.
        DrawAnyLine(enter, 0, peak, area, colour);
        DrawAnyLine(peak, area, leave, 0, colour);
        DrawVerticalLine(CurveAreaGraph::midline(enter, leave), colour);
    } else if (square == cnOrig) {
        DrawOldCurve();
    } else if (square == cnFaintRocker) {
        d.SV->drawRockerCanvas(graph(), colour, 50);
    } else if (square == cnFaintSideSeam) {
        d.SV->DrawSideSeamline(graph(), colour, 50);
    } else if (square == cnFaintDeck) {
        d.SV->BezDrawDeckGenericCanvas(graph(), colour, 50);
    } else if (square == cnFaintBirdSeam) {
        d.BV->drawBirdSeamCanvas(graph(), colour, colour);
    } else if (square == cnFaintBirdWaterline) {
        d.BV->DrawBirdWaterline(graph(), colour, colour);
    } else if (square == cnLocation) {
        DrawVerticalLine(d.iLocation, colour);
    }
}

void winCurveArea::DrawOldCurve()
{
    CanvasSurface& g = graph();
    const int length = stored(iLength);
    // A length of 0 would make the scale below a division by zero.
    if (length == 0)
        return;
    g.setForeColor(cnOrig->myColor);
    const double h1 = g.height() - 1;
    // Pixels per millimetre between the first and the last column: 1001 pixels over 5000 mm give
    // 0.2, so station 2500 falls on column 500. The hull's present length is used with the
    // opening's stations, which puts the old curve on the same axis as the new one.
    const double sx = (g.width() - 1) / static_cast<double>(length);
    // Walks one half of the curve in steps of one degree, from an end of the waterline to the
    // largest area. At 0 degrees the sine term is 0, which is the bottom row; at 90 it is 1, the
    // top row. The height is thus relative to the curve's own peak, so the opening's largest area
    // is not needed.
    const auto half = [&](int from, int shapeAlong, int shapeUp, const std::function<double(double)>& station) {
        int px = nearest(sx * from, "original curve column");
        int py = nearest(h1, "original curve row");
        for (int deg = 0; deg <= 90; ++deg) {
            const double c = GeneralMethods::rCosDegreeExp(deg, shapeAlong);
            const double f = GeneralMethods::rSinDegreeExp(deg, shapeUp);
            const int qx = nearest(sx * station(c), "original curve column");
            const int qy = nearest(h1 * (1 - f), "original curve row");
            g.pixLine(px, py, qx, qy);
            px = qx;
            py = qy;
        }
    };
    const double e0 = orig_iEnter;
    const double m0 = orig_iLocMaxArea;
    const double l0 = orig_iLeave;
    // For the bow half c falls from 1 to 0, so the station runs from e0 to m0: with 200 and 2600,
    // c = 0.5 gives 200 + 2400 * 0.5 = 1400. The stern half uses the same c to run from l0 back to
    // m0.
    half(orig_iEnter, orig_iAmb, orig_iAb, [&](double c) { return e0 + (m0 - e0) * (1 - c); });
    half(orig_iLeave, orig_iAms, orig_iAs, [&](double c) { return m0 + (l0 - m0) * c; });
    g.setForeColor(Black);
}

void winCurveArea::DrawVerticalLine(int station, const QColor& colour)
{
    CanvasSurface& g = graph();
    const std::optional<int> x = CurveAreaGraph::column(station, g.width(), stored(iLength));
    if (!x)
        return;
    g.setForeColor(colour);
    // The full height of the column: a fill, which is far quicker than a
    // stroked line.
    g.pixFillRect(*x, 0, 1, g.height());
    // The surface keeps its colour from call to call, so it goes back to black for whoever draws
    // next.
    g.setForeColor(Black);
}

void winCurveArea::DrawAnyLine(int x1, int y1, int x2, int y2, const QColor& colour)
{
    CanvasSurface& g = graph();
    const int length = stored(iLength);
    const int area = stored(iCA_MaxArea);
    const auto c1 = CurveAreaGraph::column(x1, g.width(), length);
    const auto c2 = CurveAreaGraph::column(x2, g.width(), length);
    const auto r1 = CurveAreaGraph::row(y1, g.height(), area);
    const auto r2 = CurveAreaGraph::row(y2, g.height(), area);
    // Both ends are worked out before anything is drawn, so a line with one end that has no place
    // on the graph is left out whole.
    if (!c1 || !c2 || !r1 || !r2)
        return;
    g.setForeColor(colour);
    g.pixLine(*c1, *r1, *c2, *r2);
    g.setForeColor(Black);
}

void winCurveArea::DrawLimitArea()
{
    LimitArea::draw(design(), graph(), cnLimit->myColor);
}

// ---- stations ---------------------------------------------------------------

void winCurveArea::cnMainCurveArea_MouseDown(int x)
{
    const bool shift = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    // A click moves the station when its line is on and Shift is up. In the other cases, and when
    // the click has no station, it works as a refresh of the graph and the section.
    if (cbShowLocation->isChecked() && !shift) {
        const std::optional<int> s = CurveAreaGraph::clickedStation(x, graph().width(), stored(iLength));
        if (s) {
            design().iLocation = *s;
            LocationSync();
        }
    }
    ClearMainGraphic();
    clearStationPanel();
    DrawLocationCrossSection();
}

void winCurveArea::slLocation_Open()
{
    // Changing the range can move the slider's value and send a signal, so all three calls are
    // made under the blocker. The ends lie 10 mm inside the hull: 10 to 5190 for a length of 5200.
    const QSignalBlocker quiet(slLocation);
    slLocation->setMinimum(10);
    slLocation->setMaximum(stored(iLength) - 10);
    slLocation->setValue(design().iLocation);
}

void winCurveArea::slLocation_ValueChanged(int value)
{
    // Integer division cuts to the section below: 2347 gives 234 * 10 = 2340, so the station falls
    // on a section's place.
    const int station = (value / SectionSpacing) * SectionSpacing;
    {
        const QSignalBlocker quiet(slLocation);
        // Moves the handle onto that station. Without the blocker this would call the same handler
        // again.
        slLocation->setValue(station);
    }
    moveStation(station);
}

void winCurveArea::tfLocation_Open()
{
    StationControls::openField(*tfLocation, stored(iLength), design().iLocation);
}

void winCurveArea::tfLocation_TellWindowLostFocus()
{
    moveStation(tfLocation->Value);
}

void winCurveArea::laLocation_Open()
{
    StationControls::openArrows(*laLocation, stored(iLength), design().iLocation);
}

void winCurveArea::laLocation_click()
{
    moveStation(laLocation->value());
}

void winCurveArea::moveStation(int station)
{
    // Every station control draws the line and the section itself, also when
    // the station stays where it was.
    paintOverStationLine();
    // The line is painted over first because paintOverStationLine reads the station from the
    // design; after this assignment the old place would be lost and the old line would stay.
    design().iLocation = station;
    LocationSync();
    if (cbShowLocation->isChecked())
        DrawElement(cnLocation);
    clearStationPanel();
    DrawLocationCrossSection();
}

void winCurveArea::paintOverStationLine()
{
    // Covers one column instead of drawing the graph anew, which lets overlays stay while the
    // slider is dragged.
    if (cbShowLocation->isChecked())
        DrawVerticalLine(design().iLocation, design().PAL->colorGhostWhite);
}

void winCurveArea::cnLocation_MouseUp()
{
    clearStationPanel();
    DrawLocationCrossSection();
    DrawElement(cnLocation);
    // Drawing the line by its square also switches it on. setChecked sends no clicked, so
    // cbShowLocation_Action does not run and the design's flag is set by hand.
    cbShowLocation->setChecked(true);
    design().fLocationLine = true;
    lzOrigPara->hide();
    lzOrigPara->clear();
}

// ---- station panel ----------------------------------------------------------

CrossSection* winCurveArea::shownSection() const
{
    Kayak& d = design();
    // Section k stands at 10 * k mm, so station 2340 is section 234. An index outside the list
    // gives null, which the callers test.
    const int k = d.iLocation / SectionSpacing;
    if (k < 0 || k >= static_cast<int>(d.XG->axXS.size()))
        return nullptr;
    // Points into the design's own list, so it holds only until that list is resized; callers ask
    // anew and do not keep it.
    return &d.XG->axXS[static_cast<size_t>(k)];
}

void winCurveArea::RedimensionCanvas()
{
    cnIsotropic& c = section();
    // Half the greatest width and a little more: the 2 is added before the division, so 560 and
    // 561 both give 281.
    const int h = (stored(iSeamMaxWth) + 2) / 2;
    c.xMin = -h;
    c.xMax = h;
    UpToDateManager& um = *design().UM;
    // iHighestDeck is read just below, so a stale deck is worked out first; otherwise the box
    // could cut off the top of a section.
    if (!um.highestDeckUp2D)
        um.UpdateIfNecessary(QStringLiteral("deck"));
    c.yMax = design().SV->iHighestDeck;
    // The waterline lies at height 0, with the deck above it and the greatest draft below, hence
    // the minus sign.
    c.yMin = -stored(iRockMaxDrft);
    c.InitialDimension();
}

void winCurveArea::clearStationPanel()
{
    cnIsotropic& c = section();
    // The white ground goes first and the water over it; the section is then drawn on top by
    // DrawLocationCrossSection, which callers run right after.
    c.WhiteBackground();
    DrawWater();
}

void winCurveArea::DrawWater()
{
    // Caught here so that a failure with the water still lets the section be drawn. It is logged
    // with its place and shown to the user.
    try {
        section().DrawWaterRect(design().PAL->colorWater);
    } catch (const std::exception&) {
        FailureReporter::log(QStringLiteral("Exception - winCurveArea.DrawWater"));
        FailureReporter::show(FailureReporter::blockText(QStringLiteral("winCurveArea"), QStringLiteral("DrawWater"))
                              + QStringLiteral("\nwinCurveArea.DrawWater"));
    }
}

void winCurveArea::UpdateOnlyShowingXS_Values()
{
    Kayak& d = design();
    ShownSection::update(d, d.iLocation);
}

void winCurveArea::DrawLocationCrossSection()
{
    const CrossSection* s = shownSection();
    // With no section at the station the panel keeps what is on it, after a clearing just the
    // white ground and the water.
    if (!s)
        return;
    StationSection::draw(section(), *s, stored(iSideType), stored(iDeckType), cnLocation->myColor);
}

void winCurveArea::CrossSectionGraphicRecalc()
{
    UpdateOnlyShowingXS_Values();
    DrawLocationCrossSection();
}

void winCurveArea::ShowNewLocationValues()
{
    Kayak& d = design();
    if (!shownSection())
        return;
    // Fills LOC for the station; the metric read-outs and then their imperial twins are written
    // from it, so it comes first.
    d.LocationValuesSimplyRead();
    readouts(stDraft_).show(*d.LOC);
    ImperialLocation();
}

void winCurveArea::LocationSync()
{
    Kayak& d = design();
    // The shown section is brought up to date first because the last call reads its figures. In
    // between, the controls take the station from the design, whichever of them it came from.
    UpdateOnlyShowingXS_Values();
    tfLocation->Value = d.iLocation;
    tfLocation->OK_Promulgate();
    laLocation->setValue(d.iLocation);
    {
        // Without the blocker the slider would call its handler, and through moveStation this
        // method again.
        const QSignalBlocker quiet(slLocation);
        slLocation->setValue(d.iLocation);
    }
    d.LOC->iLocation = d.iLocation;
    ShowNewLocationValues();
}

bool winCurveArea::typedValueChangesDesign(const EntryLineEdit& field) const
{
    // The station shown is the window's own.
    if (&field == tfLocation)
        return false;
    return field.window() == this && field.typedValueDiffers();
}

void winCurveArea::showDesignAgain()
{
    // The opening's values are not taken again, so the original curve and the change test still
    // refer to the opening.
    showDesignValues();
    // The read-outs come from the design as it now stands: the curve is
    // integrated again and drawn, and the largest area stays the stored one.
    drawCalc();
    LocationSync();
    ImperialLocation();
    // Also drops the overlays that drawCalc has just brought back, so the graph shows the plain
    // base picture.
    ClearMainGraphic();
    clearStationPanel();
    DrawLocationCrossSection();
}
