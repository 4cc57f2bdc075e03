// The output window's life: failure boundary, binding and opening of its
// controls, its Open event, the after-open step and its timers.
#include "output/widgets/winOutput.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/ArrowLimitedMod.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/Palette.h"
#include "core/Pref.h"
#include "core/WindowManager.h"
#include "core/widgets/WindowLayout.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "output/DXF.h"
#include "output/PaperScale.h"
#include "output/SectionRange.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace {

// The size without the menu bar; Event_Open adds the bar's height to the second figure.
constexpr int DesignWidth = 1020;
constexpr int DesignHeight = 722;

Kayak& design()
{
    return *App::instance().Vorn;
}

// The stored hull length in millimetres. The callers divide by ten where they need centimetres.
int lengthMM()
{
    return design().storedNow(WriteReadCore::iLength);
}

}  // namespace

// Connects the controls to their handlers and is meant to run once per window, since a second
// connect would run each handler twice. Most connections go through handlers.shown with a name for
// the control and event, so that a failure there stays inside the handler.
void winOutput::bindControls()
{
    connect(efStart, &EditField_PosIntegerMemory::TellWindowLostFocus, this,
            [this] { handlers.shown(QStringLiteral("efStart TellWindowLostFocus"), [this] { efStart_TellWindowLostFocus(); }); });
    connect(efEnd, &EditField_PosIntegerMemory::TellWindowLostFocus, this,
            [this] { handlers.shown(QStringLiteral("efEnd TellWindowLostFocus"), [this] { efEnd_TellWindowLostFocus(); }); });
    connect(efInterval, &EditField_PosIntegerMemory::TellWindowLostFocus, this, [this] {
        handlers.shown(QStringLiteral("efInterval TellWindowLostFocus"), [this] { efInterval_TellWindowLostFocus(); });
    });
    connect(laStart, &ArrowLimitedMod::click, this,
            [this] { handlers.shown(QStringLiteral("laStart click"), [this] { laStart_click(); }); });
    connect(laEnd, &ArrowLimitedMod::click, this,
            [this] { handlers.shown(QStringLiteral("laEnd click"), [this] { laEnd_click(); }); });
    connect(laInterval, &ArrowLimitedMod::click, this,
            [this] { handlers.shown(QStringLiteral("laInterval click"), [this] { laInterval_click(); }); });
    connect(pbEntire, &QPushButton::clicked, this,
            [this] { handlers.shown(QStringLiteral("pbEntire Action"), [this] { pbEntire_Action(); }); });

    // The world box is set before the drawing, because the locator is drawn in the box of the
    // chosen view. The connections below copy this lambda, as the local is gone when they run.
    auto redimensionAndRedraw = [this] {
        handlers.shown(QStringLiteral("rbLoc Action"), [this] {
            RedimensionCanvas();
            ClearLocateSections();
        });
    };
    // Changing the view toggles both radio buttons, one off and one on. Acting on the one that
    // goes on gives a single redraw per change.
    connect(rbBirdLoc, &QRadioButton::toggled, this, [redimensionAndRedraw](bool on) {
        if (on)
            redimensionAndRedraw();
    });
    connect(rbSideLoc, &QRadioButton::toggled, this, [redimensionAndRedraw](bool on) {
        if (on)
            redimensionAndRedraw();
    });
    // The seven colour squares share one handler. The pointer is captured by value, so each
    // connection keeps its own square.
    for (squColor* s : {cnBirdSeam, cnBirdWater, cnSideSeam, cnRocker, cnSideDeck, cnSkin, cnProfile})
        connect(s, &squColor::mouseUp, this, [this, s] {
            handlers.shown(QStringLiteral("squColor MouseUp"), [this, s] { squareMouseUp(s); });
        });

    connect(slLocXS, &NoChangeSlider::TellWindowValueChanged, this, [this] {
        handlers.shown(QStringLiteral("slLocXS TellWindowValueChanged"), [this] { slLocXS_TellWindowValueChanged(); });
    });
    connect(slDXF_Accurate, &NoChangeSlider::TellWindowValueChanged, this, [this] {
        handlers.shown(QStringLiteral("slDXF_Accurate TellWindowValueChanged"),
                       [this] { slDXF_Accurate_TellWindowValueChanged(); });
    });

    // The file buttons call their actions directly. Those actions disable the controls through
    // whileBusy while they run.
    connect(pbGridFile, &QPushButton::clicked, this, [this] { pbGridFile_Action(); });
    // Ignores the button that goes off, so DL takes its value from the newly selected one.
    connect(rbTab, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            DL = QStringLiteral("\t");
    });
    connect(rbComma, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            DL = QStringLiteral(",");
    });
    connect(laGridX, &ArrowLimited::click, this,
            [this] { handlers.shown(QStringLiteral("laGridX click"), [this] { laGridX_click(); }); });
    // clicked reports the user's action, unlike toggled, so code can set this box without bringing
    // up the warning.
    connect(cbGridSkin, &QCheckBox::clicked, this,
            [this] { handlers.shown(QStringLiteral("cbGridSkin Action"), [this] { cbGridSkin_Action(); }); });
    connect(laGridSkin, &ArrowLimited::click, this,
            [this] { handlers.shown(QStringLiteral("laGridSkin click"), [this] { laGridSkin_click(); }); });
    connect(cbPaperSkin, &QCheckBox::clicked, this,
            [this] { handlers.shown(QStringLiteral("cbPaperSkin Action"), [this] { cbPaperSkin_Action(); }); });
    connect(laPaperSkin, &ArrowLimited::click, this,
            [this] { handlers.shown(QStringLiteral("laPaperSkin click"), [this] { laPaperSkin_click(); }); });
    connect(laScale, &ArrowLimited::click, this,
            [this] { handlers.shown(QStringLiteral("laScale click"), [this] { laScale_click(); }); });
    connect(pbLifesize, &QPushButton::clicked, this,
            [this] { handlers.shown(QStringLiteral("pbLifesize Action"), [this] { pbLifesize_Action(); }); });
    connect(pbPrintFile, &QPushButton::clicked, this, [this] { pbPrintFile_Action(); });
    connect(pbPrintProfile, &QPushButton::clicked, this, [this] { pbPrintProfile_Action(); });
    // Also clicked and not toggled: pbPrintProfile_Action unticks both boxes after printing, and
    // that must not run endBoxAction.
    connect(cbBow, &QCheckBox::clicked, this,
            [this] { handlers.shown(QStringLiteral("cbBow Action"), [this] { endBoxAction(cbBow); }); });
    connect(cbStern, &QCheckBox::clicked, this,
            [this] { handlers.shown(QStringLiteral("cbStern Action"), [this] { endBoxAction(cbStern); }); });
    connect(laProfileLength, &ArrowLimited::click, this,
            [this] { handlers.shown(QStringLiteral("laProfileLength click"), [this] { laProfileLength_click(); }); });
    connect(pbDXF_File, &QPushButton::clicked, this, [this] { pbDXF_File_Action(); });
    // The controls exist before Event_Open makes the mesh object, so the pointer is tested first.
    connect(cbBothSide, &QCheckBox::clicked, this, [this](bool on) {
        if (TheDXF)
            TheDXF->SetBothSides(on);
    });
    // toggled also follows changes made by code. When Event_Open sets the box from
    // CheckPointToLine, this writes the same value back.
    connect(cbToLine, &QCheckBox::toggled, this, [this](bool on) {
        if (TheDXF)
            TheDXF->CheckPointToLine = on;
    });

    // A QLabel has no click signal, so the presses on the two read-outs are caught in eventFilter.
    stGridSkin_->installEventFilter(this);
    stPaperSkin_->installEventFilter(this);

    connect(tiShortlyAfterOpen, &QTimer::timeout, this, [this] { tiShortlyAfterOpen_Action(); });
    connect(tiPositionScrollXS, &QTimer::timeout, this, [this] { tiPositionScrollXS_Action(); });
    connect(tiTurnOnScrollXS, &QTimer::timeout, this, [this] { tiTurnOnScrollXS_Action(); });
    connect(tiSkinDraw, &QTimer::timeout, this, [this] { tiSkinDraw_Action(); });
    connect(tiImpVisible, &QTimer::timeout, this, [this] { tiImpVisible_Action(); });
    connect(tiRedrawSection, &QTimer::timeout, this, [this] { tiRedrawSection_Action(); });
    connect(tiTitleMessage, &QTimer::timeout, this, [this] { tiTitleMessage_Action(); });
}

// The controls' opening values, from the design of this moment.
void winOutput::openControls()
{
    const Kayak& k = design();
    const int L = lengthMM();
    // Whole centimetres, with the rest cut off: 4876 mm gives 487.
    const int C = L / 10;
    // The current station's whole centimetres, kept within the fields' limits.
    const int station = k.iLocation / 10;
    // One row for each field together with its arrows, so both get the same limits.
    struct Range {
        EditField_PosIntegerMemory* field;
        ArrowLimitedMod* stepper;
        int minimum;
        int maximum;
        int value;
    };
    // The start may be 0, while the end and the interval begin at 1. Start and end both open at
    // the current station and the interval at 5 cm; a station at 2437 mm opens as 243.
    const Range ranges[] = {
        {efStart, laStart, 0, SectionRange::startMax(L), station},
        {efEnd, laEnd, 1, SectionRange::endMax(L), station},
        {efInterval, laInterval, 1, SectionRange::intervalMax(L), 5},
    };
    for (const Range& r : ranges) {
        // std::clamp needs a lower bound that is not above the upper one. On a very short hull the
        // computed maximum could fall below the minimum, so it is raised to it here.
        const int maximum = std::max(r.minimum, r.maximum);
        r.field->maxAllow = maximum;
        r.field->minAllow = r.minimum;
        r.field->value = std::clamp(r.value, r.minimum, maximum);
        // The remembered value starts equal to the shown one, so the field has a valid number to
        // go back to.
        r.field->lastValue = r.field->value;
        r.field->value2Text();
        r.field->setAlignment(Qt::AlignHCenter);
        // The arrows get limits and jumps here. Their values follow in Event_Open, taken from the
        // fields.
        r.stepper->setMaxAllow(maximum);
        r.stepper->setMinAllow(r.minimum);
        r.stepper->jump = 1;
        r.stepper->shiftJump = 5;
        r.stepper->shiftControlJump = 10;
    }
    // Start and end were clamped against different limits, so the end could come out smaller. It
    // is raised to the start, together with its remembered value and text.
    if (efEnd->value < efStart->value) {
        efEnd->value = efStart->value;
        efEnd->lastValue = efEnd->value;
        efEnd->value2Text();
    }

    const Palette& pal = *k.PAL;
    const std::pair<squColor*, QColor> squares[] = {
        {cnBirdSeam, pal.colorBirdSeam}, {cnBirdWater, pal.colorBirdWater}, {cnSideSeam, pal.colorSideSeam},
        {cnRocker, pal.colorRocker},     {cnSideDeck, pal.colorSideDeck},   {cnSkin, pal.colorSkin},
        {cnProfile, pal.colorProfile}};
    for (const auto& [s, colour] : squares) {
        // The present and the default colour are both set from the palette, so a square opens with
        // nothing changed.
        s->myColor = colour;
        s->defaultColor = colour;
        s->update();
    }

    // Keeps the slider from answering while the window is set up. tiTurnOnScrollXS_Action lets it
    // respond again.
    slLocXS->respondToChange = false;
    stLocXS->setText(QString::number(slLocXS->value()));

    struct Stepper {
        ArrowLimited* arrows;
        int minimum, maximum, value, shift, shiftControl;
    };
    // The figures are minimum, maximum, opening value, shift jump and shift-control jump. The grid
    // step opens at 10 mm in a range of 1 to 20, both skins at 1 mm and the scale at its highest
    // step.
    const Stepper steppers[] = {{laGridX, 1, 20, 10, 2, 5},
                                {laGridSkin, 1, 35, 1, 2, 5},
                                {laPaperSkin, 1, 35, 1, 2, 5},
                                {laScale, 1, 10, 10, 2, 3}};
    for (const Stepper& s : steppers) {
        // The limits go in before the value, so the opening value is set against the new range and
        // not the old one.
        s.arrows->setMaxAllow(s.maximum);
        s.arrows->setMinAllow(s.minimum);
        s.arrows->setValue(s.value);
        s.arrows->jump = 1;
        s.arrows->shiftJump = s.shift;
        s.arrows->shiftControlJump = s.shiftControl;
    }
    // Read back from the arrows, so this has to follow the loop that sets them.
    stGridSkinImp->setText(imperialOf(laGridSkin->value()));
    stPaperSkinImp->setText(imperialOf(laPaperSkin->value()));
    // The 10 is the step laScale has just been given; the two have to be changed together.
    stScaleLength->setText(PaperScale::lengthText(10, L, App::instance().Prefer->Imperial));

    // The profile runs at most 99 cm, and never beyond the hull's whole
    // centimetres.
    const int rounded = static_cast<int>(L * 0.1) / 10 * 10;
    // Above 80 the limit becomes 99, which is why C is compared as well. 4876 mm gives 99; 900 mm
    // gives 90, then 99, and C brings it back to 90; 750 mm gives 70. The outer 15 keeps the
    // maximum from falling below the stepper's minimum.
    const int longest = std::max(15, std::min(rounded > 80 ? 99 : rounded, C));
    laProfileLength->setMaxAllow(longest);
    laProfileLength->setMinAllow(15);
    laProfileLength->jump = 1;
    laProfileLength->shiftJump = 2;
    laProfileLength->shiftControlJump = 5;
    // Opens at 30 cm when the limit is above 30. A limit of exactly 30 opens at 15.
    laProfileLength->setValue(longest > 30 ? 30 : 15);

    // Muted before the value is set, so the opening position is not taken for a move by the user.
    slDXF_Accurate->respondToChange = false;
    slDXF_Accurate->setValue(50);
}

void winOutput::Event_Open()
{
    ShellWindow::Event_Open();
    App& app = App::instance();
    // The arrows copy the fields' values, so openControls must have filled the fields before this
    // event.
    laStart->setValue(efStart->value);
    laEnd->setValue(efEnd->value);
    laInterval->setValue(efInterval->value);
    // toggled reports changes alone, so a tab button that is already selected would not set DL.
    // The opening delimiter is therefore set directly.
    DL = QStringLiteral("\t");
    // The menu bar's height is added to the fixed height, so the bar takes nothing from the area
    // laid out for the controls.
    const int extra = WindowLayout::menuBarHeight(this);
    setFixedSize(DesignWidth, DesignHeight + extra);
    move(1, 44);
    seMenu->setVisible(false);
    // Comes before the canvases are set up, because the world boxes and the station drawing below
    // read the design's geometry.
    app.Vorn->UM->UpdateIfNecessary(QStringLiteral("allXS"));
    // Each opening gets a new mesh object, and assigning it to the pointer frees an earlier one.
    TheDXF = std::make_unique<DXF>();
    TheDXF->CheckPointToLine = true;
    cbToLine->setChecked(TheDXF->CheckPointToLine);

    // Both canvases get their world boxes, the station list is built and the
    // locator drawn before anything else needs them.
    cnSection->setImageSize(cnSectionHost->size());
    cnOutXS->setImageSize(cnOutXSHost->size());
    RedimensionCanvas();
    const Kayak& k = *app.Vorn;
    // Half the greatest width with a little to spare, used on both sides of the centre line: 560
    // mm gives 281, so the box runs from -281 to 281.
    const int h = (k.storedNow(WriteReadCore::iSeamMaxWth) + 2) / 2;
    cnOutXS->xMin = -h;
    cnOutXS->xMax = h;
    // Heights count upwards from zero, so the draft is negated. One unit more below and above
    // keeps the outline off the edge.
    cnOutXS->yMin = -k.storedNow(WriteReadCore::iRockMaxDrft) - 1;
    cnOutXS->yMax = k.SV->iHighestDeck + 1;
    // Follows the four limits, as the canvas works out its scale from them.
    cnOutXS->InitialDimension();
    cnOutXS->WhiteBackground();
    // The station list has to exist before the locator marks its stations. The preview is first
    // drawn later, in tiShortlyAfterOpen_Action.
    HowManyXS();
    ClearLocateSections();
}

void winOutput::Event_Close()
{
    // A timer left running would still fire after closing and draw or change labels in a closed
    // window.
    for (QTimer* t : {tiShortlyAfterOpen, tiPositionScrollXS, tiTurnOnScrollXS, tiSkinDraw, tiImpVisible,
                      tiRedrawSection, tiTitleMessage})
        t->stop();
}

void winOutput::tiShortlyAfterOpen_Action()
{
    try {
        DialogService::instance().beep();
        // The field holds centimetres and locationXS millimetres, so start 243 becomes 2430. The
        // drawing call may then move it to a selected station.
        locationXS = efStart->value * 10;
        DrawLocationCrossSection();
        // Muted before the range and value change below, so that these are not answered as if the
        // user had moved the slider.
        TurnOffScrollXS();
        // Read after the drawing, so the slider shows the station that was really drawn and not
        // the one asked for.
        const int shown = locationXS / 10;
        // With fewer than two stations there is nothing to scroll through, so the range shrinks to
        // the one value.
        if (numLoc < 2)
            slLocXS->setRange(shown, shown);
        slLocXS->setValue(shown);
    } catch (const std::exception&) {
        FailureReporter::log(QStringLiteral("Exception: winOutput tiShortlyAfterOpen Action"));
        FailureReporter::show(
            QStringLiteral("Exception -  CLASS: winOutput * CONTROL: tiShortlyAfterOpen * EVENT: Action"));
    }
}

bool winOutput::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // Pairs each thickness read-out with its imperial label; any other watched object gives
        // null and is left alone.
        QLabel* imperial = watched == stGridSkin_ ? stGridSkinImp : (watched == stPaperSkin_ ? stPaperSkinImp : nullptr);
        if (imperial) {
            imperial->setVisible(true);
            tiImpVisible->start();
        }
    }
    // The press is passed on to the base class, so showing the label does not use up the event.
    return ShellWindow::eventFilter(watched, event);
}

void winOutput::TurnOffScrollXS()
{
    // Callers mute the slider first and move it afterwards. Each new call restarts the timer, so
    // the slider stays muted until the last of several moves has settled.
    slLocXS->respondToChange = false;
    tiTurnOnScrollXS->start();
}

void winOutput::tiTurnOnScrollXS_Action()
{
    slLocXS->respondToChange = true;
    // openControls muted the accuracy slider too, and this shared timer is what frees it after
    // opening.
    slDXF_Accurate->respondToChange = true;
}

void winOutput::tiPositionScrollXS_Action()
{
    TurnOffScrollXS();
    // Brings the slider to the station the preview snapped to, in centimetres. The call above has
    // to come first, or this move would ask for another drawing.
    slLocXS->setValue(locationXS / 10);
}

void winOutput::tiSkinDraw_Action()
{
    handlers.shown(QStringLiteral("tiSkinDraw Action"), [this] { DrawSkin(); });
}

void winOutput::tiImpVisible_Action()
{
    // One timer serves the four labels, so showing one of them also postpones the hiding of the
    // others that are visible.
    for (QLabel* l : {stGridSkinImp, stGridX_Imp, stPaperSkinImp, stProfileLengthImp})
        l->setVisible(false);
}

void winOutput::tiRedrawSection_Action()
{
    // Bow, stern and profile length changes arrive here together, so several quick ones cost one
    // redraw of the locator.
    handlers.shown(QStringLiteral("tiRedrawSection Action"), [this] { ClearLocateSections(); });
}

void winOutput::TitleMessage(const QString& text, int seconds)
{
    setWindowTitle(text);
    // QTimer counts milliseconds, so 3 seconds becomes 3000.
    tiTitleMessage->setInterval(seconds * 1000);
    // A second message replaces the first and restarts the timer, so it stays for its own full
    // time.
    tiTitleMessage->start();
}

void winOutput::tiTitleMessage_Action()
{
    // The standing title is fetched again instead of being saved beforehand, so overlapping
    // messages cannot leave an old message as the title.
    setWindowTitle(titleText());
}
