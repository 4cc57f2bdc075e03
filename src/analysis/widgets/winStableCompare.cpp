/*
 * Runs the window that plots stored stability runs against each other, adding limit steppers, a
 * unit chooser and a note area to a CurveComparison that does the listing, loading and drawing.
 * The constructor creates the controls and then fills them from the app's saved limits and the
 * Stable table, so Event_Open already finds a filled list to tick. The stepper values are the
 * shared state: the comparison reads them through a lambda for its axis range, and the limit
 * labels are worked out from them. The note timer's action sets chosenID, which the save action
 * then uses as its key. Closing hands the limits back to the app.
 */
#include "analysis/widgets/winStableCompare.h"

#include "analysis/RightingArmUnit.h"
#include "analysis/StabilityNotes.h"
#include "analysis/StabilityRows.h"
#include "analysis/widgets/CurveComparison.h"
#include "app/App.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "core/FailureReporter.h"
#include "core/WindowManager.h"
#include "core/widgets/WindowLayout.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CurveArea.h"
#include "persistence/sql/StableStatements.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

#include <exception>

namespace {

constexpr int DesignWidth = 1020;
constexpr int DesignHeight = 722;
// The reserve list column that pbSaveNote_Action rewrites after a save; it has to agree with the
// column order given by ComparisonColumns::stableReserve.
constexpr int NoteColumn = 15;
const QColor Navy(0, 0, 128);

constexpr int L = WindowLayout::Left;
constexpr int T = WindowLayout::Top;
constexpr int R = WindowLayout::Right;
constexpr int B = WindowLayout::Bottom;

// The setup returned here keeps both stepper pointers inside its range lambdas, so the steppers
// must outlive the comparison's last drawing.
CurveComparison::Setup comparisonSetup(const ArrowLimited* low, const ArrowLimited* high)
{
    CurveComparison::Setup s;
    // FillPriorListBox reads this table with the same figures: 91 values for degrees 0 to 90, each
    // an integer scaled by 10000, so a stored 85000 stands for 8.5.
    s.table = {QStringLiteral("Stable"),
               QStringLiteral("stID"),
               SQL_Strings::sqlAllStableMostRecentFirst,
               SQL_Strings::sqlStableRecordFrom_stID,
               SQL_Strings::sqlDeleteFromStable,
               91,
               10000.0,
               StabilityRows::stableTextColumns()};
    s.reserveColumns = ComparisonColumns::stableReserve();
    s.activeColumns = ComparisonColumns::stableActive();
    // Rectangles are x, y, width and height at the design size. The graph starts at 444 and is 556
    // wide, so it ends at 1000 and leaves 20 of the 1020 design width as a margin.
    s.places = {QRect(20, 14, 980, 162), QRect(207, 182, 60, 15),  QRect(131, 182, 60, 15),
                QRect(20, 182, 100, 15), QRect(38, 243, 302, 167), QRect(20, 214, 320, 4),
                261,                     QRect(444, 188, 556, 488), 12};
    s.messages.className = QStringLiteral("winStableCompare");
    s.messages.slotSearchFailed = QStringLiteral("Did not find a value less than zero in the Self.knownStabilityCurve "
                                                 "array - IndexOfMinusInknownStabilityCurve");
    s.messages.noSlotForRow = QStringLiteral("DrawOneGraphLine was passed a row that has no corresponding member in "
                                             "the knownStabilityCurve array which should never happen");
    s.messages.loadWithoutFile = QStringLiteral("Exception: winStableCompare FillGZ");
    s.messages.loadFailed = s.messages.loadWithoutFile;
    s.messages.removeWithoutFile =
        QStringLiteral("Cannot find the table Stable so cannot remove the row. pbRemove - Action");
    s.messages.deleteFromName = QStringLiteral("Stability");
    s.messages.colourRowTooBig = QStringLiteral("biggest that the listbox");
    s.messages.drawAxisFailed = QStringLiteral("Exception: winStableCompare DrawAxis");
    s.messages.drawCurvesFailed = QStringLiteral("Exception: winStableCompare DrawAllCheckedLines");
    s.messages.drawCurveFailed = QStringLiteral("Exception:DrawGraph");
    s.lastDegree = 90;
    // The limits are read from the steppers at every drawing.
    s.axisRange = [low, high] {
        // The vertical limits stay in whole centimetres whatever unit is chosen, because only the
        // labels are converted. Starting at -2 leaves a narrow strip to the left of zero degrees.
        return CurveComparison::Range{-2.0, 90.0, double(low->value()), double(high->value())};
    };
    // Axes and curves use one range function, so a curve is scaled by the same limits as the axes
    // under it.
    s.curveRange = s.axisRange;
    // The SQL error is not passed on; the report carries only the fixed text.
    s.reportFillFailure = [](const QSqlError&) {
        FailureReporter::report(QStringLiteral("Exception: winStableCompare UseDatabaseToFillReserveList"));
    };
    return s;
}

}  // namespace

QPointer<winStableCompare> winStableCompare::single;

winStableCompare* winStableCompare::instance()
{
    // QPointer becomes null by itself when the window is destroyed, so a deleted window leaves no
    // stale address to test here.
    if (!isLive(single))
        single = new winStableCompare;
    return single;
}

winStableCompare::winStableCompare()
    : ComparisonWindow(WindowManager::StableCompare, QStringLiteral("Classic Stability Comparison"),
                       QSize(DesignWidth, DesignHeight))
{
    // Has to run first: openControls uses the comparison, the steppers and the chooser that this
    // call creates.
    CreateControls();
    // The controls open before the window does (the graph opens with its
    // first show, ahead of the window's Open event).
    openControls();
}

winStableCompare::~winStableCompare() = default;

void winStableCompare::CreateControls()
{
    stXaxis = WindowLayout::label(content, nullptr, QStringLiteral("Tilt (0 - 90 Degrees)"), 13, 641, 682, 163, 20);
    stXaxis->setAlignment(Qt::AlignCenter);
    // Two lines of room: the longer captions break before their unit.
    stY_AxisUnit = WindowLayout::label(content, nullptr, QStringLiteral("Righting Arm (cm)"), 13, 312, 474, 129, 36);
    stY_AxisUnit->setAlignment(Qt::AlignRight | Qt::AlignTop);
    stY_AxisUnit->setWordWrap(true);
    stHighGZ = WindowLayout::label(content, nullptr, QStringLiteral("3"), 13, 407, 191, 35, 20);
    laLowGZ = WindowLayout::make<ArrowLimited>(content, nullptr, 0, 390, 658, 13, 23);
    stLowGZ = WindowLayout::label(content, nullptr, QStringLiteral("-2"), 13, 407, 656, 35, 20);
    laHighGZ = WindowLayout::make<ArrowLimited>(content, nullptr, 0, 390, 188, 13, 23);
    for (QLabel* l : {stXaxis, stY_AxisUnit, stHighGZ, stLowGZ})
        WindowLayout::setTextColor(l, Navy);
    for (QLabel* l : {stHighGZ, stLowGZ})
        l->setAlignment(Qt::AlignCenter);

    // The steppers must already be built, since their pointers are captured by value; moved above
    // them, this line would capture null.
    comparison = new CurveComparison(content, comparisonSetup(laLowGZ, laHighGZ));

    puUnit = WindowLayout::make<QComboBox>(content, nullptr, 13, 312, 435, 120, 20);
    puUnit->setToolTip(QStringLiteral("There are many units that can be used for the y axis. They differ only by "
                                      "constants from one another and conversion is easy"));

    efStabilityNote = WindowLayout::make<QPlainTextEdit>(content, nullptr, 0, 20, 454, 267, 190);
    // Tab moves on to the next control instead of putting a tab character into the note.
    efStabilityNote->setTabChangesFocus(true);
    efStabilityNote->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The field, its caption and the Save button all start hidden; tiShowHideNote_Action hands the
    // same three to showChosenNote.
    efStabilityNote->hide();
    pbSaveNote = WindowLayout::button(content, nullptr, QStringLiteral("Save"), 10, 207, 649, 80, 15);
    // Keeps Enter from pressing Save by way of a dialog's automatic default button.
    pbSaveNote->setAutoDefault(false);
    pbSaveNote->hide();
    tiShowHideNote = noteTimer(comparison, [this] { tiShowHideNote_Action(); });
    stNote = WindowLayout::label(content, nullptr, QStringLiteral("Stability Note"), 0, 20, 428, 100, 20);
    stNote->hide();

    connect(laLowGZ, &ArrowLimited::click, this, [this] { limitClicked(stLowGZ, laLowGZ); });
    connect(laHighGZ, &ArrowLimited::click, this, [this] { limitClicked(stHighGZ, laHighGZ); });
    // Connected while the chooser is still empty, which is why openControls blocks its signals
    // while adding the rows.
    connect(puUnit, &QComboBox::currentIndexChanged, this, [this] { puUnit_Change(); });
    connect(pbSaveNote, &QPushButton::clicked, this, [this] { pbSaveNote_Action(); });
    lockAll();
}

void winStableCompare::lockAll()
{
    WindowLayout& l = *layout_;
    // Parts that belong to the foot of the graph are tied to the bottom edge, because the graph
    // itself is tied to all four. The upper limit, its stepper and the unit chooser get no lock
    // here.
    l.lock(stXaxis, L | B);
    l.lock(laLowGZ, L | B);
    l.lock(stLowGZ, L | B);
    l.lock(comparison->graphHost, L | T | R | B);
    l.lock(comparison->lbReserve, L | T | R);
    l.lock(efStabilityNote, L | T | B);
    l.lock(pbSaveNote, L | B);
}

// ---- life cycle ---------------------------------------------------------------

void winStableCompare::openControls()
{
    App& app = App::instance();
    comparison->openSquares(*app.Vorn->PAL);
    // Plain numbers for now; puUnit_Change replaces both texts further down, once the steppers and
    // the chooser are set.
    stHighGZ->setText(QString::number(app.WM->StablePlusX));
    stLowGZ->setText(QString::number(app.WM->StableMinusX));
    // The low limit lies in -30 to -1 and the high one in 1 to 20, so the range spans zero and can
    // never be empty, the narrowest being -1 to 1.
    laLowGZ->setMinAllow(-30);
    laLowGZ->setMaxAllow(-1);
    laLowGZ->setValue(app.WM->StableMinusX);
    laHighGZ->setMinAllow(1);
    laHighGZ->setMaxAllow(20);
    laHighGZ->setValue(app.WM->StablePlusX);
    for (ArrowLimited* a : {laLowGZ, laHighGZ}) {
        a->jump = 1;
        a->shiftJump = 2;
        a->shiftControlJump = 5;
    }
    {
        // Adding the first row to an empty combo box changes its current index and would emit the
        // signal. With it blocked, the labels are set once, by the direct call below.
        const QSignalBlocker quiet(puUnit);
        puUnit->addItems(RightingArmUnit::rowTexts());
        puUnit->setCurrentIndex(0);
    }
    puUnit_Change();
    comparison->UseDatabaseToFillReserveList();
}

void winStableCompare::Event_Open()
{
    App& app = App::instance();
    // The list counted below was filled in the constructor, so the two newest runs can be ticked
    // without another query.
    openAt(app.WM->StableCompareWth, app.WM->StableCompareHt, DesignHeight);
    // The two newest runs are compared from the start when there are two.
    if (comparison->lbReserve->topLevelItemCount() >= 2)
        comparison->tickNewest(2);
    setWindowTitle(titleText());
    app.WM->NewWindowIs(WindowManager::StableCompare);
}

void winStableCompare::Event_Close()
{
    try {
        // Stopped first, so that the note action does not fire while the window is closing.
        tiShowHideNote->stop();
        rememberSize();
        App& app = App::instance();
        // These are the fields openControls reads, so the next window starts with the limits this
        // one ended with.
        app.WM->StableMinusX = laLowGZ->value();
        app.WM->StablePlusX = laHighGZ->value();
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStableCompare Close"));
    }
}

void winStableCompare::changeEvent(QEvent* event)
{
    ComparisonWindow::changeEvent(event);
    // ActivationChange arrives on losing as well as on gaining activation; the second test limits
    // the redraw to gaining it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        comparison->redrawCurves();
}

// ---- curves -------------------------------------------------------------------

const CurveSlots& winStableCompare::knownStabilityCurve() const
{
    return comparison->slotTable();
}

int winStableCompare::numReserveChecked() const
{
    return comparison->numReserveChecked;
}

bool winStableCompare::FillGZ(int slot)
{
    return comparison->fill(slot);
}

int winStableCompare::IndexOfMinusInknownStabilityCurve()
{
    return comparison->indexOfMinus();
}

QString winStableCompare::ConvertGZ_Unit(int v) const
{
    // The displacement is read from the current kayak at each call, so a label already on screen
    // keeps its old figure until it is set again.
    return RightingArmUnit::ConvertGZ_Unit(puUnit->currentIndex(), v, App::instance().Vorn->CA->rDisplacement);
}

// Changes only the captions. The curves need no redraw, since the plot stays in centimetres and a
// new unit merely renames the same limits.
void winStableCompare::puUnit_Change()
{
    stY_AxisUnit->setText(RightingArmUnit::caption(puUnit->currentIndex()));
    stHighGZ->setText(ConvertGZ_Unit(laHighGZ->value()));
    stLowGZ->setText(ConvertGZ_Unit(laLowGZ->value()));
}

// Serves both steppers: the label is updated from the stepper, and the redraw then picks up the
// new limit through the setup's range lambda. Exceptions are caught here so that they do not
// escape into Qt's signal delivery.
void winStableCompare::limitClicked(QLabel* label, ArrowLimited* stepper)
{
    try {
        label->setText(ConvertGZ_Unit(stepper->value()));
        comparison->redraw();
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStableCompare laLowGZ click"));
    }
}

// ---- notes --------------------------------------------------------------------

void winStableCompare::tiShowHideNote_Action()
{
    // The returned key is kept because a later save writes to whichever run was chosen here. The
    // note is read from the database of the kayak current at the time of the call.
    chosenID = showChosenNote(*comparison, {efStabilityNote, stNote, pbSaveNote}, [](int key, QString& note) {
        StabilityNotes::read(App::instance().Vorn->kayakCore->rsqlDB, key, note);
    });
}

void winStableCompare::pbSaveNote_Action()
{
    const std::optional<QString> line = storeNote(
        efStabilityNote,
        [this](const MemoryDatabase& memory, const QString& note) {
            return StabilityNotes::save(memory, chosenID, note);
        },
        QStringLiteral("Exception: winStableCompare pbSaveNote Action"));
    // Without a value from storeNote the list row keeps its old note text.
    if (!line)
        return;
    if (QTreeWidgetItem* row = comparison->reserveRowOf(chosenID)) {
        // setText emits itemChanged, the signal the list also emits when a check box is ticked, so
        // it is held back for this text-only change.
        const QSignalBlocker quiet(comparison->lbReserve);
        row->setText(NoteColumn, *line);
    }
}
