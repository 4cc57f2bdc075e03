// The tweak windows' shared building, binding, opening and closing, and the
// handlers both answer alike.
#include "windows/widgets/TweakWindow.h"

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
#include "core/Location.h"
#include "core/Palette.h"
#include "core/WindowManager.h"
#include "core/widgets/PanelClickFocus.h"
#include "design/Kayak.h"
#include "design/TweakRules.h"
#include "design/WriteReadCore.h"
#include "design/widgets/DesignCommand.h"
#include "design/widgets/EditedDesign.h"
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

namespace {

// The body's least size, and the space in which the pixel positions of createSharedControls are
// given. Event_Open lets the body grow to three times this width and twice this height.
constexpr int DesignWidth = 1020;
constexpr int DesignHeight = 722;
// Two seconds in the sixtieths that the window's clock counts.
constexpr qint64 GraceTicks = 120;

const QColor Black(0, 0, 0);
const QColor DarkRed(127, 0, 0);
const QColor Grey(127, 127, 127);

}  // namespace

// The clock is kept by reference, so the caller's object must outlive the window. The two hooks
// bracket each command: chosenBefore_ holds a value only while one runs, which is how
// showDesignAgain tells a refused command of this window from a call made outside one. The first
// hook calls chosenIndex, pure virtual here, so it must not run before the derived window is
// built.
TweakWindow::TweakWindow(int code, const QString& titleSuffix, const Names& names, TickClock& clock)
    : ShellWindow(code, titleSuffix, Title::AfterDesignName, true)
    , handlers(names.window)
    , names_(names)
    , clock_(clock)
{
    // A refused command puts back the design as it was before it, with the
    // point then chosen.
    handlers.aroundCommands([this] { chosenBefore_ = chosenIndex(); },
                            [this](const DesignDoor::Outcome&) { chosenBefore_.reset(); });
}

Kayak& TweakWindow::design()
{
    return EditedDesign::design();
}

bool TweakWindow::held(Qt::KeyboardModifier key)
{
    // Asks for the keys as they are at this moment, not as they were at the last event delivered,
    // so it needs no event passed in.
    return QGuiApplication::queryKeyboardModifiers() & key;
}

const QString& TweakWindow::colourTag()
{
    static const QString tag =
        QStringLiteral("Option-Click (Alt-Click) to change color.\nShift-Click to revert to default color.");
    return tag;
}

// Comes before the other building steps, which place their controls in body and lock them through
// layout_. The event filter goes on last because it uses layout_ on a resize. It also starts
// tiRefresh, so createSharedControls has to follow before body receives a resize event.
void TweakWindow::layOut(const QString& title)
{
    setWindowTitle(title);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    body = WindowLayout::designBody(this, QSize(DesignWidth, DesignHeight));
    PanelClickFocus::watch(body);
    layout_ = std::make_unique<WindowLayout>(body);
    body->installEventFilter(this);
}

// The caller gives the horizontal alignment only; vertical centring is added here for every label.
QLabel* TweakWindow::label(const QString& text, int pixels, Qt::Alignment align, const QColor& colour,
                           const QRect& place)
{
    QLabel* l = WindowLayout::label(body, nullptr, text, pixels, place.x(), place.y(), place.width(), place.height());
    l->setAlignment(align | Qt::AlignVCenter);
    WindowLayout::setTextColor(l, colour);
    return l;
}

squColor* TweakWindow::square(int left, int top, const QString& tag)
{
    auto* s = WindowLayout::make<squColor>(body, nullptr, 0, left, top, 15, 15);
    s->setToolTip(tag);
    return s;
}

// Needs body from layOut, and has to run before lockSharedControls, bindSharedControls and
// openSharedControls, which use these pointers without a check. Qt takes the default tab order and
// the stacking of siblings from the order of creation, so moving a line here can change both.
void TweakWindow::createSharedControls(const Texts& texts)
{
    QWidget* w = body;
    const QString gonzo = QStringLiteral("gonzo");
    const QString gonzoImp = QStringLiteral("gonzoImp");
    const QString readingImp = texts.reading + QStringLiteral("Imp");
    udaChosenPoint = WindowLayout::make<UpDownArrows>(w, nullptr, 0, 532, 625, 13, 23);
    locationArrows_ = WindowLayout::make<UpDownArrows>(w, nullptr, 0, 524, 660, 13, 23);
    stLocChosenBezImp = label(gonzoImp, 0, Qt::AlignLeft, Grey, {434, 660, 81, 20});
    valueHeading_ = label(texts.readingTweaked, 0, Qt::AlignRight, Black, {288, 689, 94, 20});
    stLocation = label(QStringLiteral("Location"), 0, Qt::AlignRight, Black, {325, 660, 57, 20});
    stLocChosenBez = label(gonzo, 0, Qt::AlignLeft, Black, {386, 660, 45, 20});
    chosenValue_ = label(gonzo, 0, Qt::AlignLeft, Black, {386, 689, 45, 20});
    chosenValueImp_ = label(gonzoImp, 0, Qt::AlignLeft, Grey, {434, 689, 81, 20});
    valueArrows_ = WindowLayout::make<UpDownArrows>(w, nullptr, 0, 524, 687, 13, 23);
    cnWhereSelectedBez = new cnIsotropic(this);
    cnWhereSelectedBezHost = new CanvasHost(cnWhereSelectedBez, w);
    WindowLayout::place(cnWhereSelectedBezHost, nullptr, 20, 629, 506, 15);
    stRight = label(QStringLiteral("Stern"), 13, Qt::AlignRight, Black, {972, texts.cornerTop, 38, 20});
    stLeft = label(QStringLiteral("Bow"), 13, Qt::AlignLeft, Black, {6, texts.cornerTop + 1, 36, 20});
    mainCanvas_ = new cnIsotropic(this);
    mainHost_ = new CanvasHost(mainCanvas_, w);
    WindowLayout::place(mainHost_, nullptr, 3, 25, 1016, 485);
    pbRefresh = WindowLayout::button(w, nullptr, QStringLiteral("Refresh"), 13, 941, 520, 69, 20);
    cnTweak = square(40, 653, colourTag() + QStringLiteral("\n\n") + texts.tweakColour);
    cnNonTwk = square(20, 653, colourTag() + QStringLiteral("\n\n") + texts.originalColour);
    switch_ = WindowLayout::checkBox(w, nullptr, texts.switchText, 10, 20, 690, 112, 20);
    switch_->setToolTip(texts.switchTip);
    tiRefresh = WindowLayout::singleShotTimer(this, 500);
    pbDeletePoint = WindowLayout::button(w, nullptr, QStringLiteral("Delete Point"), 11, 203, 660, 80, 17);
    slLocation = WindowLayout::make<NoChangeSlider>(w, nullptr, 0, 566, 627, 200, 29);
    slLocation->setOrientation(Qt::Horizontal);
    slLocation->setRange(0, 100);
    slLocation->setValue(50);
    slLocation->setSingleStep(1);
    slLocation->setPageStep(10);
    slLocation->setTracking(true);
    // StationControls::openSlider reads this flag: false marks a slider not yet armed and makes it
    // start its timer, while true would leave the slider armed and the timer alone.
    slLocation->respondToChange = false;
    cnLocation = square(610, 596, colourTag());
    tfLocation = WindowLayout::make<Ef_PosIntCmMm>(w, nullptr, 12, 637, 594, 46, 22);
    laLocation = WindowLayout::make<ArrowLimited>(w, nullptr, 0, 692, 594, 13, 23);
    stLocationImp = label(QStringLiteral("LocationImp"), 12, Qt::AlignLeft, Grey, {711, 595, 46, 20});
    cbShowLocation = WindowLayout::checkBox(w, nullptr, QStringLiteral("Show Location Line"), 13, 595, 563, 150, 25);
    localImp_ = label(readingImp, 12, Qt::AlignLeft, Grey, {711, 660, 46, 20});
    local_ = label(texts.reading, 13, Qt::AlignLeft, DarkRed, {663, 658, 46, 20});
    localCaption_ = label(texts.reading, 12, Qt::AlignRight, Black, {578, 658, 73, 20});
    localCaption_->setToolTip(QStringLiteral(
        "If you click here and there is a selected point, the location line will move to that selected point"));
    tiTurnOnLocation = WindowLayout::singleShotTimer(this, 500);

    sectionCanvas_ = new cnIsotropic(this);
    sectionHost_ = new CanvasHost(sectionCanvas_, w);
    WindowLayout::place(sectionHost_, nullptr, 787, 563, 223, 139);
    tweakImp_ = label(readingImp, 12, Qt::AlignLeft, Grey, {711, 682, 46, 20});
    tweak_ = label(texts.reading, 13, Qt::AlignLeft, DarkRed, {663, 680, 46, 20});
    tweakCaption_ = label(texts.readingTweaked, 12, Qt::AlignRight, Black, texts.tweakCaption);
    // Both captions share one tip because a press on either runs stationFromCaption through the
    // event filter.
    tweakCaption_->setToolTip(localCaption_->toolTip());
    // Runs from creation: the station panel is completed 1.5 s after the
    // window is built.
    tiShortlyAfterOpen = WindowLayout::singleShotTimer(this, 1500);
    // The timeout is connected only in bindSharedControls. It is delivered by the event loop, so
    // nothing is missed as long as the binding is done before control returns there.
    tiShortlyAfterOpen->start();
    pbStartOver = WindowLayout::button(w, nullptr, QStringLiteral("Start Over"), 10, 140, 691, 80, 17);

    // The controls that deal with a chosen point start out hidden, while udaChosenPoint stays
    // visible. The casts give the list a single element type, without which the loop would not
    // compile.
    for (QWidget* c : {static_cast<QWidget*>(locationArrows_), static_cast<QWidget*>(stLocChosenBezImp),
                       static_cast<QWidget*>(valueHeading_), static_cast<QWidget*>(stLocation),
                       static_cast<QWidget*>(stLocChosenBez), static_cast<QWidget*>(chosenValue_),
                       static_cast<QWidget*>(chosenValueImp_), static_cast<QWidget*>(valueArrows_),
                       static_cast<QWidget*>(pbDeletePoint)})
        c->setVisible(false);
}

// Tells layout_ which edges each control keeps to: the chosen point's controls and the colours at
// the bottom left, the station panel at the bottom right, the strip along both sides, and the main
// canvas at all four edges. The event filter passes on each new body size. A shared control added
// to createSharedControls needs a place in one of these groups too.
void TweakWindow::lockSharedControls()
{
    const int leftBottom = WindowLayout::Left | WindowLayout::Bottom;
    const int rightBottom = WindowLayout::Right | WindowLayout::Bottom;
    for (QWidget* c : {static_cast<QWidget*>(locationArrows_), static_cast<QWidget*>(stLocChosenBezImp),
                       static_cast<QWidget*>(valueHeading_), static_cast<QWidget*>(stLocation),
                       static_cast<QWidget*>(stLocChosenBez), static_cast<QWidget*>(chosenValue_),
                       static_cast<QWidget*>(chosenValueImp_), static_cast<QWidget*>(valueArrows_),
                       static_cast<QWidget*>(cnTweak), static_cast<QWidget*>(cnNonTwk),
                       static_cast<QWidget*>(switch_), static_cast<QWidget*>(pbDeletePoint),
                       static_cast<QWidget*>(pbStartOver)})
        layout_->lock(c, leftBottom);
    for (QWidget* c : {static_cast<QWidget*>(udaChosenPoint), static_cast<QWidget*>(pbRefresh),
                       static_cast<QWidget*>(slLocation), static_cast<QWidget*>(cnLocation),
                       static_cast<QWidget*>(tfLocation), static_cast<QWidget*>(laLocation),
                       static_cast<QWidget*>(stLocationImp), static_cast<QWidget*>(cbShowLocation),
                       static_cast<QWidget*>(localImp_), static_cast<QWidget*>(local_),
                       static_cast<QWidget*>(localCaption_), static_cast<QWidget*>(sectionHost_),
                       static_cast<QWidget*>(tweakImp_), static_cast<QWidget*>(tweak_),
                       static_cast<QWidget*>(tweakCaption_)})
        layout_->lock(c, rightBottom);
    layout_->lock(cnWhereSelectedBezHost, WindowLayout::Left | WindowLayout::Right | WindowLayout::Bottom);
    layout_->lock(stRight, WindowLayout::Top | WindowLayout::Right);
    layout_->lock(stLeft, WindowLayout::Left | WindowLayout::Top);
    layout_->lock(mainHost_, WindowLayout::Left | WindowLayout::Top | WindowLayout::Right | WindowLayout::Bottom);
}

void TweakWindow::setTabChain(const std::vector<QWidget*>& chain)
{
    // Links neighbours pairwise, so {a, b, c} gives a to b and then b to c. Starting at 1 means an
    // empty chain or a chain of one makes no call and never computes size() - 1.
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// For steps that run without a DesignWrite. The overload is chosen by the callable's parameters:
// one taking a bool comes here, one taking a write and a bool goes to the PointStep version. Each
// connection keeps its own copy of name and step, so the caller's may be temporaries.
void TweakWindow::bindArrows(UpDownArrows* control, const QString& name, const std::function<void(bool)>& step)
{
    for (bool up : {true, false}) {
        QToolButton* button = up ? control->upButton() : control->downButton();
        connect(button, &QToolButton::clicked, this, [this, name, step, up] {
            // The step by reference: the work handed to the handler asks for
            // no memory before the handler has it.
            handlers.control(name, up ? QStringLiteral("Up") : QStringLiteral("Down"), [&step, up] { step(up); });
        });
    }
}

// Differs from the overload above in two ways: the step receives the write of the command it runs
// in, and a button marked as stopped is ignored before any command begins.
void TweakWindow::bindArrows(UpDownArrows* control, const QString& name, const PointStep& step)
{
    for (bool up : {true, false}) {
        QToolButton* button = up ? control->upButton() : control->downButton();
        connect(button, &QToolButton::clicked, this, [this, name, step, up, button] {
            // A held arrow whose step was refused steps no more until it is
            // let go.
            if (UpDownArrows::isStopped(button))
                return;
            handlers.control(name, up ? QStringLiteral("Up") : QStringLiteral("Down"),
                             [&step, up](const DesignWrite& write) { step(write, up); });
        });
    }
}

// Expects the controls of createSharedControls and connects each of them once; a second call would
// make every click act twice. Work that takes a DesignWrite may change the design, while work
// without a parameter only redraws or moves the view.
void TweakWindow::bindSharedControls()
{
    bindArrows(udaChosenPoint, QStringLiteral("udaChosenPoint"), [this](bool up) { udaChosenPoint_Step(up); });
    connect(pbRefresh, &QPushButton::clicked, this, [this] {
        handlers.control(QStringLiteral("pbRefresh"), QStringLiteral("Action"), [this] { refreshButtonClick(); });
    });
    // A state set by code acts as a click would.
    connect(switch_, &QCheckBox::toggled, this, [this] {
        // Because this hangs on toggled, code that merely mirrors the design's flag has to go
        // through setSwitchQuietly; a plain setChecked that changes the state would run
        // switchAction and write to the design.
        handlers.control(names_.switchBox, QStringLiteral("Action"),
                         [this](const DesignWrite& write) { switchAction(write); });
    });
    connect(pbDeletePoint, &QPushButton::clicked, this, [this] {
        handlers.control(QStringLiteral("pbDeletePoint"), QStringLiteral("Action"),
                         [this](const DesignWrite& write) { pbDeletePoint_Action(write); });
    });
    connect(pbStartOver, &QPushButton::clicked, this, [this] {
        handlers.control(QStringLiteral("pbStartOver"), QStringLiteral("Action"),
                         [this](const DesignWrite& write) { pbStartOver_Action(write); });
    });
    connect(tiShortlyAfterOpen, &QTimer::timeout, this, [this] {
        handlers.control(QStringLiteral("tiShortlyAfterOpen"), QStringLiteral("Action"),
                         [this] { tiShortlyAfterOpen_Action(); });
    });
    for (squColor* s : {cnTweak, cnNonTwk})
        connect(s, &squColor::mouseUp, this, [this, s] { drawElement(s); });

    cnWhereSelectedBezHost->setOpener([this] { cnWhereSelectedBez->Event_Open(); });
    connect(cnWhereSelectedBezHost, &CanvasHost::mouseUp, this, [this](QPoint pixel) {
        // The last argument marks the pick as made on the strip, where only the station counts.
        handlers.control(QStringLiteral("cnWhereSelectedBez"), QStringLiteral("MouseUp"),
                         [this, pixel](const DesignWrite& write) { pickAt(write, *cnWhereSelectedBez, pixel, true); });
    });
    mainHost_->setOpener([this] { mainCanvas_->Event_Open(); });
    // A resized main canvas arms the deferred redraw instead of drawing at once, so a drag of the
    // window's edge does not redraw at every step.
    connect(mainHost_, &CanvasHost::resized, this, [this] { armPaintRefresh(); });
    // The canvases are watched for the mouse entering and leaving, and the main one for being
    // shown as well. The captions are plain labels without a click signal, so their presses are
    // caught the same way.
    for (QObject* watched : {static_cast<QObject*>(mainHost_), static_cast<QObject*>(cnWhereSelectedBezHost),
                             static_cast<QObject*>(localCaption_), static_cast<QObject*>(tweakCaption_)})
        watched->installEventFilter(this);
    bindStation();
}

// Run once for a window. showDesignAgain calls only showSharedValues, the part that may be
// repeated without losing a colour the user picked.
void TweakWindow::openSharedControls()
{
    // The palette's colours once: a colour picked while the window is open
    // stays when the design is shown again.
    const Palette& pal = *design().PAL;
    handlers.control(QStringLiteral("cnTweak"), QStringLiteral("Open"), [&] { squareOpen(cnTweak, pal.colorCB); });
    handlers.control(QStringLiteral("cnNonTwk"), QStringLiteral("Open"), [&] { squareOpen(cnNonTwk, pal.colorNonTwk); });
    squareOpen(cnLocation, pal.colorLocation);
    showSharedValues();
}

void TweakWindow::showSharedValues()
{
    // Only a stored 1 checks the switch; every other value shows it unchecked. It is set quietly,
    // since this displays the flag and must not write it.
    handlers.control(names_.switchBox, QStringLiteral("Open"),
                     [this] { setSwitchQuietly(design().storedNow(names_.inUseIndex) == 1); });
    handlers.control(QStringLiteral("slLocation"), QStringLiteral("Open"), [this] { slLocation_Open(); });
    handlers.control(QStringLiteral("tfLocation"), QStringLiteral("Open"), [this] { tfLocation_Open(); });
    laLocation_Open();
    // Blocks the box's signals until the method returns, so showing the stored state does not act
    // as a click on it.
    const QSignalBlocker quiet(cbShowLocation);
    cbShowLocation->setChecked(design().fLocationLine);
}

// The default is set along with the shown colour, so that reverting a square, as its tip offers,
// returns to the palette's colour and not to one picked earlier.
void TweakWindow::squareOpen(squColor* square, const QColor& colour)
{
    square->myColor = colour;
    square->defaultColor = colour;
    square->update();
}

// Only a press on a caption is swallowed. Every other event goes on to ShellWindow, even when it
// was acted on here, so Qt's own handling of resizing, showing and hovering still takes place.
bool TweakWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool canvas = watched == mainHost_ || watched == cnWhereSelectedBezHost;
    if (watched == body && type == QEvent::Resize) {
        layout_->resized(body->size());
        // The full redraw follows the resizing, with the period last set.
        tiRefresh->start();
    } else if (canvas && type == QEvent::Enter) {
        // Entering a canvas marks the points and holds off a pending full redraw; leaving it
        // schedules one again through refreshAtYourLeisure.
        mouseEnter(watched == mainHost_);
    } else if (canvas && type == QEvent::Leave) {
        handlers.control(watched == mainHost_ ? names_.mainCanvas : QStringLiteral("cnWhereSelectedBez"),
                         QStringLiteral("MouseExit"), [this] { refreshAtYourLeisure(); });
    } else if (watched == mainHost_ && type == QEvent::Show) {
        // Becoming visible need not bring a change of size, so the redraw is armed here as well as
        // on the host's resized signal.
        armPaintRefresh();
    } else if ((watched == localCaption_ || watched == tweakCaption_) && type == QEvent::MouseButtonPress) {
        handlers.control(watched == localCaption_ ? names_.localCaption : names_.tweakCaption,
                         QStringLiteral("MouseDown"), [this] { stationFromCaption(); });
        return true;
    }
    return ShellWindow::eventFilter(watched, event);
}

// The strip always stops the pending redraw; the main canvas does so only after the grace period.
// With whenOpened at 6000, entering at 6090 gives 90 and leaves the first full redraw armed, while
// entering at 6121 gives 121 and stops it. Without the grace, a mouse already over the canvas at
// opening would cancel that redraw.
void TweakWindow::mouseEnter(bool mainCanvas)
{
    handlers.control(mainCanvas ? names_.mainCanvas : QStringLiteral("cnWhereSelectedBez"),
                     QStringLiteral("MouseEnter"), [this, mainCanvas] {
                         markPoints();
                         // Just after opening, the main canvas keeps the
                         // redraw its showing armed.
                         if (!mainCanvas || clock_() - whenOpened > GraceTicks)
                             tiRefresh->stop();
                     });
}

void TweakWindow::Event_Open()
{
    try {
        App& app = App::instance();
        Kayak& k = *app.Vorn;
        // The height the window has beyond its body. Saved sizes and the design size are the
        // body's, so it is added to each height given to the window: with 28 extra, the window may
        // be 750 to 1472 high. The limits come before resize, which Qt keeps within them, so a
        // saved size outside the range is corrected.
        const int extra = height() - body->height();
        setMinimumSize(DesignWidth, DesignHeight + extra);
        setMaximumSize(3 * DesignWidth, 2 * DesignHeight + extra);
        const QSize saved = savedSize();
        resize(saved.width(), saved.height() + extra);
        move(1, 44);
        k.LOC->iLocation = k.iLocation;
        // Recorded before the curve is opened, because showDesignAgain closes the window whenever
        // these do not match the design. The pointer shows that the core was replaced; the count
        // shows that the same core has since read another design.
        openedCore_ = k.kayakCore.get();
        openedAfter_ = k.kayakCore->designsOpened;
        setWindowTitle(titleText());
        app.WM->NewWindowIs(windowCode());
        // Once, not at every redraw: the drawing goes on all the same.
        if (k.kayakCore->proDeckSoft != 0)
            DialogService::instance().showMessage(
                QStringLiteral("user opened old HalvorenPro design - tweaking not allowed - CLASS: %1 * "
                               "METHOD: clearMainGraphicIso")
                    .arg(names_.window));
        // Points proposed as the window opens are a command of their own.
        DesignCommand::run([this](const DesignWrite& write) { openCurve(write); });
        locationSync();
        // Taken last, so that the grace period in mouseEnter runs from the end of the opening
        // however long it took.
        whenOpened = clock_();
    } catch (const std::exception&) {
        // A failure ends the opening at the step that threw and leaves the later ones undone; it
        // is reported and goes no further. QString::arg fills both %1 marks at once, so the
        // window's name appears twice.
        FailureReporter::report(QStringLiteral("Exception: %1 %1: Open").arg(names_.window));
    }
}

void TweakWindow::Event_Close()
{
    try {
        // Stopped before the points are committed, so no deferred redraw or station update fires
        // on a window that is closing.
        for (QTimer* t : {tiRefresh, tiShortlyAfterOpen, tiTurnOnLocation})
            t->stop();
        // The points of a design replaced while the window was open (a file
        // opened from it) were handed over before that design went; they are
        // not the design's now open.
        if (showsTheDesignItOpenedWith())
            DesignCommand::run([this](const DesignWrite& write) { commitCurve(write); });
        // Without a primary screen the body's own size stands in for the available one.
        const QSize available = QGuiApplication::primaryScreen()
                                    ? QGuiApplication::primaryScreen()->availableSize()
                                    : body->size();
        // Keeps the body's size, not the window's, because Event_Open adds the surrounding height
        // again. Keeping the window's height here would make it grow with each opening.
        keepSize(WindowManager::clampedToScreen(body->size(), available));
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: %1 %1: Close").arg(names_.window));
    }
}

// The order matters: the points go into the design first, then the rules take that state as the
// new starting point, and only then is the window shown from it. A window number without tweak
// rules skips the middle step.
void TweakWindow::handOver(const DesignWrite& write)
{
    // A design read since the window opened is not the one its points
    // belong to: they were handed over before that design went.
    if (!showsTheDesignItOpenedWith())
        return;
    // Works inside the caller's command with the caller's write, unlike Event_Close, which runs a
    // command of its own for the same commit.
    commitCurve(write);
    // The points the design now holds count as those the window opened with.
    if (const TweakRules* rules = TweakRules::ofWindow(windowCode()))
        rules->windowStaysOpen(design());
    // What the hand-over told (a curve taken out of force, points the
    // profile's rules moved) is the steps' and shows no window again: this
    // one shows the switch and the points the design now holds.
    showDesignAgain();
}

// Edits.

void TweakWindow::pickAt(const DesignWrite& write, cnIsotropic& canvas, QPoint pixel, bool onStrip)
{
    // The conversion leaves its result in the canvas's PixelToX and PixelToY, which the call below
    // reads, so it has to come first.
    canvas.PixelToXY(pixel.x(), pixel.y());
    // The strip has no height: a pick there goes by station alone.
    pickOrInsert(write, canvas.PixelToX, onStrip ? 0.0 : canvas.PixelToY, onStrip);
}

// Both ways end in choosePoint and pointRedraw, and the ways out before that leave the chosen
// point as it was. Whether a point is added or picked depends on Shift being down when this runs.
void TweakWindow::pickOrInsert(const DesignWrite& write, double station, double value, bool onStrip)
{
    if (held(Qt::ShiftModifier)) {
        // A curve without points (a proposal the rules refused) has nothing
        // to place a point on.
        if (pointCount() < 2) {
            DialogService::instance().beep();
            return;
        }
        // The station is rounded to the nearest millimetre first, so 1234.6 asks for a place near
        // 1235. When bestX_ForNewBez answers -1, nothing is added and no beep sounds.
        const int s = bestX_ForNewBez(static_cast<int>(std::lround(station)));
        if (s == -1)
            return;
        choosePoint(addPointAt(write, s, onStrip));
        pointRedraw();
        return;
    }
    // How far from a point, in station and in value, a pick still takes it.
    constexpr double pickTolerance = 150.0;
    double distance = 0.0;
    // The nearest point is sought by station alone and its value is tested afterwards; no second
    // candidate is tried. For a point at station 1000 and value 300, a pick at 1100 and 420 is 100
    // and 120 away and takes it, while one at 1100 and 460 is 160 off in value and beeps. On the
    // strip neither distance is tested.
    const int best = TweakPointChoice::nearestFree(
        station, pointCount(), [this](int i) { return pointStation(i); }, [this](int i) { return isPointFixed(i); },
        distance);
    // No selectable point, on the strip too, chooses none.
    if (best == -1 || !(onStrip || (distance < pickTolerance && std::abs(pointValue(best) - value) < pickTolerance))) {
        DialogService::instance().beep();
        return;
    }
    choosePoint(best);
    pointRedraw();
}

const QColor& TweakWindow::markerColour()
{
    static const QColor colour(0, 128, 64);
    return colour;
}

qint64 TweakWindow::systemTicks()
{
    // Multiplies before dividing, so the result advances within a second: 1500 ms gives 90 ticks,
    // where dividing first would give 60.
    return QDateTime::currentMSecsSinceEpoch() * 60 / 1000;
}

// Moves the choice and not the point, so it needs no write. With nothing chosen there is no place
// to step from and the call does nothing; fixed points are made known to nextFree through the
// callback.
void TweakWindow::udaChosenPoint_Step(bool up)
{
    const int chosen = chosenIndex();
    if (chosen == -1)
        return;
    choosePoint(TweakPointChoice::nextFree(chosen, pointCount(), up, [this](int i) { return isPointFixed(i); }));
    pointRedraw();
}

// The modifiers and the direction settle the step, and move applies it. When move returns false
// the arrow is reported and nothing is redrawn. Otherwise the points and read-outs are redrawn at
// once and the full redraw is left for later, so a held arrow does not pay for one at each step.
void TweakWindow::nudgeChosen(bool up, const QString& arrow, const std::function<bool(int step)>& move)
{
    const int step = TweakPointChoice::nudgeStep(held(Qt::ShiftModifier), held(Qt::ControlModifier), up);
    if (!move(step)) {
        FailureReporter::show(QStringLiteral("Logical Error %1 %2 %3")
                                  .arg(names_.window, arrow, up ? QStringLiteral("Up") : QStringLiteral("Down")));
        return;
    }
    pointRedraw();
    refreshAtYourLeisure();
}

// The quick redraw after a change of point. The marks are put on after the main graphic is
// cleared, as clearing afterwards would remove them, and the chosen point's controls follow.
void TweakWindow::pointRedraw()
{
    clearMainGraphicIso();
    markPoints();
    chosenChangeRedrawControls();
}

void TweakWindow::armPaintRefresh()
{
    // Replaces a longer period that an edit may have left. Starting a running QTimer restarts it,
    // so a burst of resizes ends in one redraw, 500 ms after the last of them.
    tiRefresh->setInterval(500);
    tiRefresh->start();
}

void TweakWindow::setSwitchQuietly(bool checked)
{
    // Silent until the method returns. Otherwise a changed state would emit toggled and run
    // switchAction, which the binding treats as the user's click.
    const QSignalBlocker quiet(switch_);
    switch_->setChecked(checked);
}

// The read-outs and the full drawing are renewed at once rather than through tiRefresh, since
// starting over can change the whole curve.
void TweakWindow::pbStartOver_Action(const DesignWrite& write)
{
    startOver(write);
    chosenChangeRedrawControls();
    refreshButtonClick();
}

// The period goes back to 500 ms because a body resize starts the timer with whatever was set
// last; left at an edit's 10 s, the next resize would wait that long. Stopping comes last, so that
// it also cancels a start made during the redraw.
void TweakWindow::tiRefresh_Action()
{
    refreshButtonClick();
    tiRefresh->setInterval(500);
    tiRefresh->stop();
}

void TweakWindow::tiShortlyAfterOpen_Action()
{
    Kayak& k = design();
    tfLocation->Value = k.iLocation;
    tfLocation->OK_Promulgate();
    // The field holds millimetres and the slider whole centimetres: a station of 2345 shows as 234
    // on the slider, while the field keeps 2345.
    slLocation->setValue(k.iLocation / 10);
    drawCurrentLocationLine();
    clearAndDrawXS();
    chosenChangeRedrawControls();
}

// Both tests are needed, as a core can be replaced or can read another design in place. The
// addresses are compared first, and openedCore_ itself is never followed, so it may point to a
// core that is gone.
bool TweakWindow::showsTheDesignItOpenedWith() const
{
    const WriteReadCore& core = *EditedDesign::design().kayakCore;
    return &core == openedCore_ && core.designsOpened == openedAfter_;
}

void TweakWindow::showDesignAgain()
{
    // A design read from a file since the window opened has none of the
    // window's points: the window goes, as the design's entry closes the
    // window it came from.
    if (!showsTheDesignItOpenedWith()) {
        // Nothing below may run after this, because the window's points do not belong to the
        // design now open. Event_Close makes the same test and so commits none of them.
        close();
        return;
    }
    showSharedValues();
    showCurve();
    // A design put back takes no point as chosen; the point chosen before the
    // refused command (or, for another window's, the one shown) stays chosen
    // while the curve held has it free, and the read-outs and arrows show its
    // values as held.
    const int kept = chosenBefore_.value_or(shownChosen_);
    // The end points are left out: on a curve of five points only 1 to 3 can be chosen again. The
    // bounds also drop -1 and an index beyond a curve that has become shorter, before isPointFixed
    // is asked about it.
    if (chosenIndex() == -1 && kept > 0 && kept < pointCount() - 1 && !isPointFixed(kept))
        choosePoint(kept);
    // The full redraw comes first and the points are marked after it, so the marks and read-outs
    // show the choice just restored.
    refreshButtonClick();
    pointRedraw();
}
