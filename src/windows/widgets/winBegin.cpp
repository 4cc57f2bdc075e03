/*
 * Builds and runs the start window, where a user creates a design, loads the tutor kayak, opens a
 * design file or reopens one from the Recent list. The constructor creates and connects the
 * controls before giving them limits and starting values; Event_Open later fills the Recent list.
 * Each measure is an edit field paired with an arrow stepper and an imperial hint, and the
 * handlers carry a change in one over to the others. Clicking a recent row stores its figures in
 * members, which a timer then shows in a pop-up. A design file that fails to open leaves the
 * window up for another choice.
 */
#include "windows/widgets/winBegin.h"

#include "app/App.h"
#include "controls/widgets/ArrowCustomLimited.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_KayakName.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/Ef_PosIntKgMmCubed.h"
#include "controls/widgets/FieldCommit.h"
#include "controls/widgets/TaNoHighAsciiNoTilde.h"
#include "core/AppFolders.h"
#include "core/BundlePictures.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/PixelFont.h"
#include "core/WindowManager.h"
#include "core/general/UnitText.h"
#include "core/widgets/PanelClickFocus.h"
#include "core/widgets/WindowLayout.h"
#include "design/DesignOpener.h"
#include "design/WriteReadCore.h"
#include "design/widgets/DesignCommand.h"
#include "design/widgets/EditedDesign.h"
#include "design/widgets/WindowHandlers.h"
#include "persistence/DesignFileLayout.h"
#include "persistence/DesignFolders.h"
#include "persistence/RecentDesigns.h"
#include "windows/StartDesign.h"
#include "windows/widgets/LinedColumnList.h"
#include "windows/widgets/winCurveArea.h"
#include "windows/widgets/winDesignFolder.h"
#include "windows/widgets/winRecentParameter.h"
#include "windows/widgets/winSideview.h"
#include "windows/widgets/winSnapshot.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#include <exception>

// A QPointer turns null by itself when the window is deleted, so instance() is not left holding a
// dangling address.
QPointer<winBegin> winBegin::single;

namespace {

constexpr int SmallSystem = 11;
// The longest name that efName_TextChange lets stand, in characters.
constexpr int NameLimit = 18;
const QColor grey(0x7F, 0x7F, 0x7F);
const QColor lightGrey(0xCC, 0xCC, 0xCC);

using EditedDesign::design;

WriteReadCore& core()
{
    return *design().kayakCore;
}

// One start gives one timeout, after period milliseconds; a handler that is to run again needs
// another start.
QTimer* timer(QObject* owner, const char* name, int period)
{
    QTimer* t = WindowLayout::singleShotTimer(owner, period);
    t->setObjectName(QLatin1String(name));
    return t;
}

// A stepper's limits, its three steps and its value, in that order.
template <class Stepper>
void setSteps(Stepper* stepper, int least, int most, int jump, int shiftJump, int shiftControlJump, int value)
{
    // The value goes in last, when the limits it has to lie within are already set.
    stepper->setMaxAllow(most);
    stepper->setMinAllow(least);
    stepper->jump = jump;
    stepper->shiftJump = shiftJump;
    stepper->shiftControlJump = shiftControlJump;
    stepper->setValue(value);
}

// The five-line report of a failure in a control's handler.
QString controlFailure(const char* control, const char* event, const char* handler)
{
    return FailureReporter::controlBlock(QStringLiteral("winBegin"), QLatin1String(control), QLatin1String(event),
                                         QStringLiteral("winBegin.") + QLatin1String(handler));
}

// Brings the next window to the front.
void showInFront(QWidget* window)
{
    // show() alone changes nothing for a window that is already visible, so raise() is needed to
    // bring it forward.
    window->show();
    window->raise();
}

}  // namespace

winBegin* winBegin::instance()
{
    // Only a newly made window is shown here. A live one is returned as it stands, neither shown
    // again nor raised.
    if (!isLive(single)) {
        single = new winBegin;
        single->show();
    }
    return single;
}

winBegin::winBegin()
    : ShellWindow(WindowManager::Begin, QStringLiteral("Start Kayak Design"), Title::Fixed, true)
{
    // The order is fixed: Layout makes area, the parent of the controls, and openControls writes
    // to controls that CreateControls has made.
    Layout();
    CreateControls();
    openControls();
}

void winBegin::Layout()
{
    setWindowTitle(QStringLiteral("Start Kayak Design"));
    // CustomizeWindowHint switches off the default title bar buttons, and the hints listed after
    // it bring back the title and the minimise button but no close button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    area = WindowLayout::contentArea(this);
    PanelClickFocus::watch(area);
    // The menu bar's height is added on top, so the content keeps its full ContentHeight.
    setFixedSize(ContentWidth, ContentHeight + WindowLayout::menuBarHeight(this));
}

void winBegin::CreateControls()
{
    // The second half sets a tab order that includes fields from the first, and bindHandlers
    // connects controls from both, so neither call can move up.
    _CreateControls0();
    _CreateControls1();
    bindHandlers();
}

void winBegin::_CreateControls0()
{
    const int system = PixelFont::SystemPixels;
    pbTutor = WindowLayout::button(area, nullptr, QStringLiteral("Tutor Kayak"), system, 24, 583, 120, 20);
    // ClickFocus keeps the button out of the Tab chain, yet a press on it still takes the focus. A
    // field being edited therefore loses focus on the press, before clicked is emitted on the
    // release.
    pbTutor->setFocusPolicy(Qt::ClickFocus);
    pbOpenDesign = WindowLayout::button(area, nullptr, QStringLiteral("Open Design..."), system, 24, 547, 120, 20);
    pbOpenDesign->setFocusPolicy(Qt::ClickFocus);
    stProgramName = WindowLayout::label(area, nullptr, QStringLiteral("HalvorenLT"), 18, 397, 19, 300, 20);
    stProgramName->setFont(PixelFont::system(18, true));
    stProgramName->setAlignment(Qt::AlignCenter);
    WindowLayout::setTextColor(stProgramName, QColor(0x00, 0x00, 0xFF));
    stKayakDesign = WindowLayout::label(area, nullptr, QStringLiteral("Kayak Design Software"), 13, 397, 41, 300, 20);
    stKayakDesign->setAlignment(Qt::AlignCenter);
    stNote = WindowLayout::label(area, nullptr, QStringLiteral("Design Note"), 13, 365, 155, 90, 20);
    stNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stNote->setToolTip(QStringLiteral("This note will be saved with the design. It can be viewed in the Particulars "
                                      "window (Tool Menu: Particulars)"));
    stLength = WindowLayout::label(area, nullptr, QStringLiteral("Length"), system, 724, 120, 50, 20);
    stLength->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tfLength = new Ef_PosIntCmMm(area);
    tfLength->setFont(PixelFont::system(12));
    WindowLayout::place(tfLength, nullptr, 778, 120, 46, 22);
    udaLen = new ArrowLimited(area);
    WindowLayout::place(udaLen, nullptr, 831, 121, 13, 23);
    lzLengthImp = WindowLayout::label(area, nullptr, QStringLiteral("Length"), 12, 857, 120, 46, 20);
    WindowLayout::setTextColor(lzLengthImp, grey);
    pbNew = WindowLayout::button(area, nullptr, QStringLiteral("Create"), system, 973, 583, 80, 20);
    // Stays disabled until efName_TextChange sees some text in the name field.
    pbNew->setEnabled(false);
    pbNew->setFocusPolicy(Qt::ClickFocus);
    pbNew->setToolTip(QStringLiteral("A name has to be provided before you can create a design."));
    Line1 = WindowLayout::line(area, nullptr, 360, 77, 358, 619, lightGrey);
    gbWidth = WindowLayout::groupBox(area, QString(), system, 706, 155, 205, 130);
    rbFat = WindowLayout::radio(gbWidth, QStringLiteral("More Stable, Wide"), system, 728, 177, 174, 20);
    rbAve = WindowLayout::radio(gbWidth, QStringLiteral("Average"), system, 728, 209, 100, 20);
    rbThin = WindowLayout::radio(gbWidth, QStringLiteral("Less Stable, Narrow"), system, 728, 241, 158, 20);
    cnHV_Icon = new QLabel(area);
    cnHV_Icon->setObjectName(QStringLiteral("cnHV_Icon"));
    WindowLayout::place(cnHV_Icon, nullptr, 412, 14, 48, 48);
    cnHV_Icon->setFocusPolicy(Qt::NoFocus);
    cnHV_Icon->setPixmap(QPixmap::fromImage(BundlePictures::HalvorenIcon48()));

    lbOldDesign = new LinedColumnList(18, area);
    lbOldDesign->setFont(PixelFont::system(system));
    WindowLayout::place(lbOldDesign, nullptr, 24, 118, 324, 360);
    lbOldDesign->setColumnCount(3);
    lbOldDesign->setSelectionMode(QAbstractItemView::SingleSelection);
    lbOldDesign->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbOldDesign->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lbOldDesign->header()->setStretchLastSection(false);
    lbOldDesign->setColumnWidth(0, 174);
    lbOldDesign->setColumnWidth(1, 150);
    // The hidden third column carries the design's database key as text. lbOldDesign_CellClick and
    // pbDelete_Action read it back with text(2), so its position must not change.
    lbOldDesign->setColumnHidden(2, true);
    // These captions are an ordinary row, which fillRecentList removes when it clears the list.
    lbOldDesign->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("Name"), QStringLiteral("Last Opened")}));
    // Lets eventFilter see the pointer leave the list, which closes the pop-up.
    lbOldDesign->installEventFilter(this);

    Line3 = WindowLayout::line(area, nullptr, 0, 77, 1073, 77, lightGrey);
    lzName = WindowLayout::label(area, nullptr, QStringLiteral("Name"), 13, 370, 120, 85, 21);
    lzName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pbOpenOld = WindowLayout::button(area, nullptr, QStringLiteral("Open"), 10, 284, 490, 54, 15);
    pbOpenOld->setEnabled(false);
    stRecent = WindowLayout::label(area, nullptr, QStringLiteral("Recent"), 14, 131, 89, 100, 20);
    stRecent->setFont(PixelFont::system(14, true));
    stRecent->setAlignment(Qt::AlignCenter);
    Line4 = WindowLayout::line(area, nullptr, 0, 529, 348, 527, lightGrey);
    stNew = WindowLayout::label(area, nullptr, QStringLiteral("New"), 14, 600, 88, 196, 20);
    stNew->setFont(PixelFont::system(14, true));
    stNew->setAlignment(Qt::AlignCenter);
    tiActivateOpenDesign = timer(this, "tiActivateOpenDesign", 4000);
    tiShowNew = timer(this, "tiShowNew", 10000);
    efName = new Ef_KayakName(area);
    efName->reservedLeaveMessage =
        QStringLiteral("RazivEvoza is reserved and cannot be used as the name of a new design.");
    efName->setFont(PixelFont::system(12));
    WindowLayout::place(efName, nullptr, 467, 120, 198, 22);
    taNote = new TaNoHighAsciiNoTilde(area);
    taNote->setFont(PixelFont::system(12));
    // Tab moves on to the next field instead of going into the note as a character; without this
    // the tab order would stop here.
    taNote->setTabChangesFocus(true);
    taNote->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WindowLayout::place(taNote, nullptr, 467, 155, 203, 408);
}

void winBegin::_CreateControls1()
{
    const int system = PixelFont::SystemPixels;
    gbDisplace = WindowLayout::groupBox(area, QStringLiteral("Design Displacement"), system, 709, 303, 267, 251);
    // Positions inside the group are still written in window coordinates, and the group is passed
    // as the second argument. This button's 811, 436 lies 102 across and 133 down from the group's
    // corner at 709, 303.
    pbAddWt = WindowLayout::button(gbDisplace, gbDisplace, QStringLiteral("Add"), SmallSystem, 811, 436, 60, 17);
    pbAddWt->setFocusPolicy(Qt::ClickFocus);
    // Takes top before left, the reverse of WindowLayout::label. The text given here is a
    // placeholder that imperial() replaces when openControls runs.
    const auto hint = [this](int top, int left, int width, int pixels) {
        QLabel* l = WindowLayout::label(gbDisplace, gbDisplace, QStringLiteral("lbs"), pixels, left, top, width, 21);
        WindowLayout::setTextColor(l, grey);
        return l;
    };
    stKayakWtImp = hint(373, 890, 45, SmallSystem);
    stPaddlerWtImp = hint(347, 890, 45, SmallSystem);
    stGearWtImp = hint(398, 890, 45, SmallSystem);
    const auto weightField = [this](int top, int characters) {
        auto* f = new EditField_PosIntegerMemory(gbDisplace);
        f->setFont(PixelFont::system(SmallSystem));
        f->setMaxLength(characters);
        WindowLayout::place(f, gbDisplace, 824, top, 35, 21);
        return f;
    };
    const auto weightStepper = [this](int top) {
        auto* s = new ArrowCustomLimited(gbDisplace);
        WindowLayout::place(s, gbDisplace, 868, top, 13, 23);
        return s;
    };
    // The character counts fit the limits set in openControls: three digits for up to 340 and 200,
    // two for up to 90. Raising a limit past its digit count means changing the count here too.
    tfPaddlerWt = weightField(348, 3);
    tfKayakWt = weightField(373, 2);
    udaPaddlerWt = weightStepper(348);
    udaKayakWt = weightStepper(373);
    udaGearWt = weightStepper(398);
    tfGearWt = weightField(398, 3);
    const auto caption = [this](const QString& text, int top) {
        QLabel* l = WindowLayout::label(gbDisplace, gbDisplace, text, SmallSystem, 749, top, 70, 21);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    stKayakWt = caption(QStringLiteral("Kayak"), 373);
    stGearWt = caption(QStringLiteral("Gear"), 398);
    stPaddlerWt = caption(QStringLiteral("Paddler(s)"), 348);
    Line5 = WindowLayout::line(gbDisplace, gbDisplace, 710, 477, 973, 476, grey);
    tfDisplacement = new Ef_PosIntKgMmCubed(gbDisplace);
    tfDisplacement->setFont(PixelFont::system(12));
    // Four digits are enough for the stepper's top value of 2550 kg.
    tfDisplacement->setMaxLength(4);
    WindowLayout::place(tfDisplacement, gbDisplace, 834, 502, 47, 22);
    udaDisplace = new ArrowLimited(gbDisplace);
    WindowLayout::place(udaDisplace, gbDisplace, 887, 502, 13, 23);
    stDisplacementImp = hint(502, 909, 64, system);
    stDisplacement = WindowLayout::label(gbDisplace, gbDisplace, QStringLiteral("Displacement (kg)"), system, 713, 501,
                                         117, 20);
    stDisplacement->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tiShowRecentPara = timer(this, "tiShowRecentPara", 300);
    pbDelete = WindowLayout::button(area, nullptr, QStringLiteral("Delete"), 10, 24, 490, 54, 15);
    pbDelete->setEnabled(false);
    pbDelete->setToolTip(QStringLiteral(
        "Deletes design from the Recent list. (The actual file will remain in the HalvorenDesigns folder)"));
    pbSnapshot = WindowLayout::button(area, nullptr, QStringLiteral("Snapshots"), 10, 263, 583, 85, 20);
    pbSnapshot->setToolTip(QStringLiteral("Old versions of boat designs"));
    tiSnapshotKayakOpen = timer(this, "tiSnapshotKayakOpen", 500);
    pbDesignFolder = WindowLayout::button(area, nullptr, QStringLiteral("Design Folder"), 10, 263, 555, 85, 20);
    pbDesignFolder->setToolTip(
        QStringLiteral("Show the designs that are currently in the default design folder (HalvorenDesigns)"));

    // Without these calls Tab would follow the order of creation, in which the weight fields and
    // steppers are mixed. setTabOrder works on pairs, so each chain is built link by link, once
    // both widgets of a pair exist: name, note, length, and then paddler, kayak, gear,
    // displacement.
    setTabOrder(efName, taNote);
    setTabOrder(taNote, tfLength);
    setTabOrder(tfPaddlerWt, tfKayakWt);
    setTabOrder(tfKayakWt, tfGearWt);
    setTabOrder(tfGearWt, tfDisplacement);
}

void winBegin::bindHandlers()
{
    const auto onPress = [this](QPushButton* button, void (winBegin::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    onPress(pbTutor, &winBegin::pbTutor_Action);
    onPress(pbOpenDesign, &winBegin::pbOpenDesign_Action);
    onPress(pbNew, &winBegin::pbNew_Action);
    onPress(pbOpenOld, &winBegin::pbOpenOld_Action);
    onPress(pbAddWt, &winBegin::pbAddWt_Action);
    onPress(pbDelete, &winBegin::pbDelete_Action);
    onPress(pbSnapshot, &winBegin::pbSnapshot_Action);
    onPress(pbDesignFolder, &winBegin::pbDesignFolder_Action);

    connect(tfLength, &Ef_PosIntCmMm::TellWindowLostFocus, this, &winBegin::tfLength_TellWindowLostFocus);
    connect(udaLen, &ArrowLimited::click, this, &winBegin::udaLen_click);
    connect(udaDisplace, &ArrowLimited::click, this, &winBegin::udaDisplace_click);
    connect(tfDisplacement, &Ef_PosIntKgMmCubed::TellWindowLostFocus, this,
            &winBegin::tfDisplacement_TellWindowLostFocus);
    const std::pair<EditField_PosIntegerMemory*, ArrowCustomLimited*> weights[] = {
        {tfPaddlerWt, udaPaddlerWt}, {tfKayakWt, udaKayakWt}, {tfGearWt, udaGearWt}};
    // Capturing the pair lets two handlers serve all three weights. The captures are copies of the
    // pointers, so they stay valid after the local array is gone.
    for (const auto& [field, stepper] : weights) {
        connect(field, &EditField_PosIntegerMemory::TellWindowLostFocus, this,
                [this, field, stepper] { weight_TellWindowLostFocus(field, stepper); });
        connect(stepper, &ArrowCustomLimited::click, this, [this, field, stepper] { weight_click(field, stepper); });
    }

    connect(efName, &QLineEdit::textChanged, this, &winBegin::efName_TextChange);
    connect(lbOldDesign, &QTreeWidget::itemClicked, this, &winBegin::lbOldDesign_CellClick);
    connect(lbOldDesign, &QTreeWidget::itemSelectionChanged, this, &winBegin::lbOldDesign_Change);
    connect(lbOldDesign, &QTreeWidget::itemDoubleClicked, this, &winBegin::lbOldDesign_DoubleClick);

    connect(tiActivateOpenDesign, &QTimer::timeout, this, &winBegin::tiActivateOpenDesign_Action);
    // Mode 1 closes the pop-up, so this timer ends a showing; the 300 ms timer below calls mode 0,
    // which opens it.
    connect(tiShowNew, &QTimer::timeout, this,
            [this] { WindowHandlers::shownAs(QStringLiteral("Exception: winBegin tiShowNew: Action"), [this] { visibleNew(1); }); });
    connect(tiShowRecentPara, &QTimer::timeout, this, [this] {
        WindowHandlers::shownAs(QStringLiteral("Exception: winBegin tiShowRecentPara: Action"), [this] { visibleNew(0); });
    });
    connect(tiSnapshotKayakOpen, &QTimer::timeout, this, &winBegin::tiSnapshotKayakOpen_Action);
    // Started once for each window, so half a second after creation the window looks for a file
    // waiting in fiKayakReadyToGo.
    tiSnapshotKayakOpen->start();
}

// The controls' Open events: limits, steps and starting values, and the
// hints in the current imperial preference.
void winBegin::openControls()
{
    // The lengths a design file may hold, so every new design opens again.
    tfLength->maxAllow = DesignFileLayout::maxLength;
    tfLength->minAllow = DesignFileLayout::minLength;
    // Field and stepper both begin at 5000 mm, so the first arrow click goes on from the length on
    // show.
    tfLength->Value = 5000;
    tfLength->OK_Promulgate();
    // The steps are 10, 100 and 200 mm; a plain click at 5000 moves to 5010 or 4990.
    setSteps(udaLen, DesignFileLayout::minLength, DesignFileLayout::maxLength, 10, 100, 200, 5000);
    rbAve->setChecked(true);

    const struct {
        EditField_PosIntegerMemory* field;
        ArrowCustomLimited* stepper;
        int most;
        int start;
    } weights[] = {{tfPaddlerWt, udaPaddlerWt, 340, 90}, {tfKayakWt, udaKayakWt, 90, 20}, {tfGearWt, udaGearWt, 200, 10}};
    // Field and stepper share the same limits and start, so neither can hold a weight that the
    // other would not allow. The lower limit of 0 lets a weight be left out of the sum.
    for (const auto& w : weights) {
        w.field->minAllow = 0;
        w.field->maxAllow = w.most;
        w.field->assignValue(w.start);
        setSteps(w.stepper, 0, w.most, 1, 5, 10, w.start);
    }

    tfDisplacement->maxAllow = StartDesign::greatestDisplacement;
    tfDisplacement->minAllow = StartDesign::leastDisplacement;
    // The field counts cubic centimetres and its stepper kilograms, 1000 to one, so 110000 and 110
    // are the same displacement. The starting weights add up to 120 kg, but they reach this field
    // only when Add is pressed.
    tfDisplacement->value = 110000;
    tfDisplacement->OK_Promulgate();
    setSteps(udaDisplace, 5, 2550, 1, 5, 10, 110);
    taNote->maxChar = 2000;

    // Fills the hints for the starting values; later each handler refreshes only the hint of its
    // own field.
    for (QWidget* field : {static_cast<QWidget*>(tfLength), static_cast<QWidget*>(tfPaddlerWt),
                           static_cast<QWidget*>(tfKayakWt), static_cast<QWidget*>(tfGearWt),
                           static_cast<QWidget*>(tfDisplacement)})
        imperial(field);
}

void winBegin::imperial(QWidget* field)
{
    WindowHandlers::shownAs(QStringLiteral("Exception: winBegin imperial"), [this, field] {
        const int mode = App::instance().Prefer->Imperial;
        // Mode 0 blanks the hint, 1 gives a length in feet and inches, 2 in decimal feet; weights
        // read the same in modes 1 and 2. Another number leaves the old text in place.
        if (mode != 0 && mode != 1 && mode != 2)
            return;
        QLabel* hint = nullptr;
        QString text;
        if (field == tfLength) {
            hint = lzLengthImp;
            text = mode == 1 ? GeneralMethods::sFeetInch(tfLength->Value) : GeneralMethods::sDecimalFeet(tfLength->Value);
        } else if (field == tfDisplacement) {
            hint = stDisplacementImp;
            // This value is in cubic centimetres, unlike the three weights, which are kilograms,
            // hence the separate conversion.
            text = GeneralMethods::sLbsFromCM_Cube(tfDisplacement->value);
        } else {
            const std::pair<EditField_PosIntegerMemory*, QLabel*> weights[] = {
                {tfPaddlerWt, stPaddlerWtImp}, {tfKayakWt, stKayakWtImp}, {tfGearWt, stGearWtImp}};
            for (const auto& [weight, label] : weights) {
                if (field == weight) {
                    hint = label;
                    text = GeneralMethods::sLbs(weight->value);
                }
            }
        }
        // A widget that matches none of the five fields leaves hint null, and nothing is written.
        if (hint)
            hint->setText(mode == 0 ? QString() : text);
    });
}

void winBegin::tfLength_TellWindowLostFocus()
{
    WindowHandlers::reportedAs(controlFailure("tfLength", "TellWindowLostFocus", "tfLength.TellWindowLostFocus"), [this] {
        // Leaving the field without a change ends here, since the stepper and the hint already
        // match it.
        if (tfLength->Value == tfLength->lastValue)
            return;
        udaLen->setValue(tfLength->Value);
        tfLength->OK_Promulgate();
        imperial(tfLength);
    });
}

void winBegin::udaLen_click()
{
    tfLength->Value = udaLen->value();
    // The limits are applied after the assignment and before OK_Promulgate, so the value passed on
    // has already been through them.
    tfLength->MaxMin();
    tfLength->OK_Promulgate();
    imperial(tfLength);
}

void winBegin::weight_TellWindowLostFocus(EditField_PosIntegerMemory* field, ArrowCustomLimited* stepper)
{
    // The stepper takes over the typed weight; otherwise the next arrow click would count from its
    // old value and overwrite the entry.
    stepper->setValue(field->value);
    imperial(field);
}

void winBegin::weight_click(EditField_PosIntegerMemory* field, ArrowCustomLimited* stepper)
{
    // The opposite direction to weight_TellWindowLostFocus: here the stepper leads and the field
    // follows.
    field->assignValue(stepper->value());
    imperial(field);
}

void winBegin::pbAddWt_Action()
{
    WindowHandlers::shownAs(QStringLiteral("Exception: winBegin pbAddWt: Action"), [this] {
        // Weights of 90, 20 and 10 kg give 120, stored as 120000 cubic centimetres. The greatest
        // possible sum is 340 + 90 + 200 = 630 kg.
        const int total = tfPaddlerWt->value + tfKayakWt->value + tfGearWt->value;
        tfDisplacement->value = total * 1000;
        tfDisplacement->maxMin();
        tfDisplacement->OK_Promulgate();
        // Read back from the field rather than from total, so a sum that maxMin had to change
        // reaches the stepper in its changed form.
        udaDisplace->setValue(tfDisplacement->value / 1000);
        imperial(tfDisplacement);
    });
}

void winBegin::tfDisplacement_TellWindowLostFocus()
{
    tfDisplacement->OK_Promulgate();
    imperial(tfDisplacement);
    // Integer division drops any part of a kilogram, as the stepper holds whole ones.
    udaDisplace->setValue(tfDisplacement->value / 1000);
}

void winBegin::udaDisplace_click()
{
    tfDisplacement->value = udaDisplace->value() * 1000;
    tfDisplacement->maxMin();
    tfDisplacement->OK_Promulgate();
    imperial(tfDisplacement);
}

void winBegin::efName_TextChange()
{
    WindowHandlers::shownAs(QStringLiteral("Exception: winBegin TextChange: efName"), [this] {
        if (efName->text().isEmpty()) {
            pbNew->setEnabled(false);
            return;
        }
        pbNew->setEnabled(true);
        // setText emits textChanged again and so re-enters this handler before the beep. A pasted
        // name of 19 characters is cut to 18; the inner call finds 18, which is within the limit,
        // and returns without a second message.
        if (efName->text().size() > NameLimit) {
            efName->setText(efName->text().left(NameLimit));
            DialogService::instance().beep();
            DialogService::instance().showMessage(QStringLiteral("Only allowed up to ") + QString::number(NameLimit)
                                                  + QStringLiteral(" characters for a name"));
        }
    });
}

void winBegin::pbNew_Action()
{
    WindowHandlers::shownAs(QStringLiteral("Exception: winBegin pbNew: Action"), [this] {
        if (efName->text().isEmpty()) {
            DialogService::instance().showMessage(QStringLiteral("Need to provide a name for your design"));
            efName->setFocus(Qt::OtherFocusReason);
            return;
        }
        // Average stands if no radio button is checked. The buttons exclude one another within
        // their group, so at most one of the tests below matches.
        int widthClass = StartDesign::Average;
        if (rbThin->isChecked())
            widthClass = StartDesign::Narrow;
        if (rbAve->isChecked())
            widthClass = StartDesign::Average;
        if (rbFat->isChecked())
            widthClass = StartDesign::Wide;
        const QString refusal = StartDesign::createNew(design(), efName->text(), taNote->text(), tfLength->Value,
                                                       widthClass, tfDisplacement->value);
        // An empty text means the design was created. Otherwise it holds the reason to show, and
        // the window stays open with the entries as they were.
        if (!refusal.isEmpty()) {
            DialogService::instance().showMessage(refusal);
            return;
        }
        showInFront(winSideview::instance());
        close();
    });
}

void winBegin::pbTutor_Action()
{
    WindowHandlers::shownAs(QStringLiteral("Exception: winBegin pbTutor: Action"), [this] {
        StartDesign::loadTutor(design());
        showInFront(winCurveArea::instance());
        close();
    });
}

void winBegin::pbOpenDesign_Action()
{
    WindowHandlers::shownAs(QStringLiteral("Exception: winBegin pbOpenDesign: Action"), [this] {
        // Takes over what is still being typed in a field before the file dialog comes up.
        FieldCommit::commitTyped();
        // The file is chosen before the design's entry begins. A file refused
        // or unread is told, and the start window stays for another try.
        const QString file = core().chooseFileToOpen();
        if (file.isEmpty())
            return;
        // Starts false, so it also counts as a failure when the callback is not run. Inside, &&
        // keeps GetNewKayakReady from running unless the file was opened.
        bool ready = false;
        const bool entered = DesignCommand::open([this, &ready, &file](const DesignWrite& write) {
            ready = core().openKayakFromDisk(write, file) == DesignOpener::Opened && core().GetNewKayakReady(write);
        });
        if (entered && ready)
            close();
    });
}

void winBegin::pbSnapshot_Action()
{
    WindowHandlers::reportedAs(controlFailure("pbSnapshot", "action", "pbSnapshot.Action"), [this] {
        FieldCommit::commitTyped();
        close();
        winSnapshot::instance()->show();
    });
}

void winBegin::pbDesignFolder_Action()
{
    WindowHandlers::reportedAs(controlFailure("pbDesignFolder", "Action", "pbDesignFolder.Action"), [this] {
        FieldCommit::commitTyped();
        close();
        winDesignFolder::instance()->show();
    });
}

void winBegin::tiActivateOpenDesign_Action()
{
    // Ends the four-second pause that a click on a recent row puts on this button.
    WindowHandlers::shownAs(QStringLiteral("Exception: winBegin tiActivateOpenDesign: Action"),
                            [this] { pbOpenDesign->setEnabled(true); });
}

bool winBegin::readAndReady(const QString& file, bool fromDesignsFolder)
{
    // The answer is true only if the design was entered, the file was read and GetNewKayakReady
    // agreed; callers close the window on it. A failed read returns from the callback early and
    // leaves this false.
    bool ready = false;
    const bool entered = DesignCommand::open([&](const DesignWrite& write) {
        WriteReadCore& c = core();
        if (!c.openSP(write, file))
            return;
        // Recorded only after a successful read, so a file that fails does not change where the
        // design is said to come from.
        c.designCameFromHalvorenDesigns = fromDesignsFolder;
        FieldCommit::commitTyped();
        ready = c.GetNewKayakReady(write);
    });
    return entered && ready;
}

void winBegin::tiSnapshotKayakOpen_Action()
{
    WindowHandlers::reportedAs(controlFailure("tiSnapshotKayakOpen", "Action", "tiSnapshotKayakOpen.Action"), [this] {
        App& app = App::instance();
        // An empty path is the usual case: no file is waiting, and the start window simply stays.
        if (app.fiKayakReadyToGo.isEmpty())
            return;
        FieldCommit::commitTyped();
        // This has to be a copy, because the member is emptied before the file is read.
        const QString file = app.fiKayakReadyToGo;
        // Taken once: a file that cannot be read is not tried again by
        // the next start window.
        app.fiKayakReadyToGo.clear();
        if (readAndReady(file, DesignFolders::liesInDesignsFolder(file)))
            close();
    });
}

void winBegin::Event_Open()
{
    try {
        MemoryDatabase& memory = core().rsqlDB;
        if (memory.needsCreating()) {
            try {
                // Creating the file reports its own failures and never
                // replaces a database in use.
                memory.createMemory();
            } catch (const std::exception& failure) {
                FailureReporter::log(QString::fromUtf8(failure.what()));
            }
        }
        // Without a database file the list is skipped and the window still opens. If there is one
        // but the listing fails, the base class's opening step is not reached.
        if (memory.hasDatabaseFile() && !fillRecentList())
            return;
        ShellWindow::Event_Open();
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winBegin Open"));
    }
}

bool winBegin::fillRecentList()
{
    lbOldDesign->clear();
    QList<RecentDesigns::Row> rows;
    const bool pruned = RecentDesigns::listAndPrune(core().rsqlDB, rows);
    // Rows already collected are shown even when listAndPrune reports failure; the caller learns
    // of that through the result. The third text is the key for the hidden column.
    for (const RecentDesigns::Row& row : rows)
        lbOldDesign->addTopLevelItem(new QTreeWidgetItem({row.name, row.lastOpened, QString::number(row.key)}));
    return pruned;
}

void winBegin::Event_Close()
{
    // The timers stop before the pop-up closes; otherwise tiShowRecentPara could fire afterwards
    // and open it again over a closed window.
    tiActivateOpenDesign->stop();
    tiShowNew->stop();
    tiShowRecentPara->stop();
    closeWinRecent();
    ShellWindow::Event_Close();
}

void winBegin::lbOldDesign_CellClick(QTreeWidgetItem* item)
{
    WindowHandlers::shownAs(QStringLiteral("Exception: winBegin lbOldDesign: CellClick"), [this, item] {
        // A Ctrl+click that took the selection away was answered by the
        // selection change: nothing is chosen to open, delete or show.
        if (!item->isSelected())
            return;
        const int key = item->text(2).toInt();
        MemoryDatabase& memory = core().rsqlDB;
        if (memory.hasDatabaseFile()) {
            RecentDesigns::Figures figures;
            // The figures are read before any member or button changes, so a failed read leaves
            // the earlier state whole.
            if (!RecentDesigns::figures(memory, key, figures)) {
                FailureReporter::show(QStringLiteral("Exception: winBegin lbOldDesign: CellClick"));
                return;
            }
            recentName = item->text(0);
            recentLOA = figures.length;
            recentWaterLineLength = figures.waterlineLength;
            recentWaterLineWth = figures.waterlineWidth;
            recentSeamWidth = figures.seamWidth;
            recentDesignNote = figures.note;
        }
        selectedDesign = item->text(0);
        pbOpenOld->setEnabled(true);
        pbDelete->setEnabled(true);
        pbOpenDesign->setEnabled(false);
        // Counted from the click, the pop-up appears after 0.3 seconds, Open Design is enabled
        // again after 4 and the pop-up closes after 10. A click on another row restarts all three,
        // so the times run from the latest click.
        tiActivateOpenDesign->start();
        tiShowRecentPara->start();
        tiShowNew->start();
    });
}

void winBegin::lbOldDesign_Change()
{
    WindowHandlers::shownAs(QStringLiteral("Exception: winBegin Change: lbOldDesign"), [this] {
        // A new selection is dealt with in lbOldDesign_CellClick; this handler acts only when
        // nothing is selected any more. It then takes back what that click set, enabling Open
        // Design at once instead of waiting for its timer.
        if (!lbOldDesign->selectedItems().isEmpty())
            return;
        pbOpenOld->setEnabled(false);
        pbDelete->setEnabled(false);
        pbOpenDesign->setEnabled(true);
        visibleNew(1);
    });
}

void winBegin::lbOldDesign_DoubleClick(QTreeWidgetItem* item)
{
    WindowHandlers::shownAs(QStringLiteral("Exception: winBegin lbOldDesign: DoubleClick"), [this, item] {
        closeWinRecent();
        const QString name = item->text(0);
        if (name.isEmpty()) {
            pbOpenOld->setEnabled(false);
            return;
        }
        // False means the design has left the folder. openRecent has by then disabled Open itself,
        // so only Delete remains to be disabled here.
        if (!openRecent(name))
            pbDelete->setEnabled(false);
    });
}

void winBegin::pbOpenOld_Action()
{
    WindowHandlers::shownAs(QStringLiteral("Exception: winBegin pbOpenOld: Action"), [this] {
        closeWinRecent();
        // The list allows a single selection, so the first item is the only one.
        const QList<QTreeWidgetItem*> selected = lbOldDesign->selectedItems();
        if (selected.isEmpty()) {
            pbOpenOld->setEnabled(false);
            return;
        }
        openRecent(selected.first()->text(0));
    });
}

// The result tells whether the name was found in the designs folder, not whether the design
// opened. A file that is found but cannot be read still gives true, and the window stays.
bool winBegin::openRecent(const QString& name)
{
    // Only a plain name of an entry of the designs folder reaches a path,
    // never one leading into another folder.
    if (!DesignFolders::rfIsDesignInDesignFolder(name)) {
        DialogService::instance().showMessage(QStringLiteral("This design is no longer in the HalvorenDesigns folder"));
        pbOpenOld->setEnabled(false);
        return false;
    }
    const QString file = QDir(DesignFolders::rfolderHalvorenDesigns()).filePath(name);
    if (readAndReady(file, true))
        close();
    return true;
}

void winBegin::pbDelete_Action()
{
    WindowHandlers::reportedAs(QStringLiteral("Exception -  CLASS: winBegin * CONTROL: pbDelete * EVENT: Action"), [this] {
        closeWinRecent();
        const QList<QTreeWidgetItem*> selected = lbOldDesign->selectedItems();
        if (selected.isEmpty()) {
            pbOpenOld->setEnabled(false);
            pbDelete->setEnabled(false);
            return;
        }
        QTreeWidgetItem* row = selected.first();
        // Name and key are copied out of the row first, as the row itself is deleted further down.
        const QString name = row->text(0);
        const int key = row->text(2).toInt();
        DialogService::instance().showMessage(
            name + QStringLiteral(" is being removed from the Recent list. The actual design file will remain in the "
                                  "HalvorenDesigns folder."));
        // The row goes only once its memory row is gone for good.
        if (!RecentDesigns::remove(core().rsqlDB, key, QStringLiteral("Exception: winBegin Action")))
            return;
        // Deleting a QTreeWidgetItem also takes it out of its tree, so no separate removal is
        // needed.
        delete row;
        pbOpenOld->setEnabled(false);
        pbDelete->setEnabled(false);
    });
}

void winBegin::visibleNew(int mode)
{
    WindowHandlers::shownAs(QStringLiteral("Exception: winBegin name"), [this, mode] {
        // Mode 1 closes the pop-up, mode 0 shows it, and other values do nothing.
        if (mode == 1) {
            closeWinRecent();
            return;
        }
        if (mode != 0)
            return;
        WindowManager& wm = *App::instance().WM;
        winRecentParameter* popUp = winRecentParameter::current();
        // Both the flag and the pointer have to say that a pop-up is there. If so, it is filled
        // again where it stands; only a fresh one is moved into place.
        if (wm.winRecentParameterExits == 0 || !popUp) {
            wm.winRecentParameterExits = 1;
            popUp = winRecentParameter::instance();
            // The list ends at 24 + 324 = 348 across, so an offset of 360 puts the pop-up just to
            // its right.
            popUp->move(x() + 360, y() + 25);
        }
        // The texts come from the members that lbOldDesign_CellClick filled, so the database is
        // not read again here.
        popUp->setWindowTitle(recentName);
        popUp->stDsgnNote->setText(recentDesignNote);
        popUp->stVaLOA->setText(recentLOA);
        popUp->stVaWtrLnLth->setText(recentWaterLineLength);
        popUp->stVaWtrLnWth->setText(recentWaterLineWth);
        popUp->stVaSeamWth->setText(recentSeamWidth);
    });
}

void winBegin::closeWinRecent()
{
    WindowHandlers::shownAs(QStringLiteral("Exception: winBegin closeWinRecent"), [] {
        // current() is used because instance() could make a pop-up just to close it.
        if (winRecentParameter* popUp = winRecentParameter::current())
            popUp->close();
        // Reset even when there was no pop-up, so the next visibleNew(0) starts with a fresh
        // placement.
        App::instance().WM->winRecentParameterExits = 0;
    });
}

// Presses that a label, a group box or the icon leave unhandled arrive here
// too; only one on the window's bare surface closes the pop-up.
void winBegin::mousePressEvent(QMouseEvent* event)
{
    // childAt gives null where no child lies, and area is the panel that holds the controls; both
    // count as bare surface.
    QWidget* under = childAt(event->position().toPoint());
    if (under == nullptr || under == area)
        closeWinRecent();
    event->accept();
}

bool winBegin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lbOldDesign && event->type() == QEvent::Leave)
        WindowHandlers::shownAs(QStringLiteral("Exception: winBegin lbOldDesign: MouseExit"), [this] { closeWinRecent(); });
    // The event is passed on after the pop-up closes, so the list still handles the leave in its
    // own way.
    return ShellWindow::eventFilter(watched, event);
}
