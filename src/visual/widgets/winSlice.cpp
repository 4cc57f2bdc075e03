/*
 * Runs a window that shows three stacks of slices, each on its own canvas with its own controls.
 * The constructor builds the planes, then colours and connects them. A change to a plane's
 * controls restarts that plane's single-shot timer, whose timeout calls the drawing method for the
 * plane; that method reads the controls afresh and hands them to a SliceStack. Opening and
 * resizing go through one shared timer instead, which ends in RefreshClick: world boxes first,
 * then all three drawings. The planes array is the shared state, indexed by Deck, Hull and Side
 * throughout.
 */
#include "visual/widgets/winSlice.h"

#include "app/App.h"
#include "controls/CanvasSurface.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/NoChangePopUp.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/Palette.h"
#include "core/WindowManager.h"
#include "core/general/ColorHelpers.h"
#include "core/widgets/WindowLayout.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/XsecGroup.h"
#include "visual/DesignSliceSections.h"
#include "visual/HeldMessages.h"
#include "visual/PlaneSettings.h"
#include "visual/SliceStack.h"

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {

constexpr int Deck = 0;
constexpr int Hull = 1;
constexpr int Side = 2;

int stored(WriteReadCore::Index index)
{
    return App::instance().Vorn->kayakCore->coreNow_Int.get2(index);
}

// What a plane painter reads of one plane's colour controls.
class PlaneControls : public PlaneSettings {
public:
    // Keeps a reference, not a copy: every getter reads the widgets at the moment of the call, and
    // the plane must outlive this object.
    explicit PlaneControls(const winSlice::Plane& plane) : plane(plane) {}
    int colourMode() const override { return plane.colours->currentIndex(); }
    QColor monoColour() const override { return plane.mono->myColor; }
    QColor gradientStart() const override { return plane.gradStart->myColor; }
    QColor gradientStop() const override { return plane.gradStop->myColor; }
    // The palette keeps the last contour colour chosen.
    QColor contourColour(int k) const override
    {
        Kayak* design = App::instance().Vorn.get();
        Palette* pal = design ? design->PAL.get() : nullptr;
        // The colour comes back through the palette, so this call has to precede the read of
        // contourColor.
        GeneralMethods::colorContour(pal, k);
        return pal->contourColor;
    }

private:
    const winSlice::Plane& plane;
};

// A plane seen from above spans the length and the widest seam, 10 mm over
// each way.
void dimensionFromAbove(cnIsotropic& c)
{
    // The 10 mm is shared by both sides: a 600 mm seam gives 305, so y runs from -305 to 305 with
    // 5 mm to spare on each. Along the length the full 10 mm is added at each end.
    const int half = (stored(WriteReadCore::iSeamMaxWth) + 10) / 2;
    c.xMax = stored(WriteReadCore::iLength) + 10;
    c.xMin = -10;
    c.yMax = half;
    c.yMin = -half;
    c.InitialDimension();
}

// Blanks the legend by filling its whole surface with white, which also leaves white as its fore
// colour; DrawContourBar sets a colour before each band.
void clearLegend(winSlice::Plane& p)
{
    p.legend->setForeColor(QColor(255, 255, 255));
    p.legend->pixFillRect(0, 0, p.legend->width(), p.legend->height());
}

}  // namespace

QPointer<winSlice> winSlice::single;

winSlice* winSlice::instance()
{
    // A QPointer turns null by itself when its object is deleted, so the test never sees a
    // dangling pointer.
    if (!isLive(single))
        single = new winSlice;
    return single;
}

winSlice::~winSlice() = default;

winSlice::winSlice()
    : VisualWindow(WindowManager::Slice, QStringLiteral(": Slice"), QStringLiteral("Slice"))
{
    // Comes before everything else because the colouring and binding loop further down
    // dereferences the swatches, sliders and timers made here.
    for (int i = 0; i < 3; ++i)
        createPlane(planes[static_cast<std::size_t>(i)], i);
    QWidget* w = body;
    stLeft = WindowLayout::label(w, nullptr, QStringLiteral("Bow"), 13, 6, 0, 36, 20);
    stRight = WindowLayout::label(w, nullptr, QStringLiteral("Stern"), 13, 972, -1, 38, 20);
    stRight->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout_->lock(stRight, WindowLayout::Top | WindowLayout::Right);
    cbWater = WindowLayout::checkBox(w, nullptr, QStringLiteral("Water"), 12, 776, 455, 80, 20);
    cnPaleWater = WindowLayout::make<squColor>(w, nullptr, 0, 755, 457, 15, 15);
    pbSaveHull = WindowLayout::button(w, nullptr, QStringLiteral("Save to Disk"), 11, 863, 462, 90, 17);
    pbSaveHull->setVisible(false);
    cbWaterSide = WindowLayout::checkBox(w, nullptr, QStringLiteral("Water"), 12, 776, 687, 80, 20);
    cnPaleWaterSide = WindowLayout::make<squColor>(w, nullptr, 0, 755, 689, 15, 15);
    // The rule along the top edge is kept but never shown.
    seMenu = WindowLayout::make<QFrame>(w, nullptr, 0, -1, 0, 1047, 1);
    seMenu->setFrameShape(QFrame::HLine);
    seMenu->setFrameShadow(QFrame::Plain);
    seMenu->setVisible(false);
    layout_->lock(seMenu, WindowLayout::Left | WindowLayout::Top | WindowLayout::Right);
    // Hidden from the start; the same RefreshClick is reached through tiRefresh.
    pbRefresh = WindowLayout::button(w, nullptr, QStringLiteral("Refresh"), 12, 936, 677, 69, 20);
    pbRefresh->setVisible(false);
    // These two belong to the side plane, whose controls are locked to the bottom edge, so they
    // are locked there as well.
    for (QWidget* c : {static_cast<QWidget*>(cbWaterSide), static_cast<QWidget*>(cnPaleWaterSide)})
        layout_->lock(c, WindowLayout::Left | WindowLayout::Bottom);
    layout_->lock(pbRefresh, WindowLayout::Right | WindowLayout::Bottom);
    // Starting a running QTimer restarts its countdown, so a burst of resize events leads to one
    // redraw, 500 ms after the last of them.
    tiRefresh = new QTimer(this);
    tiRefresh->setSingleShot(true);
    tiRefresh->setInterval(500);

    // The design and its palette must exist before the window is first created, since both are
    // dereferenced here.
    const Palette& pal = *App::instance().Vorn->PAL;
    // Sets the current and the default colour together; the drawings read only myColor.
    auto colours = [](squColor* s, const QColor& c) {
        s->myColor = c;
        s->defaultColor = c;
        s->update();
    };
    // The three arrays follow the plane order deck, hull, side; the palette's Sag colours go to
    // the side plane.
    const QColor mono[3] = {pal.colorMonoDeck, pal.colorMonoHull, pal.colorMonoSag};
    const QColor start[3] = {pal.colorGradStartDeck, pal.colorGradStartHull, pal.colorGradStartSag};
    const QColor stop[3] = {pal.colorGradStopDeck, pal.colorGradStopHull, pal.colorGradStopSag};
    for (std::size_t i = 0; i < 3; ++i) {
        colours(planes[i].mono, mono[i]);
        colours(planes[i].gradStart, start[i]);
        colours(planes[i].gradStop, stop[i]);
        // The connections capture a reference to the array element. It stays valid because planes
        // is a fixed-size member that lives as long as the window.
        bindPlane(planes[i], static_cast<int>(i));
    }
    // Both water swatches start from one palette colour, but each drawing reads its own swatch
    // afterwards.
    colours(cnPaleWater, pal.colorPaleWater);
    colours(cnPaleWaterSide, pal.colorPaleWater);
    // The water boxes redraw at once, without a timer. The clicked signal comes from the user's
    // clicks and not from setChecked, so setting a box in code draws nothing.
    connect(cbWater, &QCheckBox::clicked, this, [this] { DrawHullSlabs(); });
    connect(cbWaterSide, &QCheckBox::clicked, this, [this] { DrawSagittalSlabs(); });
    connect(pbRefresh, &QPushButton::clicked, this, [this] { RefreshClick(); });
    connect(tiRefresh, &QTimer::timeout, this, [this] { RefreshClick(); });
}

// Builds one plane's widgets and its draw timer from a row of the table; index must be 0, 1 or 2.
// No signal is connected yet, so the initial values set here start no drawing.
void winSlice::createPlane(Plane& p, int index)
{
    struct Place {
        int canvasTop, swatchTop, gradTop, sliderTop, sliderHeight, labelTop, legendTop, popUpTop, nameTop;
        const char* name;
        const char* thickness;
    };
    // One row per plane, in index order. The thickness text has to agree with the slider's
    // starting value below (10, 20, 20), because the label follows the slider only once bindPlane
    // has run.
    static const Place places[3] = {{20, 214, 206, 226, 25, 201, 216, 212, 202, "Deck", "10"},
                                    {254, 447, 439, 462, 25, 439, 450, 446, 439, "Hull", "20"},
                                    {491, 684, 676, 699, 30, 676, 687, 682, 676, "Side", "20"}};
    const Place& at = places[index];
    QWidget* w = body;
    const bool side = index == Side;
    // The side canvas is locked to the top and bottom edges, so the controls under it are tied to
    // the bottom; those of the other two planes are tied to the top.
    const int below = side ? WindowLayout::Left | WindowLayout::Bottom : WindowLayout::Left | WindowLayout::Top;
    p.canvas = new cnIsotropic(this);
    p.host = new CanvasHost(p.canvas, w);
    WindowLayout::place(p.host, nullptr, 2, at.canvasTop, 1010, 180);
    layout_->lock(p.host, WindowLayout::Left | WindowLayout::Top | WindowLayout::Right
                              | (side ? WindowLayout::Bottom : 0));
    p.gradStop = WindowLayout::make<squColor>(w, nullptr, 0, 13, at.gradTop + 16, 15, 15);
    p.gradStart = WindowLayout::make<squColor>(w, nullptr, 0, 13, at.gradTop, 15, 15);
    // Both gradient swatches start hidden to match row 0, Monochrome, which is selected below.
    p.gradStart->setVisible(false);
    p.gradStop->setVisible(false);
    p.slider = WindowLayout::make<NoChangeSlider>(w, nullptr, 0, 544, at.sliderTop, 193, at.sliderHeight);
    p.slider->setOrientation(Qt::Horizontal);
    // The lower bound of 1 keeps a zero thickness from reaching the slice drawing.
    p.slider->setRange(1, 50);
    p.slider->setSingleStep(1);
    p.slider->setPageStep(20);
    p.slider->setValue(index == Deck ? 10 : 20);
    if (index == Deck)
        p.slider->setToolTip(
            QStringLiteral("Draws contour lines at the intervals specified. Looking at the deck from above."));
    p.thickness = WindowLayout::label(w, nullptr, QLatin1String(at.thickness), 13, 624, at.labelTop, 22, 20);
    p.thickness->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    p.unit = WindowLayout::label(w, nullptr, QStringLiteral("mm"), 13, 649, at.labelTop, 26, 20);
    p.mono = WindowLayout::make<squColor>(w, nullptr, 0, 13, at.swatchTop, 15, 15);
    p.legend = new CanvasSurface(this);
    p.legendHost = new CanvasHost(p.legend, w);
    WindowLayout::place(p.legendHost, nullptr, 175, at.legendTop, 180, 15);
    p.name = WindowLayout::label(w, nullptr, QLatin1String(at.name), 13, 877, at.nameTop, 55, 20);
    QFont bold = p.name->font();
    bold.setBold(true);
    p.name->setFont(bold);
    layout_->lock(p.name, WindowLayout::Right | (side ? WindowLayout::Bottom : WindowLayout::Top));
    p.colours = WindowLayout::make<NoChangePopUp>(w, nullptr, 13, 33, at.popUpTop, 130, 20);
    // The order carries meaning: schemeChanged tests rows 0, 1 and 3 by number, and DrawContourBar
    // tests row 1. Moving an entry means changing those tests too.
    p.colours->addItems({QStringLiteral("Monochrome"), QStringLiteral("Contour"), QStringLiteral("Rainbow"),
                         QStringLiteral("Gradient"), QStringLiteral("Grayscale")});
    p.colours->setCurrentIndex(0);
    for (QWidget* c : {static_cast<QWidget*>(p.gradStop), static_cast<QWidget*>(p.gradStart),
                       static_cast<QWidget*>(p.slider), static_cast<QWidget*>(p.thickness),
                       static_cast<QWidget*>(p.unit), static_cast<QWidget*>(p.mono),
                       static_cast<QWidget*>(p.legendHost), static_cast<QWidget*>(p.colours)})
        layout_->lock(c, below);
    // Delays in milliseconds before a plane's first timed drawing; bindPlane raises the interval
    // to 1000 after that.
    static const int periods[3] = {10, 200, 300};
    p.draw = new QTimer(this);
    p.draw->setSingleShot(true);
    p.draw->setInterval(periods[index]);
}

void winSlice::bindPlane(Plane& p, int index)
{
    // The label follows the slider at once, while the drawing waits until the slider has rested
    // for the timer's full interval, as each move restarts the count.
    connect(p.slider, &NoChangeSlider::TellWindowValueChanged, this, [&p] {
        p.thickness->setText(QString::number(p.slider->value()));
        p.draw->start();
    });
    for (squColor* s : {p.mono, p.gradStart, p.gradStop})
        connect(s, &squColor::mouseUp, this, [&p] { p.draw->start(); });
    connect(p.colours, &NoChangePopUp::TellWindowChange, this, [this, &p, index] { schemeChanged(p, index); });
    connect(p.draw, &QTimer::timeout, this, [this, &p, index] {
        drawPlane(index);
        // The timer is single-shot and has already fired, so this affects only the next start: the
        // deck waits 10 ms the first time and 1000 ms from then on.
        p.draw->setInterval(1000);
    });
}

// Brings legend and swatches in line with the chosen row, then arms the drawing. Rainbow, Contour
// and Grayscale show no swatch at all.
void winSlice::schemeChanged(Plane& p, int index)
{
    const int row = p.colours->currentIndex();
    // p.scheme still holds the previous row here, so it must be compared before it is overwritten.
    // Going from Contour (1) to Gradient (3) clears the legend; going from Gradient to Rainbow
    // leaves it alone.
    if (row != 1 && p.scheme == 1)
        clearLegend(p);
    p.scheme = row;
    // DrawContourBar counts planes from 1, hence index + 1.
    if (row == 1)
        DrawContourBar(index + 1);
    p.mono->setVisible(row == 0);
    p.gradStart->setVisible(row == 3);
    p.gradStop->setVisible(row == 3);
    p.draw->start();
}

void winSlice::DrawContourBar(int plane)
{
    Plane& p = planes[static_cast<std::size_t>(plane - 1)];
    if (p.colours->currentIndex() != 1) {
        clearLegend(p);
        return;
    }
    const PlaneControls controls(p);
    // Lives until the method returns, so it spans all twelve fills.
    const CanvasSurface::Batch batch(*p.legend);
    const int w = p.legend->width();
    // Rounding can leave the twelve bands short of or beyond the width, so the last takes what
    // remains: at width 175 a band is 15, eleven cover 165 and the twelfth gets 10.
    const int band = static_cast<int>(std::lround(w / 12.0));
    for (int k = 1; k <= 12; ++k) {
        p.legend->setForeColor(controls.contourColour(k));
        const int left = (k - 1) * band;
        p.legend->pixFillRect(left, 0, k == 12 ? w - left : band, p.legend->height());
    }
}

void winSlice::drawPlane(int index)
{
    if (index == Deck)
        DrawDeckSlabs();
    else if (index == Hull)
        DrawHullSlabs();
    else
        DrawSagittalSlabs();
}

// Everything is built anew for each drawing, so the slabs follow the present design and controls.
// held is declared first and therefore destroyed last, after the sections and the stack. Unlike
// the other two, the deck takes no water setting.
void winSlice::DrawDeckSlabs()
{
    HeldMessages held;
    Kayak& k = *App::instance().Vorn;
    DesignSliceSections sections(k);
    SliceStack(k, sections).DrawDeckSlabs(*planes[Deck].canvas, PlaneControls(planes[Deck]), planes[Deck].slider->value());
}

void winSlice::DrawHullSlabs()
{
    HeldMessages held;
    Kayak& k = *App::instance().Vorn;
    DesignSliceSections sections(k);
    SliceStack(k, sections).DrawHullSlabs(*planes[Hull].canvas, PlaneControls(planes[Hull]),
                                          planes[Hull].slider->value(), cbWater->isChecked(), cnPaleWater->myColor);
}

void winSlice::DrawSagittalSlabs()
{
    HeldMessages held;
    Kayak& k = *App::instance().Vorn;
    DesignSliceSections sections(k);
    SliceStack(k, sections).DrawSagittalSlabs(*planes[Side].canvas, PlaneControls(planes[Side]),
                                              planes[Side].slider->value(), cbWaterSide->isChecked(),
                                              cnPaleWaterSide->myColor);
}

void winSlice::RefreshDimensionDeck()
{
    dimensionFromAbove(*planes[Deck].canvas);
}

void winSlice::RefreshDimensionHull()
{
    dimensionFromAbove(*planes[Hull].canvas);
}

// Seen from the side, y runs from below the deepest draft to above the highest deck point: a draft
// of 120 and a deck at 300 give -130 to 310.
void winSlice::RefreshDimensionSag()
{
    cnIsotropic& c = *planes[Side].canvas;
    c.xMax = stored(WriteReadCore::iLength) + 10;
    c.xMin = -10;
    c.yMax = App::instance().Vorn->SV->iHighestDeck + 10;
    c.yMin = -(stored(WriteReadCore::iRockMaxDrft) + 10);
    c.InitialDimension();
}

// All three world boxes are renewed before any drawing, so a changed length, width or height is in
// place when the slabs are painted. The planes' own timers are not involved.
void winSlice::RefreshClick()
{
    RefreshDimensionDeck();
    RefreshDimensionHull();
    RefreshDimensionSag();
    DrawDeckSlabs();
    DrawHullSlabs();
    DrawSagittalSlabs();
}

void winSlice::Event_Open()
{
    openFrame();
    App::instance().WM->NewWindowIs(WindowManager::Slice);
    for (Plane& p : planes) {
        // Lets the sliders respond to changes; the pop-ups are enabled only after the schemes and
        // the title have been set.
        p.slider->respondToChange = true;
        p.scheme = 0;
    }
    setWindowTitle(titleText());
    for (Plane& p : planes)
        p.colours->respondToChange = true;
    RefreshDimensionDeck();
    RefreshDimensionHull();
    RefreshDimensionSag();
    // The first picture is left to the timer, so opening returns without drawing the slabs.
    tiRefresh->start();
}

void winSlice::closeWindow()
{
    // Stops every pending timeout, so that none draws after the window has closed.
    for (Plane& p : planes)
        p.draw->stop();
    tiRefresh->stop();
}

void winSlice::bodyResized()
{
    tiRefresh->start();
}

void winSlice::activated()
{
    // Only the section group is updated on activation; no drawing is started here.
    App::instance().Vorn->XG->UpdateAllXS();
}
