/*
 * Runs the 3-D window: it builds the controls at fixed design pixels, fills them from the design,
 * the palette and the memory bank, and sets up the PolarKayak model they act on. The constructor
 * creates, binds and then fills the controls, but the model is made only in Event_Open, after
 * which the colour pop-ups may respond. Resizing and activation both lead to armDraw. On closing,
 * the timers stop and the station range goes back to the memory bank, where openControls of the
 * next window finds it.
 */
#include "visual/widgets/win3D.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosInteger.h"
#include "controls/widgets/NoChangePopUp.h"
#include "controls/widgets/ThreeAxis.h"
#include "controls/widgets/squColor.h"
#include "core/Palette.h"
#include "core/PixelFont.h"
#include "core/WindowManager.h"
#include "core/math/NumericPrimitives.h"
#include "core/widgets/TabPageLayout.h"
#include "core/widgets/WindowLayout.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "visual/PolarKayak.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <tuple>
#include <QTimer>

#include <algorithm>

namespace {

const QColor DarkRed(128, 0, 2);
const QColor Green(0, 128, 0);

int stored(WriteReadCore::Index index)
{
    // Reads the current design through App at each call, so a design must be loaded before the
    // window is constructed.
    return App::instance().Vorn->kayakCore->coreNow_Int.get2(index);
}

QLabel* label(QWidget* parent, const QString& text, int pixels, int left, int top, int width, int height,
              const QColor& colour = QColor(0, 0, 0), Qt::Alignment align = Qt::AlignLeft)
{
    QLabel* l = WindowLayout::label(parent, nullptr, text, pixels, left, top, width, height);
    WindowLayout::setTextColor(l, colour);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

squColor* square(QWidget* parent, int left, int top, bool visible = true)
{
    auto* s = WindowLayout::make<squColor>(parent, nullptr, 0, left, top, 15, 15);
    s->setVisible(visible);
    return s;
}


}  // namespace

QPointer<win3D> win3D::single;

win3D* win3D::instance()
{
    // A window that is no longer live is replaced by a new one, whose constructor reads the
    // limits, colours and remembered range afresh.
    if (!isLive(single))
        single = new win3D;
    return single;
}

win3D::win3D()
    : VisualWindow(WindowManager::ThreeD, QStringLiteral(": 3D"), QStringLiteral("3D"))
{
    tpEdgeFill = new QTabWidget(body);
    tpEdgeFill->setFont(PixelFont::named(QStringLiteral("System"), 13));
    WindowLayout::place(tpEdgeFill, nullptr, 802, 4, 210, 300);
    edge.page = new QWidget;
    fill.page = new QWidget;
    tpEdgeFill->addTab(edge.page, QStringLiteral("Edge"));
    tpEdgeFill->addTab(fill.page, QStringLiteral("Fill"));
    // Order matters from here on. createLineControls locks the controls that already exist, so it
    // comes last of the create methods, and the bind methods and openControls need the controls to
    // be there.
    createColourPage(edge, false);
    createColourPage(fill, true);
    createViewControls();
    createRangeControls();
    createLineControls();
    tiWaitUntilWindow = WindowLayout::singleShotTimer(this, 100);
    tiTemporaryNote = WindowLayout::singleShotTimer(this, 8000);
    bindColourPage(edge, false);
    bindColourPage(fill, true);
    bindViewControls();
    bindRangeControls();
    bindLineControls();
    openControls();
    tiWaitUntilWindow->start();
}

win3D::~win3D() = default;

// Both pages hold the same controls at the same window positions; the
// page's origin is taken off so each control lands at its window pixel.
void win3D::createColourPage(ColourPage& p, bool isFill)
{
    QWidget* w = p.page;
    const TabPageLayout pages(tpEdgeFill);
    auto at = [&](QWidget* c, int left, int top, int width, int height) { pages.place(c, w, left, top, width, height); };
    // The box is made at 0, 0 with its final size and then moved by the at helper, so callers pass
    // window positions like everywhere else.
    auto box = [&](const QString& caption, int pixels, int left, int top, int width, bool ticked) {
        QCheckBox* c = WindowLayout::checkBox(w, nullptr, caption, pixels, 0, 0, width, 20);
        at(c, left, top, width, 20);
        c->setChecked(ticked);
        return c;
    };
    auto swatch = [&](int left, int top) {
        auto* s = new squColor(w);
        at(s, left, top, 15, 15);
        return s;
    };
    auto text = [&](const QString& t, int left, int top, int width, const QColor& colour) {
        QLabel* l = label(w, t, 13, 0, 0, width, 20, colour);
        at(l, left, top, width, 20);
        return l;
    };
    p.cbDeck = box(QStringLiteral("Deck"), 12, 823, 275, 50, true);
    p.cbSide = box(QStringLiteral("Side"), 12, 888, 275, 50, true);
    p.cbHull = box(QStringLiteral("Hull"), 12, 948, 275, 50, true);
    // Port hull, side, deck, then starboard hull, side, deck. The index is 3 x side + part, so the
    // starboard deck is 3 x 1 + 2 = 5. openControls fills the palette colours in the same order,
    // and the two must change together.
    p.parts = {swatch(943, 146), swatch(943, 126), swatch(943, 106),
               swatch(897, 146), swatch(897, 126), swatch(897, 106)};
    p.stPort = text(QStringLiteral("Port"), 939, 80, 26, DarkRed);
    p.stStarboard = text(QStringLiteral("Starboard"), 870, 80, 62, Green);
    p.partLabels = {text(QStringLiteral("Hull"), 854, 145, 32, Qt::black),
                    text(QStringLiteral("Side"), 854, 125, 32, Qt::black),
                    text(QStringLiteral("Deck"), 854, 105, 32, Qt::black)};
    p.cnMonocolor = swatch(826, 50);
    p.cbFadeFarSide = box(QStringLiteral("Fade Far Half"), 13, 808, 177, 103, false);
    p.cbFog = box(QStringLiteral("Fog"), 13, 808, 203, 43, false);
    p.puColors = new NoChangePopUp(w);
    p.puColors->setFont(p.cbFog->font());
    at(p.puColors, 849, 48, 141, 20);
    p.cbSideFade = box(QStringLiteral("Fade Side"), 13, 922, 203, 85, false);
    p.cbHullFade = box(QStringLiteral("Fade Hull"), 13, 922, 230, 85, false);
    p.cbDeckFade = box(QStringLiteral("Fade Deck"), 13, 922, 177, 85, false);
    // The gradient swatches share the place of cnMonocolor: it covers 50 to 65 from the top, they
    // cover 40 to 55 and 63 to 78. The single swatch and the pair must therefore not be visible
    // together.
    p.cnGradStart = swatch(826, 40);
    p.cnGradStop = swatch(826, 63);
    if (isFill)
        p.cbFadeFarSide->setToolTip(QStringLiteral("If the kayak is turned, there will be a \"far\" side and that "
                                                   "can be shown in \"faded\" color."));
    // The side captions, part captions and six part swatches start hidden on both pages, because
    // the modes the pages open in use the gradient pair or the single swatch.
    for (QWidget* c : {static_cast<QWidget*>(p.stPort), static_cast<QWidget*>(p.stStarboard)})
        c->setVisible(false);
    for (QWidget* c : p.partLabels)
        c->setVisible(false);
    for (QWidget* c : p.parts)
        c->setVisible(false);
    // The edge set opens in "Gradient", the fill set in "Monochrome".
    p.cnMonocolor->setVisible(isFill);
    p.cnGradStart->setVisible(!isFill);
    p.cnGradStop->setVisible(!isFill);
}

void win3D::createViewControls()
{
    QWidget* w = body;
    cn3D = new cnIsotropic(this);
    cn3DHost = new CanvasHost(cn3D, w);
    WindowLayout::place(cn3DHost, nullptr, 1, 1, 797, 717);
    // Held on all four sides, the canvas takes up the whole growth of the body: a body 100 pixels
    // wider than the design gives a host of 897 instead of 797, while the controls to its right
    // only move.
    layout_->lock(cn3DHost, WindowLayout::Left | WindowLayout::Top | WindowLayout::Right | WindowLayout::Bottom);
    laTilt = WindowLayout::make<ArrowLimited>(w, nullptr, 0, 943, 526, 13, 23);
    laLongitude_X = WindowLayout::make<ArrowLimited>(w, nullptr, 0, 943, 416, 13, 23);
    laLatitude_Y = WindowLayout::make<ArrowLimited>(w, nullptr, 0, 943, 472, 13, 23);
    stTilt_ = label(w, QStringLiteral("0"), 13, 965, 527, 34, 20, DarkRed);
    stLongitude_ = label(w, QStringLiteral("0"), 13, 965, 417, 34, 20, DarkRed);
    stLatitude_ = label(w, QStringLiteral("0"), 13, 965, 473, 34, 20, DarkRed);
    cbSizeConstant = WindowLayout::checkBox(w, nullptr, QStringLiteral("Size Constant"), 13, 902, 362, 110, 20);
    tiDraw = WindowLayout::singleShotTimer(this, 500);
    // These three captions also act as buttons: eventFilter takes a mouse press on them and resets
    // the angle they name.
    stTilt = label(w, QStringLiteral("Heel"), 13, 898, 526, 38, 20, Qt::black, Qt::AlignRight);
    stLongitude = label(w, QStringLiteral("Right/Left"), 13, 871, 416, 65, 20, Qt::black, Qt::AlignRight);
    stLatitude = label(w, QStringLiteral("Up/Down"), 13, 871, 472, 65, 20, Qt::black, Qt::AlignRight);
    stLongitude->setToolTip(QStringLiteral("Click to return to default value (looking from bow)\r\rShift-click to "
                                           "return to default value (looking from stern)"));
    stLatitude->setToolTip(QStringLiteral("Click here to return to default value"));
    stTilt->setToolTip(QStringLiteral("Click here to return to default value"));
    laLongitude_X->setToolTip(QStringLiteral("Move bow  to right or left"));
    laLatitude_Y->setToolTip(QStringLiteral("Bow up or down"));
    laTilt->setToolTip(QStringLiteral("Lean the kayak over."));
    stDegree = label(w, QStringLiteral("Degrees"), 12, 956, 393, 50, 20, QColor(128, 0, 0));
    seMenu = WindowLayout::make<QFrame>(w, nullptr, 0, -1, 0, DesignWidth, 1);
    seMenu->setFrameShape(QFrame::HLine);
    seMenu->setFrameShadow(QFrame::Plain);
    cnAxis = WindowLayout::make<ThreeAxis>(w, nullptr, 0, 802, 394, 67, 173);
    cnAxis->backdrop = ThreeAxis::bundlePicture();
}

void win3D::createRangeControls()
{
    QWidget* w = body;
    // Each value has two controls, a field to type in and an arrow to step with. Neither has its
    // limits yet; the range helper in openControls gives both the same limits and value.
    efStart = WindowLayout::make<EditField_PosInteger>(w, nullptr, 12, 810, 625, 46, 22);
    efStop = WindowLayout::make<EditField_PosInteger>(w, nullptr, 12, 880, 625, 46, 22);
    efInterval = WindowLayout::make<EditField_PosInteger>(w, nullptr, 12, 950, 625, 46, 22);
    laStart = WindowLayout::make<ArrowLimited>(w, nullptr, 0, 860, 625, 13, 23);
    pbBowOnly = WindowLayout::button(w, nullptr, QStringLiteral("Bow"), 11, 820, 579, 50, 17);
    pbSternOnly = WindowLayout::button(w, nullptr, QStringLiteral("Stern"), 11, 883, 579, 50, 17);
    laStop = WindowLayout::make<ArrowLimited>(w, nullptr, 0, 930, 624, 13, 23);
    laInterval = WindowLayout::make<ArrowLimited>(w, nullptr, 0, 1000, 624, 13, 23);
    stStart = label(w, QStringLiteral("Start"), 13, 807, 601, 49, 20);
    stEnd = label(w, QStringLiteral("End"), 13, 877, 601, 49, 20);
    stInterval = label(w, QStringLiteral("Interval"), 13, 950, 601, 49, 20);
    pbEntire = WindowLayout::button(w, nullptr, QStringLiteral("Entire"), 11, 953, 579, 50, 17);
}

void win3D::createLineControls()
{
    QWidget* w = body;
    cbWater = WindowLayout::checkBox(w, nullptr, QStringLiteral("Water Level"), 13, 825, 316, 96, 20);
    cnWater = square(w, 807, 319);
    cbSeamLevel = WindowLayout::checkBox(w, nullptr, QStringLiteral("Seam Level"), 13, 824, 338, 96, 21);
    cnSeam = square(w, 806, 341);
    cbSeamJunction = WindowLayout::checkBox(w, nullptr, QStringLiteral("Seam"), 13, 824, 360, 75, 21);
    cnSeamJunction = square(w, 806, 363);
    // Everything right of the canvas keeps its distance to the right edge;
    // the rule along the top spans the width.
    for (QWidget* c : body->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Only direct children of the body are visited, so the controls on the two tab pages are
        // left out and move along with tpEdgeFill. A control added to the body after this loop
        // would get no lock from it.
        if (c != cn3DHost && c != seMenu)
            layout_->lock(c, WindowLayout::Top | WindowLayout::Right);
    }
    layout_->lock(seMenu, WindowLayout::Left | WindowLayout::Top | WindowLayout::Right);
}

void win3D::openControls()
{
    Palette& pal = *App::instance().Vorn->PAL;
    for (auto [stepper, low, high, shiftControl] :
         {std::tuple{laLongitude_X, -180, 180, 20}, {laLatitude_Y, -90, 90, 20}, {laTilt, -90, 90, 10}}) {
        // The limits are set before the value. Right/left covers the full turn, while up/down and
        // heel stop at 90 degrees either way.
        stepper->setMinAllow(low);
        stepper->setMaxAllow(high);
        stepper->jump = 1;
        stepper->shiftJump = 5;
        stepper->shiftControlJump = shiftControl;
        stepper->setValue(0);
    }

    const int length = stored(WriteReadCore::iLength);
    // Stations are 1 cm apart and the length is in mm, so 5200 gives 519, the last station before
    // the far end. Event_Open arrives at the same number for lastPointCM.
    const int lastStation = length / 10 - 1;
    const QMap<QString, int>& bank = App::instance().memoryBank;
    auto range = [](EditField_PosInteger* field, ArrowLimited* arrow, int low, int high, int value) {
        field->minAllow = low;
        field->maxAllow = high;
        // The remembered value may come from a design of another length, so it is brought inside
        // the limits: a start of 400 on a kayak of 3000 mm becomes 299.
        field->value = MathMethods::riInsideRange(low, value, high);
        field->value2Text();
        arrow->setMinAllow(low);
        arrow->setMaxAllow(high);
        arrow->jump = 1;
        arrow->shiftJump = 5;
        arrow->shiftControlJump = 10;
        arrow->setValue(field->value);
    };
    range(efStart, laStart, 1, lastStation, bank.value(QStringLiteral("w3D_Start"), 5));
    const int stop = bank.value(QStringLiteral("w3D_Stop"), 0);
    // 0 means that no end was remembered, which cannot clash with a real one because the field
    // allows nothing below 2. The range then runs to the last station.
    range(efStop, laStop, 2, lastStation, stop == 0 ? lastStation : stop);
    // The interval may be at most half the length in cm, and never above 100: 5200 mm gives 260,
    // cut to 100, while 1500 mm gives 75.
    range(efInterval, laInterval, 1, std::min(length / 20, 100), bank.value(QStringLiteral("w3D_Interval"), 10));

    auto colours = [](squColor* s, const QColor& c) {
        // The current and the default colour start out equal, both from the palette.
        s->myColor = c;
        s->defaultColor = c;
        s->update();
    };
    colours(cnWater, pal.colorWater3D);
    colours(cnSeam, pal.colorSeam3D);
    colours(cnSeamJunction, pal.colorSeamJunction);
    const std::array<QColor, 6> edgeParts{pal.colorPortHull, pal.colorPortSide, pal.colorPortDeck,
                                          pal.colorStarHull, pal.colorStarSide, pal.colorStarDeck};
    const std::array<QColor, 6> fillParts{pal.colorPortHullFill, pal.colorPortSideFill, pal.colorPortDeckFill,
                                          pal.colorStarHullFill, pal.colorStarSideFill, pal.colorStarDeckFill};
    for (std::size_t k = 0; k < 6; ++k) {
        colours(edge.parts[k], edgeParts[k]);
        colours(fill.parts[k], fillParts[k]);
    }
    colours(edge.cnMonocolor, pal.colorHullXS);
    colours(fill.cnMonocolor, pal.colorMonocolorFill);
    colours(edge.cnGradStart, pal.colorGradStart);
    colours(edge.cnGradStop, pal.colorGradStop);
    colours(fill.cnGradStart, pal.colorGradStartFill);
    colours(fill.cnGradStop, pal.colorGradStopFill);
    for (auto [p, row] : {std::pair{&edge, 3}, {&fill, 0}}) {
        // Stays false beyond this method, since adding items and choosing a row change the index
        // while polarVorn does not exist yet. Event_Open sets it to true.
        p->puColors->respondToChange = false;
        p->puColors->addItems({QStringLiteral("Monochrome"), QStringLiteral("Custom Colors"),
                               QStringLiteral("Rainbow"), QStringLiteral("Gradient"), QStringLiteral("Grayscale")});
        // Row 3 is Gradient and row 0 is Monochrome, in line with the swatches that
        // createColourPage left visible on each page. A change to the item order or to these rows
        // needs the same change there.
        p->puColors->setCurrentIndex(row);
    }
}

void win3D::Event_Open()
{
    App& app = App::instance();
    Kayak& k = *app.Vorn;
    app.WM->NewWindowIs(WindowManager::ThreeD);
    openFrame();
    // Whole centimetres, with the rest cut off: 5207 mm gives 520.
    lengthCM = static_cast<int>(stored(WriteReadCore::iLength) * 0.1);
    setWindowTitle(app.designName() + QStringLiteral(": Performing Initial 3D Calculations"));
    // Must come before the steps below that work on the model, such as ColorWaterSeam, which is
    // called through this pointer.
    polarVorn = std::make_unique<PolarKayak>(PolarKayak::forDesign(lengthCM, k));
    lastPointCM = lengthCM - 1;
    AssignStartEndInterval_InPolar();
    FillHerUpXY.myRedim(-1);
    ColorAssignHullSideDeck();
    polarVorn->ColorWaterSeam(cnWater->myColor, cnSeam->myColor);
    // Released last, when the model exists and has its first colours, so that a choice in a pop-up
    // finds something to act on.
    edge.puColors->respondToChange = true;
    fill.puColors->respondToChange = true;
}

void win3D::closeWindow()
{
    // Stopped first, so that no pending single shot fires into a window that has closed.
    for (QTimer* t : {tiDraw, tiTemporaryNote, tiWaitUntilWindow})
        t->stop();
    QMap<QString, int>& bank = App::instance().memoryBank;
    // The arrows, not the text fields, supply the values kept. The keys must match those read in
    // openControls.
    bank.insert(QStringLiteral("w3D_Start"), laStart->value());
    bank.insert(QStringLiteral("w3D_Interval"), laInterval->value());
    bank.insert(QStringLiteral("w3D_Stop"), laStop->value());
}

bool win3D::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // The cast is valid only because the event type was tested just before. The button is not
        // checked, so a press of any mouse button counts, and the modifiers go along to let
        // resetAngle tell a shift-click from a plain one.
        const Qt::KeyboardModifiers modifiers = static_cast<QMouseEvent*>(event)->modifiers();
        if (watched == stTilt || watched == stLongitude || watched == stLatitude) {
            resetAngle(static_cast<QLabel*>(watched), modifiers);
            // Returning true ends the handling here, so the label itself never receives the press.
            return true;
        }
        // The page is found by comparing the pressed label with the captions of both pages.
        // copySide learns from its second argument whether Port or Starboard was pressed.
        for (auto [p, isFill] : {std::pair{&edge, false}, {&fill, true}}) {
            if (watched == p->stPort || watched == p->stStarboard) {
                copySide(*p, watched == p->stPort, isFill);
                return true;
            }
        }
    }
    // Everything else has to reach the base class, which moves the controls and calls bodyResized
    // when the body changes size.
    return VisualWindow::eventFilter(watched, event);
}

void win3D::bodyResized()
{
    // The layout has already moved the controls at this point, so the canvas host has its new size
    // when armDraw runs.
    armDraw();
}

void win3D::activated()
{
    // Runs each time the window becomes the active one, not just the first time.
    armDraw();
}
