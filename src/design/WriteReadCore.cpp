#include "design/WriteReadCore.h"

#include "core/CheckedFailure.h"
#include "core/CheckedList.h"
#include "core/DesignClock.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/GeneralMethods.h"
#include "core/Location.h"
#include "core/MathMethods.h"
#include "core/MeasureText.h"
#include "core/NumberFormat.h"
#include "core/RealToInt.h"
#include "core/TutorName.h"
#include "design/CoreDifference.h"
#include "design/DesignDoor.h"
#include "design/DesignEditJudge.h"
#include "design/DesignFileReader.h"
#include "design/DesignFileWriter.h"
#include "design/DesignOpener.h"
#include "design/DesignSaver.h"
#include "design/Kayak.h"
#include "design/ProDesignReader.h"
#include "design/TweakRules.h"
#include "design/Snapshots.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/OpenDesign.h"
#include "geometry/PolyKayak.h"
#include "geometry/QuarterArc.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TweakFixedPoints.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "persistence/DesignFolders.h"
#include "persistence/DesignNames.h"


#include <algorithm>
#include <array>
#include <exception>
#include <iterator>
#include <utility>
#include <new>
#include <optional>

namespace {

const QString className = QStringLiteral("WriteReadCore");

// The tutor design's values; index 44, the day stamp of a file read, is never
// written by the tutor design.
const std::array<int, 61> tutorValues = {
    1,    5000, 200, 4950, 3200, 51000, 26,  91,  86,  38,   // 0-9
    3200, 580,  50,  170,  90,   55,    3000, 530, 35,  145, // 10-19
    85,   50,   330, 2900, 150,  180,   60,  80,  220, 50,   // 20-29
    2700, 140,  50,  140,  140,  130,   2,   100, 0,   5,    // 30-39
    0,    0,    100, 5,    0,    0,     90,  90,  1500, 0,   // 40-49
    6,    0,    0,   0,    0,    0,     0,   0,   0,   0,    // 50-59
    0};                                                       // 60

struct DeckPoint {
    int station;
    int height;
};
const std::array<DeckPoint, 6> tutorDeck = {{{50, 390}, {1800, 220}, {2350, 260}, {2800, 190}, {3000, 270}, {4980, 200}}};

const QString tutorNote = QStringLiteral("This is the Tutor design");

}  // namespace

WriteReadCore::WriteReadCore(Kayak* owner, bool withMemory)
    : NowCopy(owner), owner(owner)
{
    // Every container above exists from here on; only the memory database can
    // fail, and a core without it is still a working design.
    try {
        emptyNow();
        if (withMemory)
            openMemory();
    } catch (const std::bad_alloc&) {
        // A machine out of memory is no fault of the core: the design cannot
        // be made, which whoever makes it tells in the machine's words.
        throw;
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("constructor")));
    }
    // Made whole, the core's "now" copy is the one its design's curves read.
    if (owner)
        owner->attachNowCopy(this);
}

WriteReadCore::~WriteReadCore()
{
    if (owner)
        owner->detachNowCopy(this);
}

WriteReadCore::Copy WriteReadCore::copyNamed(const QString& name)
{
    if (name.compare(QStringLiteral("now"), Qt::CaseInsensitive) == 0)
        return Copy::Now;
    if (name.compare(QStringLiteral("start"), Qt::CaseInsensitive) == 0)
        return Copy::Start;
    if (name.compare(QStringLiteral("snap"), Qt::CaseInsensitive) == 0)
        return Copy::Snap;
    return Copy::None;
}

TwkRckBez* WriteReadCore::rockerCurve() const
{
    if (!owner || !owner->SV)
        return nullptr;
    return owner->SV->rockerTwk.get();
}

TwkSmWthBez* WriteReadCore::seamWidthCurve() const
{
    if (!owner || !owner->BV)
        return nullptr;
    return owner->BV->smWthTwk.get();
}

bool WriteReadCore::tweakCurvesExist() const
{
    return rockerCurve() && seamWidthCurve();
}

WriteReadCore::CopyParts WriteReadCore::readCopy(Copy which, bool withNowTweaks) const
{
    CopyParts parts;
    switch (which) {
    case Copy::Now:
        if (withNowTweaks) {
            parts.rocker = rockerCurve()->copy();
            parts.seamWidth = seamWidthCurve()->copy();
            parts.hasTweaks = true;
        }
        parts.deck = coreNowDeck;
        for (int i = 0; i <= coreNow_Int.uBound(); ++i)
            parts.values.append(coreNow_Int.get2(i));
        for (int i = 0; i <= coreNow_Str.uBound(); ++i)
            parts.texts.append(coreNow_Str.get2(i));
        break;
    case Copy::Start:
        parts.rocker = coreStartTwkRck;
        parts.seamWidth = coreStartTwkSmWth;
        parts.hasTweaks = true;
        parts.deck = coreStartDeck;
        parts.values = coreStart_Int;
        parts.texts = coreStart_Str;
        break;
    case Copy::Snap:
        parts.rocker = coreSnapTwkRck;
        parts.seamWidth = coreSnapTwkSmWth;
        parts.hasTweaks = true;
        parts.deck = coreSnapDeck;
        parts.values = coreSnap_Int;
        parts.texts = coreSnap_Str;
        break;
    case Copy::None:
        throw CheckedFailure("No such design copy");
    }
    return parts;
}

void WriteReadCore::writeNow(const DesignWrite& write, const CopyParts& parts, bool withNowTweaks)
{
    write.mustWrite(storeOf);
    const bool tweaks = parts.hasTweaks && withNowTweaks;
    // The tables keep their names and labels: build them whole aside, then
    // replace.
    Str1Int1Array values = nowInt;
    values.myRedim(static_cast<int>(parts.values.size()) - 1);
    for (int i = 0; i < parts.values.size(); ++i)
        values.set2(i, parts.values[i]);
    Str2Array texts = nowStr;
    texts.myRedim(static_cast<int>(parts.texts.size()) - 1);
    for (int i = 0; i < parts.texts.size(); ++i)
        texts.set2(i, parts.texts[i]);

    // A tweak whose switch or points change alters the sections.
    const bool rockerChanged = tweaks && !parts.rocker.points.rfSameAsAnother(rockerCurve()->rockPoints());
    const bool seamWidthChanged = tweaks && !parts.seamWidth.points.rfSameAsAnother(seamWidthCurve()->seamWidthPoints());
    const auto flag = [](const Str1Int1Array& table, int i) { return i <= table.uBound() ? table.get2(i) : 0; };
    const bool rockerSwitched = flag(values, iTwkRockInUse) != flag(nowInt, iTwkRockInUse);
    const bool seamWidthSwitched = flag(values, iTwkSmWthInUse) != flag(nowInt, iTwkSmWthInUse);
    if (tweaks) {
        // The fixed indices and controls come with the points, so the curve
        // is whole at once.
        rockerCurve()->restore(write, parts.rocker);
        seamWidthCurve()->restore(write, parts.seamWidth);
    }
    nowDeckPoints = parts.deck;
    nowInt = values;
    nowStr = texts;
    if (owner && owner->UM) {
        if (rockerChanged || rockerSwitched)
            owner->UM->ItemChanged(QStringLiteral("twkRock"));
        if (seamWidthChanged || seamWidthSwitched)
            owner->UM->ItemChanged(QStringLiteral("twkSmWth"));
    }
}

void WriteReadCore::writeKeptSpending(Copy which, CopyParts& parts)
{
    switch (which) {
    case Copy::Start:
        if (parts.hasTweaks) {
            coreStartTwkRck = std::move(parts.rocker);
            coreStartTwkSmWth = std::move(parts.seamWidth);
        }
        coreStartDeck = std::move(parts.deck);
        coreStart_Int = std::move(parts.values);
        coreStart_Str = std::move(parts.texts);
        break;
    case Copy::Snap:
        if (parts.hasTweaks) {
            coreSnapTwkRck = std::move(parts.rocker);
            coreSnapTwkSmWth = std::move(parts.seamWidth);
        }
        coreSnapDeck = std::move(parts.deck);
        coreSnap_Int = std::move(parts.values);
        coreSnap_Str = std::move(parts.texts);
        break;
    case Copy::Now:
    case Copy::None:
        throw CheckedFailure("No such kept design copy");
    }
}

void WriteReadCore::writeKept(Copy which, const CopyParts& parts)
{
    // Copied whole before anything is written: a copy that runs out of
    // memory leaves the kept design as it was.
    CopyParts copy = parts;
    writeKeptSpending(which, copy);
}

void WriteReadCore::copyCore(const QString& from, const QString& to)
{
    try {
        const bool designObjectExists = tweakCurvesExist();
        const Copy source = copyNamed(from);
        const Copy target = copyNamed(to);
        if (source == Copy::None || target == Copy::None || target == Copy::Now || source == target) {
            FailureReporter::show(QStringLiteral("copyCore was provided with invalid parameters"));
            return;
        }
        const CopyParts parts = readCopy(source, designObjectExists);
        writeKept(target, parts);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("copyCore")));
    }
}

void WriteReadCore::copyIntoNow(const DesignWrite& write, const QString& from)
{
    try {
        const Copy source = copyNamed(from);
        if (source == Copy::None || source == Copy::Now) {
            FailureReporter::show(QStringLiteral("copyCore was provided with invalid parameters"));
            return;
        }
        const bool designObjectExists = tweakCurvesExist();
        writeNow(write, readCopy(source, designObjectExists), designObjectExists);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::classMethodText(className, QStringLiteral("copyCore")));
    }
}

bool WriteReadCore::rfCoreOneEqualsCoreTwo(const QString& one, const QString& two)
{
    const Copy first = copyNamed(one);
    const Copy second = copyNamed(two);
    if (first == Copy::None || second == Copy::None || first == second) {
        FailureReporter::show(QStringLiteral("rfCoreOneEqualsCoreTwo was passed invalid parameters"));
        return false;
    }
    const bool withNowTweaks = tweakCurvesExist();
    return sameDesign(readCopy(first, withNowTweaks), readCopy(second, withNowTweaks));
}

WriteReadCore::CopyParts WriteReadCore::keepNow() const
{
    return readCopy(Copy::Now, tweakCurvesExist());
}

bool WriteReadCore::nowEquals(const CopyParts& kept) const
{
    // As sameDesign reads a copy of "now", read in place.
    if (kept.hasTweaks && tweakCurvesExist()) {
        if (!rockerCurve()->rockPoints().rfSameAsAnother(kept.rocker.points))
            return false;
        if (!seamWidthCurve()->seamWidthPoints().rfSameAsAnother(kept.seamWidth.points))
            return false;
    }
    if (!coreNowDeck.samePoints(kept.deck))
        return false;
    if (coreNow_Int.size() != kept.values.size() || coreNow_Str.size() != kept.texts.size())
        return false;
    for (int i = 0; i < kept.values.size(); ++i) {
        if (coreNow_Int.get2(i) != kept.values[i])
            return false;
    }
    for (int i = 0; i < kept.texts.size(); ++i) {
        if (coreNow_Str.get2(i) != kept.texts[i])
            return false;
    }
    return true;
}

bool WriteReadCore::nowDiffersInTextsAlone(const CopyParts& kept) const
{
    CopyParts now = readCopy(Copy::Now, tweakCurvesExist());
    if (now.texts == kept.texts)
        return false;
    now.texts = kept.texts;
    return sameDesign(now, kept);
}

void WriteReadCore::putBackNow(const DesignWrite& write, const CopyParts& kept)
{
    writeNow(write, kept, tweakCurvesExist());
}

void WriteReadCore::putBackNowSpending(const DesignWrite& write, CopyParts& kept)
{
    write.mustWrite(storeOf);
    // Tables of another size than the store's are built anew, as any write
    // of the store builds them.
    if (kept.values.size() != nowInt.size() || kept.texts.size() != nowStr.size()) {
        putBackNow(write, kept);
        return;
    }
    const bool tweaks = kept.hasTweaks && tweakCurvesExist();
    // A tweak whose switch or points change alters the sections.
    const bool rockerChanged = tweaks && !kept.rocker.points.rfSameAsAnother(rockerCurve()->rockPoints());
    const bool seamWidthChanged = tweaks && !kept.seamWidth.points.rfSameAsAnother(seamWidthCurve()->seamWidthPoints());
    const auto switchedIn = [&](int row) {
        return (row < kept.values.size() ? kept.values[row] : 0) != (row <= nowInt.uBound() ? nowInt.get2(row) : 0);
    };
    const bool rockerSwitched = switchedIn(iTwkRockInUse);
    const bool seamWidthSwitched = switchedIn(iTwkSmWthInUse);
    if (tweaks) {
        rockerCurve()->restore(write, std::move(kept.rocker));
        seamWidthCurve()->restore(write, std::move(kept.seamWidth));
    }
    nowDeckPoints = std::move(kept.deck);
    for (int i = 0; i < kept.values.size(); ++i)
        nowInt.set2(i, kept.values[i]);
    for (int i = 0; i < kept.texts.size(); ++i)
        nowStr.set2(i, kept.texts[i]);
    if (owner && owner->UM) {
        if (rockerChanged || rockerSwitched)
            owner->UM->ItemChanged(QStringLiteral("twkRock"));
        if (seamWidthChanged || seamWidthSwitched)
            owner->UM->ItemChanged(QStringLiteral("twkSmWth"));
    }
}

WriteReadCore::CopyParts WriteReadCore::startCopy() const
{
    return readCopy(Copy::Start, false);
}

void WriteReadCore::keepCountsWithPoints(const DesignWrite& write)
{
    write.mustWrite(storeOf);
    const auto count = [this](int row, int points) {
        if (nowInt.get2(row) != points)
            nowInt.set2(row, points);
    };
    count(iTotDeckPoint, nowDeckPoints.UBound() + 1);
    if (!tweakCurvesExist())
        return;
    count(iTotRockPoint, rockerCurve()->rockPoints().uBound() + 1);
    count(iTotSmWthPoint, seamWidthCurve()->seamWidthPoints().uBound() + 1);
}

WriteReadCore::Whole WriteReadCore::keepWhole() const
{
    Whole whole;
    whole.now = keepNow();
    whole.nowTable = nowInt;
    whole.start = readCopy(Copy::Start, false);
    whole.snap = readCopy(Copy::Snap, false);
    whole.proDeck = proDeck;
    whole.proSoft = proSoft;
    whole.snapClock = secondKayakSnap;
    whole.cameFromDesigns = designCameFromHalvorenDesigns;
    return whole;
}

void WriteReadCore::putBackWhole(const DesignWrite& write, const Whole& whole)
{
    putBackNow(write, whole.now);
    // The table as it was, its names with its values.
    nowInt = whole.nowTable;
    writeKept(Copy::Start, whole.start);
    writeKept(Copy::Snap, whole.snap);
    proDeck = whole.proDeck;
    proSoft = whole.proSoft;
    secondKayakSnap = whole.snapClock;
    designCameFromHalvorenDesigns = whole.cameFromDesigns;
}

void WriteReadCore::putBackWholeSpending(const DesignWrite& write, Whole& whole)
{
    write.mustWrite(storeOf);
    // The table as it was, its names with its values, taken whole: the
    // rows of "now" go with it.
    const bool tweaks = whole.now.hasTweaks && tweakCurvesExist();
    const auto switched = [&](int row) {
        const auto flag = [row](const Str1Int1Array& table) { return row <= table.uBound() ? table.get2(row) : 0; };
        return flag(whole.nowTable) != flag(nowInt);
    };
    const bool rockerChanged =
        (tweaks && !whole.now.rocker.points.rfSameAsAnother(rockerCurve()->rockPoints())) || switched(iTwkRockInUse);
    const bool seamWidthChanged =
        (tweaks && !whole.now.seamWidth.points.rfSameAsAnother(seamWidthCurve()->seamWidthPoints()))
        || switched(iTwkSmWthInUse);
    if (tweaks) {
        rockerCurve()->restore(write, std::move(whole.now.rocker));
        seamWidthCurve()->restore(write, std::move(whole.now.seamWidth));
    }
    nowDeckPoints = std::move(whole.now.deck);
    nowInt = std::move(whole.nowTable);
    if (whole.now.texts.size() == nowStr.size()) {
        for (int i = 0; i < whole.now.texts.size(); ++i)
            nowStr.set2(i, whole.now.texts[i]);
    } else {
        Str2Array texts = nowStr;
        texts.myRedim(static_cast<int>(whole.now.texts.size()) - 1);
        for (int i = 0; i < whole.now.texts.size(); ++i)
            texts.set2(i, whole.now.texts[i]);
        nowStr = std::move(texts);
    }
    writeKeptSpending(Copy::Start, whole.start);
    writeKeptSpending(Copy::Snap, whole.snap);
    proDeck = std::move(whole.proDeck);
    proSoft = whole.proSoft;
    secondKayakSnap = whole.snapClock;
    designCameFromHalvorenDesigns = whole.cameFromDesigns;
    if (owner && owner->UM) {
        if (rockerChanged)
            owner->UM->ItemChanged(QStringLiteral("twkRock"));
        if (seamWidthChanged)
            owner->UM->ItemChanged(QStringLiteral("twkSmWth"));
    }
}

bool WriteReadCore::sameDesign(const CopyParts& a, const CopyParts& b)
{
    if (a.hasTweaks && b.hasTweaks) {
        if (!a.rocker.points.rfSameAsAnother(b.rocker.points))
            return false;
        if (!a.seamWidth.points.rfSameAsAnother(b.seamWidth.points))
            return false;
    }
    if (!a.deck.samePoints(b.deck))
        return false;
    // Exact comparisons: a change of letter case in the name or the note is a
    // change the user wants saved.
    return a.values == b.values && a.texts == b.texts;
}

bool WriteReadCore::rfDesignChange()
{
    return rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start"));
}

void WriteReadCore::emptyCore(const DesignWrite& write)
{
    write.mustWrite(storeOf);
    emptyNow();
}

void WriteReadCore::emptyNow()
{
    nowStr.myRedim(1);
    nowInt.myRedim(iLastParameter);
    copyCore(QStringLiteral("now"), QStringLiteral("start"));
    copyCore(QStringLiteral("now"), QStringLiteral("snap"));
}

void WriteReadCore::defaultCore(const DesignWrite& write)
{
    write.mustWrite(storeOf);
    nowStr.myRedim(1);
    nowInt.myRedim(iLastParameter);

    nowStr.set(0, QStringLiteral("Name"), TutorName::text);
    nowStr.set(1, QStringLiteral("DesignNote"), tutorNote);
    for (int i = 0; i <= iLastParameter; ++i) {
        if (i == iDaysSince2010)
            continue;
        int value = tutorValues[static_cast<size_t>(i)];
        if (i == 11 || i == 17)
            value = MathMethods::riOddChangedToHigherEven(value);
        nowInt.set(i, parameterName(i), value);
    }

    nowDeckPoints.myRedim(static_cast<int>(tutorDeck.size()) - 1);
    for (size_t i = 0; i < tutorDeck.size(); ++i)
        nowDeckPoints.set(static_cast<int>(i), tutorDeck[i].station, tutorDeck[i].height);

    copyCore(QStringLiteral("now"), QStringLiteral("start"));
}

void WriteReadCore::openPro(const DesignWrite& write, QTextStream& stream)
{
    ProDesignReader::openPro(write, *this, owner ? owner->SV.get() : nullptr, stream);
}

bool WriteReadCore::openProFile(const DesignWrite& write, const QString& fileName)
{
    return ProDesignReader::openProFile(write, *this, fileName);
}

bool WriteReadCore::openSP(const DesignWrite& write, const QString& fileName)
{
    return DesignFileReader::openSP(write, *this, fileName);
}

bool WriteReadCore::saveCurrentKayakData(const QString& fileName)
{
    return DesignFileWriter::saveCurrentKayakData(*this, fileName);
}

QString WriteReadCore::chooseFileToOpen()
{
    return DesignOpener::chooseFile();
}

int WriteReadCore::openKayakFromDisk(const DesignWrite& write, const QString& file)
{
    return DesignOpener::openKayakFromDisk(write, *this, file);
}

QString WriteReadCore::rfolderHalvorenLT()
{
    return DesignFolders::rfolderHalvorenLT();
}

QString WriteReadCore::rfolderHalvorenDesigns()
{
    return DesignFolders::rfolderHalvorenDesigns();
}

QString WriteReadCore::rfolderHalvorenSnapshot()
{
    return DesignFolders::rfolderHalvorenSnapshot();
}

bool WriteReadCore::rfIsDesignInDesignFolder(const QString& fileName)
{
    return DesignFolders::rfIsDesignInDesignFolder(fileName);
}

void WriteReadCore::UpdateSnapAndStartAfterSave()
{
    copyCore(QStringLiteral("now"), QStringLiteral("start"));
    copyCore(QStringLiteral("now"), QStringLiteral("snap"));
    secondKayakSnap = DesignClock::seconds();
}

void WriteReadCore::openMemory()
{
    rsqlDB.openMemory();
}

WriteReadCore::NewDesignSizes WriteReadCore::newDesignSizes(int length, int widthClass, int displacement,
                                                            std::optional<double> referenceVolume)
{
    int seamBase = 0;
    switch (widthClass) {
    case 1:
        seamBase = 530;
        break;
    case 2:
        seamBase = 590;
        break;
    case 3:
        seamBase = 640;
        break;
    default:
        throw CheckedFailure("The width class of a new design is 1, 2 or 3");
    }
    NewDesignSizes sizes;
    sizes.seamWidth = MathMethods::riOddChangedToHigherEven(
        RealToInt::truncate(seamBase - 1.8 * (length - 5000) / 100, QStringLiteral("seam width")));
    sizes.waterWidth = MathMethods::riOddChangedToHigherEven(sizes.seamWidth - 30);
    const int lengthCM = RealToInt::truncate(length * 0.1, QStringLiteral("length"));
    const int waterWidthCM = RealToInt::truncate(sizes.waterWidth * 0.1, QStringLiteral("waterline width"));
    const double ratio = static_cast<double>(displacement) / (static_cast<double>(lengthCM) * waterWidthCM);
    sizes.rockerDepth = 10 * RealToInt::truncate(3 * ratio, QStringLiteral("rocker depth"));
    const auto ten = [](int value) { return MathMethods::riEvenTen(value); };
    sizes.enter = ten(length / 20);
    const int laidOutLeave = ten(length - sizes.enter / 3);
    sizes.laidOutWaterline = laidOutLeave - sizes.enter;
    sizes.locMaxArea =
        ten(RealToInt::truncate(0.56 * sizes.laidOutWaterline + sizes.enter, QStringLiteral("station")));
    // Every design window keeps the leave of a hull it keeps (one of the
    // least length or longer) at least 10 mm before the stern, which the
    // leave laid out passes on a short hull whose length is off the whole
    // centimetre. The design is made with its leave kept so: its largest
    // area is found for the curve it keeps, so it holds what was typed, and
    // nothing moves as it enters.
    sizes.leave = length >= Kayak::leastLength ? std::min(laidOutLeave, length - 10) : laidOutLeave;
    const CurveArea::Inputs curve{length, sizes.enter, sizes.leave, sizes.locMaxArea, 0, 26, 91, 86, 38};
    sizes.referenceVolume = referenceVolume ? *referenceVolume
                                            : curveOfAreasReferenceVolume(length, curve.enter, curve.leave,
                                                                          curve.locMaxArea, curve.B, curve.mB,
                                                                          curve.mS, curve.S);
    // The nearest area may hold a few cm³ less than typed, which the curve
    // of areas shows as a kilogram less: the design holds at least what was
    // typed, summed as it is read.
    sizes.maxArea = CurveArea::leastAreaHoldingAtLeast(curve, displacement, sizes.referenceVolume);
    return sizes;
}

void WriteReadCore::beginCore(const DesignWrite& write, const QString& name, const QString& note, int length,
                              int widthClass, int displacement)
{
    write.mustWrite(storeOf);
    if (!owner || !owner->UM || !owner->CA || !owner->SV || !owner->BV)
        throw CheckedFailure("A new design needs the design object of its core");
    const NewDesignSizes sizes = newDesignSizes(length, widthClass, displacement);
    const auto ten = [](int value) { return MathMethods::riEvenTen(value); };
    const auto put = [this](int index, int value) { nowInt.set(index, parameterName(index), value); };

    owner->UM->allXS_Up2D = false;
    owner->UM->dimXG_Up2D = false;

    nowStr.myRedim(1);
    nowInt.myRedim(iLastParameter);

    put(0, 1);
    nowStr.set(0, QStringLiteral("Name"), name);

    const int enter = sizes.enter;
    const int leave = sizes.leave;
    const int waterline = sizes.laidOutWaterline;
    const auto stationAt = [&](double fraction) {
        return ten(RealToInt::truncate(fraction * waterline + enter, QStringLiteral("station")));
    };
    put(1, length);
    put(3, leave);
    put(2, enter);

    put(4, sizes.locMaxArea);
    put(5, sizes.maxArea);
    put(6, 26);
    put(7, 91);
    put(8, 86);
    put(9, 38);

    owner->CA->CalcDispPrisCOB();
    const int centreOfBuoyancy = owner->CA->iCenterBuoy;

    put(11, sizes.seamWidth);
    put(10, stationAt(0.59));
    put(12, 50);
    put(13, 170);
    put(14, 90);
    put(15, 55);

    const int locMaxWaterWidth = stationAt(0.6);
    put(16, locMaxWaterWidth);
    put(17, sizes.waterWidth);
    put(18, 35);
    put(19, 145);
    put(20, 85);
    put(21, 50);

    put(22, 330);
    put(24, 150);
    put(25, 180);
    put(23, stationAt(0.55));
    put(26, 60);
    put(27, 80);
    put(28, 220);
    put(29, 50);

    put(30, locMaxWaterWidth);
    put(31, sizes.rockerDepth);
    put(32, 50);
    put(33, 140);
    put(34, 140);
    put(35, 130);

    put(36, 2);
    put(40, 0);
    put(41, 0);
    put(45, 0);
    put(38, 0);
    put(42, 100);
    put(37, 100);
    put(39, 5);
    put(43, 5);
    put(46, 87);
    put(47, 87);
    put(48, 1500);
    put(49, 0);

    nowStr.set(1, QStringLiteral("DesignNote"), note);

    put(iTotDeckPoint, 4);
    nowDeckPoints.myRedim(3);
    nowDeckPoints.set(0, 15, 340);
    nowDeckPoints.set(1, centreOfBuoyancy - 400, 250);
    nowDeckPoints.set(2, centreOfBuoyancy + 350, 200);
    nowDeckPoints.set(3, length - 15, 190);

    // A new design has no tweaks: neither the previous design's tweak points
    // nor its counts and in-use flags carry over.
    for (int i = 51; i <= iLastParameter; ++i)
        put(i, 0);
    owner->UM->ItemChanged(QStringLiteral("twkRock"));
    owner->UM->ItemChanged(QStringLiteral("twkSmWth"));
    TwkRckBez* rocker = rockerCurve();
    rocker->clearPoints(write);
    seamWidthCurve()->clearPoints(write);

    UpdateSnapAndStartAfterSave();
}

double WriteReadCore::rGetAreaAtPoint(int station, int length, int enter, int leave, int locMaxArea, int maxArea,
                                      int B, int mB, int mS, int S)
{
    if (station <= enter || station >= leave)
        return 0.0;
    if (station == locMaxArea)
        return maxArea;
    const bool bowHalf = station < locMaxArea;
    const QuarterArc arc(bowHalf ? enter : leave, 0.0, locMaxArea, maxArea, bowHalf ? mB : mS, bowHalf ? B : S);
    // At most 20 evaluations of the station before the area is taken as found.
    return arc.valueAtStation(station, length * 0.0001, 20);
}

int WriteReadCore::rGetMaxAreaFromDisplacement(int length, int enter, int leave, int locMaxArea, int B, int mB,
                                               int mS, int S, int displacement)
{
    const CurveArea::Inputs curve{length, enter, leave, locMaxArea, 0, B, mB, mS, S};
    return CurveArea::leastAreaHoldingAtLeast(
        curve, displacement, curveOfAreasReferenceVolume(length, enter, leave, locMaxArea, B, mB, mS, S));
}

double WriteReadCore::curveOfAreasReferenceVolume(int length, int enter, int leave, int locMaxArea, int B, int mB,
                                                  int mS, int S)
{
    const int reference = CurveArea::referenceArea;
    double previous = 0.0;
    double volume = 0.0;
    // A wide counter: a station near the largest integer cannot overflow it.
    for (long long s = enter + 1LL; s <= leave; ++s) {
        const double a =
            rGetAreaAtPoint(static_cast<int>(s), length, enter, leave, locMaxArea, reference, B, mB, mS, S) * 0.01;
        volume += (a + previous) * 0.05;
        previous = a;
    }
    if (!(volume > 0.0))
        throw CheckedFailure("The curve of areas encloses no volume");
    return volume;
}

QString WriteReadCore::tweaksLeftForTheRaise(const DesignWrite& write)
{
    write.mustWrite(storeOf);
    // The points of a tweak are set for the hull the file holds: a tweak in
    // use whose points the longer hull cannot carry goes off, its points with
    // it, named in the raise's sentence. Those of a tweak switched off (its
    // switch reads anything but 1) are its rules' to settle as the design
    // enters, proposed anew and told in their own words.
    QStringList off;
    for (const TweakRules* tweak : TweakRules::all()) {
        if (tweak->offForTheRaise(*owner, write))
            off.append(QLatin1String(tweak->described(nullptr).name));
    }
    if (off.isEmpty())
        return QString();
    for (const TweakRules* tweak : TweakRules::all())
        owner->UM->ItemChanged(tweak->changeItem());
    return off.size() == 1
        ? QStringLiteral(" Its %1 is switched off and its points are left out: they are set for the shorter hull.")
              .arg(off.first())
        : QStringLiteral(" Its %1 and its %2 are switched off and their points are left out: they are set for the "
                         "shorter hull.")
              .arg(off.first(), off.last());
}

void WriteReadCore::keepRuleAsLoaded(int row, int read)
{
    const int kept = nowInt.get2(row);
    if (kept == read)
        return;
    for (QList<int>* copy : {&coreStart_Int, &coreSnap_Int}) {
        if (row < copy->size() && (*copy)[row] == read)
            (*copy)[row] = kept;
    }
}

void WriteReadCore::keepProposedPointsAsLoaded(TweakCurve which)
{
    if (!tweakCurvesExist())
        return;
    const bool rocker = which == TweakCurve::Rocker;
    const TweakBezierCurve::Copy proposed = rocker ? rockerCurve()->copy() : seamWidthCurve()->copy();
    const int countRow = rocker ? DesignStore::iTotRockPoint : DesignStore::iTotSmWthPoint;
    const int count = coreNow_Int.get2(countRow);
    const struct {
        TweakBezierCurve::Copy* curve;
        QList<int>* values;
    } copies[] = {{rocker ? &coreStartTwkRck : &coreStartTwkSmWth, &coreStart_Int},
                  {rocker ? &coreSnapTwkRck : &coreSnapTwkSmWth, &coreSnap_Int}};
    // Both made whole before either is kept: a machine out of memory as they
    // are made leaves the copies as they were, never a curve half copied.
    std::optional<TweakBezierCurve::Copy> curves[std::size(copies)];
    QList<int> values[std::size(copies)];
    for (std::size_t i = 0; i < std::size(copies); ++i) {
        const QList<int>& held = *copies[i].values;
        if (copies[i].curve->points.uBound() != -1 || countRow >= held.size() || held[countRow] != 0)
            continue;
        curves[i] = proposed;
        // Made anew: the list's own copy as it is written takes its memory
        // unchecked.
        values[i] = CheckedList::of<int>(held.begin(), held.end());
        values[i][countRow] = count;
    }
    for (std::size_t i = 0; i < std::size(copies); ++i) {
        if (!curves[i])
            continue;
        *copies[i].curve = std::move(*curves[i]);
        copies[i].values->swap(values[i]);
    }
}

void WriteReadCore::keepTweaksAsTheirWindowsOpenThem(const DesignWrite& write)
{
    write.mustWrite(storeOf);
    if (!owner || !owner->SV || !owner->BV || !rockerCurve() || !seamWidthCurve())
        return;
    const CopyParts read = keepNow();
    // Only the points of a tweak switched off: they shape no hull, so the
    // design is judged as it would be without them. A tweak in use shapes
    // the hull the file is judged by: it is started over once that hull
    // stands (startOverTweaksInUseThatNoLongerFit).
    for (const TweakRules* tweak : TweakRules::all())
        tweak->settleSwitchedOff(*owner, write);
    if (nowEquals(read))
        return;
    for (const int row : tweakRows)
        keepRuleAsLoaded(row, read.values.value(row));
    tweakRowsToldApart();
    tweakPointsAsLoaded(read);
}

void WriteReadCore::tweakRowsToldApart()
{
    if (!movedByStationRule)
        return;
    for (const int row : tweakRows) {
        if (row < movedByStationRule->values.size())
            movedByStationRule->values[row] = nowInt.get2(row);
    }
}

bool WriteReadCore::holdsTweakInUseThatNoLongerFits()
{
    if (!owner || !owner->SV || !owner->BV || !rockerCurve() || !seamWidthCurve())
        return false;
    // A tweak in use may also break a rule of the profile or of the seam,
    // which only settling it shows.
    for (const TweakRules* tweak : TweakRules::all()) {
        if (tweak->inUse(*owner))
            return true;
    }
    return false;
}

void WriteReadCore::startOverTweaksInUseThatNoLongerFit(const DesignWrite& write)
{
    write.mustWrite(storeOf);
    if (!owner || !owner->SV || !owner->BV || !rockerCurve() || !seamWidthCurve())
        return;
    const CopyParts read = keepNow();
    for (const TweakRules* tweak : TweakRules::all()) {
        if (!tweak->startOverInUse(*owner, write))
            tweak->settleInUse(*owner, write, false);
    }
    // The design counts as changed from the file, whose hull the tweak
    // shaped.
    if (!nowEquals(read))
        tweakRowsToldApart();
}

void WriteReadCore::tweakPointsAsLoaded(const CopyParts& read)
{
    const auto asLoaded = [](TweakBezierCurve::Copy& kept, const TweakBezierCurve::Copy& wasRead,
                             const TweakBezierCurve::Copy& now) {
        if (kept.points.rfSameAsAnother(wasRead.points))
            kept = now;
    };
    for (TweakBezierCurve::Copy* kept : {&coreStartTwkRck, &coreSnapTwkRck})
        asLoaded(*kept, read.rocker, rockerCurve()->copy());
    for (TweakBezierCurve::Copy* kept : {&coreStartTwkSmWth, &coreSnapTwkSmWth})
        asLoaded(*kept, read.seamWidth, seamWidthCurve()->copy());
}

void WriteReadCore::keepStationsAsWindowsKeepThem(const DesignWrite& write)
{
    Kayak& design = *owner;
    const CopyParts read = keepNow();
    keptByStationRule.reset();
    deckAsItsFileHoldsIt.reset();
    // The current station is the windows' own: they set it as they open.
    const int station = design.iLocation;
    const int shownStation = design.LOC->iLocation;
    design.LocationConsistent(write);
    design.iLocation = station;
    design.LOC->iLocation = shownStation;
    if (nowEquals(read))
        return;
    const QString followed = tweakPointsFollowStations(write, read);
    for (int row = 0; row < read.values.size(); ++row)
        keepRuleAsLoaded(row, read.values[row]);
    // Told once the entry is judged: what the rule itself moved.
    movedByStationRule = read;
    keptByStationRule = keepNow();
    tweakPointsFollowed = followed;
}

WriteReadCore::StationRuleTold WriteReadCore::toldOfStationRule(int widthRead)
{
    if (!owner)
        return {};
    if (!movedByStationRule) {
        // No station moved: the deck's build may have raised points all the
        // same, told from the heights its file gives them.
        StationRuleTold told;
        told.deckAfterRule = std::exchange(deckAsItsFileHoldsIt, std::nullopt);
        return told;
    }
    const CopyParts read = *std::exchange(movedByStationRule, std::nullopt);
    const std::optional<CopyParts> kept = std::exchange(keptByStationRule, std::nullopt);
    // A waterline the judge narrowed to stay inside the seam the stations
    // now give opens so every time: it is the design as loaded, told in the
    // waterline rule's own words.
    if (nowInt.get2(iWtrLnMaxWth) != widthRead)
        keepRuleAsLoaded(iWtrLnMaxWth, widthRead);
    const QString followed = std::exchange(tweakPointsFollowed, QString());
    // The values the rule moved, each as the design now holds it and as it
    // was read; what the entry's other rules changed (the waterline
    // narrowed, the deck's points moved) each tells in its own words, and
    // the tweak points that followed are told after.
    CopyParts movedFrom = keepNow();
    movedFrom.hasTweaks = false;
    if (kept) {
        for (int row = 0; row < movedFrom.values.size() && row < read.values.size(); ++row) {
            if (kept->values.value(row) != read.values[row])
                movedFrom.values[row] = read.values[row];
        }
        if (!kept->deck.samePoints(read.deck))
            movedFrom.deck = read.deck;
    }
    const QString moved = DesignEditJudge::valuesChangedFrom(*owner, movedFrom);
    StationRuleTold told;
    if (kept)
        told.deckAfterRule = kept->deck;
    if (const std::optional<TwoIntArray> asHeld = std::exchange(deckAsItsFileHoldsIt, std::nullopt); asHeld && kept)
        told.deckAfterRule = *asHeld;
    told.stations = moved.isEmpty()
        ? followed.trimmed()
        : QStringLiteral("The design windows keep the design's stations inside its hull and its waterline, so it "
                         "opens with %1.")
                  .arg(moved)
            + followed;
    return told;
}

QString WriteReadCore::tweakPointsFollowStations(const DesignWrite& write, const CopyParts& read)
{
    write.mustWrite(storeOf);
    if (!rockerCurve() || !seamWidthCurve() || !read.hasTweaks)
        return QString();
    // The points that followed their station, in the designer's words.
    QStringList told;
    const auto tell = [&](const QString& tweak, const Int2Array& before, const Int2Array& after) {
        for (int i = 0; i <= after.uBound(); ++i) {
            if (after.get1(i) != before.get1(i))
                told.append(QStringLiteral("the %1 tweak point at station %2 to station %3")
                                .arg(tweak, MeasureText::centimetres(before.get1(i)),
                                     MeasureText::centimetres(after.get1(i))));
        }
    };
    const auto moved = [&](const QList<int>& rows) {
        return std::any_of(rows.begin(), rows.end(),
                           [&](int row) { return nowInt.get2(row) != read.values.value(row); });
    };
    // Each inner point found at its station as read before any point moves,
    // so a point moved onto another station is not taken for that one's.
    const auto follow = [&](Int2Array points, const QList<int>& rows) {
        std::vector<std::pair<int, int>> moves;
        for (const int row : rows) {
            const int at = points.findValue(1, read.values.value(row));
            if (nowInt.get2(row) != read.values.value(row) && at > 0 && at < points.uBound())
                moves.emplace_back(at, nowInt.get2(row));
        }
        for (const auto& [at, station] : moves)
            points.set1(at, station);
        return points;
    };
    for (const TweakRules* tweak : TweakRules::all()) {
        const QList<int> stations = TweakFixedPoints::innerStationRows(tweak->fixedPointsTable());
        if (!tweak->holdsPoints(*owner) || !moved(stations))
            continue;
        const Int2Array points = follow(tweak->pointsOf(*owner), stations);
        tweak->takeFollowedPoints(*owner, write, points);
        if (const QString fault = tweak->pointsFault(*owner); !fault.isEmpty()) {
            nowInt.set2(tweak->countRow(), 0);
            nowInt.set2(tweak->switchRow(), 0);
            tweak->curveOf(*owner)->clearPoints(write);
            DialogService::instance().showMessage(DesignFileReader::tweakPointsLeftOut(tweak->leftOutWords(), fault));
        } else {
            tell(tweak->followWords(), tweak->curveIn(read).points, points);
            tweak->settleFollowedPoints(*owner);
        }
        owner->UM->ItemChanged(tweak->changeItem());
    }
    // The points as they follow are the design as loaded, as the stations
    // they stand on are: the copies that held the points read take them.
    tweakPointsAsLoaded(read);
    if (told.isEmpty())
        return QString();
    const QString last = told.takeLast();
    return QStringLiteral(" The tweak points standing on the stations moved follow them: %1.")
        .arg(told.isEmpty() ? last : told.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last);
}

bool WriteReadCore::differsFromRead(const CopyParts& read) const
{
    if (nowEquals(read))
        return false;
    if (read.hasTweaks && tweakCurvesExist()) {
        if (!rockerCurve()->rockPoints().rfSameAsAnother(read.rocker.points)
            || !seamWidthCurve()->seamWidthPoints().rfSameAsAnother(read.seamWidth.points))
            return true;
    }
    if (coreNow_Int.size() != read.values.size() || coreNow_Str.size() != read.texts.size())
        return true;
    for (int i = 0; i < read.values.size(); ++i) {
        // The count of deck points follows the points, compared below.
        if (i != iTotDeckPoint && coreNow_Int.get2(i) != read.values[i])
            return true;
    }
    for (int i = 0; i < read.texts.size(); ++i) {
        if (coreNow_Str.get2(i) != read.texts[i])
            return true;
    }
    // Every deck point the file held stands where it stood; one the build
    // added is no change.
    for (int j = 0; j <= read.deck.UBound(); ++j) {
        bool kept = false;
        for (int i = 0; i <= coreNowDeck.UBound() && !kept; ++i)
            kept = coreNowDeck.get1(i) == read.deck.get1(j) && coreNowDeck.get2(i) == read.deck.get2(j);
        if (!kept)
            return true;
    }
    return false;
}

void WriteReadCore::keepEntryChangesUnsaved(bool told)
{
    const std::optional<CopyParts> read = std::exchange(entryAsRead, std::nullopt);
    if (!read || !differsFromRead(*read))
        return;
    // A move the box does not tell is one of the rules that keep what they
    // make as loaded.
    if (!told)
        return;
    writeKept(Copy::Start, *read);
    writeKept(Copy::Snap, *read);
}

void WriteReadCore::readyDesignObject(const DesignWrite& write)
{
    write.mustWrite(storeOf);
    Kayak& design = *owner;
    // The design as its file gives it, before any rule of the entry.
    if (DesignDoor::entering(design) && !entryAsRead) {
        CopyParts read = startCopy();
        for (const auto& [row, value] : std::exchange(rowsOfPointsLeftOut, {})) {
            if (row < read.values.size())
                read.values[row] = value;
        }
        entryAsRead = std::move(read);
    }
    deckAsItsFileHoldsIt.reset();
    design.readyForKayak();
    design.SideConstraintFromStore();
    design.redundantUpdate();
    // The deck as its file holds it: the build below raises points to clear
    // the seam as read, before the rule of the stations moves one.
    const TwoIntArray deckAsRead = coreNowDeck;
    design.SV->BezDeckUpdate(write);
    const bool raised = nowInt.get2(iLength) < Kayak::leastLength;
    if (!raised) {
        const TwoIntArray built = coreNowDeck;
        keepStationsAsWindowsKeepThem(write);
        // The deck's sentence names each point the build raised, from the
        // height its file gives it, whether or not the rule moved a
        // station.
        TwoIntArray deck = keptByStationRule ? keptByStationRule->deck : coreNowDeck;
        for (int i = 0; i <= deck.UBound(); ++i) {
            for (int j = 0; j <= deckAsRead.UBound(); ++j) {
                if (deckAsRead.get1(j) == deck.get1(i))
                    deck.set2(i, deckAsRead.get2(j));
            }
        }
        if (keptByStationRule || !deck.samePoints(coreNowDeck))
            deckAsItsFileHoldsIt = deck;
        // Where the build left no point at a station its file gives (it
        // moved an end along to keep it inside the hull, or left a point
        // out), the deck above names places never held: the deck's
        // sentence tells the deck from its file to the deck held. (The
        // build keeps every point clear of the stern the rule of the
        // stations trims to, so the rule moved no deck point of its own.)
        bool everyStationKept = true;
        for (int j = 0; everyStationKept && j <= deckAsRead.UBound(); ++j) {
            everyStationKept = false;
            for (int i = 0; !everyStationKept && i <= built.UBound(); ++i)
                everyStationKept = built.get1(i) == deckAsRead.get1(j);
        }
        if (!everyStationKept)
            deckAsItsFileHoldsIt = deckAsRead;
    } else if (DesignDoor::entering(design)) {
        // A hull the raise lengthens: the points the build leaves out and
        // those the raise carries aft are named from the deck its file
        // gives, once, in the deck's sentence.
        deckAsItsFileHoldsIt = deckAsRead;
    }
    keepRepairedDeckAsLoaded(write);
    // A hull shorter than a design keeps opens as leaving a design window
    // would make it, and says so: what the windows show is what it holds,
    // and it counts as changed from the design as read.
    if (const int read = nowInt.get2(iLength); read < Kayak::leastLength) {
        const CopyParts beforeRaise = keepNow();
        design.LocationConsistent(write);
        lengthRaisedFrom = read;
        // Each station the rule moved beyond the length itself is named
        // with where it was; the deck and the tweaks tell their own.
        CopyParts movedFrom = keepNow();
        movedFrom.hasTweaks = false;
        for (int row = 0; row < movedFrom.values.size() && row < beforeRaise.values.size(); ++row) {
            if (row != iLength)
                movedFrom.values[row] = beforeRaise.values[row];
        }
        const QString stations = DesignEditJudge::valuesChangedFrom(design, movedFrom);
        DialogService::instance().showMessage(
            QStringLiteral("The design is %1 long, shorter than the least length a design keeps (%2): it opens "
                           "%2 long, its waterline and stations moved into the longer hull%3.")
                .arg(MeasureText::centimetres(read), MeasureText::centimetres(Kayak::leastLength),
                     stations.isEmpty() ? QString() : QStringLiteral(", with ") + stations)
            + tweaksLeftForTheRaise(write));
    }
    if (DesignDoor::entering(design))
        keepTweaksAsTheirWindowsOpenThem(write);
    design.CA->DisplacementFromMaxArea();
    design.XG->myRedim();
    UpToDateManager& flags = *design.UM;
    // The pass solves the sections made anew unless they are marked current.
    const bool solvedHere = flags.dimXG_Up2D && !flags.allXS_Up2D;
    design.XG->UpdateAllXS();

    flags.allXS_Up2D = false;
    flags.CB_Up2D = false;
    flags.CF_Up2D = false;
    flags.CLA_Up2D = false;
    flags.dimXG_Up2D = false;
    flags.halfAngEntryUp2D = false;
    flags.halfAngExitUp2D = false;
    flags.highestDeckUp2D = false;
    flags.specificXS_Up2D = false;
    flags.totalVolumeUp2D = false;
    design.fDirty = false;

    flags.UpdateIfNecessary(QStringLiteral("deck"));
    // Every result computed anew. Sections made and solved just above from
    // the values they read (the curves and the store), which nothing since
    // has changed (the highest deck is not among them), a second solve would
    // give bit for bit: they are kept, and only its report is told again.
    if (solvedHere)
        flags.UpdateEverythingOnSolvedSections();
    else
        flags.UpdateEverything();

    design.PolyVorn->forgetDesign();
}

bool WriteReadCore::GetNewKayakReady(const DesignWrite& write)
{
    try {
        if (!owner)
            throw CheckedFailure("The design core has no design object");
        readyDesignObject(write);
        // The profile shows the design once its entry is kept: a refused one
        // leaves every window as it was, and none draws a design half read.
        if (owner == OpenDesign::current()) {
            DesignDoor::afterKept([] { OpenDesign::showProfile(); });
        }
        return true;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("GetNewKayakReady")));
        return false;
    }
}

void WriteReadCore::leavePointsOutAsTheReaderDid(CopyParts& copy)
{
    for (const TweakRules* tweak : TweakRules::all()) {
        const int count = tweak->countRow();
        const int inUse = tweak->switchRow();
        if (count >= copy.values.size() || inUse >= copy.values.size()
            || copy.values[count] <= tweak->curveIn(copy).points.uBound() + 1)
            continue;
        copy.values[count] = tweak->curveIn(copy).points.uBound() + 1;
        copy.values[inUse] = 0;
    }
}

bool WriteReadCore::takeBackStart(const DesignWrite& write)
{
    try {
        if (!owner)
            throw CheckedFailure("The design core has no design object");
        const bool tweaks = tweakCurvesExist();
        CopyParts start = readCopy(Copy::Start, tweaks);
        leavePointsOutAsTheReaderDid(start);
        writeNow(write, start, tweaks);
        readyDesignObject(write);
        return true;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("takeBackStart")));
        return false;
    }
}

void WriteReadCore::keepRepairedDeckAsLoaded(const DesignWrite& write)
{
    write.mustWrite(storeOf);
    const int count = nowDeckPoints.UBound() + 1;
    nowInt.set2(iTotDeckPoint, count);
    if (iTotDeckPoint < coreStart_Int.size())
        coreStart_Int[iTotDeckPoint] = count;
    if (iTotDeckPoint < coreSnap_Int.size())
        coreSnap_Int[iTotDeckPoint] = count;
    coreStartDeck = nowDeckPoints;
    coreSnapDeck = nowDeckPoints;
}

void WriteReadCore::UpdateCoreDeckDataFromSV_DeckBL(const DesignWrite& write)
{
    write.mustWrite(storeOf);
    try {
        // The new deck points are complete before they replace the old ones,
        // so a failure never leaves the design without its deck.
        TwoIntArray deck = deckOfProfileLine();
        nowInt.set2(iTotDeckPoint, deck.UBound() + 1);
        nowDeckPoints = deck;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("UpdateCoreDeckDataFromSV_DeckBL")));
    }
}

TwoIntArray WriteReadCore::deckOfProfileLine() const
{
    if (!owner || !owner->SV || !owner->SV->deckBL)
        throw CheckedFailure("There is no profile deck line");
    const BezierStartEndY0& line = *owner->SV->deckBL;
    int n = line.GetNumBez();
    if (n - 1 != line.BezXY.UBound()) {
        FailureReporter::show(QStringLiteral("Problem in UpdateCoreDeckDataFromSV_DeckBL: the number of Bez points "
                                             "does not correspond to the size of the BezXY array"));
        n = line.BezXY.UBound() + 1;
    }
    if (n < 2)
        throw CheckedFailure("A deck line has at least its two end anchors");
    TwoIntArray deck;
    deck.myRedim(n - 3);
    for (int i = 1; i <= n - 2; ++i)
        deck.set(i - 1, line.BezXY.get1(i), line.BezXY.get2(i));
    return deck;
}

void WriteReadCore::displayCoreDeck()
{
    try {
        const QString pattern = QStringLiteral("-000#");
        const QString tab = QStringLiteral("\t");
        const QString cr = QStringLiteral("\r");
        const auto number = [&](int value) { return NumberFormat::format(value, pattern); };
        const int start = coreStartDeck.UBound();
        const int snap = coreSnapDeck.UBound();
        const int now = coreNowDeck.UBound();
        const int last = std::max({start, snap, now});

        QString text = QStringLiteral("Start") + tab + tab + tab + QStringLiteral("Snap") + tab + tab + tab
            + QStringLiteral("Now") + cr;
        const QString blankColumn = tab + tab + QStringLiteral(" ") + tab + tab + QStringLiteral(" ");
        for (int i = 0; i <= last; ++i) {
            if (i <= start)
                text += number(coreStartDeck.get1(i)) + tab + number(coreStartDeck.get2(i));
            else
                text += QStringLiteral(" ") + tab + QStringLiteral(" ");
            if (i <= snap)
                text += tab + number(coreSnapDeck.get1(i)) + tab + number(coreSnapDeck.get2(i));
            else
                text += blankColumn;
            if (i <= now)
                text += tab + number(coreNowDeck.get1(i)) + tab + number(coreNowDeck.get2(i));
            else
                text += blankColumn;
            text += cr;
        }
        DialogService::instance().showMessage(text);
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(className, QStringLiteral("displayCoreDeck")));
    }
}

bool WriteReadCore::saveDesign(const DesignWrite& write)
{
    return DesignSaver::saveDesign(write, *this);
}

QString WriteReadCore::saveDesignToDesktop(const DesignWrite& write)
{
    return DesignSaver::saveDesignToDesktop(write, *this);
}

QString WriteReadCore::saveDesignToPlaceSpecified()
{
    return DesignSaver::saveDesignToPlaceSpecified(*this);
}

bool WriteReadCore::saveSnapshot(int kind)
{
    return Snapshots::saveSnapshot(*this, kind);
}

bool WriteReadCore::saveStartSnapshot()
{
    return Snapshots::saveStartSnapshot(*this);
}

void WriteReadCore::saveSnapIfEnoughTimeElapsed()
{
    Snapshots::saveSnapIfEnoughTimeElapsed(*this);
}

int WriteReadCore::riMinSinceKayakSnap() const
{
    return static_cast<int>((DesignClock::seconds() - secondKayakSnap) / 60.0);
}

QString WriteReadCore::rsNameAcceptable(const QString& text)
{
    return DesignNames::rsNameAcceptable(text);
}

QString WriteReadCore::rsNonDuplicateName(const QString& name)
{
    return DesignNames::rsNonDuplicateName(name);
}

void WriteReadCore::fillArrayCoreDifference(QStringList& asParameter, QStringList& asOriginal, QStringList& asCurrent,
                                            const QString& sCoreOne, const QString& sCoreTwo) const
{
    CoreDifference::fillArrayCoreDifference(*this, asParameter, asOriginal, asCurrent, sCoreOne, sCoreTwo);
}

QString WriteReadCore::rxCoreDifference(const QString& sCoreOne, const QString& sCoreTwo) const
{
    return CoreDifference::rxCoreDifference(*this, sCoreOne, sCoreTwo);
}
