#include "windows/widgets/winTweakSmWth.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "core/DialogService.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/SeamWidthTweakRules.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/TwkSmWthBez.h"
#include "windows/SeamNudgeLimits.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>


QPointer<winTweakSmWth> winTweakSmWth::single;

namespace {

TweakWindow::Names seamNames()
{
    TweakWindow::Names n;
    n.window = QStringLiteral("winTweakSmWth");
    n.mainCanvas = QStringLiteral("cnMainTweakSeamWthIso");
    n.switchBox = QStringLiteral("cbTwkSmWthOn");
    n.localCaption = QStringLiteral("stSeamLocal");
    n.tweakCaption = QStringLiteral("stSeamTweak");
    n.chosenRedraw = QStringLiteral("chosenChangeRedrawControlsTSW");
    n.sliderFailure = QStringLiteral("slLocation");
    n.inUseIndex = WriteReadCore::iTwkSmWthInUse;
    return n;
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
    static TickClock clock = systemTicks;
    return clock;
}

winTweakSmWth::winTweakSmWth()
    : TweakWindow(WindowManager::TweakSmWth, QStringLiteral(": Tweak Seam Width"), seamNames(), ticks())
{
    layOut(QStringLiteral("Tweak Seam Width"));
    Texts texts;
    texts.reading = QStringLiteral("Seam");
    texts.readingTweaked = QStringLiteral("Seam Tweaked");
    texts.tweakColour = QStringLiteral("Tweak Seam Width color");
    texts.originalColour = QStringLiteral("Original Seam Width color");
    texts.switchText = QStringLiteral("Tweak Seam Wth");
    texts.switchTip =
        QStringLiteral("Unless this is checked, the program will not actually use the tweaked curve of the seam width");
    texts.cornerTop = 3;
    texts.tweakCaption = QRect(557, 680, 94, 20);
    createSharedControls(texts);
    lockSharedControls();
    setTabChain({pbRefresh, cbTwkSmWthOn, pbDeletePoint, slLocation, tfLocation, cbShowLocation, pbStartOver});
    bindControls();
    openSharedControls();
}

TwkSmWthBez& winTweakSmWth::curve() const
{
    return *design().BV->smWthTwk;
}

int winTweakSmWth::chosenIndex() const
{
    return curve().getChosenSmWthIndex();
}

int winTweakSmWth::pointCount() const
{
    return curve().seamWidthPointCount();
}

void winTweakSmWth::choosePoint(int index)
{
    curve().setChosenSmWthIndex(index);
}

bool winTweakSmWth::isPointFixed(int index) const
{
    return curve().isIndexFixed(index);
}

int winTweakSmWth::chosenX() const
{
    return curve().getChosenSmWthX();
}

int winTweakSmWth::chosenY() const
{
    return curve().getChosenSmWthY();
}

QSize winTweakSmWth::savedSize() const
{
    const WindowManager& wm = *App::instance().WM;
    return {wm.twkSmWth_Wth, wm.twkSmWth_Ht};
}

void winTweakSmWth::keepSize(const QSize& size)
{
    WindowManager& wm = *App::instance().WM;
    wm.twkSmWth_Wth = size.width();
    wm.twkSmWth_Ht = size.height();
}

void winTweakSmWth::bindControls()
{
    bindSharedControls();
    bindArrows(udaSeamLocation, QStringLiteral("udaSeamLocation"),
               PointStep([this](const DesignWrite& write, bool up) { udaSeamLocation_Step(write, up); }));
    bindArrows(udaSeamWidth, QStringLiteral("udaSeamWidth"),
               PointStep([this](const DesignWrite& write, bool up) { udaSeamWidth_Step(write, up); }));
    connect(tiRefresh, &QTimer::timeout, this, [this] {
        handlers.control(QStringLiteral("tiRefresh"), QStringLiteral("Action"), [this] { tiRefresh_Action(); });
    });
    connect(cnWhereSelectedBez, &cnIsotropic::TellWindowOpen, this, [this] {
        handlers.control(QStringLiteral("cnWhereSelectedBez"), QStringLiteral("TellWindowOpen"),
                         [this] { whereSelectedBezCanvasResize(); });
    });
    connect(cnMainTweakSeamWthIso, &cnIsotropic::TellWindowOpen, this, [this] {
        handlers.control(QStringLiteral("cnMainTweakSeamWthIso"), QStringLiteral("TellWindowOpen"),
                         [this] { mainCanvasResize(); });
    });
    connect(cnMainTweakSeamWthIsoHost, &CanvasHost::mouseUp, this, [this](QPoint pixel) {
        handlers.control(QStringLiteral("cnMainTweakSeamWthIso"), QStringLiteral("MouseUp"),
                         [this, pixel](const DesignWrite& write) { pickAt(write, *cnMainTweakSeamWthIso, pixel, false); });
    });
}

void winTweakSmWth::openCurve(const DesignWrite& write)
{
    // What the entry and the door keep is what the window shows: only a
    // curve without points is proposed, as loaded, or told why none can be.
    SeamWidthTweakRules::windowOpens(design(), write);
    setSwitchQuietly(SeamWidthTweakRules::inUse(design()));
}

void winTweakSmWth::showCurve()
{
    TwkSmWthBez& twk = curve();
    twk.setNearPointBoundaries();
    if (twk.seamWidthPointCount() > 0)
        twk.reDoControlPoints();
}

void winTweakSmWth::commitCurve(const DesignWrite& write)
{
    SeamWidthTweakRules::windowLeaves(design(), write);
}

// Arrows.

void winTweakSmWth::udaSeamLocation_Step(const DesignWrite& write, bool up)
{
    nudgeChosen(up, QStringLiteral("udaSeamLocation"), [this, &write](int step) {
        const auto limits = SeamNudgeLimits::location(curve());
        // A point crowded by its neighbours (on a short hull, say) has no
        // room to move and stays where it is.
        if (limits && limits->lower <= limits->upper)
            curve().chosenSmWth_LocationChange(write, step, limits->lower, limits->upper);
        return limits.has_value();
    });
}

void winTweakSmWth::udaSeamWidth_Step(const DesignWrite& write, bool up)
{
    nudgeChosen(up, QStringLiteral("udaSeamWidth"), [this, &write](int step) {
        const auto limits = SeamNudgeLimits::halfWidth(curve(), design());
        // A point crowded by its neighbours (on a short hull, say) has no
        // room to move and stays where it is.
        if (limits && limits->lower <= limits->upper)
            curve().chosenSmWth_WidthChange(write, step, limits->lower, limits->upper);
        return limits.has_value();
    });
}

void winTweakSmWth::markPoints()
{
    design().BV->bezSmTwkSquaresAtPoints(*cnMainTweakSeamWthIso, markerColour());
}

// Canvases.

int winTweakSmWth::pointStation(int index) const
{
    return curve().getSmWthX(index);
}

int winTweakSmWth::pointValue(int index) const
{
    return curve().getSmWthY(index);
}

int winTweakSmWth::addPointAt(const DesignWrite& write, int station, bool)
{
    TwkSmWthBez& twk = curve();
    return twk.addSmWthPoint(write, station, static_cast<int>(twk.rY_AtPointX(station)));
}

// Switch and buttons.

void winTweakSmWth::switchAction(const DesignWrite& write)
{
    // A window without points has no curve to put in use: the points are
    // proposed again, and where the seam's rules still refuse them the
    // switch stays off, told why and what change lets points be proposed.
    if (cbTwkSmWthOn->isChecked() && curve().seamWidthPointCount() == 0) {
        if (const QString why = SeamWidthTweakRules::proposeAnew(design(), write); !why.isEmpty()) {
            setSwitchQuietly(false);
            DialogService::instance().showMessage(QStringLiteral("The seam-width tweak cannot be switched on, as it "
                                                                 "has no points. ")
                                                  + SeamWidthTweakRules::noProposalText(why));
            return;
        }
    }
    design().BV->setTweakSmWthActive(write, cbTwkSmWthOn->isChecked());
}

void winTweakSmWth::pbDeletePoint_Action(const DesignWrite& write)
{
    // The flag speaks of this removal's commit only when a point went; a
    // refused removal leaves the one of an earlier commit. A removal whose
    // curve broke a rule of the seam starts over from the proposal, off.
    if (curve().removeChosenSmWthPoint(write) && design().BV->fRuleViolation)
        startOver(write);
    pointRedraw();
}

void winTweakSmWth::startOver(const DesignWrite& write)
{
    design().BV->setTweakSmWthActive(write, false);
    setSwitchQuietly(false);
    if (const QString why = SeamWidthTweakRules::proposeAnew(design(), write); !why.isEmpty())
        DialogService::instance().showMessage(SeamWidthTweakRules::noProposalText(why));
}
