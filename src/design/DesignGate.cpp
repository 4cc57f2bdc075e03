#include "design/DesignGate.h"

#include "core/DesignLimits.h"
#include "core/DesignStoreIndex.h"
#include "core/FailureReporter.h"
#include "core/HeldFailures.h"
#include "core/MeasureText.h"
#include "core/NumberFormat.h"
#include "core/OutOfMemory.h"
#include "core/StationPool.h"
#include "design/DesignFileReader.h"
#include "design/DesignFileWriter.h"
#include "design/Kayak.h"
#include "design/TweakRules.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/CrossSection.h"
#include "geometry/CurveArea.h"
#include "geometry/HullCapacityWords.h"
#include "geometry/PolyKayak.h"
#include "geometry/PolyXS.h"
#include "geometry/ReadingRecords.h"
#include "geometry/Sideview.h"
#include "geometry/StationPolygonCache.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "persistence/DesignFileValues.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <memory>
#include <new>
#include <utility>

namespace {

QString cm(double mm)
{
    return MeasureText::centimetres(std::lround(mm));
}

// The failure, with the value behind it where the tweak points show one.
QString withCause(const QString& failure, Kayak& design)
{
    QString cause;
    for (const TweakRules* tweak : TweakRules::all()) {
        cause = tweak->gateCause(design);
        if (!cause.isEmpty())
            break;
    }
    return cause.isEmpty() ? failure + QStringLiteral(".") : failure + QStringLiteral(": ") + cause + QStringLiteral(".");
}

bool allFinite(std::initializer_list<double> values)
{
    for (const double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// Every section solved, and each within the heights of a design, before any
// outline is walked.
QString sectionFault(Kayak& design)
{
    for (const CrossSection& s : design.XG->axXS) {
        if (!allFinite({s.rArea, s.rDeckHt, s.rSeamHt, s.rDraft, s.rSeamHalfWth, s.rWatHalfWth, s.rWetSurOneSec}))
            return withCause(QStringLiteral("The design's hull gives no number at station %1").arg(cm(s.iPoint)),
                             design);
        if (!DesignLimits::admitted(-s.rDraft) || !DesignLimits::admitted(s.rSeamHt))
            return withCause(QStringLiteral("The design's keel or seam leaves the heights of a design %1 at station "
                                            "%2")
                                 .arg(MeasureText::heightsOfADesign(), cm(s.iPoint)),
                             design);
    }
    return QString();
}

// The lines of a cross section whose search along their curve can fail, by
// the name of the outline function a failure names, in the words of the
// cross-section window.
struct LineWords {
    const char* function;
    const char* words;
};
constexpr LineWords sectionLines[] = {
    {"rBezierSide", "the cross section's Bezier side"},
    {"rHollowSide", "the cross section's hollow side"},
    {"rSponsonSide", "the cross section's sponson side"},
    {"rBezierDeck", "the cross section's Bezier deck"},
};

// The first station whose polygon, built again on its own, tells a failure of
// the outline function; 0 where none does (the failure came of another pass).
int stationTelling(Kayak& design, const char* function)
{
    const XsecGroup& sections = *design.XG;
    for (std::size_t j = 1; j + 1 < sections.axXS.size(); ++j) {
        const HeldFailures probe;
        try {
            PolyXS polygon;
            polygon.build(static_cast<int>(j), sections.axXS[j]);
        } catch (const std::exception&) {
            OutOfMemory::passOn();
        }
        for (const DialogService::Message& told : probe.messages()) {
            if (told.text.contains(QLatin1String(function)))
                return sections.axXS[j].iPoint;
        }
    }
    return 0;
}

// The line, with the station where its polygon fails.
QString lineNamed(Kayak& design, const LineWords& line)
{
    const int station = stationTelling(design, line.function);
    const QString words = QLatin1String(line.words);
    return station > 0 ? QStringLiteral("%1 cannot be drawn through the values the design holds at station %2")
                             .arg(words, cm(station))
                       : QStringLiteral("%1 cannot be drawn through the values the design holds").arg(words);
}

// The line the first failure of the computation that names one names, with
// the station where its polygon fails, in a designer's words; empty when no
// failure names a line of a cross section.
QString lineThatFailed(Kayak& design, const QStringList& failures)
{
    for (const QString& failure : failures) {
        for (const LineWords& line : sectionLines) {
            if (failure.contains(QLatin1String(line.function)))
                return lineNamed(design, line);
        }
    }
    return QString();
}


// The station polygons and the hull's totals, as the analysis windows build
// them.
QString hullFault(Kayak& design, StationPolygonCache* kept)
{
    PolyKayak& hull = *design.PolyVorn;
    hull.BuildFor(design, kept);
    // Polygons that could not all be made (out of memory) are no hull.
    if (hull.polyNum >= 1 && hull.axPoly.size() <= static_cast<std::size_t>(hull.polyNum))
        return QStringLiteral("The design's hull cannot be computed.");
    for (int j = 1; j <= hull.polyNum; ++j) {
        const PolyXS& polygon = hull.axPoly[static_cast<size_t>(j)];
        const int station = design.XG->axXS.at(static_cast<size_t>(j)).iPoint;
        if (!allFinite({polygon.area, polygon.circumference, polygon.centerOfGravity})
            || !hull.rowsFiniteAt(j))
            return withCause(QStringLiteral("The design's hull gives no number at station %1").arg(cm(station)),
                             design);
        if (polygon.area < 0)
            return withCause(QStringLiteral("The design's hull folds over at station %1").arg(cm(station)), design);
    }
    if (!allFinite({design.CA->rDisplacement, hull.totalDisplacementKG, hull.totalSurfaceCM2, hull.totalCenterGravity,
                    hull.polyWaterline}))
        return withCause(QStringLiteral("The design's hull gives no number for its displacement or surface"), design);
    return QString();
}

}  // namespace

DesignGate::Verdict DesignGate::judge(const Placing& place, StationPolygonCache* kept, ReadingRecords* records)
{
    const QString uncomputable = QStringLiteral("The design's hull cannot be computed");
    Verdict verdict;
    try {
        // A want of memory anywhere in the judgement ends it here.
        const OutOfMemory::Handled byTheGate;
        Kayak scratch(Kayak::Memory::None);
        // The scratch design is the gate's own: its write changes no other.
        const DesignWrite::Held write(scratch);
        // What placing, readying and computing the design tell, the open
        // design tells again when it takes the design.
        const HeldFailures quiet;
        place(scratch);
        if (!scratch.kayakCore->GetNewKayakReady(write)) {
            verdict.refusal = uncomputable + QStringLiteral(".");
            verdict.placeless = true;
            return verdict;
        }
        const TwoIntArray& deck = scratch.kayakCore->coreNowDeck;
        for (int i = 0; i <= deck.UBound(); ++i)
            verdict.deck.append(QPoint(deck.get1(i), deck.get2(i)));
        // What a save of it would write must open again.
        DesignFileContent content = DesignFileWriter::contentToSave(*scratch.kayakCore);
        verdict.refusal = DesignFileValues::admit(content);
        if (!verdict.refusal.isEmpty())
            return verdict;
        const Birdview::SeamWaterOutcome waterline = scratch.BV->KeepWaterlineInsideSeam(write);
        if (!waterline.inside) {
            verdict.refusal = waterline.refusal;
            verdict.saysWhatToDo = true;
            return verdict;
        }
        if (!waterline.message.isEmpty())
            verdict.notices.append(waterline.message);
        verdict.waterlineWidth = scratch.storedNow(DesignStore::iWtrLnMaxWth);
        verdict.beyondItsBox = sectionBeyondItsBox(
            scratch.storedNow(DesignStore::iCA_LocMaxArea), scratch.storedNow(DesignStore::iCA_MaxArea),
            verdict.waterlineWidth, scratch.storedNow(DesignStore::iRockMaxDrft), QStringLiteral("holds"));
        // A design read so opens, told, and stays editable; no edit makes the
        // figure worse.
        if (!verdict.beyondItsBox.isEmpty())
            verdict.notices.append(verdict.beyondItsBox
                                   + QStringLiteral(" The design opens as it is; an edit may not make this "
                                                    "coefficient larger."));
        // Judged as it opens: every result computed anew at the width it keeps.
        // Readying ends by computing every result anew: a design that nothing
        // told of (every section solved, no note) and whose waterline kept its
        // width holds them already.
        if (!quiet.messages().isEmpty() || !waterline.message.isEmpty())
            scratch.UM->UpdateEverything();
        verdict.refusal = sectionFault(scratch);
        if (verdict.refusal.isEmpty()) {
            verdict.refusal = hullFault(scratch, kept);
            verdict.hullCapacity = HullCapacityWords::reason(
                *scratch.PolyVorn, scratch.storedNow(DesignStore::iRockMaxDrft), scratch.CA->rDisplacement / 1000);
        }
        // The station polygons are read: the ones kept take them back.
        if (kept)
            kept->keep(scratch.PolyVorn->axPoly);
        // What the scratch design's curves worked out, for the design that
        // reads them next.
        if (records) {
            ReadingRecords judged;
            scratch.BV->lendReadingRecordsTo(judged);
            scratch.SV->lendReadingRecordsTo(judged);
            scratch.CA->lendReadingRecordsTo(judged);
            records->replaceWith(std::move(judged));
        }
        const XsecGroup::WettedSurface wetted = scratch.XG->wettedSurface();
        verdict.wettedSurface = wetted.total;
        verdict.largestWettedStrip = wetted.stationOfLargestStrip;
        verdict.sections = scratch.XG->reportOfLastPass();
        for (const DialogService::Message& held : quiet.messages()) {
            if (held.kind == DialogService::MessageKind::Failure)
                verdict.failures.append(held.text);
        }
        // A design that opened with failures would show them at every
        // opening, and no edit of it could be kept: it does not enter. A hull
        // beyond the volume table is named in a designer's words.
        if (verdict.refusal.isEmpty() && !verdict.failures.isEmpty()) {
            verdict.placeless = verdict.hullCapacity.isEmpty();
            verdict.saysWhatToDo = !verdict.placeless;
            const QString line = verdict.placeless ? lineThatFailed(scratch, verdict.failures) : QString();
            verdict.refusal = !verdict.placeless ? verdict.hullCapacity
                : line.isEmpty()
                ? QStringLiteral("The design's hull cannot be computed whole: one of its lines cannot be drawn "
                                 "through the values it holds.")
                : QStringLiteral("The design's hull cannot be computed whole: ") + line + QStringLiteral(".");
            // The computation's own words are for the log, not the designer,
            // where the refusal cannot say which line failed; a hull beyond
            // the volume table is told whole in the refusal.
            if (verdict.placeless)
                FailureReporter::log(QStringLiteral("Design gate: ") + verdict.failures.first());
        }
    } catch (const std::bad_alloc&) {
        // Nothing of the design is at fault: the machine is. Under a command
        // or a handler, which puts back what it changed and tells it in the
        // machine's words alone, the judgement is no refusal of its own.
        OutOfMemory::passOn();
        verdict = Verdict{};
        verdict.refusal = OutOfMemory::told(uncomputable);
        verdict.placeless = true;
        verdict.saysWhatToDo = true;
    } catch (const std::exception& failure) {
        FailureReporter::log(QStringLiteral("Design gate: ") + QString::fromUtf8(failure.what()));
        verdict.refusal = uncomputable + QStringLiteral(": one of its lines cannot be drawn through the values it "
                                                        "holds.");
        verdict.placeless = true;
    }
    return verdict;
}

DesignGate::Verdict DesignGate::judge(const DesignFileContent& content, StationPolygonCache* kept,
                                      ReadingRecords* records)
{
    // Without a design to hold them, the records go with the content; short
    // of memory for their holder, the judgement keeps none.
    if (!records) {
        try {
            if (!content.judgedReadings)
                content.judgedReadings = std::make_shared<ReadingRecords>();
            records = content.judgedReadings.get();
        } catch (const std::bad_alloc&) {
        }
    }
    return judge(
        [&](Kayak& scratch) {
            const DesignWrite::Held write(scratch);
            DesignFileReader::apply(write, *scratch.kayakCore, content, QString());
        },
        kept, records);
}

DesignGate::Verdict DesignGate::judge(const WriteReadCore::CopyParts& copy)
{
    return judge([&](Kayak& scratch) {
        const DesignWrite::Held write(scratch);
        scratch.kayakCore->putBackNow(write, copy);
    });
}

DesignGate::Verdict DesignGate::judgeNew(const QString& name, const QString& note, int length, int widthClass,
                                         int displacement, ReadingRecords* records)
{
    return judge(
        [&](Kayak& scratch) {
            const DesignWrite::Held write(scratch);
            scratch.kayakCore->beginCore(write, name, note, length, widthClass, displacement);
        },
        nullptr, records);
}

std::optional<double> DesignGate::midshipCoefficient(int maxArea, int waterlineWidth, int draft)
{
    const double box = static_cast<double>(waterlineWidth) * draft;
    if (!(box > 0))
        return std::nullopt;
    return maxArea / box;
}

QString DesignGate::sectionBeyondItsBox(int station, int maxArea, int waterlineWidth, int draft, const QString& holds)
{
    const std::optional<double> coefficient = midshipCoefficient(maxArea, waterlineWidth, draft);
    if (coefficient && *coefficient <= 1)
        return QString();
    const QString figure = coefficient ? QStringLiteral("a midship section coefficient of %1")
                                             .arg(NumberFormat::format(*coefficient, QStringLiteral("0.000")))
                                       : QStringLiteral("no midship section coefficient");
    return QStringLiteral("The design's greatest section, at station %1, %2 %3, more than its waterline beam "
                          "(%4) times its draft (%5): %6.")
        .arg(MeasureText::centimetres(station), holds, MeasureText::squareCentimetres(maxArea),
             MeasureText::centimetres(waterlineWidth), MeasureText::centimetres(draft), figure);
}
