#include "design/DesignEditJudge.h"

#include "core/CheckedList.h"
#include "core/Int2Array.h"
#include "core/MeasureText.h"
#include "core/NumberFormat.h"
#include "core/OutOfMemory.h"
#include "core/QuietSolverReports.h"
#include "core/TwoIntArray.h"
#include "design/DesignFileReader.h"
#include "design/DesignFileWriter.h"
#include "design/DesignGate.h"
#include "design/Kayak.h"
#include "design/ReopenedDeck.h"
#include "design/TweakRules.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/PolyKayak.h"
#include "geometry/Sideview.h"
#include "geometry/TweakFixedPoints.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "persistence/DesignFileLayout.h"
#include "persistence/DesignFileValues.h"

#include <algorithm>
#include <cmath>
#include <exception>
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
    const QString beyond = DesignGate::sectionBeyondItsBox(after.values[W::iCA_LocMaxArea], maxArea, waterlineWidth,
                                                           draft, QStringLiteral("would hold"));
    if (beyond.isEmpty())
        return beyond;
    return beyond
        + QStringLiteral(" Make the greatest section area no larger than %1 (a lighter displacement makes it "
                         "smaller), or give the waterline more beam or the hull more draft.")
              .arg(MeasureText::squareCentimetres(static_cast<double>(waterlineWidth) * draft));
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
    for (const TweakRules* tweak : TweakRules::all()) {
        if (tweak->pointsIn(content).isEmpty())
            continue;
        const QString left = tweakLeftOut(tweak->leftOutWords(), tweak->pointsFault(design));
        if (!left.isEmpty())
            return left;
    }
    return QString();
}

// A tweak in use keeps the stations its fixed points are set for: the hull's
// ends, and the rocker's entry, greatest draft and leave or the seam's
// widest. A change of one of them that the tweak's points cannot follow is
// refused by the tweak, with the way to make it.
struct TweakHolds {
    int row;
    bool rocker;
    bool seamWidth;
    // What stands at the station; nullptr for the length.
    const char* what;
    // The tweak's point set for it: "entry point".
    const char* point;
};

// The stations the tweaks' fixed points stand at: the ends' first (the
// length), then each tweak's inner points bow to stern.
const QList<TweakHolds>& tweakHolds()
{
    static const QList<TweakHolds> held = [] {
        QList<TweakHolds> rows;
        const auto hold = [&rows](TweakFixedPoints::Tweak tweak, bool ends) {
            const bool rocker = tweak == TweakFixedPoints::Tweak::Rocker;
            for (const TweakFixedPoints::Point& point : TweakFixedPoints::points(tweak)) {
                if (point.stationRow < 0 || (point.where == nullptr) != ends)
                    continue;
                const auto at = std::find_if(rows.begin(), rows.end(),
                                             [&point](const TweakHolds& h) { return h.row == point.stationRow; });
                TweakHolds& h = at != rows.end() ? *at : rows.emplace_back(TweakHolds{point.stationRow, false, false,
                                                                                      point.where, point.name});
                (rocker ? h.rocker : h.seamWidth) = true;
            }
        };
        for (const bool ends : {true, false}) {
            hold(TweakFixedPoints::Tweak::Rocker, ends);
            hold(TweakFixedPoints::Tweak::SeamWidth, ends);
        }
        return rows;
    }();
    return held;
}

// " first switch the seam-width tweak off in its window (Tweak > Seam Width)."
// for the tweaks named.
QString switchOffFirst(const QStringList& tweaks, const QStringList& items)
{
    const bool both = tweaks.size() > 1;
    return QStringLiteral(" first switch the %1 off in %2 (%3).")
        .arg(tweaks.join(QStringLiteral(" and the ")),
             both ? QStringLiteral("their windows") : QStringLiteral("its window"), items.join(QStringLiteral(", ")));
}

// An edit that moved a station a tweak in use keeps, where its points cannot
// follow, refused by that tweak with the way to make it. The length names
// the fault that stops the points (`fault`; an empty one is not the
// length's, and leaves it to the fault found). A waterline end, the greatest
// draft or the seam's greatest width is refused in one sentence whatever
// stands at the new station, no point or one that does not fit: the point
// set for it stays. `fault` when no station a tweak in use keeps moved.
QString keptByTweaks(const QList<int>& before, const DesignFileContent& after, const QString& fault)
{
    // A switch reading anything but 1 is admitted as off.
    const bool rocker = after.values[WriteReadCore::iTwkRockInUse] == 1;
    const bool seamWidth = after.values[WriteReadCore::iTwkSmWthInUse] == 1;
    for (const TweakHolds& held : tweakHolds()) {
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
        const bool both = tweaks.size() > 1;
        const QString is = both ? QStringLiteral("are") : QStringLiteral("is");
        const QString wayOut = switchOffFirst(tweaks, items);
        if (!held.what) {
            if (fault.isEmpty())
                return fault;
            QString why = fault;
            why[0] = why[0].toLower();
            return QStringLiteral("The hull cannot be made %1 long while the %2 %3 on, whose points are set for the "
                                  "hull as it is, %4 long: %5 To change the length,")
                       .arg(MeasureText::centimetres(to), which, is, MeasureText::centimetres(from), why)
                + wayOut;
        }
        QString what = QLatin1String(held.what);
        what[0] = what[0].toUpper();
        return QStringLiteral("%1 cannot move to %2 while the %3 %4 on, whose points are set for it as it is, at "
                              "%5: its %6 stays at %5. To move it,")
                   .arg(what, MeasureText::centimetres(to), which, is, MeasureText::centimetres(from),
                        QLatin1String(held.point))
            + wayOut;
    }
    return fault;
}

// A value a tweak in use keeps, changed: refused with the point that stays
// and the way to change it.
QString keptByTweakInUse(const QString& tweak, const QString& item, const QList<int>& before,
                         const DesignFileContent& after, int row, const QString& name, double scale,
                         const QString& point)
{
    return QStringLiteral("%1 cannot be made %2 while the %3 is on, whose points are set for it as it is, %4: %5 To "
                          "change it,")
               .arg(name, MeasureText::centimetres(scale * after.values[static_cast<size_t>(row)]), tweak,
                    MeasureText::centimetres(scale * before.value(row)), point)
        + switchOffFirst(CheckedList::of({tweak}), CheckedList::of({item}));
}

// A tweak in use also keeps the heights and widths its fixed points are set
// to: the rocker's ends at the seam's end heights and its low point at the
// greatest draft (while the tweak is on it shapes the keel, so the profile's
// rocker stays as its points are set, "frozen"); the seam's ends at its end
// width and its widest point at half its greatest width, in whole mm as the
// tweak window checks it when it opens. The points do not follow a change of
// one of them, and the line would jump to the new value at that one station:
// the change is refused, with the way to make it, whether typed or brought by
// another edit (a waterline widened past the seam takes the seam with it).
QString heightKeptByTweak(TweakFixedPoints::Tweak tweak, const QList<int>& before, const DesignFileContent& after)
{
    using W = WriteReadCore;
    const bool rocker = tweak == TweakFixedPoints::Tweak::Rocker;
    const QList<QPoint>& points = rocker ? after.rocker : after.seamWidth;
    if (after.values[rocker ? W::iTwkRockInUse : W::iTwkSmWthInUse] != 1 || points.isEmpty())
        return QString();
    const TweakFixedPoints::Values value = [&after](int row) { return after.values[static_cast<size_t>(row)]; };
    QList<int> judged;
    for (const TweakFixedPoints::Point& point : TweakFixedPoints::points(tweak)) {
        const int row = point.heightRow;
        if (row < 0 || judged.contains(row))
            continue;
        judged.append(row);
        if (value(row) == before.value(row))
            continue;
        const QString kept = TweakFixedPoints::heightKept(tweak, row, points, value);
        if (!kept.isEmpty())
            return keptByTweakInUse(rocker ? QStringLiteral("rocker tweak") : QStringLiteral("seam-width tweak"),
                                    rocker ? QStringLiteral("Tweak > Rocker") : QStringLiteral("Tweak > Seam Width"),
                                    before, after, row, QLatin1String(point.heightField), point.fieldScale, kept);
    }
    return QString();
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
    return MeasureText::figure(cm2, 0);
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
    return QStringLiteral("The design's wetted surface %1 %2 cm², most of it at station %3: more than %4 "
                          "times its waterline length (%5) times its waterline beam and twice its draft (%6 and %7), "
                          "%8 cm², which no hull exceeds.")
        .arg(is)
        .arg(squareCentimetres(verdict.wettedSurface))
        .arg(MeasureText::centimetres(verdict.largestWettedStrip))
        .arg(wettedSurfaceMargin)
        .arg(MeasureText::centimetres(after.values[W::iLeave] - after.values[W::iEnter]),
             MeasureText::centimetres(verdict.waterlineWidth), MeasureText::centimetres(after.values[W::iRockMaxDrft]),
             squareCentimetres(bound));
}

// The values a design window's fields edit, named as a designer reads them,
// in the unit their fields show.
enum class Shown { Centimetres, SquareCentimetres, FullWidth, Number };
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
    {WriteReadCore::iMinSeamHalf, "the minimum seam width", Shown::FullWidth},
    {WriteReadCore::iMinKeelHalf, "the minimum keel width", Shown::FullWidth},
    {WriteReadCore::iSideType, "the side family code", Shown::Number},
    {WriteReadCore::iDeckType, "the deck family code", Shown::Number},
};

// Each curve's four shape factors, from bow to stern, follow its first row.
struct ShapeFactors {
    int first;
    const char* curve;
};
constexpr ShapeFactors shapeFactors[] = {
    {WriteReadCore::iCA_B, "the curve of areas'"},     {WriteReadCore::iSeamWth_B, "the seam width's"},
    {WriteReadCore::iWtrLnWth_B, "the waterline width's"}, {WriteReadCore::iSeamHt_B, "the seam height's"},
    {WriteReadCore::iRock_B, "the rocker's"},
};
constexpr const char* factorPlaces[] = {"bow", "mid-bow", "mid-stern", "stern"};

QString shown(Shown how, int value)
{
    switch (how) {
    case Shown::Centimetres:
        return MeasureText::centimetres(value);
    case Shown::SquareCentimetres:
        return MeasureText::squareCentimetres(value);
    case Shown::FullWidth:
        return MeasureText::centimetres(2.0 * value);
    default:
        return NumberFormat::format(value, QStringLiteral("#,##0"));
    }
}

// One value the edit changed, as its window shows it.
struct Changed {
    QString name;
    QString now;
    QString was;
};

// The displacement the curve of areas holds with the values, in whole
// kilograms as its field shows it; empty when the curve holds none.
QString displacement(const QList<int>& v)
{
    using W = WriteReadCore;
    // The curve is summed station by station from the entry to the leave:
    // only over stations inside a hull a design can have, whatever the
    // values name.
    if (v.value(W::iEnter) < 0 || v.value(W::iLeave) > std::min(v.value(W::iLength), DesignFileLayout::maxLength))
        return QString();
    try {
        const double volume = W::curveOfAreasReferenceVolume(
            v.value(W::iLength), v.value(W::iEnter), v.value(W::iLeave), v.value(W::iCA_LocMaxArea),
            v.value(W::iCA_B), v.value(W::iCA_mB), v.value(W::iCA_mS), v.value(W::iCA_S));
        // cm³ of water, 1,000 to the kilogram.
        const double kg = volume * v.value(W::iCA_MaxArea) / CurveArea::referenceArea / 1000;
        if (!std::isfinite(kg))
            return QString();
        return MeasureText::kilograms(kg);
    } catch (const std::exception&) {
        OutOfMemory::passOn();
        return QString();
    }
}

QList<int> valuesOf(const DesignFileContent& content)
{
    return CheckedList::of<int>(content.values.begin(), content.values.end());
}

// The first point of the list that moved (each, for `every`), with where
// it was; a list that gained or lost points is named by its count.
void pointsChanged(std::vector<Changed>& out, const QString& what, const QString& measure,
                   const QList<QPoint>& was, const QList<QPoint>& now, bool every = false)
{
    if (was == now)
        return;
    if (was.size() != now.size()) {
        out.push_back({QStringLiteral("the number of %1s").arg(what), QString::number(now.size()),
                       QString::number(was.size())});
        return;
    }
    for (qsizetype i = 0; i < now.size(); ++i) {
        if (was[i] == now[i])
            continue;
        if (was[i].x() != now[i].x() && was[i].y() != now[i].y())
            // A point moved both ways is named by where it stands and how
            // high, then and now: its station alone would hide the height.
            out.push_back({QStringLiteral("%1 %2").arg(what).arg(i + 1),
                           QStringLiteral("station %1, %2%3")
                               .arg(MeasureText::centimetres(now[i].x()), MeasureText::centimetres(now[i].y()),
                                    measure),
                           QStringLiteral("station %1, %2%3")
                               .arg(MeasureText::centimetres(was[i].x()), MeasureText::centimetres(was[i].y()),
                                    measure)});
        else if (was[i].x() != now[i].x())
            out.push_back({QStringLiteral("%1 %2").arg(what).arg(i + 1),
                           QStringLiteral("station %1").arg(MeasureText::centimetres(now[i].x())),
                           QStringLiteral("station %1").arg(MeasureText::centimetres(was[i].x()))});
        else
            out.push_back({QStringLiteral("%1 %2, at station %3,").arg(what).arg(i + 1).arg(
                               MeasureText::centimetres(now[i].x())),
                           MeasureText::centimetres(now[i].y()) + measure,
                           MeasureText::centimetres(was[i].y()) + measure});
        if (!every)
            return;
    }
}

QList<QPoint> pointsOf(const TwoIntArray& points)
{
    QList<QPoint> list;
    for (int i = 0; i <= points.UBound(); ++i)
        list.append(QPoint(points.get1(i), points.get2(i)));
    return list;
}

QList<QPoint> pointsOf(const Int2Array& points)
{
    QList<QPoint> list;
    for (int i = 0; i <= points.uBound(); ++i)
        list.append(QPoint(points.get1(i), points.get2(i)));
    return list;
}

// What the edit changed, in the units the windows show: the named values,
// the displacement a changed greatest section area holds, the shape
// factors, and the first deck or tweak point it moved (each, for
// `everyPoint`).
std::vector<Changed> changes(const WriteReadCore::CopyParts& before, const DesignFileContent& after,
                             bool everyPoint = false)
{
    std::vector<Changed> out;
    const QList<int>& was = before.values;
    for (const NamedValue& v : namedValues) {
        const int from = was.value(v.row);
        const int to = after.values[static_cast<size_t>(v.row)];
        if (from == to)
            continue;
        if (v.row == WriteReadCore::iCA_MaxArea) {
            const QString kgNow = displacement(valuesOf(after));
            const QString kgWas = displacement(was);
            if (!kgNow.isEmpty() && !kgWas.isEmpty() && kgNow != kgWas)
                out.push_back({QStringLiteral("the displacement"), kgNow, kgWas});
        }
        out.push_back({QLatin1String(v.name), shown(v.shown, to), shown(v.shown, from)});
    }
    for (const ShapeFactors& curve : shapeFactors) {
        for (int i = 0; i < 4; ++i) {
            const int row = curve.first + i;
            const int from = was.value(row);
            const int to = after.values[static_cast<size_t>(row)];
            if (from != to)
                out.push_back({QStringLiteral("%1 %2 shape factor").arg(QLatin1String(curve.curve),
                                                                        QLatin1String(factorPlaces[i])),
                               shown(Shown::Number, to), shown(Shown::Number, from)});
        }
    }
    pointsChanged(out, QStringLiteral("deck point"), QStringLiteral(" high"), pointsOf(before.deck), after.deck,
                  everyPoint);
    if (before.hasTweaks) {
        if (!after.rocker.isEmpty())
            pointsChanged(out, QStringLiteral("rocker tweak point"), QStringLiteral(" high"),
                          pointsOf(before.rocker.points), after.rocker, everyPoint);
        if (!after.seamWidth.isEmpty())
            pointsChanged(out, QStringLiteral("seam-width tweak point"), QStringLiteral(" wide on each side"),
                          pointsOf(before.seamWidth.points), after.seamWidth, everyPoint);
    }
    return out;
}

// "the seam's greatest width at 990 cm (it was 60 cm)" for each value
// changed, joined with "and".
QString valuesNamed(const std::vector<Changed>& changed)
{
    QStringList named;
    for (const Changed& c : changed)
        named.append(QStringLiteral("%1 at %2 (it was %3)").arg(c.name, c.now, c.was));
    return named.join(QStringLiteral(" and "));
}

// "It comes with the seam's greatest width at 990 cm (it was 60 cm)." for
// the values the edit changed; `comes` is "comes" for a refusal and "came"
// for a notice. Empty when it changed none the windows name.
QString changedValues(const std::vector<Changed>& changed, const QString& comes)
{
    if (changed.empty())
        return QString();
    return QStringLiteral(" It %1 with ").arg(comes) + valuesNamed(changed) + QStringLiteral(".");
}

// The tweak switches a design window turns on and off, as the refusal
// names them.
struct TweakSwitch {
    int row;
    const char* tweak;
};
constexpr TweakSwitch tweakSwitches[] = {
    {WriteReadCore::iTwkRockInUse, "rocker tweak"},
    {WriteReadCore::iTwkSmWthInUse, "seam-width tweak"},
};

// What the designer can do instead, when the refusal does not say it: the
// value the edit changed first brought back toward what it was. A switch
// has no smaller change: it stays as it was.
QString wayBack(const std::vector<Changed>& changed, const QList<int>& was, const DesignFileContent& after)
{
    if (!changed.empty())
        return QStringLiteral(" Keep %1 nearer %2, as it was.").arg(changed.front().name, changed.front().was);
    for (const TweakSwitch& s : tweakSwitches) {
        const int from = was.value(s.row);
        if (from != after.values[static_cast<size_t>(s.row)])
            return QStringLiteral(" Leave the %1 %2.")
                .arg(QLatin1String(s.tweak), from != 0 ? QStringLiteral("on") : QStringLiteral("off"));
    }
    return QStringLiteral(" Make a smaller change.");
}

// A change put back takes the hull its judgement solved with it: no report
// of that hull is told later as the design's.
void forgetJudgedHull(Kayak& design)
{
    if (design.XG)
        design.XG->holdJudgedReport(std::nullopt);
}

}  // namespace

QString DesignEditJudge::judge(Kayak& design, const WriteReadCore::CopyParts& before, const DesignWrite& write,
                               QString* applied, const WriteReadCore::CopyParts* rulesFrom)
{
    const DesignFileContent content = DesignFileWriter::contentToSave(*design.kayakCore);
    const Judged judged = judgeContent(design, content, &before);
    if (!judged.refusal.isEmpty()) {
        putBack(design, before, write);
        return judged.refusal;
    }
    // A tweak in use that the edit makes break a rule of its line, its
    // points where they were, would open out of force.
    QString broken;
    for (const TweakRules* tweak : TweakRules::all()) {
        if (broken.isEmpty())
            broken = tweak->ruleRefusalOfEdit(design, before, write);
    }
    if (!broken.isEmpty()) {
        broken = refusalNamingTheEdit(design, before, broken, Cause::SaysWhatToDo);
        putBack(design, before, write);
        return broken;
    }
    if (judged.verdict.waterlineWidth != content.values[WriteReadCore::iWtrLnMaxWth]) {
        takeNarrowedWaterline(design, judged.verdict, write, applied);
        // The notice names the edit that narrowed the waterline.
        if (applied && !applied->isEmpty()) {
            std::vector<Changed> edit = changes(before, content);
            if (rulesFrom) {
                const std::vector<Changed> byRules = changes(*rulesFrom, content);
                std::erase_if(edit, [&](const Changed& c) {
                    return std::any_of(byRules.begin(), byRules.end(),
                                       [&](const Changed& r) { return r.name == c.name; });
                });
            }
            *applied += changedValues(edit, QStringLiteral("came"));
        }
    }
    design.XG->holdJudgedReport(judged.verdict.sections);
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
    design.XG->holdJudgedReport(judged.verdict.sections);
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
    QString& refusal = judged.refusal;
    // An edit's refusal names what the edit changed, and what to do instead
    // where the cause itself does not say it.
    const auto named = [&](bool saysWhatToDo) {
        if (!before || refusal.isEmpty())
            return;
        const std::vector<Changed> changed = changes(*before, content);
        refusal += changedValues(changed, QStringLiteral("comes"));
        if (!saysWhatToDo)
            refusal += wayBack(changed, before->values, content);
    };
    // The points first: a reader refuses a point off the hull, and leaves out
    // a tweak whose points no longer carry its curve.
    refusal = pointsFault(design, content);
    if (!refusal.isEmpty()) {
        if (before) {
            const QString held = keptByTweaks(before->values, content, refusal);
            // A tweak that holds the station names it and the way to move it.
            if (held != refusal) {
                refusal = held;
                return judged;
            }
        }
        named(false);
        return judged;
    }
    if (before) {
        refusal = heightKeptByTweak(TweakFixedPoints::Tweak::SeamWidth, before->values, content);
        if (refusal.isEmpty())
            refusal = heightKeptByTweak(TweakFixedPoints::Tweak::Rocker, before->values, content);
        // A tweak in use is judged by the fit the entry judges it by.
        for (const TweakRules* tweak : TweakRules::all()) {
            if (refusal.isEmpty())
                refusal = tweak->refusalOfEdit(design, *before);
        }
        if (!refusal.isEmpty()) {
            // A station the tweak keeps, moved to where a point stands that
            // does not fit, is refused as one moved to where none stands.
            if (const QString held = keptByTweaks(before->values, content, QString()); !held.isEmpty()) {
                refusal = held;
                return judged;
            }
            named(true);
            return judged;
        }
    }
    judged.verdict = DesignGate::judge(content, &design.judgedPolygons, &design.judgedReadings);
    const DesignGate::Verdict& verdict = judged.verdict;
    refusal = verdict.refusal;
    if (!refusal.isEmpty()) {
        named(verdict.saysWhatToDo);
        return judged;
    }
    // The deck the window shows is the deck the design opens with.
    refusal = ReopenedDeck::change(content, verdict.deck);
    if (!refusal.isEmpty()) {
        named(false);
        return judged;
    }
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
    if (!refusal.isEmpty()) {
        named(true);
        return judged;
    }
    // The design before the edit, judged only when the edit's surface is
    // beyond the bound: one that came so may stay so.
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
    named(false);
    return judged;
}

QString DesignEditJudge::refusalNamingTheEdit(const Kayak& design, const WriteReadCore::CopyParts& before,
                                              const QString& cause, Cause says)
{
    const DesignFileContent content = DesignFileWriter::contentToSave(*design.kayakCore);
    const std::vector<Changed> changed = changes(before, content);
    return cause + changedValues(changed, QStringLiteral("comes"))
        + (says == Cause::SaysWhatToDo ? QString() : wayBack(changed, before.values, content));
}

QString DesignEditJudge::valuesNoHullHolds(const Kayak& design, const WriteReadCore::CopyParts* before)
{
    const DesignFileContent content = DesignFileWriter::contentToSave(*design.kayakCore);
    const QString fault = DesignFileValues::valuesFault(content.values, QStringLiteral("The design"),
                                                        DesignFileValues::Units::AsTheWindowsShowThem);
    if (fault.isEmpty() || !before)
        return fault;
    const std::vector<Changed> changed = changes(*before, content);
    return fault + changedValues(changed, QStringLiteral("comes")) + wayBack(changed, before->values, content);
}

QString DesignEditJudge::valuesChangedFrom(const Kayak& design, const WriteReadCore::CopyParts& before)
{
    return valuesNamed(changes(before, DesignFileWriter::contentToSave(*design.kayakCore), true));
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
    forgetJudgedHull(design);
}

void DesignEditJudge::putBackWhole(Kayak& design, const WriteReadCore::Whole& whole, const DesignWrite& write)
{
    design.kayakCore->putBackWhole(write, whole);
    // Before the first design entered there is nothing to compute.
    if (design.storedNow(WriteReadCore::iLength) > 0)
        design.deriveFromStore(write);
    forgetJudgedHull(design);
}

