// The cross-section window's construction: its content area and its controls
// in four groups, placed at the pixels of the layout and locked to the window
// edges they keep their distance to.
#include "windows/widgets/winCrossX.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosInteger.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangePopUp.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/WindowManager.h"
#include "windows/widgets/DesignFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

// A QPointer turns null by itself when the window is destroyed, so it never dangles.
QPointer<winCrossX> winCrossX::single;

namespace {

// Size in pixels of the content area that all the positions below refer to. The right-hand boxes,
// for instance, start at 804 and are 212 wide, ending at 1016.
constexpr int DesignWidth = 1020;
constexpr int DesignHeight = 722;

const QColor Black(0, 0, 0);
const QColor DarkRed(127, 0, 0);
const QColor Grey(127, 127, 127);

// Positions are given in content-area pixels even for a control inside a group box, which is why
// the box is passed along. The side slider at 877, 69 in the box at 804, 4 lies 73, 65 from the
// box's corner. A null group means the control sits directly on the content area.
QLabel* label(QWidget* parent, QWidget* group, const char* text, int pixels, int left, int top, int width,
              int height, Qt::Alignment align = Qt::AlignLeft)
{
    QLabel* l = WindowLayout::label(parent, group, QLatin1String(text), pixels, left, top, width, height);
    // The caller chooses only the horizontal alignment; the text is always centred in the label's
    // height.
    l->setAlignment(align | Qt::AlignVCenter);
    WindowLayout::setTextColor(l, Black);
    return l;
}

// A read-out caption: black, right-aligned, 12 pixels.
QLabel* caption(QWidget* parent, const char* text, int left, int top, int width)
{
    return label(parent, nullptr, text, 12, left, top, width, 20, Qt::AlignRight);
}

// A metric value: dark red, 13 pixels.
QLabel* readOut(QWidget* parent, const char* placeholder, int left, int top)
{
    QLabel* l = label(parent, nullptr, placeholder, 13, left, top, 46, 20);
    // Has to follow label(), which paints the text black. The placeholder stays visible until a
    // value is written.
    WindowLayout::setTextColor(l, DarkRed);
    return l;
}

// An imperial twin: grey, 12 pixels.
QLabel* twin(QWidget* parent, const char* placeholder, int left, int top, int width = 46)
{
    QLabel* l = label(parent, nullptr, placeholder, 12, left, top, width, 20);
    WindowLayout::setTextColor(l, Grey);
    return l;
}

// Without a focus policy a click on a square leaves the keyboard focus where it is, so a field
// being edited does not lose it.
squColor* square(QWidget* parent, QWidget* group, int left, int top)
{
    auto* s = WindowLayout::make<squColor>(parent, group, 0, left, top, 15, 15);
    s->setFocusPolicy(Qt::NoFocus);
    return s;
}

// A box of one surface's end colours at left: the bow's square and label
// above the stern's.
QGroupBox* endColours(QWidget* parent, const QString& title, int left, QLabel*& bowLabel, QLabel*& sternLabel,
                      squColor*& bowSquare, squColor*& sternSquare)
{
    // The four controls are returned through the reference parameters. Bow and stern have the same
    // types, so the compiler does not notice swapped arguments. Both boxes made here share the top
    // at 450; with 66 pixels of width and lefts of 800 and 873 they stand 7 pixels apart.
    QGroupBox* g = WindowLayout::groupBox(parent, title, 13, left, 450, 66, 72);
    bowLabel = label(g, g, "Bow", 12, left + 34, 470, 32, 20);
    sternLabel = label(g, g, "Stern", 12, left + 34, 497, 32, 20);
    bowSquare = square(g, g, left + 7, 470);
    sternSquare = square(g, g, left + 7, 497);
    return g;
}

// A horizontal slider over minimum to maximum, a step of 1 a key and page a
// click in the groove.
template <typename Slider>
Slider* horizontal(QWidget* parent, QWidget* group, int left, int top, int width, int height, int minimum, int maximum,
                   int page)
{
    auto* s = WindowLayout::make<Slider>(parent, group, 0, left, top, width, height);
    s->setOrientation(Qt::Horizontal);
    // A new Qt slider stands at 0, so a range of 1 to 9 moves it to 1 at once. No handler hears
    // this, because the window binds its handlers after all controls exist.
    s->setRange(minimum, maximum);
    s->setSingleStep(1);
    s->setPageStep(page);
    // With tracking on, the value is reported during the drag and not only on release.
    s->setTracking(true);
    return s;
}

QSlider* slider(QWidget* parent, QWidget* group, int left, int top, int width, int height, int minimum, int maximum,
                int page)
{
    return horizontal<QSlider>(parent, group, left, top, width, height, minimum, maximum, page);
}

// Same set-up as slider(), for the members declared as NoChangeSlider: slLocation and
// slArchFairCircle.
NoChangeSlider* quietSlider(QWidget* parent, QWidget* group, int left, int top, int width, int height, int minimum,
                            int maximum, int page)
{
    return horizontal<NoChangeSlider>(parent, group, left, top, width, height, minimum, maximum, page);
}


}  // namespace

winCrossX* winCrossX::instance()
{
    // The pointer is assigned only after the constructor has returned. Code that runs during
    // construction must therefore not call instance(): it would still find no live window and
    // start building another.
    if (!isLive(single))
        single = new winCrossX;
    return single;
}

winCrossX::winCrossX()
    : ShellWindow(WindowManager::CrossX, QStringLiteral(": Cross-Section"), Title::AfterDesignName, true)
{
    // The order is fixed: the content area and its layout come first because the controls are
    // placed on them, the handlers need the controls, and the design's values are shown last.
    Layout();
    CreateControls();
    bindControls();
    openControls();
}

winCrossX::~winCrossX() = default;

void winCrossX::Layout()
{
    // The content area must exist before the WindowLayout, which is built on it.
    body = DesignFrame::frame(*this, QStringLiteral(" Xsection"), QSize(DesignWidth, DesignHeight));
    layout_ = std::make_unique<WindowLayout>(body);
}

void winCrossX::CreateControls()
{
    // Every control pointer declared in winCrossX starts as null and is filled by one of these
    // four steps. The edges are locked last, since lockToEdges names controls from all of them;
    // stStern, for example, is made only in the fourth.
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    lockToEdges();
}

void winCrossX::_CreateControls0()
{
    QWidget* w = body;
    gbSideOptions = WindowLayout::groupBox(w, QStringLiteral("Side"), 12, 804, 4, 212, 135);
    QGroupBox* g = gbSideOptions;
    sbSideCp = slider(g, g, 877, 69, 100, 16, 1, 9, 1);
    stSideShallow = label(g, g, "Shallow", 12, 823, 63, 47, 20, Qt::AlignRight);
    stSideFull = label(g, g, "Full", 12, 981, 63, 28, 20);
    stSideCp = label(g, g, "cpSeam", 13, 920, 47, 23, 20, Qt::AlignHCenter);
    // The page step of 20 is larger than the range, so one page step from any value reaches the
    // end: from 4 upwards the slider stops at 10.
    sbFairRadius = slider(g, g, 865, 105, 100, 16, 1, 10, 20);
    stFairAngular = label(g, g, "Angular", 12, 807, 101, 48, 22, Qt::AlignRight);
    stFairSmooth = label(g, g, "Smooth", 12, 969, 101, 44, 20);
    stFairRadius = label(g, g, "Fair", 13, 907, 83, 23, 20, Qt::AlignHCenter);
    stFairRadius->setToolTip(
        QStringLiteral("Parameter that determines how smooth the deck curve is (values 1 to 10)"));
    puSide = WindowLayout::make<NoChangePopUp>(g, g, 13, 862, 23, 120, 20);

    // The drawing surface and the widget that shows it are separate objects; only the host is
    // placed and locked to the edges. It ends at x 790, just left of the column of options that
    // starts at 800.
    cnMainXS = new cnIsotropic(this);
    cnMainXSHost = new CanvasHost(cnMainXS, w);
    WindowLayout::place(cnMainXSHost, nullptr, 2, 3, 788, 422);
    cbWater = WindowLayout::checkBox(w, nullptr, QStringLiteral("Water"), 13, 821, 424, 55, 20);
    // Set before any handler is bound, so ticking the box here triggers no drawing.
    cbWater->setChecked(true);
    cnWater = square(w, nullptr, 803, 426);
    cbSameColor = WindowLayout::checkBox(w, nullptr, QStringLiteral("Monocolor"), 13, 921, 424, 91, 20);
    cbSameColor->setChecked(true);
    cnHullXS = square(w, nullptr, 903, 426);

    gbHull = endColours(w, QStringLiteral("Hull"), 873, stBowHull, stSternHull, cnBowHullXS, cnSternHullXS);
    gbDeck = endColours(w, QStringLiteral("Deck"), 800, stBowDeck, stSternDeck, cnBowDeckXS, cnSternDeckXS);
    // Matches the ticked Monocolor box. The children are hidden one by one as well as their boxes,
    // and Qt keeps an explicitly hidden child hidden when its parent is shown. Showing a group
    // again therefore means showing each of its members too.
    for (QWidget* c : std::initializer_list<QWidget*>{gbHull, stBowHull, stSternHull, cnSternHullXS, cnBowHullXS,
                                                      gbDeck, stBowDeck, stSternDeck, cnBowDeckXS, cnSternDeckXS})
        c->setVisible(false);

    pbRefresh = WindowLayout::button(w, nullptr, QStringLiteral("Refresh"), 13, 725, 581, 69, 20);
    pbRefresh->setToolTip(QStringLiteral(
        "Shift-click to completely erase the picture. Click to erase all but the single cross-section of the kayak"));
    cnHex = square(w, nullptr, 334, 586);
    PushButton6 = WindowLayout::button(w, nullptr, QStringLiteral("RovevFile"), 11, 56, 612, 69, 20);
    // Hidden, yet still created and locked to the edges with the rest, so the pointer is valid.
    PushButton6->setVisible(false);
    // Both lists are still empty after this step; their entries are not added here.
    puDeckHull = WindowLayout::make<QComboBox>(w, nullptr, 13, 865, 336, 145, 20);
    puBiUniLat = WindowLayout::make<QComboBox>(w, nullptr, 13, 865, 365, 145, 20);
}

void winCrossX::_CreateControls1()
{
    QWidget* w = body;
    // This square, the field, the arrow and the imperial twin are not declared in winCrossX; they
    // are members it inherits.
    cnLocation = square(w, nullptr, 272, 652);
    tfLocation = WindowLayout::make<Ef_PosIntCmMm>(w, nullptr, 12, 294, 649, 46, 22);
    laLocation = WindowLayout::make<ArrowLimited>(w, nullptr, 0, 349, 649, 13, 23);
    // Clicking the arrow must not take the focus from tfLocation, because losing the focus is an
    // event the window handles for that field.
    laLocation->setFocusPolicy(Qt::NoFocus);
    stLocationImp = twin(w, "LocationImp", 368, 650);

    // Third box in the row, 73 pixels to the right of the hull's. It is built by hand because its
    // inner distances differ from those of endColours: the squares sit 5 pixels in, not 7, and the
    // labels 32, not 34.
    gbSide = WindowLayout::groupBox(w, QStringLiteral("Side"), 13, 946, 450, 66, 72);
    QGroupBox* g = gbSide;
    cnBowSideXS = square(g, g, 951, 469);
    cnSternSideXS = square(g, g, 951, 497);
    stBowSide = label(g, g, "Bow", 12, 978, 470, 32, 20);
    stSternSide = label(g, g, "Stern", 12, 978, 497, 32, 20);
    for (QWidget* c : std::initializer_list<QWidget*>{gbSide, cnBowSideXS, cnSternSideXS, stBowSide, stSternSide})
        c->setVisible(false);

    slLocation = quietSlider(w, nullptr, 190, 679, 229, 30, 0, 100, 20);
    pbHexagon = WindowLayout::button(w, nullptr, QStringLiteral("Hex"), 11, 739, 612, 40, 17);
    stSpeed = label(w, nullptr, "Speed", 9, 726, 641, 69, 67);
    stSpeed->setWordWrap(true);
    stSpeed->setVisible(false);
    cbShowLocation =
        WindowLayout::checkBox(w, nullptr, QStringLiteral("Show Location Cross-Section"), 13, 204, 614, 210, 25);
    cbShowLocation->setChecked(true);

    // The miniature has the same left edge and width as the section canvas above it, so the two
    // line up.
    cnLocateXS = new cnIsotropic(this);
    cnLocateXSHost = new CanvasHost(cnLocateXS, w);
    WindowLayout::place(cnLocateXSHost, nullptr, 2, 448, 788, 127);
    ArbBirdLoc = WindowLayout::make<QRadioButton>(w, nullptr, 13, 71, 663, 74, 20);
    ArbBirdLoc->setText(QStringLiteral("Birdview"));
    // Radio buttons with the same parent exclude one another in Qt. Another one placed directly on
    // the content area would join this pair.
    ArbBirdLoc->setChecked(true);
    ArbSideLoc = WindowLayout::make<QRadioButton>(w, nullptr, 13, 71, 688, 74, 20);
    ArbSideLoc->setText(QStringLiteral("Sideview"));
    // The squares stand in the row of the view they belong to: the bird view's at 665 beside its
    // button, the side view's at 690 beside the other.
    cnBirdSeam = square(w, nullptr, 51, 665);
    cnBirdSeam->setToolTip(QStringLiteral(
        "Click to display the birdview of the seamline. Shift-Click to change the color of the line."));
    cnBirdWater = square(w, nullptr, 29, 665);
    cnBirdWater->setToolTip(QStringLiteral(
        "Click to display the birdview of the waterline. Shift-Click to change the color of the line."));
    cnSideSeam = square(w, nullptr, 29, 690);
    cnRocker = square(w, nullptr, 6, 690);
    cnSideDeck = square(w, nullptr, 51, 690);

    // These captions all end at x 590, so the wider one starts further left: 475 and 115 give the
    // same as 490 and 100. The metric values begin at 601 and the imperial twins at 650, in rows
    // 20 pixels apart from 580 downwards.
    stWatWth = caption(w, "Waterline Width", 490, 640, 100);
    stUnderwaterArea = caption(w, "Underwater Area", 475, 680, 115);
    stDeckHt = caption(w, "Deck Height", 490, 580, 100);
    stSeamHt = caption(w, "Seam Height", 490, 600, 100);
    stSeamWth = caption(w, "Seam Width", 490, 620, 100);
    stDraft = caption(w, "Draft", 490, 660, 100);
    stDraft_ = readOut(w, "Draft", 601, 660);
    stSeamHt_ = readOut(w, "SeamHt", 601, 600);
    stSeamWth_ = readOut(w, "SeamWth", 601, 620);
}

void winCrossX::_CreateControls2()
{
    QWidget* w = body;
    stWatWth_ = readOut(w, "WaterlineWth", 601, 640);
    stDeckHt_ = readOut(w, "DeckHt", 601, 580);
    stDeckHtImp = twin(w, "DeckHtImp", 650, 580);
    stSeamHtImp = twin(w, "SeamHtImp", 650, 600);
    stSeamWthImp = twin(w, "SeamWthImp", 650, 620);
    stWatWthImp = twin(w, "WatWthImp", 650, 640);
    stDraftImp = twin(w, "DraftImp", 650, 660);
    stUnderwaterArea_ = readOut(w, "UnderwaterArea", 601, 680);
    // The twins of the area and the wetted surface are 55 pixels wide instead of the usual 46,
    // which leaves room for longer text.
    stUnderwaterAreaImp = twin(w, "UW_AreaImp", 650, 680, 55);
    stWetSur = label(w, nullptr, "Wetted Surface", 12, 489, 700, 100, 20, Qt::AlignRight);
    stWetSur->setToolTip(QStringLiteral("Length of the wetted surface of this particular section"));
    stWetSur_ = readOut(w, "WetSur", 601, 700);
    stWetSurImp = twin(w, "WetSurImp", 650, 700, 55);
    cnAreaTooBig = square(w, nullptr, 8, 581);
    stAreaTooBig = label(w, nullptr, "Underwater Area Too Big", 13, 31, 580, 156, 20);
    // Gives one timeout a second after it is started. Starting it again while it runs begins the
    // second anew.
    tiLocatorGraphic = WindowLayout::singleShotTimer(this, 1000);

    // Starts 3 pixels below the side box, which ends at 139. Both boxes are locked to the top
    // right, so this gap stays when the window is resized.
    gbDeckOptions = WindowLayout::groupBox(w, QStringLiteral("Deck"), 12, 804, 142, 212, 180);
    QGroupBox* g = gbDeckOptions;
    puDeck = WindowLayout::make<NoChangePopUp>(g, g, 13, 865, 161, 120, 20);
    sbPeak = slider(g, g, 873, 209, 100, 16, 0, 30, 2);
    sbPeak->setToolTip(QStringLiteral("The arched deck has two sides that meet at a peak in the midline. This "
                                      "slider determines how flat the two sides of the deck are."));
    stPeak = label(g, g, "Peak", 13, 917, 186, 23, 20, Qt::AlignHCenter);
    stPeak->setToolTip(
        QStringLiteral("Parameter that determines how smooth the deck curve is (values 1 to 10)"));
    stArch = label(g, g, "Arched", 12, 816, 204, 47, 20, Qt::AlignRight);
    stFlat = label(g, g, "Flat", 12, 981, 204, 20, 20);
    sbDeckCp = slider(g, g, 870, 246, 100, 16, 1, 9, 1);
    stDeckCp = label(g, g, "cpDeck", 13, 911, 221, 23, 20, Qt::AlignHCenter);
    stDeckShallow = label(g, g, "Shallow", 12, 820, 241, 47, 20, Qt::AlignRight);
    stDeckFull = label(g, g, "Full", 12, 973, 241, 33, 20);
    slArchFairCircle = quietSlider(g, g, 867, 293, 100, 16, 1, 20, 20);
    slArchFairCircle->setToolTip(QStringLiteral("Determines how rounded or sharp the arched deck is at the edges "
                                                "(the peak of the deck and the junction with the deck)"));
    stArchFairCircle = label(g, g, "ArchFairCircle", 13, 906, 270, 23, 20, Qt::AlignHCenter);
    stArchSharp = label(g, g, "Sharp", 12, 816, 289, 47, 20, Qt::AlignRight);
    stArchRound = label(g, g, "Round", 12, 971, 289, 43, 20);
    stArchRound->setWordWrap(true);
    // Sits just below the section canvas, which ends at y 425, and marks its left end; stStern
    // marks the right end.
    stBow = label(w, nullptr, "Bow", 13, 8, 429, 38, 20);
}

void winCrossX::_CreateControls3()
{
    QWidget* w = body;
    stStern = label(w, nullptr, "Stern", 13, 746, 429, 46, 20, Qt::AlignRight);
    cbSeam = WindowLayout::checkBox(w, nullptr, QStringLiteral("Seam"), 13, 243, 584, 62, 21);
    cbHex = WindowLayout::checkBox(w, nullptr, QStringLiteral("Hex"), 13, 357, 584, 80, 20);
    cnSeam = square(w, nullptr, 222, 586);

    gbMultiple = WindowLayout::groupBox(w, QStringLiteral("Multiple Sections"), 12, 804, 524, 212, 173);
    QGroupBox* g = gbMultiple;
    // Fields and arrows repeat every 70 pixels, and each arrow stands 4 pixels after its field:
    // the start field spans 807 to 853 with its arrow at 857, the stop field 877 to 923 with its
    // arrow at 927.
    efStart = WindowLayout::make<EditField_PosInteger>(g, g, 12, 807, 630, 46, 22);
    efStop = WindowLayout::make<EditField_PosInteger>(g, g, 12, 877, 630, 46, 22);
    efInterval = WindowLayout::make<EditField_PosInteger>(g, g, 12, 947, 630, 46, 22);
    laStart = WindowLayout::make<ArrowLimited>(g, g, 0, 857, 630, 13, 23);
    cbDeck = WindowLayout::checkBox(g, g, QStringLiteral("Deck"), 12, 822, 550, 50, 20);
    cbSide = WindowLayout::checkBox(g, g, QStringLiteral("Side"), 12, 887, 550, 50, 20);
    cbHull = WindowLayout::checkBox(g, g, QStringLiteral("Hull"), 12, 947, 550, 50, 20);
    // All three parts start ticked, before any handler is bound.
    for (QCheckBox* box : {cbDeck, cbSide, cbHull})
        box->setChecked(true);
    pbDrawRange = WindowLayout::button(g, g, QStringLiteral("Draw"), 13, 821, 663, 69, 20);
    pbBowOnly = WindowLayout::button(g, g, QStringLiteral("Bow"), 11, 817, 582, 50, 17);
    pbSternOnly = WindowLayout::button(g, g, QStringLiteral("Stern"), 11, 880, 582, 50, 17);
    laStop = WindowLayout::make<ArrowLimited>(g, g, 0, 927, 629, 13, 23);
    laInterval = WindowLayout::make<ArrowLimited>(g, g, 0, 997, 629, 13, 23);
    for (ArrowLimited* a : {laStart, laStop, laInterval})
        a->setFocusPolicy(Qt::NoFocus);
    stStart = label(g, g, "Start", 13, 804, 606, 49, 20, Qt::AlignHCenter);
    stEnd = label(g, g, "End", 13, 874, 606, 49, 20, Qt::AlignHCenter);
    stInterval = label(g, g, "Interval", 13, 947, 606, 49, 20, Qt::AlignHCenter);
    pbEntire = WindowLayout::button(g, g, QStringLiteral("Entire"), 11, 950, 582, 50, 17);
    pbClearDraw = WindowLayout::button(g, g, QStringLiteral("Clear/Draw"), 13, 904, 663, 95, 20);
    // Placed on the content area and not in the box above, since its position at y 393 lies well
    // outside that box.
    puTransparent = WindowLayout::make<NoChangePopUp>(w, nullptr, 13, 865, 393, 145, 20);
    // A plain line one pixel high along the top of the content area.
    seMenu = WindowLayout::make<QFrame>(w, nullptr, 0, -1, 0, 1017, 1);
    seMenu->setFrameShape(QFrame::HLine);
    seMenu->setFrameShadow(QFrame::Plain);
    // The half-second delay of the refresh. Each start of a running timer begins the wait again,
    // so a burst of starts ends in a single timeout.
    tiRefresh = WindowLayout::singleShotTimer(this, 500);
}

void winCrossX::lockToEdges()
{
    // A control keeps its distance to the edges named here. If the window grows 100 pixels wider,
    // one locked to the right moves from 804 to 904, while one locked to the left stays where it
    // is.
    const int leftBottom = WindowLayout::Left | WindowLayout::Bottom;
    const int rightBottom = WindowLayout::Right | WindowLayout::Bottom;
    const int rightTop = WindowLayout::Right | WindowLayout::Top;
    // Only the group boxes are listed, not their contents, because child widgets move with their
    // parent. A new control placed directly on the content area needs an entry in one of these
    // lists.
    for (QWidget* c : std::initializer_list<QWidget*>{
             gbSideOptions, cbWater, cnWater, cbSameColor, cnHullXS, gbHull, gbDeck, puDeckHull, puBiUniLat, gbSide,
             gbDeckOptions, puTransparent, seMenu})
        layout_->lock(c, rightTop);
    // In a taller window the range box moves down with the bottom edge while the options above it
    // stay at the top, so the gap between them grows.
    for (QWidget* c : std::initializer_list<QWidget*>{pbRefresh, stStern, gbMultiple})
        layout_->lock(c, rightBottom);
    for (QWidget* c : std::initializer_list<QWidget*>{
             cnHex, PushButton6, cnLocation, tfLocation, laLocation, stLocationImp, slLocation, pbHexagon, stSpeed,
             cbShowLocation, ArbBirdLoc, ArbSideLoc, cnBirdSeam, cnBirdWater, cnSideSeam, cnRocker, cnSideDeck,
             stWatWth, stUnderwaterArea, stDeckHt, stSeamHt, stSeamWth, stDraft, stDraft_, stSeamHt_, stSeamWth_,
             stWatWth_, stDeckHt_, stDeckHtImp, stSeamHtImp, stSeamWthImp, stWatWthImp, stDraftImp,
             stUnderwaterArea_, stUnderwaterAreaImp, stWetSur, stWetSur_, stWetSurImp, cnAreaTooBig, stAreaTooBig,
             stBow, cbSeam, cbHex, cnSeam})
        layout_->lock(c, leftBottom);
    // Locked to opposite edges, the canvas stretches instead of moving: 100 pixels more width take
    // it from 788 to 888.
    layout_->lock(cnMainXSHost, WindowLayout::Left | WindowLayout::Top | WindowLayout::Right | WindowLayout::Bottom);
    // Not locked to the top, so the miniature widens but keeps its height of 127 and follows the
    // bottom edge. The section canvas grows by the same amount, and the 23 pixels between the two
    // remain.
    layout_->lock(cnLocateXSHost, WindowLayout::Left | WindowLayout::Right | WindowLayout::Bottom);

    // The keyboard focus moves among the entry controls in creation order.
    QWidget* chain[] = {sbSideCp, sbFairRadius, puSide,  cbWater,    cbSameColor, pbRefresh,  puDeckHull,
                        puBiUniLat, tfLocation, slLocation, pbHexagon, cbShowLocation, ArbBirdLoc, ArbSideLoc,
                        puDeck,   sbPeak,       sbDeckCp, slArchFairCircle, cbSeam, cbHex, efStart,
                        efStop,   efInterval,   cbDeck,   cbSide,     cbHull,      pbDrawRange, pbBowOnly,
                        pbSternOnly, pbEntire,  pbClearDraw, puTransparent};
    // Links neighbours, 32 controls giving 31 calls. The pairs must run from front to back, since
    // each call puts the second control behind the first and a later call in another order could
    // undo an earlier link. Colour squares and arrows are left out because they take no focus.
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}
