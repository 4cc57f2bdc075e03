#include "windows/widgets/winSideview.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/squColor.h"
#include "core/DesignRanges.h"
#include "core/general/UnitText.h"
#include "design/Kayak.h"
#include "design/widgets/EditedDesign.h"
#include "geometry/BezierStartEndY0.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"

#include <QLabel>
#include <QTimer>

using enum WriteReadCore::Index;

namespace {

constexpr DesignRanges::Range endSeam = DesignRanges::typed(iSeamHtBow);
constexpr int lowestSeam = DesignRanges::typed(iSeamHtLow).least;

using EditedDesign::design;

void load(TfPosDotOneCmMm* field, QLabel* twin, int minAllow, int maxAllow, int value)
{
    field->maxAllow = maxAllow;
    field->minAllow = minAllow;
    field->value = value;
    field->OK_Promulgate();
    twin->setText(GeneralMethods::imperialTextFromMM(value));
}

// Whether a deck point of the line, between its ends, stands higher than
// three times the bow seam height.
bool aboveTheCap(const BezierStartEndY0& deck, int bowSeam)
{
    for (int i = 1; i < deck.GetNumBez() - 1; ++i) {
        if (deck.GetBezY(i) > Sideview::deckHeightCap * bowSeam)
            return true;
    }
    return false;
}

}  // namespace

void winSideview::openSeamHeights()
{
    handlers.shown(QStringLiteral("seam heights Open"), [this] {
        const Str1Int1Array& s = design().kayakCore->coreNow_Int;
        load(tfSeamHtBow, stSeamHtBowImp, endSeam.least, endSeam.greatest, s.get2(iSeamHtBow));
        load(tfSeamHtStern, stSeamHtSternImp, endSeam.least, endSeam.greatest, s.get2(iSeamHtStern));
        load(tfSeamHtLow, stSeamHtLowImp, lowestSeam, design().SV->BowSternLowestHt() - 10, s.get2(iSeamHtLow));
    });
}

void winSideview::bindSeamHeights()
{
    connect(tfSeamHtBow, &TfPosDotOneCmMm::TellWindowLostFocus, this, [this] {
        handlers.shown(QStringLiteral("tfSeamHtBow TellWindowLostFocus"),
                       [this](const DesignWrite& write) { endSeamLostFocus(write, tfSeamHtBow, stSeamHtBowImp, iSeamHtBow, true); });
    });
    connect(tfSeamHtStern, &TfPosDotOneCmMm::TellWindowLostFocus, this, [this] {
        handlers.shown(QStringLiteral("tfSeamHtStern TellWindowLostFocus"),
                       [this](const DesignWrite& write) { endSeamLostFocus(write, tfSeamHtStern, stSeamHtSternImp, iSeamHtStern, false); });
    });
    connect(tfSeamHtLow, &TfPosDotOneCmMm::TellWindowLostFocus, this, [this] {
        handlers.shown(QStringLiteral("tfSeamHtLow TellWindowLostFocus"), [this](const DesignWrite& write) { tfSeamHtLow_TellWindowLostFocus(write); });
    });
}

void winSideview::endSeamLostFocus(const DesignWrite& write, TfPosDotOneCmMm* field, QLabel* twin, WriteReadCore::Index index, bool bow)
{
    Kayak& k = design();
    const int v = field->value;
    const int p = field->lastValue;
    if (v != p) {
        k.kayakCore->nowInts(write).set2(index, v);
        BezierStartEndY0& deck = *k.SV->deckBL;
        const int end = bow ? 0 : deck.GetIndexLastBezPoint();
        const int neighbour = bow ? 1 : end - 1;
        deck.SetBezY(end, v);
        deck.SetBezY(neighbour, v + deck.GetBezY(neighbour) - p);
        if (bow && aboveTheCap(deck, v)) {
            // The reading's cap would cut down a deck point the user set:
            // the edit's judgement refuses the height by name, on the deck
            // the edit asks for (the point beside the bow moved with the
            // seam), and the design keeps its deck points as they were.
            deckToStore(write);
            k.UM->ItemChanged(QStringLiteral("iSeamHtBow"));
            field->OK_Promulgate();
            return;
        }
        deck.CalcAllControlPointsSmooth();
        twin->setText(GeneralMethods::imperialTextFromMM(v));
        const int most = k.SV->TellLowSeamToGetLower(write);
        tfSeamHtLow->maxAllow = most;
        if (tfSeamHtLow->value > most) {
            tfSeamHtLow->value = most;
            tfSeamHtLow->OK_Promulgate();
            stSeamHtLowImp->setText(GeneralMethods::imperialTextFromMM(most));
        }
        // The deck the design keeps is the deck it opens with: the reading's
        // deck rules (end zones above the end seams, every point clear of the
        // seam, the height cap of the bow seam) rebuild the line from it.
        deckToStore(write);
        k.SV->BezDeckUpdate(write);
        drawSeam();
        k.UM->ItemChanged(QLatin1String(bow ? "iSeamHtBow" : "iSeamHtStern"));
        tiDrawXS->start();
        tiRefresh->setInterval(500);
        tiRefresh->start();
    }
    field->OK_Promulgate();
}

void winSideview::tfSeamHtLow_TellWindowLostFocus(const DesignWrite& write)
{
    Kayak& k = design();
    if (tfSeamHtLow->value != tfSeamHtLow->lastValue) {
        k.kayakCore->nowInts(write).set2(iSeamHtLow, tfSeamHtLow->value);
        stSeamHtLowImp->setText(GeneralMethods::imperialTextFromMM(tfSeamHtLow->value));
        deckToStore(write);
        k.SV->BezDeckUpdate(write);
        drawSeam();
        k.UM->ItemChanged(QStringLiteral("iSeamHtLow"));
        tiDrawXS->start();
    }
    tfSeamHtLow->OK_Promulgate();
}
