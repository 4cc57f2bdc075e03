#include "windows/widgets/winTweakSmWth.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/UpDownArrows.h"
#include "controls/widgets/squColor.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "design/Kayak.h"
#include "core/Location.h"
#include "core/Palette.h"
#include "core/WindowManager.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/TwkSmWthBez.h"
#include "windows/SeamNudgeLimits.h"
#include "windows/TweakPointChoice.h"

#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <exception>

QPointer<winTweakSmWth> winTweakSmWth::single;

namespace {

constexpr int DesignWidth = 1020;
constexpr int DesignHeight = 722;
constexpr double PickTolerance = 150.0;
constexpr qint64 GraceTicks = 120;

const QColor Black(0, 0, 0);
const QColor DarkRed(127, 0, 0);
const QColor Grey(127, 127, 127);
const QColor MarkerColour(0, 128, 64);

const QString ColourTag =
    QStringLiteral("Option-Click (Alt-Click) to change color.\nShift-Click to revert to default color.");

Kayak& design()
{
    return *App::instance().Vorn;
}

bool held(Qt::KeyboardModifier key)
{
    return QGuiApplication::queryKeyboardModifiers() & key;
}

QLabel* label(QWidget* parent, const char* text, int pixels, Qt::Alignment align, const QColor& colour, int left,
              int top, int width, int height)
{
    QLabel* l = WindowLayout::label(parent, nullptr, QLatin1String(text), pixels, left, top, width, height);
    l->setAlignment(align | Qt::AlignVCenter);
    WindowLayout::setTextColor(l, colour);
    return l;
}

squColor* square(QWidget* parent, int left, int top, const QString& tag)
{
    auto* s = WindowLayout::make<squColor>(parent, nullptr, 0, left, top, 15, 15);
    s->setToolTip(tag);
    return s;
}


}  // namespace

winTweakSmWth* winTweakSmWth::instance()
{
    if (!isLive(single))
        single = new winTweakSmWth;
    return single;
}

winTweakSmWth::TickClock& winTweakSmWth::ticks()
{
    static TickClock clock = [] { return QDateTime::currentMSecsSinceEpoch() * 60 / 1000; };
    return clock;
}

winTweakSmWth::winTweakSmWth()
    : ShellWindow(WindowManager::TweakSmWth, QStringLiteral(": Tweak Seam Width"), Title::AfterDesignName, true)
{
    Layout();
    CreateControls();
    bindControls();
    openControls();
}

void winTweakSmWth::Layout()
{
    setWindowTitle(QStringLiteral("Tweak Seam Width"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    body = WindowLayout::designBody(this, QSize(DesignWidth, DesignHeight));
    setFocusPolicy(Qt::ClickFocus);
    layout_ = std::make_unique<WindowLayout>(body);
    body->installEventFilter(this);
}

void winTweakSmWth::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    lockControls();
}

void winTweakSmWth::_CreateControls0()
{
    QWidget* w = body;
    udaChosenPoint = WindowLayout::make<UpDownArrows>(w, nullptr, 0, 532, 625, 13, 23);
    udaSeamLocation = WindowLayout::make<UpDownArrows>(w, nullptr, 0, 524, 660, 13, 23);
    stLocChosenBezImp = label(w, "gonzoImp", 0, Qt::AlignLeft, Grey, 434, 660, 81, 20);
    stSeam = label(w, "Seam Tweaked", 0, Qt::AlignRight, Black, 288, 689, 94, 20);
    stLocation = label(w, "Location", 0, Qt::AlignRight, Black, 325, 660, 57, 20);
    stLocChosenBez = label(w, "gonzo", 0, Qt::AlignLeft, Black, 386, 660, 45, 20);
    stWthChosenBez = label(w, "gonzo", 0, Qt::AlignLeft, Black, 386, 689, 45, 20);
    stWthChosenBezImp = label(w, "gonzoImp", 0, Qt::AlignLeft, Grey, 434, 689, 81, 20);
    udaSeamWidth = WindowLayout::make<UpDownArrows>(w, nullptr, 0, 524, 687, 13, 23);
    cnWhereSelectedBez = new cnIsotropic(this);
    cnWhereSelectedBezHost = new CanvasHost(cnWhereSelectedBez, w);
    WindowLayout::place(cnWhereSelectedBezHost, nullptr, 20, 629, 506, 15);
    stRight = label(w, "Stern", 13, Qt::AlignRight, Black, 972, 3, 38, 20);
    stLeft = label(w, "Bow", 13, Qt::AlignLeft, Black, 6, 4, 36, 20);
    cnMainTweakSeamWthIso = new cnIsotropic(this);
    cnMainTweakSeamWthIsoHost = new CanvasHost(cnMainTweakSeamWthIso, w);
    WindowLayout::place(cnMainTweakSeamWthIsoHost, nullptr, 3, 25, 1016, 485);
    pbRefresh = WindowLayout::button(w, nullptr, QStringLiteral("Refresh"), 13, 941, 520, 69, 20);
    cnTweak = square(w, 40, 653, ColourTag + QStringLiteral("\n\nTweak Seam Width color"));
    cnNonTwk = square(w, 20, 653, ColourTag + QStringLiteral("\n\nOriginal Seam Width color"));
    cbTwkSmWthOn = WindowLayout::checkBox(w, nullptr, QStringLiteral("Tweak Seam Wth"), 10, 20, 690, 112, 20);
    cbTwkSmWthOn->setToolTip(QStringLiteral(
        "Unless this is checked, the program will not actually use the tweaked curve of the seam width"));
    tiRefresh = WindowLayout::singleShotTimer(this, 500);
    pbDeletePoint = WindowLayout::button(w, nullptr, QStringLiteral("Delete Point"), 11, 203, 660, 80, 17);
    slLocation = WindowLayout::make<NoChangeSlider>(w, nullptr, 0, 566, 627, 200, 29);
    slLocation->setOrientation(Qt::Horizontal);
    slLocation->setRange(0, 100);
    slLocation->setValue(50);
    slLocation->setSingleStep(1);
    slLocation->setPageStep(10);
    slLocation->setTracking(true);
    slLocation->respondToChange = false;
    cnLocation = square(w, 610, 596, ColourTag);
    tfLocation = WindowLayout::make<Ef_PosIntCmMm>(w, nullptr, 12, 637, 594, 46, 22);
    laLocation = WindowLayout::make<ArrowLimited>(w, nullptr, 0, 692, 594, 13, 23);
    stLocationImp = label(w, "LocationImp", 12, Qt::AlignLeft, Grey, 711, 595, 46, 20);
    cbShowLocation = WindowLayout::checkBox(w, nullptr, QStringLiteral("Show Location Line"), 13, 595, 563, 150, 25);
    stSeamLocalImp = label(w, "SeamImp", 12, Qt::AlignLeft, Grey, 711, 660, 46, 20);
    stSeamLocal_ = label(w, "Seam", 13, Qt::AlignLeft, DarkRed, 663, 658, 46, 20);
    stSeamLocal = label(w, "Seam", 12, Qt::AlignRight, Black, 578, 658, 73, 20);
    stSeamLocal->setToolTip(QStringLiteral(
        "If you click here and there is a selected point, the location line will move to that selected point"));
    tiTurnOnLocation = WindowLayout::singleShotTimer(this, 500);
}

void winTweakSmWth::_CreateControls1()
{
    QWidget* w = body;
    cnBirdXS = new cnIsotropic(this);
    cnBirdXSHost = new CanvasHost(cnBirdXS, w);
    WindowLayout::place(cnBirdXSHost, nullptr, 787, 563, 223, 139);
    stSeamTweakImp = label(w, "SeamImp", 12, Qt::AlignLeft, Grey, 711, 682, 46, 20);
    stSeamTweak_ = label(w, "Seam", 13, Qt::AlignLeft, DarkRed, 663, 680, 46, 20);
    stSeamTweak = label(w, "Seam Tweaked", 12, Qt::AlignRight, Black, 557, 680, 94, 20);
    stSeamTweak->setToolTip(stSeamLocal->toolTip());
    // Runs from creation: the station panel is completed 1.5 s after the
    // window is built.
    tiShortlyAfterOpen = WindowLayout::singleShotTimer(this, 1500);
    tiShortlyAfterOpen->start();
    pbStartOver = WindowLayout::button(w, nullptr, QStringLiteral("Start Over"), 10, 140, 691, 80, 17);
    for (QWidget* c : {static_cast<QWidget*>(udaSeamLocation), static_cast<QWidget*>(stLocChosenBezImp),
                       static_cast<QWidget*>(stSeam), static_cast<QWidget*>(stLocation),
                       static_cast<QWidget*>(stLocChosenBez), static_cast<QWidget*>(stWthChosenBez),
                       static_cast<QWidget*>(stWthChosenBezImp), static_cast<QWidget*>(udaSeamWidth),
                       static_cast<QWidget*>(pbDeletePoint)})
        c->setVisible(false);
}

void winTweakSmWth::lockControls()
{
    const int leftBottom = WindowLayout::Left | WindowLayout::Bottom;
    const int rightBottom = WindowLayout::Right | WindowLayout::Bottom;
    for (QWidget* c : {static_cast<QWidget*>(udaSeamLocation), static_cast<QWidget*>(stLocChosenBezImp),
                       static_cast<QWidget*>(stSeam), static_cast<QWidget*>(stLocation),
                       static_cast<QWidget*>(stLocChosenBez), static_cast<QWidget*>(stWthChosenBez),
                       static_cast<QWidget*>(stWthChosenBezImp), static_cast<QWidget*>(udaSeamWidth),
                       static_cast<QWidget*>(cnTweak), static_cast<QWidget*>(cnNonTwk),
                       static_cast<QWidget*>(cbTwkSmWthOn), static_cast<QWidget*>(pbDeletePoint),
                       static_cast<QWidget*>(pbStartOver)})
        layout_->lock(c, leftBottom);
    for (QWidget* c : {static_cast<QWidget*>(udaChosenPoint), static_cast<QWidget*>(pbRefresh),
                       static_cast<QWidget*>(slLocation), static_cast<QWidget*>(cnLocation),
                       static_cast<QWidget*>(tfLocation), static_cast<QWidget*>(laLocation),
                       static_cast<QWidget*>(stLocationImp), static_cast<QWidget*>(cbShowLocation),
                       static_cast<QWidget*>(stSeamLocalImp), static_cast<QWidget*>(stSeamLocal_),
                       static_cast<QWidget*>(stSeamLocal), static_cast<QWidget*>(cnBirdXSHost),
                       static_cast<QWidget*>(stSeamTweakImp), static_cast<QWidget*>(stSeamTweak_),
                       static_cast<QWidget*>(stSeamTweak)})
        layout_->lock(c, rightBottom);
    layout_->lock(cnWhereSelectedBezHost, WindowLayout::Left | WindowLayout::Right | WindowLayout::Bottom);
    layout_->lock(stRight, WindowLayout::Top | WindowLayout::Right);
    layout_->lock(stLeft, WindowLayout::Left | WindowLayout::Top);
    layout_->lock(cnMainTweakSeamWthIsoHost,
                  WindowLayout::Left | WindowLayout::Top | WindowLayout::Right | WindowLayout::Bottom);
    QWidget* chain[] = {pbRefresh, cbTwkSmWthOn, pbDeletePoint, slLocation, tfLocation, cbShowLocation, pbStartOver};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void winTweakSmWth::guardedControl(const QString& control, const QString& event, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception&) {
        FailureReporter::log(QStringLiteral("Exception: winTweakSmWth %1 %2").arg(control, event));
        FailureReporter::show(
            QStringLiteral("Exception -  CLASS: winTweakSmWth * CONTROL: %1 * EVENT: %2").arg(control, event));
    }
}

void winTweakSmWth::guardedMethod(const QString& method, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(QStringLiteral("winTweakSmWth"), method));
    }
}

void winTweakSmWth::takeFocus()
{
    setFocus(Qt::OtherFocusReason);
}

TwkSmWthBez& winTweakSmWth::curve() const
{
    return *App::instance().Vorn->BV->smWthTwk;
}

void winTweakSmWth::bindControls()
{
    const auto arrows = [this](UpDownArrows* control, const char* name, void (winTweakSmWth::*step)(bool)) {
        for (bool up : {true, false}) {
            QToolButton* button = up ? control->upButton() : control->downButton();
            connect(button, &QToolButton::clicked, this, [this, name, step, up] {
                guardedControl(QLatin1String(name), up ? QStringLiteral("Up") : QStringLiteral("Down"),
                               [this, step, up] { (this->*step)(up); });
            });
        }
    };
    arrows(udaChosenPoint, "udaChosenPoint", &winTweakSmWth::udaChosenPoint_Step);
    arrows(udaSeamLocation, "udaSeamLocation", &winTweakSmWth::udaSeamLocation_Step);
    arrows(udaSeamWidth, "udaSeamWidth", &winTweakSmWth::udaSeamWidth_Step);
    connect(pbRefresh, &QPushButton::clicked, this, [this] {
        guardedControl(QStringLiteral("pbRefresh"), QStringLiteral("Action"), [this] { refreshButtonClick(); });
    });
    // A state set by code acts as a click would.
    connect(cbTwkSmWthOn, &QCheckBox::toggled, this, [this] {
        guardedControl(QStringLiteral("cbTwkSmWthOn"), QStringLiteral("Action"), [this] { cbTwkSmWthOn_Action(); });
    });
    connect(pbDeletePoint, &QPushButton::clicked, this, [this] {
        guardedControl(QStringLiteral("pbDeletePoint"), QStringLiteral("Action"), [this] { pbDeletePoint_Action(); });
    });
    connect(pbStartOver, &QPushButton::clicked, this, [this] {
        guardedControl(QStringLiteral("pbStartOver"), QStringLiteral("Action"), [this] { pbStartOver_Action(); });
    });
    connect(tiRefresh, &QTimer::timeout, this,
            [this] { guardedControl(QStringLiteral("tiRefresh"), QStringLiteral("Action"), [this] { tiRefresh_Action(); }); });
    connect(tiShortlyAfterOpen, &QTimer::timeout, this, [this] {
        guardedControl(QStringLiteral("tiShortlyAfterOpen"), QStringLiteral("Action"),
                       [this] { tiShortlyAfterOpen_Action(); });
    });
    for (squColor* s : {cnTweak, cnNonTwk})
        connect(s, &squColor::mouseUp, this, [this, s] { drawElement(s); });

    cnWhereSelectedBezHost->setOpener([this] { cnWhereSelectedBez->Event_Open(); });
    connect(cnWhereSelectedBez, &cnIsotropic::TellWindowOpen, this, [this] {
        guardedControl(QStringLiteral("cnWhereSelectedBez"), QStringLiteral("TellWindowOpen"),
                       [this] { whereSelectedBezCanvasResizeSmWth(); });
    });
    connect(cnWhereSelectedBezHost, &CanvasHost::mouseUp, this, [this](QPoint pixel) {
        guardedControl(QStringLiteral("cnWhereSelectedBez"), QStringLiteral("MouseUp"), [this, pixel] {
            cnWhereSelectedBez->PixelToXY(pixel.x(), pixel.y());
            pickOrInsert(cnWhereSelectedBez->PixelToX, 0.0, true);
        });
    });
    cnMainTweakSeamWthIsoHost->setOpener([this] { cnMainTweakSeamWthIso->Event_Open(); });
    connect(cnMainTweakSeamWthIso, &cnIsotropic::TellWindowOpen, this, [this] {
        guardedControl(QStringLiteral("cnMainTweakSeamWthIso"), QStringLiteral("TellWindowOpen"),
                       [this] { mainCanvasResize(); });
    });
    connect(cnMainTweakSeamWthIsoHost, &CanvasHost::mouseUp, this, [this](QPoint pixel) {
        guardedControl(QStringLiteral("cnMainTweakSeamWthIso"), QStringLiteral("MouseUp"), [this, pixel] {
            cnMainTweakSeamWthIso->PixelToXY(pixel.x(), pixel.y());
            pickOrInsert(cnMainTweakSeamWthIso->PixelToX, cnMainTweakSeamWthIso->PixelToY, false);
        });
    });
    connect(cnMainTweakSeamWthIsoHost, &CanvasHost::resized, this, [this] { armPaintRefresh(); });
    for (QObject* watched : {static_cast<QObject*>(cnMainTweakSeamWthIsoHost),
                             static_cast<QObject*>(cnWhereSelectedBezHost), static_cast<QObject*>(stSeamLocal),
                             static_cast<QObject*>(stSeamTweak)})
        watched->installEventFilter(this);
    bindStation();
}

void winTweakSmWth::openControls()
{
    guardedControl(QStringLiteral("cbTwkSmWthOn"), QStringLiteral("Open"), [this] {
        setSwitchQuietly(design().storedNow(WriteReadCore::iTwkSmWthInUse) == 1);
    });
    const Palette& pal = *design().PAL;
    guardedControl(QStringLiteral("cnTweak"), QStringLiteral("Open"), [&] { squareOpen(cnTweak, pal.colorCB); });
    guardedControl(QStringLiteral("cnNonTwk"), QStringLiteral("Open"), [&] { squareOpen(cnNonTwk, pal.colorNonTwk); });
    squareOpen(cnLocation, pal.colorLocation);
    guardedControl(QStringLiteral("slLocation"), QStringLiteral("Open"), [this] { slLocation_Open(); });
    guardedControl(QStringLiteral("tfLocation"), QStringLiteral("Open"), [this] { tfLocation_Open(); });
    laLocation_Open();
    const QSignalBlocker quiet(cbShowLocation);
    cbShowLocation->setChecked(design().fLocationLine);
}

void winTweakSmWth::squareOpen(squColor* square, const QColor& colour)
{
    square->myColor = colour;
    square->defaultColor = colour;
    square->update();
}

bool winTweakSmWth::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == body && type == QEvent::Resize) {
        layout_->resized(body->size());
        tiRefresh->start();
    } else if ((watched == cnMainTweakSeamWthIsoHost || watched == cnWhereSelectedBezHost) && type == QEvent::Enter) {
        mouseEnter(watched == cnMainTweakSeamWthIsoHost);
    } else if ((watched == cnMainTweakSeamWthIsoHost || watched == cnWhereSelectedBezHost) && type == QEvent::Leave) {
        refreshAtYourLeisure();
    } else if (watched == cnMainTweakSeamWthIsoHost && type == QEvent::Show) {
        armPaintRefresh();
    } else if ((watched == stSeamLocal || watched == stSeamTweak) && type == QEvent::MouseButtonPress) {
        guardedControl(watched == stSeamLocal ? QStringLiteral("stSeamLocal") : QStringLiteral("stSeamTweak"),
                       QStringLiteral("MouseDown"), [this] { stationFromCaption(); });
        return true;
    }
    return ShellWindow::eventFilter(watched, event);
}

void winTweakSmWth::Event_Open()
{
    try {
        App& app = App::instance();
        Kayak& k = *app.Vorn;
        const int extra = height() - body->height();
        setMinimumSize(DesignWidth, DesignHeight + extra);
        setMaximumSize(3 * DesignWidth, 2 * DesignHeight + extra);
        resize(app.WM->twkSmWth_Wth, app.WM->twkSmWth_Ht + extra);
        move(1, 44);
        k.LOC->iLocation = k.iLocation;
        setWindowTitle(titleText());
        app.WM->NewWindowIs(WindowManager::TweakSmWth);
        // Once, not at every redraw: the drawing goes on all the same.
        if (k.kayakCore->proDeckSoft != 0)
            DialogService::instance().showMessage(
                QStringLiteral("user opened old HalvorenPro design - tweaking not allowed - CLASS: winTweakSmWth * "
                               "METHOD: clearMainGraphicIso"));
        TwkSmWthBez& twk = curve();
        // The arrows keep the points next to the ends in the boxes of the
        // design as it is now.
        twk.setNearPointBoundaries();
        if (twk.numTwkSmWthBez == 0 || !twk.isFixedPointsMatchFundamentals()) {
            k.BV->setTweakSmWthActive(false);
            twk.numTwkSmWthBez = 0;
            twk.bezXY_SmWth.myRedim(-1);
            setSwitchQuietly(false);
            twk.initialValuesProposed();
        } else {
            twk.reDoControlPoints();
        }
        locationSync();
        whenOpened = ticks()();
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: winTweakSmWth winTweakSmWth: Open"));
    }
}

void winTweakSmWth::Event_Close()
{
    try {
        for (QTimer* t : {tiRefresh, tiShortlyAfterOpen, tiTurnOnLocation})
            t->stop();
        App& app = App::instance();
        app.Vorn->BV->seamProfileTransferToNowCore();
        const QSize available = QGuiApplication::primaryScreen()
                                    ? QGuiApplication::primaryScreen()->availableSize()
                                    : body->size();
        const QSize kept = WindowManager::clampedToScreen(body->size(), available);
        app.WM->twkSmWth_Wth = kept.width();
        app.WM->twkSmWth_Ht = kept.height();
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: winTweakSmWth winTweakSmWth: Close"));
    }
}

// Arrows.

void winTweakSmWth::udaChosenPoint_Step(bool up)
{
    TwkSmWthBez& twk = curve();
    const int chosen = twk.getChosenSmWthIndex();
    if (chosen == -1)
        return;
    twk.setChosenSmWthIndex(
        TweakPointChoice::nextFree(chosen, twk.numTwkSmWthBez, up, [&](int i) { return twk.isIndexFixed(i); }));
    pointRedraw();
}

void winTweakSmWth::udaSeamLocation_Step(bool up)
{
    const int step = TweakPointChoice::nudgeStep(held(Qt::ShiftModifier), held(Qt::ControlModifier), up);
    const auto limits = SeamNudgeLimits::location(curve());
    if (!limits) {
        DialogService::instance().showMessage(up ? QStringLiteral("Logical Error winTweakSmWth udaSeamLocation Up")
                                                 : QStringLiteral("Logical Error winTweakSmWth udaSeamLocation Down"));
        return;
    }
    curve().chosenSmWth_LocationChange(step, limits->lower, limits->upper);
    pointRedraw();
    refreshAtYourLeisure();
}

void winTweakSmWth::udaSeamWidth_Step(bool up)
{
    const int step = TweakPointChoice::nudgeStep(held(Qt::ShiftModifier), held(Qt::ControlModifier), up);
    const auto limits = SeamNudgeLimits::halfWidth(curve(), design());
    if (!limits) {
        DialogService::instance().showMessage(up ? QStringLiteral("Logical Error winTweakSmWth udaSeamWidth Up")
                                                 : QStringLiteral("Logical Error winTweakSmWth udaSeamWidth Down"));
        return;
    }
    curve().chosenSmWth_WidthChange(step, limits->lower, limits->upper);
    pointRedraw();
    refreshAtYourLeisure();
}

void winTweakSmWth::pointRedraw()
{
    clearMainGraphicIso();
    markPoints();
    chosenChangeRedrawControlsTSW();
}

void winTweakSmWth::markPoints()
{
    design().BV->bezSmTwkSquaresAtPoints(*cnMainTweakSeamWthIso, MarkerColour);
}

// Canvases.

void winTweakSmWth::pickOrInsert(double station, double halfWidth, bool onStrip)
{
    TwkSmWthBez& twk = curve();
    if (held(Qt::ShiftModifier)) {
        const int s = bestX_ForNewBez(static_cast<int>(std::lround(station)));
        if (s == -1)
            return;
        const int width = static_cast<int>(twk.rY_AtPointX(s));
        twk.setChosenSmWthIndex(twk.addSmWthPoint(s, width));
        pointRedraw();
        return;
    }
    double distance = 0.0;
    const int best = TweakPointChoice::nearestFree(
        station, twk.numTwkSmWthBez, [&](int i) { return twk.getSmWthX(i); },
        [&](int i) { return i == twk.fixWideIndex; }, distance);
    // No selectable point, on the strip too, chooses none.
    const bool near =
        onStrip || (distance < PickTolerance && std::abs(twk.getSmWthY(best) - halfWidth) < PickTolerance);
    if (best == -1 || !near) {
        DialogService::instance().beep();
        return;
    }
    twk.setChosenSmWthIndex(best);
    pointRedraw();
}

void winTweakSmWth::mouseEnter(bool mainCanvas)
{
    guardedControl(mainCanvas ? QStringLiteral("cnMainTweakSeamWthIso") : QStringLiteral("cnWhereSelectedBez"),
                   QStringLiteral("MouseEnter"), [this, mainCanvas] {
                       markPoints();
                       if (!mainCanvas || ticks()() - whenOpened > GraceTicks)
                           tiRefresh->stop();
                   });
}

void winTweakSmWth::armPaintRefresh()
{
    tiRefresh->setInterval(500);
    tiRefresh->start();
}

// Switch and buttons.

void winTweakSmWth::cbTwkSmWthOn_Action()
{
    design().BV->setTweakSmWthActive(cbTwkSmWthOn->isChecked());
}

void winTweakSmWth::setSwitchQuietly(bool checked)
{
    const QSignalBlocker quiet(cbTwkSmWthOn);
    cbTwkSmWthOn->setChecked(checked);
}

void winTweakSmWth::pbDeletePoint_Action()
{
    curve().removeChosenSmWthPoint();
    if (design().BV->fRuleViolation) {
        curve().initialValuesProposed();
        cbTwkSmWthOn->setChecked(false);
    }
    pointRedraw();
}

void winTweakSmWth::pbStartOver_Action()
{
    TwkSmWthBez& twk = curve();
    design().BV->setTweakSmWthActive(false);
    twk.numTwkSmWthBez = 0;
    twk.bezXY_SmWth.myRedim(-1);
    setSwitchQuietly(false);
    twk.initialValuesProposed();
    chosenChangeRedrawControlsTSW();
    refreshButtonClick();
}

void winTweakSmWth::tiRefresh_Action()
{
    refreshButtonClick();
    tiRefresh->setInterval(500);
    tiRefresh->stop();
}

void winTweakSmWth::tiShortlyAfterOpen_Action()
{
    Kayak& k = design();
    tfLocation->Value = k.iLocation;
    tfLocation->OK_Promulgate();
    slLocation->setValue(k.iLocation / 10);
    drawCurrentLocationLine();
    clearAndDrawXS();
    chosenChangeRedrawControlsTSW();
}
