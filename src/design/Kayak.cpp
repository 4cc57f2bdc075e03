/*
 * Holds the parts of one design and brings them into line with the numbers stored in its core. A
 * file enters through openKayak, a new design through defaultKayak; LocationConsistent forces
 * stored values into range and deriveFromStore recomputes the parts from them. Lengths and
 * stations are stored in tenths of a centimetre, and iLocation is the current station that the
 * location readings and the section lookup share.
 */
#include "design/Kayak.h"

#include "core/CheckedFailure.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/Location.h"
#include "core/QuietSolverReports.h"
#include "core/RealToInt.h"
#include "design/LengthChange.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/OpenDesign.h"
#include "geometry/PolyKayak.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "persistence/DesignFileKind.h"
#include "persistence/DesignFileLayout.h"

#include <QIODevice>
#include <QTextStream>

#include <exception>

namespace {
const QString className = QStringLiteral("Kayak");
}

Kayak::Kayak(Memory memory)
    : kayakCore(*this), memory(memory)
{
    makeParts();
}

Kayak::~Kayak()
{
    // The body runs before the members are destroyed, so OpenDesign lets go of this design while
    // its parts still exist.
    OpenDesign::forget(this);
}

void Kayak::Constructor(const DesignWrite& write)
{
    // Asked first, because makeParts replaces the parts of the present design.
    write.mustWrite(this);
    makeParts();
}

// Runs from the constructor and again from Constructor, where it puts new parts in place of the
// old. Pointers to a part must not be kept across such a call. iLocation is not reset here.
void Kayak::makeParts()
{
    kayakCore.take(std::make_unique<WriteReadCore>(this, memory == Memory::Connected));
    UM = std::make_unique<UpToDateManager>(*this);
    CA = std::make_unique<CurveArea>(*this);
    BV = std::make_unique<Birdview>(*this);
    SV = std::make_unique<Sideview>(*this);
    XG = std::make_unique<XsecGroup>(*this);
    PolyVorn = std::make_unique<PolyKayak>();
    PAL = std::make_unique<Palette>();
    LOC = std::make_unique<Location>();
    fDirty = false;
}

// Sections lie one centimetre apart, so station 1234 gives 123.4, truncated to section 123. A
// station outside the sections throws, which lets callers index axXS without a check of their own.
int Kayak::sectionIndexAtStation() const
{
    const int k = RealToInt::truncate(iLocation * 0.1, QStringLiteral("section index"));
    if (k < 0 || k >= static_cast<int>(XG->axXS.size()))
        throw CheckedFailure("The station lies outside the sections of the hull");
    return k;
}

// Works out the values at the exact station from the curves, except the wetted girth, which comes
// from the section. All are gathered before LOC is touched, so an exception on the way leaves the
// former readings whole.
void Kayak::LocationValues()
{
    const int k = sectionIndexAtStation();
    const int s = iLocation;
    const double draft = SV->rDraftAtPoint(s);
    const double seamWidth = BV->rSeamWidthHalfAtPoint(s);
    const double waterWidth = BV->rWatWthHalfAtPoint(s);
    const double seamHeight = SV->rSeamHeightAtPoint(s);
    const double deckHeight = SV->rBezDeckHeightAtPoint(s);
    const double area = CA->rAreaAtPoint(s);
    const double girth = XG->axXS[static_cast<size_t>(k)].rWetSurOneSec;

    LOC->rDraft = draft;
    LOC->rSeamWth = seamWidth;
    LOC->rWatWth = waterWidth;
    LOC->rSeamHt = seamHeight;
    LOC->rDeckHt = deckHeight;
    LOC->rUW_Area = area;
    LOC->rWetSur = girth;
    LOC->makeTexts();
}

// Copies what the section already holds instead of asking the curves: at station 1234 it shows
// section 123, the values for 1230. The readings are therefore only as current as the sections.
void Kayak::LocationValuesSimplyRead()
{
    const CrossSection& section = XG->axXS[static_cast<size_t>(sectionIndexAtStation())];
    LOC->rDraft = section.rDraft;
    LOC->rSeamWth = section.rSeamHalfWth;
    LOC->rWatWth = section.rWatHalfWth;
    LOC->rSeamHt = section.rSeamHt;
    LOC->rDeckHt = section.rDeckHt;
    LOC->rUW_Area = section.rArea;
    LOC->rWetSur = section.rWetSurOneSec;
    LOC->makeTexts();
}

void Kayak::openKayak(const DesignWrite& write, const QString& fileName)
{
    try {
        const std::optional<QString> text = DesignFileKind::readText(fileName, DesignFileLayout::maxFileBytes);
        if (!text) {
            DialogService::instance().showMessage(DesignFileKind::nonTextFileMessage());
            return;
        }
        QString content = *text;
        // The stream reads from content, which must outlive it. Taking the first line moves it on,
        // so openPro receives the stream at the second line, while openSP starts afresh from the
        // file name.
        QTextStream lines(&content, QIODevice::ReadOnly);
        const QString first = lines.readLine();

        // Only the first line is examined here.
        switch (DesignFileKind::classify(first, QString(), DesignFileKind::MarkerLines::FirstOnly)) {
        case DesignFileKind::DesignFile:
            // A file that could not be read has been reported and changed
            // nothing.
            if (!kayakCore->openSP(write, fileName))
                return;
            break;
        case DesignFileKind::ProFile:
            kayakCore->openPro(write, lines);
            break;
        case DesignFileKind::ClassicFile:
            DialogService::instance().showMessage(DesignFileKind::classicFileMessage());
            return;
        case DesignFileKind::NotKayakFile:
            DialogService::instance().showMessage(DesignFileKind::notKayakFileMessage());
            return;
        }
        readAfterRecognition();
    } catch (const std::exception&) {
        FailureReporter::reportModule(className, QStringLiteral("openKayak"));
    }
}

void Kayak::readAfterRecognition()
{
    // Hands the sections the new length before they are resized and recomputed; the flag is
    // cleared in between so that the old sections do not pass for current ones.
    redundantUpdate();
    CA->DisplacementFromMaxArea();
    XG->myRedim();
    UM->allXS_Up2D = false;
    XG->UpdateAllXS();
}

void Kayak::redundantUpdate()
{
    try {
        const int length = kayakCore->coreNow_Int.get2(WriteReadCore::iLength);
        // Dividing by 10.0 keeps the fraction for the rounding: 5006 becomes 501, where
        // whole-number division would give 500.
        XG->iLenCM = RealToInt::round(length / 10.0, QStringLiteral("length in centimetres"));
        LOC->iLocation = iLocation;
        SV->iStartBowMultiplyDelta = -1;
        SV->iStartSternMultiplyDelta = -1;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("redundantUpdate")));
    }
}

// Half of d, rounded down to whole hundreds above 40 and to whole tens up to 40: 4310 gives 2100,
// and 30 gives 10.
int Kayak::riStationForWaterline(int d)
{
    if (d > 40)
        return (d / 200) * 100;
    return (d / 20) * 10;
}

// Carries the side view's deck line back into the stored deck. EnteredDeckRepair calls it after
// the repair and again after the reading, since it compares stored decks to see whether a round
// moved anything.
void Kayak::storeProfileDeck(const DesignWrite& write)
{
    kayakCore->UpdateCoreDeckDataFromSV_DeckBL(write);
}

void Kayak::defaultKayak(const DesignWrite& write)
{
    WriteReadCore& core = *kayakCore;
    core.defaultCore(write);
    // With "start" equal to "now", the new design does not count as changed.
    core.copyCore(QStringLiteral("now"), QStringLiteral("start"));
    redundantUpdate();
    const int d = core.coreNow_Int.get2(WriteReadCore::iLeave) - core.coreNow_Int.get2(WriteReadCore::iEnter);
    iLocation = riStationForWaterline(d);
    fLocationLine = false;
    // redundantUpdate gave the station to the Location being replaced here, so the new one has to
    // be given it again.
    LOC = std::make_unique<Location>();
    LOC->iLocation = iLocation;
    fDirty = false;
    SideConstraintFromStore();
}

void Kayak::SideConstraintFromStore()
{
    XG->iSideConstraint = kayakCore->coreNow_Int.get2(WriteReadCore::iAddAngSide) > 0 ? 1 : 0;
}

void Kayak::deriveFromStore(const DesignWrite& write)
{
    const int length = storedNow(WriteReadCore::iLength);
    // The station must stay 10 clear of both ends. For a length of 5130, anything outside 10 to
    // 5120 becomes 2560, the middle rounded down to a whole section. This comes before
    // redundantUpdate, which copies the station to LOC.
    if (iLocation > length - 10 || iLocation < 10)
        iLocation = (length / 20) * 10;
    SideConstraintFromStore();
    redundantUpdate();
    SV->BezDeckUpdate(write);
    CA->DisplacementFromMaxArea();
    PolyVorn->forgetDesign();
    // The design told its solver's report when it was the design: its
    // recomputation tells only what fails.
    QuietSolverReports::around([this] { UM->UpdateEverything(); });
}

void Kayak::readyForKayak()
{
    fDirty = false;
    // Zero lies below the least station of 10, so the next deriveFromStore or LocationConsistent
    // moves it to the middle of the hull.
    iLocation = 0;
    fLocationLine = false;
}

// Forces the stored length, waterline ends and locations into ranges that fit together. It works
// on local copies in order of dependence: the length bounds the waterline ends, and these bound
// the locations within the waterline. The store is written only once the values agree.
void Kayak::LocationConsistent(const DesignWrite& write)
{
    WriteReadCore& core = *kayakCore;
    auto store = core.nowInts(write);
    const int storedLength = store.get2(WriteReadCore::iLength);
    int L = storedLength;
    int E = store.get2(WriteReadCore::iEnter);
    int V = store.get2(WriteReadCore::iLeave);

    if (L < leastLength)
        L = leastLength;
    // Where limits conflict, the later test wins, so the order matters. With L 5000, a V of 100
    // rises to 1666, and an E of 1500 then falls to 1466 to leave 200 between them.
    if (V > L - 10)
        V = L - 10;
    if (V < L / 3)
        V = L / 3;
    if (E > V - 200)
        E = V - 200;
    if (E < 10)
        E = 10;
    const int hullMiddle = (L / 20) * 10;
    const int waterMiddle = ((E + V) / 20) * 10;

    if (iLocation > L - 10 || iLocation < 10)
        iLocation = hullMiddle;

    // A value out of range is replaced by the middle, not moved to the nearest limit: with L 5000,
    // 4989 stays but 4990 becomes 2500.
    const auto insideHull = [&](int value) { return (10 <= value && value < L - 10) ? value : hullMiddle; };
    const int seamLocMaxWth = insideHull(store.get2(WriteReadCore::iSeamLocMaxWth));
    const int seamLocHtLow = insideHull(store.get2(WriteReadCore::iSeamLocHtLow));
    int locMaxArea = store.get2(WriteReadCore::iCA_LocMaxArea);
    if (!(E + 10 <= locMaxArea && locMaxArea < V - 10))
        locMaxArea = waterMiddle;
    const auto insideWaterline = [&](int value) { return (E + 10 <= value && value <= V - 10) ? value : waterMiddle; };
    const int locMaxWaterWidth = insideWaterline(store.get2(WriteReadCore::iWtrLnLocMaxWth));
    const int rockLocMaxDraft = insideWaterline(store.get2(WriteReadCore::iRockLocMaxDrft));

    bool removed = false;
    const int last = core.coreNowDeck.UBound();
    // Runs from the last point down, because removing a point shifts those after it. With L 5000,
    // a point at 4998 stays and one at 4999 goes; the stored point count is lowered with each
    // removal.
    for (int i = last; i >= 0; --i) {
        if (core.coreNowDeck.get1(i) > L - 2) {
            core.nowDeck(write).Remove(i);
            store.set2(WriteReadCore::iTotDeckPoint, store.get2(WriteReadCore::iTotDeckPoint) - 1);
            removed = true;
        }
    }

    // The store holds the new length before the deck line is rebuilt from it.
    store.set2(WriteReadCore::iLength, L);
    store.set2(WriteReadCore::iEnter, E);
    store.set2(WriteReadCore::iLeave, V);
    store.set2(WriteReadCore::iSeamLocMaxWth, seamLocMaxWth);
    store.set2(WriteReadCore::iSeamLocHtLow, seamLocHtLow);
    store.set2(WriteReadCore::iCA_LocMaxArea, locMaxArea);
    store.set2(WriteReadCore::iWtrLnLocMaxWth, locMaxWaterWidth);
    store.set2(WriteReadCore::iRockLocMaxDrft, rockLocMaxDraft);

    if (removed)
        SV->BezDeckUpdate(write);

    // A hull raised to the least length is a new length like one typed: the
    // deck line and the sections follow it, and what depends on it is stale.
    if (L != storedLength) {
        LengthChange change(*this);
        change.store(write, L);
        change.moveDeckStern(write);
        change.sizeSections();
    }

    // Last, because the length and the station may both have changed above, and XG and LOC hold
    // their own copies.
    redundantUpdate();
}
