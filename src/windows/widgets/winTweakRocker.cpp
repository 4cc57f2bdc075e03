#include "windows/widgets/winTweakRocker.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/DialogService.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/RockerTweakRules.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"

#include <QCheckBox>
#include <QPushButton>

QPointer<winTweakRocker> winTweakRocker::single;

namespace {

TweakWindow::Names rockerNames()
{
    TweakWindow::Names n;
    n.window = QStringLiteral("winTweakRocker");
    n.mainCanvas = QStringLiteral("cnMainTweakRockerIso");
    n.switchBox = QStringLiteral("cbTwkRockerOn");
    n.localCaption = QStringLiteral("stDraftLocal");
    n.tweakCaption = QStringLiteral("stDraftTweak");
    n.chosenRedraw = QStringLiteral("chosenChangeRedrawControls");
    n.sliderFailure = QStringLiteral("refreshAtYourLeisure");
    n.inUseIndex = WriteReadCore::iTwkRockInUse;
    n.fieldRefreshes = true;
    n.arrowsFailAsMethod = true;
    return n;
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
    static TickClock clock = systemTicks;
    return clock;
}

winTweakRocker::winTweakRocker()
    : TweakWindow(WindowManager::TweakRocker, QStringLiteral(": Tweak Rocker"), rockerNames(), ticks())
{
    layOut(QStringLiteral("Tweak Rocker"));
    CreateControls();
    bindControls();
    openControls();
}

void winTweakRocker::CreateControls()
{
    Texts texts;
    texts.reading = QStringLiteral("Draft");
    texts.readingTweaked = QStringLiteral("Draft Tweaked");
    texts.tweakColour = QStringLiteral("Tweak Rocker color");
    texts.originalColour = QStringLiteral("Original Rocker Color");
    texts.switchText = QStringLiteral("Tweak Rocker");
    texts.switchTip =
        QStringLiteral("Unless this is checked, the program will not actually use the tweaked rocker curve.");
    texts.cornerTop = 4;
    texts.tweakCaption = QRect(566, 680, 85, 20);
    createSharedControls(texts);
    cnMainTweakRockerIsoHost->setToolTip(
        QStringLiteral("Option-click (Alt-click or Ctrl-click) on the window to magnify that area."));

    QWidget* w = body;
    pbTest = WindowLayout::button(w, nullptr, QStringLiteral("Test Code"), 0, 156, 596, 127, 20);
    cbWater = WindowLayout::checkBox(w, nullptr, QStringLiteral("Water"), 12, 856, 521, 60, 20);
    cnWater = square(836, 523, colourTag());
    pbHair = WindowLayout::button(w, nullptr, QStringLiteral("Curve Analysis"), 10, 6, 523, 90, 17);
    cnConcave = square(30, 550, colourTag());
    cnConvex = square(50, 550, colourTag());
    pbError = WindowLayout::button(w, nullptr, QStringLiteral("Error Check"), 10, 108, 523, 90, 17);

    lockSharedControls();
    for (QWidget* c : {static_cast<QWidget*>(pbHair), static_cast<QWidget*>(cnConcave),
                       static_cast<QWidget*>(cnConvex), static_cast<QWidget*>(pbError)})
        windowLayout().lock(c, WindowLayout::Left | WindowLayout::Bottom);
    for (QWidget* c : {static_cast<QWidget*>(pbTest), static_cast<QWidget*>(cbWater), static_cast<QWidget*>(cnWater)})
        windowLayout().lock(c, WindowLayout::Right | WindowLayout::Bottom);
    setTabChain({pbRefresh, cbTwkRockerOn, pbTest, pbDeletePoint, slLocation, tfLocation, cbShowLocation, pbStartOver,
                 cbWater, pbHair, pbError});
}

TwkRckBez& winTweakRocker::curve() const
{
    return *design().SV->rockerTwk;
}

int winTweakRocker::chosenIndex() const
{
    return curve().getChosenRockIndex();
}

int winTweakRocker::pointCount() const
{
    return curve().rockPointCount();
}

void winTweakRocker::choosePoint(int index)
{
    curve().setChosenRockIndex(index);
}

bool winTweakRocker::isPointFixed(int index) const
{
    return curve().isIndexFixed(index);
}

int winTweakRocker::chosenX() const
{
    return curve().getChosenRockX();
}

int winTweakRocker::chosenY() const
{
    return curve().getChosenRockY();
}

QSize winTweakRocker::savedSize() const
{
    const WindowManager& wm = *App::instance().WM;
    return {wm.twkRockerWth, wm.twkRockerHt};
}

void winTweakRocker::keepSize(const QSize& size)
{
    WindowManager& wm = *App::instance().WM;
    wm.twkRockerWth = size.width();
    wm.twkRockerHt = size.height();
}

void winTweakRocker::openCurve(const DesignWrite& write)
{
    // What the entry and the door keep is what the window shows: only a
    // curve without points is proposed, as loaded.
    RockerTweakRules::windowOpens(design(), write);
    setSwitchQuietly(RockerTweakRules::inUse(design()));
}

void winTweakRocker::showCurve()
{
    TwkRckBez& twk = curve();
    twk.setNearPointBoundaries();
    if (twk.rockPointCount() > 0)
        twk.reDoControlPoints();
}

void winTweakRocker::commitCurve(const DesignWrite& write)
{
    RockerTweakRules::windowLeaves(design(), write);
}

