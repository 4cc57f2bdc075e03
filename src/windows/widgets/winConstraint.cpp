// The constraint window's layout, its opening, activation, menu enabling and
// closing, and the control bindings.
#include "windows/widgets/winConstraint.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntSquCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/FailureReporter.h"
#include "core/Palette.h"
#include "core/PixelFont.h"
#include "core/WindowManager.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "windows/ConstraintStations.h"
#include "windows/widgets/DesignFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <exception>

// A QPointer turns null by itself when the window object is deleted, so instance() is never left
// holding a dangling pointer.
QPointer<winConstraint> winConstraint::single;

namespace {

// Size of the content area for which all control positions below are written. Event_Open also uses
// it as the smallest size and allows up to three times the width (3060) and twice the height
// (1444).
constexpr int DesignWidth = 1020;
constexpr int DesignHeight = 722;

// Starts with a space because it is appended to a finished tooltip sentence.
const QString ColourTag = QStringLiteral(" Option-Click (Alt-Click or Ctrl-Click) to change the color of the line.");

// Callers pass the horizontal alignment only; vertical centring is added here. The text is read as
// Latin-1, so other characters need a different conversion.
QLabel* caption(QWidget* parent, QWidget* group, const char* text, int pixels, Qt::Alignment alignment, int left,
                int top, int width, int height)
{
    QLabel* l = WindowLayout::label(parent, group, QLatin1String(text), pixels, left, top, width, height);
    l->setAlignment(alignment | Qt::AlignVCenter);
    return l;
}

squColor* square(QWidget* parent, QWidget* group, int left, int top)
{
    return WindowLayout::make<squColor>(parent, group, 0, left, top, 15, 15);
}

QRadioButton* radio(QWidget* parent, const char* text, int left, int top, int width, int height)
{
    auto* r = new QRadioButton(QLatin1String(text), parent);
    r->setFont(PixelFont::system(13));
    WindowLayout::place(r, nullptr, left, top, width, height);
    return r;
}

}  // namespace

// Replaces the pointer when isLive() rejects the old window; the old object is not deleted here.
winConstraint* winConstraint::instance()
{
    if (!isLive(single))
        single = new winConstraint;
    return single;
}

// The order matters: Layout() makes the body on which the controls are placed, and bindControls()
// needs the controls to exist. openControls() fills in values after the signals are connected, so
// a checkbox change already reaches its handler, which ignores it because opened is still false.
winConstraint::winConstraint()
    : ShellWindow(WindowManager::Constraint, QStringLiteral(": Cross-Section Constraints"), Title::AfterDesignName,
                  true)
{
    Layout();
    CreateControls();
    bindControls();
    openControls();
}

void winConstraint::Layout()
{
    body = DesignFrame::frame(*this, QStringLiteral("Constraints"), QSize(DesignWidth, DesignHeight));
    layout_ = std::make_unique<WindowLayout>(body);
}

// The second half must run last: it walks the children that body has by then and locks each to its
// edges.
void winConstraint::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
}

// Positions are in body coordinates even for controls inside a group box. The additional angle
// field at 156,185 lies within gbUnderwaterAng, which spans 15,131 to 246,216; hence the box is
// passed along as the group.
void winConstraint::_CreateControls0()
{
    QWidget* w = body;
    // The group box stays hidden; its radio buttons stand on the window and
    // exclude each other through a button group.
    gbBirdSide = WindowLayout::groupBox(w, QString(), 12, 84, 564, 83, 50);
    gbBirdSide->setVisible(false);
    rbBirdLoc = radio(w, "Birdview", 85, 565, 74, 20);
    rbSideLoc = radio(w, "Sideview", 85, 590, 74, 20);
    birdSideGroup = new QButtonGroup(this);
    birdSideGroup->addButton(rbBirdLoc);
    birdSideGroup->addButton(rbSideLoc);
    // Checked before bindControls() connects the signal, so this choice triggers no drawing while
    // the station limits are still unknown.
    rbBirdLoc->setChecked(true);

    efMaxKeelAng = WindowLayout::make<EditField_PosIntegerMemory>(w, nullptr, 12, 160, 51, 29, 22);
    efMaxWatAng = WindowLayout::make<EditField_PosIntegerMemory>(w, nullptr, 12, 160, 15, 29, 22);

    gbUnderwaterAng = WindowLayout::groupBox(w, QStringLiteral("Side Angle Constrains Underwater"), 12, 15, 131, 231, 85);
    QGroupBox* g = gbUnderwaterAng;
    efUnderwaterAngle = WindowLayout::make<EditField_PosIntegerMemory>(g, g, 12, 156, 185, 20, 21);
    stUnderwaterAng = caption(g, g, "Additional Angle", 12, Qt::AlignRight, 44, 186, 100, 20);
    cnAddAng = square(g, g, 27, 188);
    laAddAng = WindowLayout::make<ArrowLimited>(g, g, 0, 182, 184, 13, 23);
    cbUnderwaterAng = WindowLayout::checkBox(g, g, QStringLiteral("Underwater angle constrained"), 12, 27, 157, 203, 20);

    stMaxWatAng = caption(w, nullptr, "Maximum Water Angle", 12, Qt::AlignRight, 16, 16, 142, 20);
    stMaxKeelAng = caption(w, nullptr, "Maximum Keel Angle", 12, Qt::AlignRight, 32, 52, 126, 20);
    stAreaTooSmall =
        caption(w, nullptr, "Area Too Small to Determine Water Angle (cm^2)", 12, Qt::AlignHCenter, 15, 349, 181, 37);
    stAreaTooSmall->setWordWrap(true);
    efAreaTooSmall = WindowLayout::make<Ef_PosIntSquCmMm>(w, nullptr, 12, 198, 349, 29, 22);

    // Each drawing surface is owned by the window, while the widget showing it is a child of body;
    // only that widget has a position and takes part in the layout locks.
    cnXS = new cnIsotropic(this);
    cnXSHost = new CanvasHost(cnXS, w);
    WindowLayout::place(cnXSHost, nullptr, 258, 7, 742, 516);
    cnSection = new cnIsotropic(this);
    cnSectionHost = new CanvasHost(cnSection, w);
    WindowLayout::place(cnSectionHost, nullptr, 179, 550, 821, 109);

    cnBirdSeam = square(w, nullptr, 65, 567);
    cnBirdSeam->setToolTip(QStringLiteral("Click to display the birdview of the seamline.") + ColourTag);
    cnBirdWater = square(w, nullptr, 43, 567);
    cnBirdWater->setToolTip(QStringLiteral("Click to display the birdview of the waterline.") + ColourTag);
    cnSideSeam = square(w, nullptr, 43, 592);
    cnRocker = square(w, nullptr, 20, 592);
    cnSideDeck = square(w, nullptr, 65, 592);
    cnMaxWatAng = square(w, nullptr, 7, 18);
    cnMaxKeelAng = square(w, nullptr, 15, 54);

    slLocation = WindowLayout::make<NoChangeSlider>(w, nullptr, 0, 290, 684, 570, 29);
    slLocation->setOrientation(Qt::Horizontal);
    // A provisional range: Event_Open replaces it with the design's bow and stern limits.
    slLocation->setRange(0, 100);
    slLocation->setValue(0);
    slLocation->setSingleStep(1);
    slLocation->setPageStep(20);
    slLocation->setTracking(true);
    slLocation->setTickPosition(QSlider::NoTicks);
    stLocation = caption(w, nullptr, "Location CM", 13, Qt::AlignHCenter, 568, 662, 25, 20);
    cnLocation = square(w, nullptr, 266, 684);
    // Redraws the strip once, two seconds after the timer was last started; starting it again
    // postpones the redraw.
    tiMarkLocation = WindowLayout::singleShotTimer(this, 2000);
    laWatAng = WindowLayout::make<ArrowLimited>(w, nullptr, 0, 195, 14, 13, 23);
    laKeelAng = WindowLayout::make<ArrowLimited>(w, nullptr, 0, 195, 52, 13, 23);
}

void winConstraint::_CreateControls1()
{
    QWidget* w = body;
    // Each angle edit restarts this timer, so quick edits share one redraw: clicks at 0 and 300 ms
    // lead to a single redraw at 800 ms.
    tiAngle = WindowLayout::singleShotTimer(this, 500);
    pbApply = WindowLayout::button(w, nullptr, QStringLiteral("Apply New Constraints"), 12, 52, 247, 170, 20);
    // Nothing differs from the baseline yet. With default and auto-default off as well, the Return
    // key in an entry field is not taken as a press of Apply.
    pbApply->setEnabled(false);
    pbApply->setDefault(false);
    pbApply->setAutoDefault(false);
    stBow = caption(w, nullptr, "Bow", 13, Qt::AlignLeft, 179, 527, 100, 20);
    stStern = caption(w, nullptr, "Stern", 13, Qt::AlignRight, 901, 528, 100, 20);
    seMenu = WindowLayout::make<QFrame>(w, nullptr, 0, -1, 0, 1047, 1);
    seMenu->setFrameShape(QFrame::HLine);
    seMenu->setFrameShadow(QFrame::Plain);

    const int leftTop = WindowLayout::Left | WindowLayout::Top;
    // Only direct children are visited; controls inside gbUnderwaterAng move with their box. The
    // five widgets skipped here get their own edges below. A control added to body after this loop
    // gets no lock unless it is given one explicitly.
    for (QWidget* c : body->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (c != cnXSHost && c != cnSectionHost && c != slLocation && c != cnLocation && c != seMenu)
            layout_->lock(c, leftTop);
    }
    layout_->lock(cnXSHost, WindowLayout::Left | WindowLayout::Top | WindowLayout::Right | WindowLayout::Bottom);
    layout_->lock(cnSectionHost, WindowLayout::Left | WindowLayout::Top | WindowLayout::Right);
    layout_->lock(slLocation, WindowLayout::Left | WindowLayout::Right | WindowLayout::Bottom);
    layout_->lock(cnLocation, WindowLayout::Left | WindowLayout::Bottom);
    layout_->lock(seMenu, WindowLayout::Left | WindowLayout::Top | WindowLayout::Right);

    // The keyboard order of the layout: the keel angle before the water angle.
    QWidget* chain[] = {rbBirdLoc,       rbSideLoc,      efMaxKeelAng, efMaxWatAng, efUnderwaterAngle,
                        cbUnderwaterAng, efAreaTooSmall, slLocation,   pbApply};
    // Each call links just one pair, so the pairs must be set from front to back; nine controls
    // need eight calls.
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

bool winConstraint::eventFilter(QObject* watched, QEvent* event)
{
    // Positions are relative to body, so its size counts, not the window's. While Layout() is
    // still creating the frame, body is null and nothing matches, so layout_ is not used before it
    // exists. The event is passed on, not swallowed.
    if (watched == body && event->type() == QEvent::Resize)
        layout_->resized(body->size());
    return ShellWindow::eventFilter(watched, event);
}

void winConstraint::changeEvent(QEvent* event)
{
    ShellWindow::changeEvent(event);
    // The event comes on losing activation as well as on gaining it, hence the isActiveWindow()
    // test. Before Event_Open has set opened there are no station limits to draw with. On return
    // to the window both views are redrawn from the design as it is then.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !opened)
        return;
    handlers.shown(QStringLiteral("Activate"), [this] {
        DrawLocationXS(slLocation->value());
        MarkLocation();
    });
}

// Goes from window size to station limits, slider, forbidden corner and view box, and only then
// draws. The baselines are taken last, from the values the fields show.
void winConstraint::Event_Open()
{
    try {
        App& app = App::instance();
        Kayak& k = *app.Vorn;
        // Height of the window outside body. The stored sizes are those of body, so it is added to
        // every height: with 25 pixels outside, the minimum window height is 722 + 25 = 747.
        const int extra = height() - body->height();
        resize(app.WM->ConstraintWth, app.WM->ConstraintHt + extra);
        move(1, 44);
        setMinimumSize(DesignWidth, DesignHeight + extra);
        setMaximumSize(3 * DesignWidth, 2 * DesignHeight + extra);
        setWindowTitle(titleText());
        app.WM->NewWindowIs(WindowManager::Constraint);
        RedimLocVw();
        showSideControls(k.XG->iSideConstraint == 1);
        // Must come before the station is chosen, since the lines below read bowLimitCM and
        // sternLimitCM.
        UpperLowerLocation();
        locationCM = ConstraintStations::opening(k.iLocation, {bowLimitCM, sternLimitCM});
        // Changing the range can move the slider's value. With limits 120 and 400 the range goes
        // from 0..100 to 0..400 and then 120..400, which pushes the value from 0 to 120 before the
        // station is set. Therefore respondToChange is switched on only after setValue().
        slLocation->setMaximum(sternLimitCM);
        slLocation->setMinimum(bowLimitCM);
        slLocation->setValue(locationCM);
        stLocation->setText(QString::number(slLocation->value()));
        slLocation->respondToChange = true;
        // Needs locationCM, set above, because the corner belongs to the section at that station.
        GetIntersectionPoint();
        RedimXS();
        // From here on activation and strip resizes redraw; the checkbox handler also waits for
        // WindowCompletelyOpen.
        opened = true;
        DrawLocationXS(slLocation->value());
        MarkLocation();
        // The state against which EnableDisableApply() compares until Apply takes a new one.
        oldMaxWatAng = efMaxWatAng->value;
        oldMaxKeelAng = efMaxKeelAng->value;
        oldUnderwaterAngle = efUnderwaterAngle->value;
        oldUnderwaterAngTrueFalse = cbUnderwaterAng->isChecked();
        oldAreaTooSmall = efAreaTooSmall->Value;
        app.WindowCompletelyOpen = true;
        // Drops any mark left from before the opening, so the menu asks for no section update
        // until a real edit.
        LocalChange = false;
    } catch (const std::exception&) {
        // If the exception came before opened was set, it stays false and later activations and
        // strip resizes draw nothing.
        FailureReporter::show(QStringLiteral("Exception: winConstraint Open"));
    }
}

void winConstraint::Event_Close()
{
    try {
        // Stopped first, so that no pending redraw fires once the window has closed.
        tiAngle->stop();
        tiMarkLocation->stop();
        App& app = App::instance();
        app.Vorn->kayakCore->saveSnapIfEnoughTimeElapsed();
        // Without a primary screen the body's own size stands in for the available area.
        const QSize available = QGuiApplication::primaryScreen()
                                    ? QGuiApplication::primaryScreen()->availableSize()
                                    : body->size();
        // Keeps the size of body, not of the window, which is what Event_Open expects when it adds
        // the outside height. An exception from the snapshot above skips this and leaves the
        // earlier size in place.
        const QSize kept = WindowManager::clampedToScreen(body->size(), available);
        app.WM->ConstraintWth = kept.width();
        app.WM->ConstraintHt = kept.height();
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: winConstraint winConstraint: Close"));
    }
}

void winConstraint::EnableMenuItems()
{
    handlers.shown(QStringLiteral("EnableMenuItems"), [this] {
        // The flag is not cleared here, so later calls ask again and UpdateIfNecessary() decides
        // whether work remains.
        if (LocalChange)
            App::instance().Vorn->UM->UpdateIfNecessary(QStringLiteral("allXS"));
    });
}

void winConstraint::EnableDisableApply()
{
    // Compares values rather than counting edits: going from 75 to 80 degrees enables Apply, and
    // going back to 75 disables it again.
    const bool unchanged = efMaxWatAng->value == oldMaxWatAng && efMaxKeelAng->value == oldMaxKeelAng
                           && efUnderwaterAngle->value == oldUnderwaterAngle
                           && cbUnderwaterAng->isChecked() == oldUnderwaterAngTrueFalse
                           && efAreaTooSmall->Value == oldAreaTooSmall;
    pbApply->setEnabled(!unchanged);
}

// Handlers that change the design take a DesignWrite and pass it on to the store; those that only
// redraw do without one.
void winConstraint::bindControls()
{
    // The list holds temporaries that are gone after the loop, so the connected lambdas must copy
    // the Angle; capturing it by reference would dangle. The Angle values carry control pointers,
    // so the controls must already exist.
    for (const Angle& a : {water(), keel(), additional()}) {
        connect(a.arrows, &ArrowLimited::click, this,
                [this, a] { handlers.shown(QStringLiteral("click"), [&](const DesignWrite& write) { angleClick(write, a); }); });
        connect(a.field, &EditField_PosIntegerMemory::TellWindowLostFocus, this,
                [this, a] { handlers.shown(QStringLiteral("TellWindowLostFocus"), [&](const DesignWrite& write) { angleLostFocus(write, a); }); });
    }
    connect(efAreaTooSmall, &Ef_PosIntSquCmMm::TellWindowLostFocus, this, [this] {
        handlers.shown(QStringLiteral("efAreaTooSmall TellWindowLostFocus"), [this](const DesignWrite& write) { efAreaTooSmall_TellWindowLostFocus(write); });
    });
    // toggled is also emitted when code calls setChecked(), unlike clicked, so filling in the
    // design's values can reach this handler too.
    connect(cbUnderwaterAng, &QCheckBox::toggled, this,
            [this] { handlers.shown(QStringLiteral("cbUnderwaterAng Action"), [this](const DesignWrite& write) { cbUnderwaterAng_Action(write); }); });
    connect(pbApply, &QPushButton::clicked, this,
            [this] { handlers.shown(QStringLiteral("pbApply Action"), [this] { pbApply_Action(); }); });
    connect(tiAngle, &QTimer::timeout, this,
            [this] { handlers.shown(QStringLiteral("tiAngle Action"), [this] { tiAngle_Action(); }); });
    connect(tiMarkLocation, &QTimer::timeout, this,
            [this] { handlers.shown(QStringLiteral("tiMarkLocation Action"), [this] { MarkLocation(); }); });

    for (squColor* s : {cnBirdSeam, cnBirdWater, cnSideSeam, cnRocker, cnSideDeck, cnLocation, cnMaxWatAng,
                        cnMaxKeelAng, cnAddAng}) {
        connect(s, &squColor::mouseUp, this,
                [this, s] { handlers.shown(QStringLiteral("MouseUp"), [this, s] { squareMouseUp(s); }); });
    }
    for (QRadioButton* r : {rbBirdLoc, rbSideLoc}) {
        // Switching views emits toggled from both buttons; ignoring the one being switched off
        // avoids drawing twice. The world box is set first because plan and profile need different
        // ones.
        connect(r, &QRadioButton::toggled, this, [this](bool chosen) {
            if (!chosen)
                return;
            handlers.shown(QStringLiteral("rbBirdSide Action"), [this] {
                RedimLocVw();
                MarkLocation();
            });
        });
    }

    cnXSHost->setOpener([this] { cnXS->Event_Open(); });
    connect(cnXS, &cnIsotropic::TellWindowOpen, this,
            [this] { handlers.shown(QStringLiteral("cnXS TellWindowOpen"), [this] { RedimXS(); }); });
    connect(cnXSHost, &CanvasHost::resized, this,
            [this] { handlers.shown(QStringLiteral("cnXS Resized"), [this] { cnXS_Resized(); }); });
    cnSectionHost->setOpener([this] { cnSection->Event_Open(); });
    connect(cnSectionHost, &CanvasHost::mouseDown, this, [this](QPoint pixel) {
        handlers.shown(QStringLiteral("cnSection MouseDown"), [this, pixel] { cnSection_MouseDown(pixel.x(), pixel.y()); });
    });
    // A resize before opening is dropped, since Event_Open sets the box and draws the strip
    // itself.
    connect(cnSectionHost, &CanvasHost::resized, this, [this] {
        if (!opened)
            return;
        handlers.shown(QStringLiteral("cnSection Resized"), [this] {
            RedimLocVw();
            MarkLocation();
        });
    });
    connect(slLocation, &NoChangeSlider::TellWindowValueChanged, this, [this] {
        handlers.shown(QStringLiteral("slLocation TellWindowValueChanged"), [this] { slLocation_TellWindowValueChanged(); });
    });
}

// Runs once, from the constructor; showDesignAgain() repeats only the part that fills in the
// values.
void winConstraint::openControls()
{
    Kayak& k = *App::instance().Vorn;
    showDesignValues();
    // The palette's colours once: a colour picked while the window is open
    // stays when the design is shown again.
    const Palette& p = *k.PAL;
    squareOpen(cnBirdSeam, p.colorBirdSeam);
    squareOpen(cnBirdWater, p.colorBirdWater);
    squareOpen(cnSideSeam, p.colorSideSeam);
    squareOpen(cnRocker, p.colorRocker);
    squareOpen(cnSideDeck, p.colorSideDeck);
    squareOpen(cnLocation, p.colorLocation);
    squareOpen(cnMaxWatAng, p.colorWatAng);
    squareOpen(cnMaxKeelAng, p.colorKeelAng);
    squareOpen(cnAddAng, p.colorAddAng);
    seMenu->setVisible(false);
}

void winConstraint::showDesignValues()
{
    handlers.shown(QStringLiteral("Open"), [this] {
        // The last number is the Shift-Control step of the arrows. The additional angle opens with
        // 0 as its least value, and cbUnderwaterAng_Open() raises that to 1 when the side is
        // constrained, so it must stay after angleOpen().
        angleOpen(water(), 60, 90, 5);
        angleOpen(keel(), 60, 90, 5);
        angleOpen(additional(), 0, 9, 3);
        efAreaTooSmall_Open();
        cbUnderwaterAng_Open();
    });
}

bool winConstraint::typedValueChangesDesign(const EntryLineEdit& field) const
{
    // A field in another top-level window gives false without its text being compared.
    return field.window() == this && field.typedValueDiffers();
}

void winConstraint::showDesignAgain()
{
    showDesignValues();
    // Before opening, the fields are enough; Event_Open does the rest.
    if (!opened)
        return;
    handlers.shown(QStringLiteral("showDesignAgain"), [this] {
        Kayak& k = *App::instance().Vorn;
        showSideControls(k.XG->iSideConstraint == 1);
        UpperLowerLocation();
        // The station stays where it is within the design's limits; the
        // slider follows quietly and stays armed.
        const int station = std::clamp(locationCM, bowLimitCM, sternLimitCM);
        // With limits 40 and 280, station 300 becomes 280 while 150 stays. std::clamp requires
        // that the bow limit is not above the stern limit.
        locationCM = station;
        // The earlier state is put back rather than simply set to true, so a slider that was not
        // yet armed stays that way.
        const bool armed = slLocation->respondToChange;
        slLocation->respondToChange = false;
        slLocation->setMaximum(sternLimitCM);
        slLocation->setMinimum(bowLimitCM);
        slLocation->setValue(station);
        slLocation->respondToChange = armed;
        stLocation->setText(QString::number(slLocation->value()));
        // The same order as on opening: the corner for the new station and the view box come
        // before the drawing that uses them.
        GetIntersectionPoint();
        RedimXS();
        DrawLocationXS(slLocation->value());
        MarkLocation();
    });
}
