/*
 * Builds the KAPER resistance window and computes the open design's curve when it opens. The
 * constructor makes the controls, then gives the manual fields their limits and the squares their
 * colours. Event_Open makes two models: currentKaper holds the open design, while genericKaper is
 * scratch space the comparison's callbacks use for stored rows. openCurrentDesign carries the
 * hull's figures through the first model into comparison->curveTable, or marks the design as not
 * drawable; then the stored rows are listed and the graph is redrawn. Both models are null until
 * Event_Open, so no stored row may be read earlier.
 */
#include "analysis/widgets/winKaper.h"

#include "analysis/ComparisonColumns.h"
#include "analysis/HullFigures.h"
#include "analysis/KaperBoat.h"
#include "analysis/KaperDesignValues.h"
#include "analysis/KaperRows.h"
#include "analysis/widgets/KaperComparison.h"
#include "app/App.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosReal.h"
#include "controls/widgets/Ef_KayakName.h"
#include "controls/widgets/squColor.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/Palette.h"
#include "core/WindowManager.h"
#include "core/widgets/WindowLayout.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "persistence/sql/KaperStatements.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

constexpr int DesignWidth = 1020;
constexpr int DesignHeight = 772;
// Handed to openAt with the remembered size. It is 50 less than DesignHeight, the height the
// control positions below were laid out for.
constexpr int OpenedMinimumHeight = 722;
const QColor AxisTitleBlue(102, 102, 255);

constexpr int L = WindowLayout::Left;
constexpr int T = WindowLayout::Top;
constexpr int R = WindowLayout::Right;
constexpr int B = WindowLayout::Bottom;

// The two row callbacks come in as parameters because they need the window's genericKaper, which a
// free function cannot reach.
CurveComparison::Setup comparisonSetup(std::function<QStringList(const QSqlRecord&)> rowTexts,
                                       std::function<bool(const QSqlRecord&)> rowReadable)
{
    CurveComparison::Setup s;
    s.table = {QStringLiteral("Kaper"),
               QStringLiteral("kaID"),
               SQL_Strings::sqlAllKaperMostRecentFirst,
               SQL_Strings::sqlKaperNameCreatedFrom_kaID,
               SQL_Strings::sqlDeleteFromKaper,
               0,
               1.0,
               {QStringLiteral("Name"), QStringLiteral("KprNote"), QStringLiteral("Created")}};
    s.reserveColumns = ComparisonColumns::kaperReserve();
    s.activeColumns = ComparisonColumns::kaperActive();
    // These entries are matched by position alone. Two rectangles exchanged would still compile
    // and simply put the controls in each other's place.
    s.places = {QRect(20, 14, 980, 162), QRect(203, 181, 60, 15),  QRect(131, 181, 60, 15),
                QRect(20, 181, 100, 15), QRect(40, 224, 389, 183), QRect(20, 208, 320, 4),
                242,                     QRect(464, 188, 556, 542), 12};
    s.messages.className = QStringLiteral("winKaper");
    s.messages.deleteFromName = QStringLiteral("Kaper");
    s.messages.drawAxisFailed = QStringLiteral("Exception: winKaper DrawAxis");
    s.messages.drawCurvesFailed = QStringLiteral("Exception: winKaper DrawAllGraphLines");
    s.messages.drawCurveFailed = QStringLiteral("Exception: winKaper DrawOneGraphLine");
    s.messages.colourRowTooBig = QStringLiteral("bigger that the listbox plus the extra current design");
    s.reportFillFailure = [](const QSqlError&) {
        FailureReporter::show(QStringLiteral("rs is Nil : UseDatabaseToFillReserveList"));
    };
    s.rowTexts = std::move(rowTexts);
    s.rowReadable = std::move(rowReadable);
    s.scrollSideways = true;
    s.activeClickKeepsReserveSelection = true;
    s.restoreKeepsActiveList = true;
    return s;
}

// A right-aligned label and its field of one row of the manual group.
template <class Field>
Field* manualRow(QGroupBox* group, QLabel*& label, const QString& caption, int labelLeft, int labelWidth,
                 int fieldLeft, int fieldWidth, int top)
{
    // label is a reference to the caller's pointer, so after each call it points at the caption
    // just made. createManualGroup relies on this for the LCB tooltip.
    label = WindowLayout::label(group, group, caption, 10, labelLeft, top, labelWidth, 18);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* field = WindowLayout::make<Field>(group, group, 10, fieldLeft, top, fieldWidth, 18);
    field->setMaxLength(18);
    return field;
}

}  // namespace

QPointer<winKaper> winKaper::single;

winKaper* winKaper::instance()
{
    if (!isLive(single))
        single = new winKaper;
    return single;
}

winKaper::winKaper()
    : ComparisonWindow(WindowManager::Kaper, QStringLiteral("KAPER Resistance"), QSize(DesignWidth, DesignHeight))
{
    CreateControls();
    // Must follow CreateControls: it writes through the field pointers, the squares and cbCurrent,
    // which are null or missing before that.
    openControls();
}

// Defined here and not in the header, where KaperBoat is only declared: destroying the two
// unique_ptr members needs the complete type.
winKaper::~winKaper() = default;

void winKaper::CreateControls()
{
    // Both groups come before the comparison, which is given cnC10 as the open design's square
    // further down.
    createManualGroup();
    createCurrentGroup();
    stXaxis = WindowLayout::label(content, nullptr, QStringLiteral("Knots"), 13, 704, 732, 163, 20);
    stXaxis->setAlignment(Qt::AlignCenter);
    stY_AxisUnit = WindowLayout::label(content, nullptr, QStringLiteral("Resistance Lbs"), 13, 358, 488, 98, 20);
    stY_AxisUnit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stY_AxisUnit->setWordWrap(true);
    for (QLabel* l : {stXaxis, stY_AxisUnit})
        WindowLayout::setTextColor(l, AxisTitleBlue);

    // Every stored row's curves are computed afresh with the scratch model.
    comparison = new KaperComparison(
        content, comparisonSetup([this](const QSqlRecord& row) { return KaperRows::stored(row, *genericKaper); },
                                 [this](const QSqlRecord& row) { return KaperRows::readable(row, *genericKaper); }));
    comparison->lbReserve->setObjectName(QStringLiteral("lbReserveK"));
    comparison->lbActive->setObjectName(QStringLiteral("lbActiveK"));
    comparison->currentSquare = cnC10;
    // A callback rather than a copied flag: the tick is read whenever the comparison asks, so a
    // click on the box needs no more than a redraw.
    comparison->currentShown = [this] { return cbCurrent->isChecked(); };

    stNote = WindowLayout::label(content, nullptr, QStringLiteral("KAPER Note"), 0, 40, 620, 100, 20);
    // Label, editor and Save button of the note all start hidden, in step with chosenID, which
    // starts at 0 for no note.
    stNote->hide();
    efKaperNote = WindowLayout::make<QPlainTextEdit>(content, nullptr, 0, 40, 645, 267, 91);
    // Tab moves on to the next control instead of typing a tab character into the note. With click
    // focus only, Tab can leave the editor but never enters it.
    efKaperNote->setTabChangesFocus(true);
    efKaperNote->setFocusPolicy(Qt::ClickFocus);
    efKaperNote->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    efKaperNote->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    efKaperNote->hide();
    pbSaveNote = WindowLayout::button(content, nullptr, QStringLiteral("Save"), 10, 256, 739, 51, 15);
    // Without a focus policy the button leaves the keyboard focus where it was, so a click on Save
    // does not take it from the note being edited.
    pbSaveNote->setFocusPolicy(Qt::NoFocus);
    pbSaveNote->setAutoDefault(false);
    pbSaveNote->hide();
    tiShowHideNote = noteTimer(comparison, [this] { tiShowHideNote_Action(); });

    connect(pbSaveNote, &QPushButton::clicked, this, [this] { pbSaveNote_Action(); });
    // These two come last because they reach into comparison for its lists, buttons and graph
    // host, and lockAll also needs the note controls.
    setTabOrder();
    lockAll();
}

void winKaper::createManualGroup()
{
    gbManual = WindowLayout::groupBox(content, QStringLiteral("Manual Input"), 10, 4, 477, 350, 122);
    QLabel* label = nullptr;
    efName = manualRow<Ef_KayakName>(gbManual, label, QStringLiteral("Name"), 16, 35, 56, 124, 494);
    efLWL = manualRow<EditField_PosReal>(gbManual, label, QStringLiteral("LWL"), 16, 35, 56, 50, 514);
    efEWL = manualRow<EditField_PosReal>(gbManual, label, QStringLiteral("EWL"), 16, 35, 56, 50, 534);
    efWetSur = manualRow<EditField_PosReal>(gbManual, label, QStringLiteral("WetSur"), 14, 37, 56, 50, 554);
    efDisp = manualRow<EditField_PosReal>(gbManual, label, QStringLiteral("Disp"), 16, 35, 56, 50, 574);
    efBWL = manualRow<EditField_PosReal>(gbManual, label, QStringLiteral("BWL"), 188, 35, 229, 50, 494);
    efCp = manualRow<EditField_PosReal>(gbManual, label, QStringLiteral("Cp"), 188, 35, 229, 50, 514);
    efCp->setToolTip(QStringLiteral("Prismatic Coefficient"));
    const QString centre = QStringLiteral("Longitudinal Center of Buoyancy (usually about .5)");
    efLCB = manualRow<EditField_PosReal>(gbManual, label, QStringLiteral("LCB"), 188, 35, 229, 50, 534);
    efLCB->setToolTip(centre);
    // label still points at the LCB caption here, so caption and field share one tooltip. This
    // line has to stay before the next manualRow call, which moves label on to Le.
    label->setToolTip(centre);
    efLe = manualRow<EditField_PosReal>(gbManual, label, QStringLiteral("Le"), 188, 35, 229, 50, 554);
    efLe->setToolTip(QStringLiteral("Half Angle of Entry (degrees)"));
    pbSaveManual = WindowLayout::button(gbManual, gbManual, QStringLiteral("Save"), 10, 299, 569, 47, 18);
    // Disabled while the fields are empty; from then on EnableSaveManualEnoughInfo is run at every
    // change of a field's text.
    pbSaveManual->setEnabled(false);
    pbSaveManual->setFocusPolicy(Qt::NoFocus);
    pbSaveManual->setAutoDefault(false);

    connect(pbSaveManual, &QPushButton::clicked, this, [this] { pbSaveManual_Action(); });
    // textChanged also fires when the program sets the text, unlike textEdited, so filling a field
    // from code runs the check as well.
    connect(efName, &QLineEdit::textChanged, this, [this] { EnableSaveManualEnoughInfo(); });
    // Every value field runs the gate, LWL and the half angle included.
    for (EditField_PosReal* f : {efLWL, efEWL, efWetSur, efDisp, efBWL, efCp, efLCB, efLe})
        connect(f, &QLineEdit::textChanged, this, [this] { EnableSaveManualEnoughInfo(); });
}

void winKaper::createCurrentGroup()
{
    gbCurrent = WindowLayout::groupBox(content, QStringLiteral("Current Design"), 10, 4, 409, 425, 54);
    cnC10 = WindowLayout::make<squColor>(gbCurrent, gbCurrent, 0, 20, 434, 14, 14);
    cnC10->setObjectName(QStringLiteral("cnC10"));
    cnC10->setFocusPolicy(Qt::NoFocus);
    cbCurrent = WindowLayout::checkBox(gbCurrent, gbCurrent, QStringLiteral("Current"), 0, 40, 434, 294, 20);
    cbCurrent->setChecked(true);
    pbSaveCurrent = WindowLayout::button(gbCurrent, gbCurrent, QStringLiteral("Save"), 10, 366, 435, 47, 18);
    pbSaveCurrent->setFocusPolicy(Qt::NoFocus);
    pbSaveCurrent->setAutoDefault(false);

    // clicked fires for the user's clicks but not for setChecked, so the tick set above starts no
    // redraw while the comparison does not yet exist.
    connect(cbCurrent, &QCheckBox::clicked, this, [this] { cbCurrent_Action(); });
    connect(pbSaveCurrent, &QPushButton::clicked, this, [this] { pbSaveCurrent_Action(); });
    connect(cnC10, &squColor::mouseUp, this, [this] { comparison->redrawCurves(); });
}

void winKaper::setTabOrder()
{
    QWidget* order[] = {cbCurrent, efName, efLWL, efEWL, efWetSur, efDisp, efBWL, efCp, efLCB, efLe,
                        comparison->lbReserve, comparison->pbRestore, comparison->lbActive, comparison->pbHide,
                        comparison->pbRemove};
    // Links neighbours pairwise: 15 controls give 14 links, from cbCurrent to pbRemove. The call
    // is qualified because the member function of the same name hides the one in QWidget.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void winKaper::lockAll()
{
    WindowLayout& l = *layout_;
    l.lock(comparison->lbReserve, L | T | R);
    l.lock(comparison->graphHost, L | T | R | B);
    l.lock(stXaxis, L | B);
    // The editor ends at 645 + 91 = 736 and its Save button starts at 739. Both are locked to the
    // bottom, so one should not be changed without the other.
    l.lock(efKaperNote, L | T | B);
    l.lock(pbSaveNote, L | B);
}

// ---- life cycle ---------------------------------------------------------------

void winKaper::openControls()
{
    // The ranges of the manual fields: maximum, minimum, decimals.
    struct Range {
        EditField_PosReal* field;
        double maxAllow;
        double minAllow;
        int afterDecimal;
    };
    // Limits are in the units of each field: efDisp, for example, gets 40 to 4000 with two
    // decimals, efCp 0.4 to 0.8 with three.
    for (const Range& r : {Range{efLWL, 40, 2, 2}, Range{efEWL, 40, 2, 2}, Range{efWetSur, 80, 2, 2},
                           Range{efDisp, 4000, 40, 2}, Range{efBWL, 15, 1, 2}, Range{efCp, 0.8, 0.4, 3},
                           Range{efLCB, 0.8, 0.2, 2}, Range{efLe, 20, 1, 1}}) {
        r.field->maxAllow = r.maxAllow;
        r.field->minAllow = r.minAllow;
        r.field->afterDecimal = r.afterDecimal;
    }
    handlers.shown("cnC10 Open", [this] {
        const Palette& p = *App::instance().Vorn->PAL;
        const QColor colours[] = {p.cs11,          p.cs03, QColor(244, 188, 0), QColor(64, 128, 0),
                                  QColor(128, 255, 0), p.colorStarSide, p.cs10, p.cs01, p.colorIce,
                                  p.colorCayenne};
        // The array's length drives the loop, so comparison->squares must have at least as many
        // entries as there are colours, ten at present. The position in the array decides which
        // square gets which colour.
        for (size_t k = 0; k < std::size(colours); ++k) {
            comparison->squares[k]->myColor = colours[k];
            comparison->squares[k]->defaultColor = colours[k];
        }
        cnC10->myColor = QColor(0, 0, 0);
        cnC10->defaultColor = cnC10->myColor;
    });
    // Kept in a handler of its own, apart from the colours. The caption is the first entry of the
    // design's core strings, read once here, so it does not follow a later renaming.
    handlers.shown("cbCurrent Open", [this] { cbCurrent->setText(App::instance().Vorn->kayakCore->coreNow_Str.get2(0)); });
}

void winKaper::Event_Open()
{
    handlers.shown("Open", [this] {
        App& app = App::instance();
        openAt(app.WM->KaperWth, app.WM->KaperHt, OpenedMinimumHeight);
        comparison->numReserveChecked = 0;
        comparison->RebuildActiveList();
        app.WM->NewWindowIs(WindowManager::Kaper);
        // New models at each opening, so no figures from earlier use remain. genericKaper has to
        // exist before the reserve list is filled, because the row callbacks dereference it.
        currentKaper = std::make_unique<KaperBoat>();
        genericKaper = std::make_unique<KaperBoat>();
        // Empties the curve slots. This must come before openCurrentDesign, which writes the open
        // design's curve into this table; a later reset would wipe it.
        comparison->curveTable = ResistanceSlots();
        openCurrentDesign();
        comparison->UseDatabaseToFillReserveList();
        // The graph opened with the window, before its curves were known.
        comparison->redraw();
    });
}

// Takes the open design from hull figures to a finished curve. The early returns leave only this
// method: Event_Open still lists the stored designs, so the comparison works without the open one.
void winKaper::openCurrentDesign()
{
    Kayak& design = *App::instance().Vorn;
    // The length is in whole millimetres; zero or less counts as having none.
    const int effectiveWaterline = currentKaper->rdEWL(&design);
    if (effectiveWaterline <= 0) {
        // Without its effective waterline the open design has no curve and
        // cannot be stored.
        comparison->currentDrawable = false;
        pbSaveCurrent->hide();
        return;
    }
    // An entry angle that is already there is kept; only an empty one is calculated. This comes
    // before HullFigures::read so that the figures are taken after the angle has been filled in.
    if (design.BV->sHalfAngleEntry.isEmpty())
        design.BV->HalfAngleAutoCalc();
    const KaperDesignValues::Values values = KaperDesignValues::compute(HullFigures::read(design), effectiveWaterline);
    // Whole thousandths for the table, so a coefficient of 0.55 becomes 550. The model below gets
    // the unscaled values instead.
    basicTamsk = KaperDesignValues::thousandths(values);
    using C = KaperDesignValues::Cell;
    // Eight numbers told apart by position only, in the same order as the manual fields, with AngB
    // last where the group has Le. A swapped pair would go unnoticed and give a wrong curve.
    currentKaper->ManuallyFillNecessaryForKaper(values[C::LWL], values[C::EWL], values[C::WetSur], values[C::Disp],
                                                values[C::BWL], values[C::Cp], values[C::LCB], values[C::AngB]);
    // The tables are filled from the values just set, and all of them before the model is asked
    // whether it lies beyond them or is told to compute resistances.
    currentKaper->FillTable1A();
    currentKaper->FillTable1B();
    currentKaper->FillTable1C();
    currentKaper->FillTable2();
    currentKaper->FillTable3();
    if (currentKaper->beyondTablesAtEverySpeed()) {
        // A hull this short has no residuary resistance in the tables at any
        // speed of the graph: it gets no curve and is not stored, and is told
        // so once rather than at every speed.
        comparison->currentDrawable = false;
        pbSaveCurrent->hide();
        // Each arg call replaces the lowest numbered marker left, so the waterline must come first
        // for %1 and the speed second for %2.
        DialogService::instance().showMessage(
            QStringLiteral("The effective waterline of this design (%1 mm) is too short for the resistance tables: "
                           "even at %2 knots it lies beyond them, so the design has no resistance curve here.")
                .arg(effectiveWaterline)
                .arg(QString::number(KaperBoat::kFirstSpeed)));
        return;
    }
    // The result decides both whether the design is drawn and whether its resistances are copied.
    // On false the slot stays as Event_Open reset it.
    comparison->currentDrawable = currentKaper->FillResistArray();
    if (comparison->currentDrawable)
        comparison->curveTable.FillCurrentKayakResistArrays(currentKaper->Resist);
}

void winKaper::Event_Close()
{
    handlers.shown("Close", [this] {
        // Stopped first, so the note handler is not run by this timer once the window is closing.
        // rememberSize then keeps the size for the next openAt.
        tiShowHideNote->stop();
        rememberSize();
    });
}

void winKaper::cbCurrent_Action()
{
    // Nothing is recomputed: the curve stays in its slot while the box is unticked, and the redraw
    // asks currentShown whether to include it.
    handlers.shown("cbCurrent Action", [this] { comparison->redraw(); });
}
