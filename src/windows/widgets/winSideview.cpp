#include "windows/widgets/winSideview.h"

#include "app/App.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/squColor.h"
#include "core/FailureReporter.h"
#include "core/Location.h"
#include "core/WindowManager.h"
#include "core/widgets/WindowLayout.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "design/widgets/DesignCommand.h"
#include "design/widgets/EditedDesign.h"
#include "geometry/BezierStartEndY0.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "windows/widgets/DesignFrame.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <exception>
#include <utility>

QPointer<winSideview> winSideview::single;

namespace {

constexpr int DesignWidth = 1020;
constexpr int DesignHeight = 722;

using EditedDesign::design;

}  // namespace

winSideview* winSideview::instance()
{
    if (!isLive(single))
        single = new winSideview;
    return single;
}

winSideview::winSideview()
    : ShellWindow(WindowManager::Sideview, QStringLiteral(": Sideview"), Title::AfterDesignName, true)
{
    Layout();
    CreateControls();
    // A refused command puts the design back and the deck line is built anew
    // from it: the deck point chosen before stays chosen. Whatever a command
    // changed, the centres read out follow the design it left.
    handlers.aroundCommands([this] { chosenBeforeCommand = design().SV->deckBL->GetChosenBezIndex(); },
                            [this](const DesignDoor::Outcome& outcome) {
                                keepChosenPointAfterRefusal(outcome);
                                RefreshAfterChange();
                            });
    bindControls();
    bindFactors();
    bindDimensionFields();
    bindSeamHeights();
    bindDeckPoints();
    bindView();
    openView();
    openSeamHeights();
    openFactors();
    openDimensionFields();
}

void winSideview::Layout()
{
    body = DesignFrame::frame(*this, QStringLiteral("Sideview"), QSize(DesignWidth, DesignHeight));
    layout_ = std::make_unique<WindowLayout>(body);
}

void winSideview::bindControls()
{
    cnMainSideIsoHost->setOpener([this] { cnMainSideIso->Event_Open(); });
    connect(cnMainSideIso, &cnIsotropic::TellWindowOpen, this, [this] {
        handlers.shown(QStringLiteral("cnMainSideIso TellWindowOpen"), [this] {
            magnifyLocation = -1;
            MainCanvasResize();
        });
    });
    cnWhereSelectedBezHost->setOpener([this] { cnWhereSelectedBez->Event_Open(); });
    connect(cnWhereSelectedBez, &cnIsotropic::TellWindowOpen, this, [this] {
        handlers.shown(QStringLiteral("cnWhereSelectedBez TellWindowOpen"), [this] {
            // The whole hull across the strip's width, bow on the left.
            cnWhereSelectedBez->xMin = -10;
            cnWhereSelectedBez->xMax = design().kayakCore->coreNow_Int.get2(WriteReadCore::iLength) + 10;
            cnWhereSelectedBez->yMin = -10;
            cnWhereSelectedBez->yMax = 10;
            cnWhereSelectedBez->InitialDimension();
            cnWhereSelectedBez->ColorBackground(QColor(0x66, 0xCC, 0xFF));
        });
    });
    connect(cnMainSideIsoHost, &CanvasHost::mouseDown, this, [this](QPoint pixel, bool optionDown) {
        handlers.shown(QStringLiteral("cnMainSideIso MouseDown"),
                       [this, pixel, optionDown](const DesignWrite& write) { cnMainSideIso_MouseDown(write, pixel, optionDown); });
    });
    connect(cnMainSideIsoHost, &CanvasHost::resized, tiRefresh, qOverload<>(&QTimer::start));
    cnMainSideIsoHost->installEventFilter(this);
    connect(pbRefresh, &QPushButton::clicked, this, [this] {
        try {
            RefreshButtonClick();
        } catch (const std::exception&) {
            FailureReporter::reportControl(QStringLiteral("winSideview"), QStringLiteral("pbRefresh"),
                                           QStringLiteral("Action"), QStringLiteral("winSideview.pbRefresh.Action"));
        }
    });
    connect(tiRefresh, &QTimer::timeout, this, [this] {
        handlers.shown(QStringLiteral("tiRefresh Action"), [this] { RefreshButtonClick(); });
    });
    connect(cbWater, &QCheckBox::toggled, this, [this] {
        handlers.shown(QStringLiteral("cbWater Action"), [this] {
            if (!cbWater->isChecked()) {
                ClearMainGraphicIso();
                return;
            }
            DrawWater();
            design().SV->drawRockerIso(*cnMainSideIso, cnRocker->myColor);
        });
    });
    connect(tiShortlyAfterOpen, &QTimer::timeout, this, [this] { tiShortlyAfterOpen_Action(); });
    connect(tiTitleMessage, &QTimer::timeout, this, [this] { setWindowTitle(titleText()); });
    connect(tiRefresh, &QTimer::timeout, this, [this] { tiRefresh->setInterval(500); });
    for (squColor* s : {cnSideDeck, cnSideSeam, cnRocker, cnWater})
        connect(s, &squColor::mouseUp, this, [this, s] {
            handlers.shown(QStringLiteral("DrawElement"), [this, s] { DrawElement(s); });
        });
}

bool winSideview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == body && event->type() == QEvent::Resize) {
        layout_->resized(body->size());
        tiRefresh->start();
    }
    if (watched == cnMainSideIsoHost && event->type() == QEvent::Enter) {
        handlers.shown(QStringLiteral("cnMainSideIso MouseEnter"), [this] {
            design().SV->BezDeckSquaresAtPoints(*cnMainSideIso, QColor(0, 128, 64));
            tiCleanUp->stop();
        });
    }
    if (watched == cnMainSideIsoHost && event->type() == QEvent::Leave)
        handlers.shown(QStringLiteral("cnMainSideIso mouseExit"), [this] { armCleanUp(6000); });
    return ShellWindow::eventFilter(watched, event);
}

void winSideview::keyPressEvent(QKeyEvent* event)
{
    // The key goes on to its normal handling; the space bar also refreshes.
    if (event->key() == Qt::Key_Space)
        pbRefresh->click();
    ShellWindow::keyPressEvent(event);
}

void winSideview::TitleMessage(const QString& text, int seconds)
{
    setWindowTitle(text);
    tiTitleMessage->setInterval(seconds * 1000);
    tiTitleMessage->start();
}

void winSideview::Event_Open()
{
    handlers.shown(QStringLiteral("Open"), [this] {
        App& app = App::instance();
        Kayak& k = design();
        const int extra = height() - body->height();
        setMinimumSize(DesignWidth, DesignHeight + extra);
        setMaximumSize(3 * DesignWidth, 2 * DesignHeight + extra);
        resize(app.WM->SideWth, app.WM->SideHt + extra);
        move(1, 44);
        setWindowTitle(titleText());
        for (squColor* s : {cnSideDeck, cnRocker, cnSideSeam})
            s->showing = true;
        lockRocker();
        app.WM->NewWindowIs(WindowManager::Sideview);
        // The record comes before the read-outs, so that a failure there
        // cannot leave the closing check comparing with nothing.
        const Str1Int1Array& s = k.kayakCore->coreNow_Int;
        Orig_iRb = s.get2(WriteReadCore::iRock_B);
        Orig_iRmb = s.get2(WriteReadCore::iRock_mB);
        Orig_iRms = s.get2(WriteReadCore::iRock_mS);
        Orig_iRs = s.get2(WriteReadCore::iRock_S);
        Orig_iSb = s.get2(WriteReadCore::iSeamHt_B);
        Orig_iSmb = s.get2(WriteReadCore::iSeamHt_mB);
        Orig_iSms = s.get2(WriteReadCore::iSeamHt_mS);
        Orig_iSs = s.get2(WriteReadCore::iSeamHt_S);
        Orig_iLength = s.get2(WriteReadCore::iLength);
        Orig_iEnter = s.get2(WriteReadCore::iEnter);
        Orig_iLeave = s.get2(WriteReadCore::iLeave);
        Orig_iDft = s.get2(WriteReadCore::iRockMaxDrft);
        Orig_iLocLowRk = s.get2(WriteReadCore::iRockLocMaxDrft);
        Orig_iSeamHtLow = s.get2(WriteReadCore::iSeamHtLow);
        Orig_iLocSeamHtLow = s.get2(WriteReadCore::iSeamLocHtLow);
        Orig_iSeamHtBow = s.get2(WriteReadCore::iSeamHtBow);
        Orig_iSeamHtStern = s.get2(WriteReadCore::iSeamHtStern);
        LocalChange = false;
        recordedCore = k.kayakCore.get();
        recordedOpenings = k.kayakCore->designsOpened;
        RefreshAfterChange();
        k.LOC->iLocation = k.iLocation;
        CalcAndShowNewLocationValues();
    });
}

void winSideview::Event_Close()
{
    try {
        // Deferred work belongs to the window: none of it outlives it.
        for (QTimer* t : {tiCleanUp, tiDrawDeck, tiDrawXS, tiRefresh, tiTitleMessage, tiTurnOnLocation,
                          tiShortlyAfterOpen})
            t->stop();
        App& app = App::instance();
        Kayak& k = design();
        // A field being edited commits its value before the design is
        // compared and its snapshot taken.
        const QSize available =
            QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableSize() : body->size();
        const QSize kept = WindowManager::clampedToScreen(body->size(), available);
        app.WM->SideWth = kept.width();
        app.WM->SideHt = kept.height();
        // A design replaced while the window was open (the tutor restored,
        // a file opened from it) is not the one the record and the edits
        // belong to.
        if (k.kayakCore.get() == recordedCore && k.kayakCore->designsOpened == recordedOpenings) {
            // The hand-over is a command: judged before the snapshot takes it.
            DesignCommand::run([this, &k](const DesignWrite& write) {
                Dirty();
                // A deck that could not be handed over stays an unsaved change.
                if (!deckProfileTransferToNowCoreDeck(write))
                    k.fDirty = true;
            });
        }
        k.kayakCore->saveSnapIfEnoughTimeElapsed();
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: winSideview winSideview: Close"));
    }
}

void winSideview::Dirty()
{
    Kayak& k = design();
    const Str1Int1Array& s = k.kayakCore->coreNow_Int;
    const std::pair<int, int> recorded[] = {
        {Orig_iRb, WriteReadCore::iRock_B},          {Orig_iRmb, WriteReadCore::iRock_mB},
        {Orig_iRms, WriteReadCore::iRock_mS},        {Orig_iRs, WriteReadCore::iRock_S},
        {Orig_iSb, WriteReadCore::iSeamHt_B},        {Orig_iSmb, WriteReadCore::iSeamHt_mB},
        {Orig_iSms, WriteReadCore::iSeamHt_mS},      {Orig_iSs, WriteReadCore::iSeamHt_S},
        {Orig_iLength, WriteReadCore::iLength},      {Orig_iEnter, WriteReadCore::iEnter},
        {Orig_iLeave, WriteReadCore::iLeave},        {Orig_iDft, WriteReadCore::iRockMaxDrft},
        {Orig_iLocLowRk, WriteReadCore::iRockLocMaxDrft}, {Orig_iSeamHtLow, WriteReadCore::iSeamHtLow},
        {Orig_iLocSeamHtLow, WriteReadCore::iSeamLocHtLow}, {Orig_iSeamHtBow, WriteReadCore::iSeamHtBow},
        {Orig_iSeamHtStern, WriteReadCore::iSeamHtStern}};
    for (const auto& [orig, index] : recorded) {
        if (orig != s.get2(index)) {
            k.fDirty = true;
            LocalChange = true;
            return;
        }
    }
}

bool winSideview::deckProfileTransferToNowCoreDeck(const DesignWrite& write)
{
    if (!LocalChange)
        return true;
    return design().SV->DeckHandOver(write);
}

bool winSideview::typedValueChangesDesign(const EntryLineEdit& field) const
{
    // The station shown and the ruler are the window's own.
    if (&field == tfLocation || &field == tfRuler)
        return false;
    return field.window() == this && field.typedValueDiffers();
}

void winSideview::showDesignAgain()
{
    openSeamHeights();
    openFactors();
    openDimensionFields();
    // The deck line is the design's again, not what an undone edit left of
    // it, and it is shown as it stands: a repair here would leave the line
    // other than the design. The chosen point stays chosen while it is there.
    Kayak& k = design();
    BezierStartEndY0& line = *k.SV->deckBL;
    const int chosen = line.GetChosenBezIndex();
    k.SV->DeckLineFromDesign();
    if (chosen < line.GetNumBez() - 1)
        line.SetChosenBezIndex(chosen);
    k.UM->UpdateIfNecessary(QStringLiteral("deck"));
    redrawProfile();
    ChosenChangeRedrawControls();
    // The centres are the design's again too: an undone edit showed those of
    // the hull it tried, and the figures put back count as current.
    k.UM->UpdateIfNecessary(QStringLiteral("CB"));
    k.UM->UpdateIfNecessary(QStringLiteral("CLA"));
    showCentre(stCB_, stCB_Imp, k.CA->iCenterBuoy);
    showCentre(stCLA_, stCLA_Imp, k.SV->iCenterLateralArea);
}
