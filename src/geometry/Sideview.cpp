#include "geometry/Sideview.h"

#include "core/FailureReporter.h"
#include "core/Kayak.h"
#include "core/UpToDateManager.h"
#include "core/WriteReadCore.h"

#include <exception>

Sideview::Sideview(Kayak& owner)
    : deckBL(std::make_unique<BezierStartEndY0>())
    , rockerTwk(std::make_unique<TwkRckBez>())
    , owner(owner)
{
}

double Sideview::rDraftAtPoint(int)
{
    return 0.0;
}

double Sideview::rSeamHeightAtPoint(int)
{
    return 0.0;
}

double Sideview::rBezDeckHeightAtPoint(int)
{
    return 0.0;
}

void Sideview::BezDeckUpdate()
{
    try {
        const WriteReadCore& core = *owner.kayakCore;
        const TwoIntArray& deck = core.coreNowDeck;
        const int last = deck.UBound();
        TwoIntArray line;
        line.myRedim(last + 2);
        line.set(0, 0, core.coreNow_Int.get2(22) + 10);
        for (int i = 0; i <= last; ++i)
            line.set(i + 1, deck.get1(i), deck.get2(i));
        line.set(last + 2, core.coreNow_Int.get2(1), core.coreNow_Int.get2(25) + 10);
        deckBL->BezXY = line;
        deckBL->numBez = last + 3;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(QStringLiteral("Sideview"), QStringLiteral("BezDeckUpdate")));
    }
}

void Sideview::HighestDeckDetermine()
{
    owner.UM->highestDeckUp2D = true;
}

void Sideview::CalcLateralPlane()
{
    owner.UM->CLA_Up2D = true;
}

void Sideview::rockerProfileTransferToNowCore()
{
    // The tweak rules come with the tweak-curve work; until then the points
    // are committed as they are.
    try {
        const int count = rockerTwk->bezXY_Rock.uBound() + 1;
        if (count <= 0)
            return;
        owner.kayakCore->coreNow_Int.set2(51, count);
    } catch (const std::exception&) {
        FailureReporter::log(
            FailureReporter::classMethodText(QStringLiteral("Sideview"), QStringLiteral("rockerProfileTransferToNowCore")));
    }
}
