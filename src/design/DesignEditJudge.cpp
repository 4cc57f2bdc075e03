#include "design/DesignEditJudge.h"

#include "core/MeasureText.h"
#include "core/NumberFormat.h"
#include "core/QuietSolverReports.h"
#include "design/DesignFileReader.h"
#include "design/DesignFileWriter.h"
#include "design/DesignGate.h"
#include "design/Kayak.h"
#include "design/ReopenedDeck.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/PolyKayak.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/UpToDateManager.h"
#include "persistence/DesignFileValues.h"

#include <functional>
#include <optional>

namespace {

// An edit may not give the hull a midship section larger than the box of its
// waterline beam and draft, nor make one that is so already larger: figures
// no hull has. A design that came so stays editable in everything else.
QString sectionBeyondItsBox(const DesignFileContent& after, int waterlineWidth, const QList<int>& before)
{
    using W = WriteReadCore;
    const int maxArea = after.values[W::iCA_MaxArea];
    const int draft = after.values[W::iRockMaxDrft];
    const std::optional<double> now = DesignGate::midshipCoefficient(maxArea, waterlineWidth, draft);
    const std::optional<double> was = DesignGate::midshipCoefficient(
        before.value(W::iCA_MaxArea), before.value(W::iWtrLnMaxWth), before.value(W::iRockMaxDrft));
    if (now && was && *now <= *was)
        return QString();
    return DesignGate::sectionBeyondItsBox(after.values[W::iCA_LocMaxArea], maxArea, waterlineWidth, draft,
                                           QStringLiteral("would hold"));
}

// A tweak whose points a reader would leave out of the design (its own check
// of the points, as the design file gives them, names the point).
QString tweakLeftOut(const QString& tweak, const QString& fault)
{
    if (fault.isEmpty())
        return QString();
    return QStringLiteral("The design's %1 tweak points could not be used once it is opened again: %2.")
        .arg(tweak, fault);
}

// What a reader of the saved design would refuse or leave out of its points.
QString pointsFault(Kayak& design, const DesignFileContent& content)
{
    const QString offHull = DesignFileValues::pointsOffHull(QStringLiteral("The design"), content);
    if (!offHull.isEmpty())
        return offHull;
    if (!content.rocker.isEmpty()) {
        const QString left = tweakLeftOut(QStringLiteral("rocker"), design.SV->rockerTwk->rsPointsFault());
        if (!left.isEmpty())
            return left;
    }
    if (!content.seamWidth.isEmpty())
        return tweakLeftOut(QStringLiteral("seam width"), design.BV->smWthTwk->rsPointsFault());
    return QString();
}

// A tweak in use keeps the stations its points are set for: the hull's
// ends, and the rocker's entry, greatest draft and leave or the seam's
// widest. A change of one of them that the tweak's points cannot follow is
// refused by the tweak, with the way to make it.
struct TweakHolds {
    int row;
    bool rocker;
    bool seamWidth;
    const char* what;
};
constexpr TweakHolds tweakHolds[] = {
    {WriteReadCore::iLength, true, true, nullptr},
    {WriteReadCore::iEnter, true, false, "the waterline's entry"},
    {WriteReadCore::iRockLocMaxDrft, true, false, "the greatest draft"},
    {WriteReadCore::iLeave, true, false, "the waterline's leave"},
    {WriteReadCore::iSeamLocMaxWth, false, true, "the seam's greatest width"},
};

QString keptByTweaks(const QList<int>& before, const DesignFileContent& after, const QString& fault)
{
    const bool rocker = after.values[WriteReadCore::iTwkRockInUse] != 0;
    const bool seamWidth = after.values[WriteReadCore::iTwkSmWthInUse] != 0;
    for (const TweakHolds& held : tweakHolds) {
        const int from = before.value(held.row);
        const int to = after.values[static_cast<size_t>(held.row)];
        QStringList tweaks;
        QStringList items;
        if (held.rocker && rocker) {
            tweaks << QStringLiteral("rocker tweak");
            items << QStringLiteral("Tweak > Rocker");
        }
        if (held.seamWidth && seamWidth) {
            tweaks << QStringLiteral("seam-width tweak");
            items << QStringLiteral("Tweak > Seam Width");
        }
        if (from == to || tweaks.isEmpty())
            continue;
        const QString which = tweaks.join(QStringLiteral(" and the "));
        QString why = fault;
        why[0] = why[0].toLower();
        const QString wayOut = QStringLiteral(" first switch the %1 off in its window (%2).")
                                   .arg(which, items.join(QStringLiteral(", ")));
        if (!held.what)
            return QStringLiteral("The hull cannot be made %1 long while the %2 is on, whose points are set for the "
                                  "hull as it is, %3 long: %4 To change the length,")
                       .arg(MeasureText::centimetres(to), which, MeasureText::centimetres(from), why)
                + wayOut;
        QString what = QLatin1String(held.what);
        what[0] = what[0].toUpper();
        return QStringLiteral("%1 cannot move to %2 while the %3 is on, whose points are set for it as it is, at "
                              "%4: %5 To move it,")
                   .arg(what, MeasureText::centimetres(to), which, MeasureText::centimetres(from), why)
            + wayOut;
    }
    return fault;
}

// No hull's skin below the water is larger than this many times its waterline
// length times its waterline beam and twice its draft, the girth of the box
// the hull fits in: a wetted surface beyond it comes of sections that no hull
// has.
constexpr double wettedSurfaceMargin = 1.5;

// The bound, cm², for the waterline's ends, the draft and the waterline width
// kept, mm.
double wettedSurfaceBound(int enter, int leave, int draft, int waterlineWidth)
{
    return wettedSurfaceMargin * (leave - enter) * 0.1 * (waterlineWidth + 2.0 * draft) * 0.1;
}

QString squareCentimetres(double cm2)
{
    return NumberFormat::format(cm2, QStringLiteral("###,###,###,###,###,##0"));
}

// An edit may not give the hull a wetted surface beyond the bound, nor make
// one beyond it larger. The surface "would be" so after an edit; a design
// entering as it stands "is" so.
QString wettedSurfaceBeyondItsBound(const DesignFileContent& after, const DesignGate::Verdict& verdict,
                                    const std::function<std::optional<double>()>& before,
                                    const QString& is = QStringLiteral("would be"))
{
    using W = WriteReadCore;
    const double bound = wettedSurfaceBound(after.values[W::iEnter], after.values[W::iLeave],
                                            after.values[W::iRockMaxDrft], verdict.waterlineWidth);
    if (verdict.wettedSurface <= bound)
        return QString();
    if (const std::optional<double> was = before(); was && verdict.wettedSurface <= *was)
        return QString();
    return QStringLiteral("The design's wetted surface %1 %2 cm², most of it at station %3 mm: more than %4 "
                          "times its waterline length (%5) times its waterline beam and twice its draft (%6 and %7), "
                          "%8 cm², which no hull exceeds.")
        .arg(is)
        .arg(squareCentimetres(verdict.wettedSurface))
        .arg(verdict.largestWettedStrip)
        .arg(wettedSurfaceMargin)
        .arg(MeasureText::centimetres(after.values[W::iLeave] - after.values[W::iEnter]),
             MeasureText::centimetres(verdict.waterlineWidth), MeasureText::centimetres(after.values[W::iRockMaxDrft]),
             squareCentimetres(bound));
}

// The values a design window's fields edit, named as a designer reads them,
// in the unit their fields show.
enum class Shown { Centimetres, SquareCentimetres, Number };
struct NamedValue {
    int row;
    const char* name;
    Shown shown;
};
constexpr NamedValue namedValues[] = {
    {WriteReadCore::iLength, "the length", Shown::Centimetres},
    {WriteReadCore::iEnter, "the waterline's entry", Shown::Centimetres},
    {WriteReadCore::iLeave, "the waterline's leave", Shown::Centimetres},
    {WriteReadCore::iSeamMaxWth, "the seam's greatest width", Shown::Centimetres},
    {WriteReadCore::iSeamLocMaxWth, "the station of the seam's greatest width", Shown::Centimetres},
    {WriteReadCore::iWtrLnMaxWth, "the waterline's greatest width", Shown::Centimetres},
    {WriteReadCore::iWtrLnLocMaxWth, "the station of the waterline's greatest width", Shown::Centimetres},
    {WriteReadCore::iCA_MaxArea, "the greatest section area", Shown::SquareCentimetres},
    {WriteReadCore::iCA_LocMaxArea, "the station of the greatest section area", Shown::Centimetres},
    {WriteReadCore::iRockMaxDrft, "the draft", Shown::Centimetres},
    {WriteReadCore::iRockLocMaxDrft, "the station of the greatest draft", Shown::Centimetres},
    {WriteReadCore::iSeamHtBow, "the bow seam height", Shown::Centimetres},
    {WriteReadCore::iSeamHtStern, "the stern seam height", Shown::Centimetres},
    {WriteReadCore::iSeamHtLow, "the lowest seam height", Shown::Centimetres},
    {WriteReadCore::iSeamLocHtLow, "the station of the lowest seam height", Shown::Centimetres},
    {WriteReadCore::iSideType, "the side family code", Shown::Number},
    {WriteReadCore::iDeckType, "the deck family code", Shown::Number},
};

QString shown(const NamedValue& v, int value)
{
    switch (v.shown) {
    case Shown::Centimetres:
        return MeasureText::centimetres(value);
    case Shown::SquareCentimetres:
        return MeasureText::squareCentimetres(value);
    default:
        return QString::number(value);
    }
}

// "It comes with the seam's greatest width at 990 cm (it was 60 cm)." for
// the named values the edit changed, in the units their fields show; empty
// when it changed none of them.
QString changedValues(const QList<int>& before, const DesignFileContent& after)
{
    QStringList changed;
    for (const NamedValue& v : namedValues) {
        const int was = before.value(v.row);
        const int now = after.values[static_cast<size_t>(v.row)];
        if (was != now)
            changed.append(
                QStringLiteral("%1 at %2 (it was %3)").arg(QLatin1String(v.name), shown(v, now), shown(v, was)));
    }
    if (changed.isEmpty())
        return QString();
    return QStringLiteral(" It comes with ") + changed.join(QStringLiteral(" and ")) + QStringLiteral(".");
}

}  // namespace

QString DesignEditJudge::judge(Kayak& design, const WriteReadCore::CopyParts& before, const DesignWrite& write,
                               QString* applied)
{
    const DesignFileContent content = DesignFileWriter::contentToSave(*design.kayakCore);
    const Judged judged = judgeContent(design, content, &before);
    if (!judged.refusal.isEmpty()) {
        putBack(design, before, write);
        return judged.refusal;
    }
    if (judged.verdict.waterlineWidth != content.values[WriteReadCore::iWtrLnMaxWth])
        takeNarrowedWaterline(design, judged.verdict, write, applied);
    return QString();
}

QString DesignEditJudge::judgeEntry(Kayak& design, const DesignWrite& write, QStringList* told)
{
    const DesignFileContent content = DesignFileWriter::contentToSave(*design.kayakCore);
    const Judged judged = judgeContent(design, content, nullptr);
    if (!judged.refusal.isEmpty())
        return judged.refusal;
    if (judged.verdict.waterlineWidth != content.values[WriteReadCore::iWtrLnMaxWth])
        takeNarrowedWaterline(design, judged.verdict, write, nullptr);
    if (told) {
        told->append(judged.verdict.notices);
        if (!judged.entryNotice.isEmpty())
            told->append(judged.entryNotice);
    }
    return QString();
}

DesignEditJudge::Judged DesignEditJudge::judgeContent(Kayak& design, const DesignFileContent& content,
                                                      const WriteReadCore::CopyParts* before)
{
    Judged judged;
    // The points first: a reader refuses a point off the hull, and leaves out
    // a tweak whose points no longer carry its curve.
    judged.refusal = pointsFault(design, content);
    if (!judged.refusal.isEmpty()) {
        if (before)
            judged.refusal = keptByTweaks(before->values, content, judged.refusal);
        return judged;
    }
    judged.verdict = DesignGate::judge(content);
    const DesignGate::Verdict& verdict = judged.verdict;
    QString& refusal = judged.refusal;
    refusal = verdict.refusal;
    // A hull beyond the volume table, or one that cannot be computed whole,
    // is named with the values the edit changed.
    if (before && ((!verdict.hullCapacity.isEmpty() && refusal == verdict.hullCapacity) || verdict.placeless))
        refusal += changedValues(before->values, content);
    // The deck the window shows is the deck the design opens with.
    if (refusal.isEmpty())
        refusal = ReopenedDeck::change(content, verdict.deck);
    if (!refusal.isEmpty())
        return judged;
    if (!before) {
        // A design entering may come with figures no hull has: it opens
        // told, and no edit makes them worse. Its greatest section beyond its
        // box is among the gate's notices.
        judged.entryNotice =
            wettedSurfaceBeyondItsBound(content, verdict, [] { return std::nullopt; }, QStringLiteral("is"));
        if (!judged.entryNotice.isEmpty())
            judged.entryNotice += QStringLiteral(" The design opens as it is; an edit may not make this surface "
                                                 "larger.");
        return judged;
    }
    refusal = sectionBeyondItsBox(content, verdict.waterlineWidth, before->values);
    if (refusal.isEmpty()) {
        // The design before the edit, judged only when the edit's surface
        // is beyond the bound: one that came so may stay so.
        const auto surfaceBefore = [before]() -> std::optional<double> {
            const DesignGate::Verdict previous = DesignGate::judge(*before);
            using W = WriteReadCore;
            const QList<int>& was = before->values;
            if (!previous.refusal.isEmpty()
                || previous.wettedSurface <= wettedSurfaceBound(was.value(W::iEnter), was.value(W::iLeave),
                                                                was.value(W::iRockMaxDrft), previous.waterlineWidth))
                return std::nullopt;
            return previous.wettedSurface;
        };
        refusal = wettedSurfaceBeyondItsBound(content, verdict, surfaceBefore);
    }
    return judged;
}

void DesignEditJudge::takeNarrowedWaterline(Kayak& design, const DesignGate::Verdict& verdict,
                                            const DesignWrite& write, QString* applied)
{
    design.kayakCore->nowInts(write).set2(WriteReadCore::iWtrLnMaxWth, verdict.waterlineWidth);
    design.UM->ItemChanged(QStringLiteral("iMaxWL_Wth"));
    design.UM->UpdateIfNecessary(QStringLiteral("allXS"));
    if (applied)
        *applied = verdict.notices.join(QLatin1Char(' '));
}

void DesignEditJudge::putBack(Kayak& design, const WriteReadCore::CopyParts& before, const DesignWrite& write)
{
    design.kayakCore->putBackNow(write, before);
    design.deriveFromStore(write);
}

void DesignEditJudge::putBackWhole(Kayak& design, const WriteReadCore::Whole& whole, const DesignWrite& write)
{
    design.kayakCore->putBackWhole(write, whole);
    // Before the first design entered there is nothing to compute.
    if (design.storedNow(WriteReadCore::iLength) > 0)
        design.deriveFromStore(write);
}

