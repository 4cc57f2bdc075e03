#include "windows/widgets/winTweakRocker.h"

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
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"

#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

#include <exception>

QPointer<winTweakRocker> winTweakRocker::single;

namespace {

constexpr int DesignWidth = 1020;
constexpr int DesignHeight = 722;

const QColor Black(0, 0, 0);
const QColor DarkRed(127, 0, 0);
const QColor Grey(127, 127, 127);

const QString ColourTag =
    QStringLiteral("Option-Click (Alt-Click) to change color.\nShift-Click to revert to default color.");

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

winTweakRocker* winTweakRocker::instance()
{
    if (!isLive(single))
        single = new winTweakRocker;
    return single;
}

winTweakRocker::TickClock& winTweakRocker::ticks()
{
    static TickClock clock = [] { return QDateTime::currentMSecsSinceEpoch() * 60 / 1000; };
    return clock;
}

winTweakRocker::winTweakRocker()
    : ShellWindow(WindowManager::TweakRocker, QStringLiteral(": Tweak Rocker"), Title::AfterDesignName, true)
{
    Layout();
    CreateControls();
    bindControls();
    openControls();
}

void winTweakRocker::Layout()
{
    setWindowTitle(QStringLiteral("Tweak Rocker"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    body = WindowLayout::designBody(this, QSize(DesignWidth, DesignHeight));
    setFocusPolicy(Qt::ClickFocus);
    layout_ = std::make_unique<WindowLayout>(body);
    body->installEventFilter(this);
}

void winTweakRocker::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    lockControls();
}

void winTweakRocker::_CreateControls0()
{
    QWidget* w = body;
    const int system = 0;
    udaChosenPoint = WindowLayout::make<UpDownArrows>(w, nullptr, 0, 532, 625, 13, 23);
    udaRockLocation = WindowLayout::make<UpDownArrows>(w, nullptr, 0, 524, 660, 13, 23);
    stLocChosenBezImp = label(w, "gonzoImp", system, Qt::AlignLeft, Grey, 434, 660, 81, 20);
    stDraft = label(w, "Draft Tweaked", system, Qt::AlignRight, Black, 288, 689, 94, 20);
    stLocation = label(w, "Location", system, Qt::AlignRight, Black, 325, 660, 57, 20);
    stLocChosenBez = label(w, "gonzo", system, Qt::AlignLeft, Black, 386, 660, 45, 20);
    stHtChosenBez = label(w, "gonzo", system, Qt::AlignLeft, Black, 386, 689, 45, 20);
    stHtChosenBezImp = label(w, "gonzoImp", system, Qt::AlignLeft, Grey, 434, 689, 81, 20);
    udaRockHeight = WindowLayout::make<UpDownArrows>(w, nullptr, 0, 524, 687, 13, 23);
    cnWhereSelectedBez = new cnIsotropic(this);
    cnWhereSelectedBezHost = new CanvasHost(cnWhereSelectedBez, w);
    WindowLayout::place(cnWhereSelectedBezHost, nullptr, 20, 629, 506, 15);
    stRight = label(w, "Stern", 13, Qt::AlignRight, Black, 972, 4, 38, 20);
    stLeft = label(w, "Bow", 13, Qt::AlignLeft, Black, 6, 5, 36, 20);
    cnMainTweakRockerIso = new cnIsotropic(this);
    cnMainTweakRockerIsoHost = new CanvasHost(cnMainTweakRockerIso, w);
    WindowLayout::place(cnMainTweakRockerIsoHost, nullptr, 3, 25, 1016, 485);
    cnMainTweakRockerIsoHost->setToolTip(
        QStringLiteral("Option-click (Alt-click or Ctrl-click) on the window to magnify that area."));
    pbRefresh = WindowLayout::button(w, nullptr, QStringLiteral("Refresh"), 13, 941, 520, 69, 20);
    cnTweak = square(w, 40, 653, ColourTag + QStringLiteral("\n\nTweak Rocker color"));
    cnNonTwk = square(w, 20, 653, ColourTag + QStringLiteral("\n\nOriginal Rocker Color"));
    cbTwkRockerOn = WindowLayout::checkBox(w, nullptr, QStringLiteral("Tweak Rocker"), 10, 20, 690, 112, 20);
    cbTwkRockerOn->setToolTip(
        QStringLiteral("Unless this is checked, the program will not actually use the tweaked rocker curve."));
    tiRefresh = WindowLayout::singleShotTimer(this, 500);
    pbTest = WindowLayout::button(w, nullptr, QStringLiteral("Test Code"), system, 156, 596, 127, 20);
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
    stDraftLocalImp = label(w, "DraftImp", 12, Qt::AlignLeft, Grey, 711, 660, 46, 20);
    stDraftLocal_ = label(w, "Draft", 13, Qt::AlignLeft, DarkRed, 663, 658, 46, 20);
    stDraftLocal = label(w, "Draft", 12, Qt::AlignRight, Black, 578, 658, 73, 20);
    stDraftLocal->setToolTip(QStringLiteral(
        "If you click here and there is a selected point, the location line will move to that selected point"));
    tiTurnOnLocation = WindowLayout::singleShotTimer(this, 500);
}

void winTweakRocker::_CreateControls1()
{
    QWidget* w = body;
    cnSideXS = new cnIsotropic(this);
    cnSideXSHost = new CanvasHost(cnSideXS, w);
    WindowLayout::place(cnSideXSHost, nullptr, 787, 563, 223, 139);
    stDraftTweakImp = label(w, "DraftImp", 12, Qt::AlignLeft, Grey, 711, 682, 46, 20);
    stDraftTweak_ = label(w, "Draft", 13, Qt::AlignLeft, DarkRed, 663, 680, 46, 20);
    stDraftTweak = label(w, "Draft Tweaked", 12, Qt::AlignRight, Black, 566, 680, 85, 20);
    stDraftTweak->setToolTip(stDraftLocal->toolTip());
    // Runs from creation: the station panel is completed 1.5 s after the
    // window is built.
    tiShortlyAfterOpen = WindowLayout::singleShotTimer(this, 1500);
    tiShortlyAfterOpen->start();
    pbStartOver = WindowLayout::button(w, nullptr, QStringLiteral("Start Over"), 10, 140, 691, 80, 17);
    cbWater = WindowLayout::checkBox(w, nullptr, QStringLiteral("Water"), 12, 856, 521, 60, 20);
    cnWater = square(w, 836, 523, ColourTag);
    pbHair = WindowLayout::button(w, nullptr, QStringLiteral("Curve Analysis"), 10, 6, 523, 90, 17);
    cnConcave = square(w, 30, 550, ColourTag);
    cnConvex = square(w, 50, 550, ColourTag);
    pbError = WindowLayout::button(w, nullptr, QStringLiteral("Error Check"), 10, 108, 523, 90, 17);

    for (QWidget* c : {static_cast<QWidget*>(udaRockLocation), static_cast<QWidget*>(stLocChosenBezImp),
                       static_cast<QWidget*>(stDraft), static_cast<QWidget*>(stLocation),
                       static_cast<QWidget*>(stLocChosenBez), static_cast<QWidget*>(stHtChosenBez),
                       static_cast<QWidget*>(stHtChosenBezImp), static_cast<QWidget*>(udaRockHeight),
                       static_cast<QWidget*>(pbDeletePoint)})
        c->setVisible(false);
}

void winTweakRocker::lockControls()
{
    const int leftBottom = WindowLayout::Left | WindowLayout::Bottom;
    const int rightBottom = WindowLayout::Right | WindowLayout::Bottom;
    for (QWidget* c : {static_cast<QWidget*>(udaRockLocation), static_cast<QWidget*>(stLocChosenBezImp),
                       static_cast<QWidget*>(stDraft), static_cast<QWidget*>(stLocation),
                       static_cast<QWidget*>(stLocChosenBez), static_cast<QWidget*>(stHtChosenBez),
                       static_cast<QWidget*>(stHtChosenBezImp), static_cast<QWidget*>(udaRockHeight),
                       static_cast<QWidget*>(cnTweak), static_cast<QWidget*>(cnNonTwk),
                       static_cast<QWidget*>(cbTwkRockerOn), static_cast<QWidget*>(pbDeletePoint),
                       static_cast<QWidget*>(pbStartOver), static_cast<QWidget*>(pbHair),
                       static_cast<QWidget*>(cnConcave), static_cast<QWidget*>(cnConvex),
                       static_cast<QWidget*>(pbError)})
        layout_->lock(c, leftBottom);
    for (QWidget* c : {static_cast<QWidget*>(udaChosenPoint), static_cast<QWidget*>(pbRefresh),
                       static_cast<QWidget*>(pbTest), static_cast<QWidget*>(slLocation),
                       static_cast<QWidget*>(cnLocation), static_cast<QWidget*>(tfLocation),
                       static_cast<QWidget*>(laLocation), static_cast<QWidget*>(stLocationImp),
                       static_cast<QWidget*>(cbShowLocation), static_cast<QWidget*>(stDraftLocalImp),
                       static_cast<QWidget*>(stDraftLocal_), static_cast<QWidget*>(stDraftLocal),
                       static_cast<QWidget*>(cnSideXSHost), static_cast<QWidget*>(stDraftTweakImp),
                       static_cast<QWidget*>(stDraftTweak_), static_cast<QWidget*>(stDraftTweak),
                       static_cast<QWidget*>(cbWater), static_cast<QWidget*>(cnWater)})
        layout_->lock(c, rightBottom);
    layout_->lock(cnWhereSelectedBezHost, WindowLayout::Left | WindowLayout::Right | WindowLayout::Bottom);
    layout_->lock(stRight, WindowLayout::Top | WindowLayout::Right);
    layout_->lock(stLeft, WindowLayout::Left | WindowLayout::Top);
    layout_->lock(cnMainTweakRockerIsoHost,
                  WindowLayout::Left | WindowLayout::Top | WindowLayout::Right | WindowLayout::Bottom);

    QWidget* chain[] = {pbRefresh, cbTwkRockerOn, pbTest, pbDeletePoint, slLocation, tfLocation,
                        cbShowLocation, pbStartOver, cbWater, pbHair, pbError};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void winTweakRocker::guardedControl(const QString& control, const QString& event, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception&) {
        FailureReporter::log(QStringLiteral("Exception: winTweakRocker %1 %2").arg(control, event));
        FailureReporter::show(
            QStringLiteral("Exception -  CLASS: winTweakRocker * CONTROL: %1 * EVENT: %2").arg(control, event));
    }
}

void winTweakRocker::guardedMethod(const QString& method, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(QStringLiteral("winTweakRocker"), method));
    }
}

void winTweakRocker::guardedShort(const QString& text, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winTweakRocker ") + text);
    }
}

void winTweakRocker::guardedBlock(const QString& control, const QString& event, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception&) {
        const QString dotted = QStringLiteral("winTweakRocker.%1.%2").arg(control, event);
        FailureReporter::log(QStringLiteral("Exception: ") + dotted);
        FailureReporter::show(QStringLiteral("--- Exception ---\nCLASS: winTweakRocker\nCONTROL: %1\nEVENT: %2\n%3")
                                  .arg(control, event, dotted));
    }
}

void winTweakRocker::takeFocus()
{
    setFocus(Qt::OtherFocusReason);
}

TwkRckBez& winTweakRocker::curve() const
{
    return *App::instance().Vorn->SV->rockerTwk;
}

bool winTweakRocker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == body && event->type() == QEvent::Resize) {
        layout_->resized(body->size());
        // The full redraw follows the resizing, with the period last set.
        tiRefresh->start();
    } else if (watched == cnMainTweakRockerIsoHost && event->type() == QEvent::Enter) {
        cnMainTweakRockerIso_MouseEnter();
    } else if (watched == cnMainTweakRockerIsoHost && event->type() == QEvent::Leave) {
        guardedControl(QStringLiteral("cnMainTweakRockerIso"), QStringLiteral("MouseExit"),
                       [this] { refreshAtYourLeisure(); });
    } else if (watched == cnMainTweakRockerIsoHost && event->type() == QEvent::Show) {
        armPaintRefresh();
    } else if (watched == cnWhereSelectedBezHost && event->type() == QEvent::Enter) {
        cnWhereSelectedBez_MouseEnter();
    } else if (watched == cnWhereSelectedBezHost && event->type() == QEvent::Leave) {
        guardedControl(QStringLiteral("cnWhereSelectedBez"), QStringLiteral("MouseExit"),
                       [this] { refreshAtYourLeisure(); });
    } else if ((watched == stDraftLocal || watched == stDraftTweak) && event->type() == QEvent::MouseButtonPress) {
        guardedControl(watched == stDraftLocal ? QStringLiteral("stDraftLocal") : QStringLiteral("stDraftTweak"),
                       QStringLiteral("MouseDown"), [this] { stationFromCaption(); });
        return true;
    }
    return ShellWindow::eventFilter(watched, event);
}

void winTweakRocker::Event_Open()
{
    try {
        App& app = App::instance();
        Kayak& k = *app.Vorn;
        const int extra = height() - body->height();
        setMinimumSize(DesignWidth, DesignHeight + extra);
        setMaximumSize(3 * DesignWidth, 2 * DesignHeight + extra);
        resize(app.WM->twkRockerWth, app.WM->twkRockerHt + extra);
        move(1, 44);
        k.LOC->iLocation = k.iLocation;
        setWindowTitle(titleText());
        app.WM->NewWindowIs(WindowManager::TweakRocker);
        // Once, not at every redraw: the drawing goes on all the same.
        if (k.kayakCore->proDeckSoft != 0)
            DialogService::instance().showMessage(
                QStringLiteral("user opened old HalvorenPro design - tweaking not allowed - CLASS: winTweakRocker * "
                               "METHOD: clearMainGraphicIso"));
        TwkRckBez& twk = curve();
        // The arrows and the insertion keep the points next to the ends in
        // the boxes of the design as it is now.
        twk.setNearPointBoundaries();
        if (twk.numTwkRockBez < 1 || !twk.isFixedPointsMatchFundamentals()) {
            writeInUse(0);
            twk.numTwkRockBez = 0;
            twk.bezXY_Rock.myRedim(-1);
            setSwitchQuietly(false);
            twk.initialValuesProposed();
        } else {
            twk.reDoControlPoints();
        }
        locationSync();
        whenOpened = ticks()();
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: winTweakRocker winTweakRocker: Open"));
    }
}

void winTweakRocker::Event_Close()
{
    try {
        for (QTimer* t : {tiRefresh, tiShortlyAfterOpen, tiTurnOnLocation})
            t->stop();
        App& app = App::instance();
        app.Vorn->SV->rockerProfileTransferToNowCore();
        const QSize available = QGuiApplication::primaryScreen()
                                    ? QGuiApplication::primaryScreen()->availableSize()
                                    : body->size();
        const QSize kept = WindowManager::clampedToScreen(body->size(), available);
        app.WM->twkRockerWth = kept.width();
        app.WM->twkRockerHt = kept.height();
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: winTweakRocker winTweakRocker: Close"));
    }
}
