/*
 * Builds and runs a comparison window for curves stored per degree of tilt, with everything
 * specific to one window taken from its Kind. The constructor creates the controls and fills the
 * reserve list; the open event then sizes the window and ticks the newest records. Drawing is left
 * to the CurveComparison, which asks this window for its ranges through callbacks. The radio
 * buttons and the low and high fields are the state behind those callbacks, so a handler changes
 * the state first and then calls redraw.
 */
#include "analysis/widgets/SweepComparisonWindow.h"

#include "analysis/widgets/CurveComparison.h"
#include "app/App.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "core/FailureReporter.h"
#include "core/WindowManager.h"
#include "core/widgets/WindowLayout.h"
#include "design/Kayak.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

#include <exception>

namespace {

constexpr int DesignWidth = 1020;
constexpr int DesignHeight = 722;
// The arrows have no limit of their own on the side the range may grow.
constexpr int Unbounded = 1000000;
const QColor Navy(0, 0, 128);

constexpr int L = WindowLayout::Left;
constexpr int T = WindowLayout::Top;
constexpr int R = WindowLayout::Right;
constexpr int B = WindowLayout::Bottom;

QString tiltCaption(int degrees)
{
    return QStringLiteral("Tilt (0 - %1 Degrees)").arg(degrees);
}

}  // namespace

// The base class is constructed before the member kind, so k.code and k.title are read before k is
// moved from. After that only kind may be used.
SweepComparisonWindow::SweepComparisonWindow(Kind k)
    : ComparisonWindow(k.code, k.title, QSize(DesignWidth, DesignHeight))
    , kind(std::move(k))
{
    CreateControls();
    // The controls open before the window does (the graph opens with its
    // first show, ahead of the window's Open event).
    comparison->openSquares(*App::instance().Vorn->PAL);
    // Needs the comparison with its table layout and failure callback from CreateControls. The
    // rows must be there before Event_Open ticks the newest ones.
    comparison->UseDatabaseToFillReserveList();
}

SweepComparisonWindow::~SweepComparisonWindow() = default;

void SweepComparisonWindow::CreateControls()
{
    CurveComparison::Setup s;
    s.table = kind.table;
    s.reserveColumns = ComparisonColumns::sweepReserve(kind.table.keyColumn);
    s.activeColumns = ComparisonColumns::sweepActive();
    s.places = {QRect(20, 14, 980, 162), QRect(203, 182, 60, 15),  QRect(131, 182, 60, 15),
                QRect(20, 182, 100, 15), QRect(38, 244, 302, 167), QRect(20, 215, 300, 4),
                262,                     QRect(352, 209, 648, 467), 12};
    CurveComparison::Messages& m = s.messages;
    m.className = kind.className;
    // The two-argument form of arg replaces both markers in one pass, so a percent sign inside the
    // first name cannot be taken for the second marker.
    m.slotSearchFailed = QStringLiteral("Did not find a value less than zero in the Self.%1 array - %2")
                             .arg(kind.slotTableName, kind.slotSearchName);
    m.noSlotForRow = QStringLiteral("%1 drawOneGraphLine was passed a row that has no corresponding member in the "
                                    "%2 array which should never happen")
                         .arg(kind.className, kind.slotTableName);
    m.loadWithoutFile = QStringLiteral("HVMemory database not functioning in %1 %2").arg(kind.className, kind.fillName);
    m.loadFailed = QStringLiteral("Exception: %1 %2").arg(kind.className, kind.fillName);
    m.loadFailedLogged = true;
    m.removeWithoutFile = QStringLiteral("Cannot find the table %1 so cannot remove the row. %2 pbRemove Action")
                              .arg(kind.table.table, kind.className);
    m.deleteFromName = kind.table.table;
    m.colourRowTooBig = QStringLiteral("bigger that the listbox");
    m.drawAxisFailed = QStringLiteral("Exception: %1 drawAxis").arg(kind.className);
    m.drawCurvesFailed = QStringLiteral("Exception: %1 drawAllCheckedLines").arg(kind.className);
    m.drawCurveFailed = QStringLiteral("Exception: %1 drawOneGraphLine").arg(kind.className);
    s.lastDegree = 89;
    // The callbacks read low and high when they are called, so a changed value takes effect at the
    // next redraw without a new Setup.
    s.axisRange = [this] { return CurveComparison::Range{0.0, double(kind.fullDegrees), double(low), double(high)}; };
    s.curveRange = [this] {
        // rbMostRelevant is created further down, so this callback must not run before
        // CreateControls has got that far. With the button checked, 20 short degrees and values
        // from -1 to 3, the range is 0 to 20 across and -1 to 3 up.
        const int degrees = rbMostRelevant->isChecked() ? kind.shortDegrees : kind.fullDegrees;
        return CurveComparison::Range{0.0, double(degrees), double(low), double(high)};
    };
    s.reportFillFailure = [this](const QSqlError& error) { reportFillFailure(error); };
    comparison = new CurveComparison(content, s);

    gbLimitAngle = WindowLayout::groupBox(content, QStringLiteral("Angle Range"), 10, 20, 468, 227, 100);
    // The positions are those of the window's content and not of the group box: the box covers 468
    // to 568 down the window, and the two buttons stand at 496 and 526.
    rbFull = WindowLayout::radio(gbLimitAngle, kind.fullCaption, 0, 33, 496, 164, 20);
    rbMostRelevant = WindowLayout::radio(gbLimitAngle, kind.shortCaption, 0, 35, 526, kind.shortCaptionWidth, 20);
    rbFull->setChecked(true);
    stXaxis = WindowLayout::label(content, nullptr, tiltCaption(kind.fullDegrees), 13, 595, 688, 163, 20);
    stXaxis->setAlignment(Qt::AlignCenter);
    WindowLayout::setTextColor(stXaxis, Navy);
    // Without low arrows udLowY stays null, so every use of it is guarded, and low keeps the
    // opening value.
    if (kind.lowArrows) {
        udLowY = WindowLayout::make<ArrowLimited>(content, nullptr, 0, 333, 665, 13, 23);
        udLowY->setObjectName(QStringLiteral("udLowY"));
        // The low end may go from -1000000 to 0 and the high end from 1 to 1000000. At their
        // closest they are 0 and 1, so the arrows cannot make the value range empty or turn it
        // over.
        udLowY->setMinAllow(-Unbounded);
        udLowY->setMaxAllow(0);
    }
    udHighY = WindowLayout::make<ArrowLimited>(content, nullptr, 0, 333, 199, 13, 23);
    udHighY->setObjectName(QStringLiteral("udHighY"));
    udHighY->setMaxAllow(Unbounded);
    udHighY->setMinAllow(1);
    for (ArrowLimited* a : {udLowY, udHighY}) {
        if (!a)
            continue;
        a->jump = 1;
        a->shiftJump = 1;
        a->shiftControlJump = 1;
        connect(a, &ArrowLimited::click, this, &SweepComparisonWindow::valueArrowClicked);
    }

    // clicked comes from the user and not from setChecked, so the initial check causes no redraw.
    // Switching also gives one call, where toggled would fire for both buttons.
    connect(rbFull, &QRadioButton::clicked, this, &SweepComparisonWindow::rbFull_Action);
    connect(rbMostRelevant, &QRadioButton::clicked, this, &SweepComparisonWindow::rbMostRelevant_Action);
    connect(comparison, &CurveComparison::graphOpened, this, &SweepComparisonWindow::graphOpened);

    WindowLayout& l = *layout_;
    // The list stretches with the window's width and the graph with both dimensions. The tilt
    // caption and the low arrows hold to the bottom edge, so they stay beside the graph's lower
    // end.
    l.lock(comparison->lbReserve, L | T | R);
    l.lock(comparison->graphHost, L | T | R | B);
    l.lock(stXaxis, L | B);
    if (udLowY)
        l.lock(udLowY, L | B);
}

// ---- life cycle ---------------------------------------------------------------

void SweepComparisonWindow::Event_Open()
{
    try {
        App& app = App::instance();
        // width and height are pointers to members of WindowManager, so each window reads its own
        // remembered size through the same code. A Kind must set both, because following a null
        // member pointer is undefined and would not reach the catch below.
        openAt(app.WM.get()->*kind.width, app.WM.get()->*kind.height, DesignHeight);
        // The newest record, or the two newest, are compared from the start.
        comparison->tickNewest(2);
        setWindowTitle(titleText());
        // Comes after the steps that may throw, so a failed opening is not announced to the window
        // manager.
        app.WM->NewWindowIs(kind.code);
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: %1 %1: Open").arg(kind.className));
    }
}

void SweepComparisonWindow::Event_Close()
{
    rememberSize();
}

// ---- ranges -------------------------------------------------------------------

void SweepComparisonWindow::graphOpened()
{
    // Until this runs low and high are both 0, which is an empty range. The arrows get the same
    // values because valueArrowClicked reads them back; otherwise the first click would jump to an
    // unrelated range.
    high = kind.openingHigh;
    low = kind.openingLow;
    if (udLowY)
        udLowY->setValue(low);
    udHighY->setValue(high);
}

void SweepComparisonWindow::tiltRange(int degrees)
{
    // The degrees passed in serve the caption only. The redraw takes its range from the radio
    // button, whose checked state has already changed when clicked is emitted.
    comparison->redraw();
    stXaxis->setText(tiltCaption(degrees));
}

void SweepComparisonWindow::rbFull_Action()
{
    try {
        tiltRange(kind.fullDegrees);
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: %1 rbFull Action").arg(kind.className));
    }
}

void SweepComparisonWindow::rbMostRelevant_Action()
{
    try {
        tiltRange(kind.shortDegrees);
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: %1 rbMostRelevant Action").arg(kind.className));
    }
}

void SweepComparisonWindow::valueArrowClicked()
{
    // Both ends are read whichever arrow was clicked. Opened at -1 to 3, one step up on the high
    // arrow gives -1 to 4.
    if (udLowY)
        low = udLowY->value();
    high = udHighY->value();
    comparison->redraw();
}

// ---- slots --------------------------------------------------------------------

const CurveSlots& SweepComparisonWindow::slotTable() const
{
    return comparison->slotTable();
}

int SweepComparisonWindow::numReserveChecked() const
{
    return comparison->numReserveChecked;
}

bool SweepComparisonWindow::fillSlot(int slot)
{
    // Checked before the comparison is asked, so a bad index gives a message and false without
    // reaching the slot table.
    if (slot < 0 || slot >= CurveSlots::SlotCount) {
        FailureReporter::show(
            QStringLiteral("%1 passed an integer that is not in the expected range - 0-9").arg(kind.fillName));
        return false;
    }
    return comparison->fill(slot);
}

int SweepComparisonWindow::indexOfMinus()
{
    return comparison->indexOfMinus();
}

void SweepComparisonWindow::reportFillFailure(const QSqlError& /*error*/) const
{
    const QString method = QStringLiteral("useDatabaseToFillReserveList");
    // Windows without advice report the failure once. The others log the short text and show the
    // user the long explanation instead. The database error itself is not part of either text.
    if (!kind.fillAdvice) {
        FailureReporter::report(QStringLiteral("Exception: %1 %2").arg(kind.className, method));
        return;
    }
    FailureReporter::log(QStringLiteral("Exception: %1 %2").arg(kind.className, method));
    // arg replaces both %1 markers with the table name: for CB_Velo the text names
    // sqlAllCB_VeloMostRecentFirst and the CB_Velo table.
    const QString step = QStringLiteral("Just before rs = App.Vorn.kayakCore.rsqlDB.SQLSelect(SQL_Strings.sqlAll%1"
                                        "MostRecentFirst)' gets all the records in the %1 table and sorts them with "
                                        "the most recent on top")
                             .arg(kind.table.table);
    FailureReporter::show(
        QStringLiteral("I believe that you are getting this error message because your data file (HVMemory) is out "
                       "of date.\n"
                       "The cure is to find this file on your computer and delete it. This program will then create "
                       "a new one when you restart it.\n"
                       "The program will have lost its memory of recent designs, but those designs can be found "
                       "using the Open Design... button and the usual file navigation.\n"
                       "I do not think this problem will reoccur.\n"
                       "\n")
        + QStringLiteral("Exception: %1   %2 %3\n").arg(step, kind.className, method));
}
