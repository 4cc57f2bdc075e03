#include "windows/DesignEditJudge.h"

#include "core/NumberFormat.h"
#include "core/QuietSolverReports.h"
#include "design/DesignFileReader.h"
#include "design/DesignFileWriter.h"
#include "design/DesignGate.h"
#include "design/Kayak.h"
#include "design/ReopenedDeck.h"
#include "geometry/CurveArea.h"
#include "geometry/PolyKayak.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"

#include <functional>
#include <optional>

namespace {

// The midship section coefficient the particulars show: the greatest
// section's area over the box of the waterline beam and the draft; no number
// for an empty box.
std::optional<double> midshipCoefficient(int maxArea, int waterlineWidth, int draft)
{
    const double box = static_cast<double>(waterlineWidth) * draft;
    if (!(box > 0))
        return std::nullopt;
    return maxArea / box;
}

// An edit may not give the hull a midship section larger than the box of its
// waterline beam and draft, nor make one that is so already larger: figures
// no hull has. A design that came so stays editable in everything else.
QString sectionBeyondItsBox(const DesignFileContent& after, int waterlineWidth, const QList<int>& before)
{
    using W = WriteReadCore;
    const int maxArea = after.values[W::iCA_MaxArea];
    const int draft = after.values[W::iRockMaxDrft];
    const std::optional<double> now = midshipCoefficient(maxArea, waterlineWidth, draft);
    const std::optional<double> was =
        midshipCoefficient(before.value(W::iCA_MaxArea), before.value(W::iWtrLnMaxWth), before.value(W::iRockMaxDrft));
    if (now && (*now <= 1 || (was && *now <= *was)))
        return QString();
    const QString coefficient = now ? QStringLiteral("a midship section coefficient of %1")
                                          .arg(NumberFormat::format(*now, QStringLiteral("0.000")))
                                    : QStringLiteral("no midship section coefficient");
    return QStringLiteral("The design's greatest section, at station %1 mm, would hold %2 mm², more than its waterline "
                          "beam (%3 mm) times its draft (%4 mm): %5.")
        .arg(after.values[W::iCA_LocMaxArea])
        .arg(maxArea)
        .arg(waterlineWidth)
        .arg(draft)
        .arg(coefficient);
}

// No hull's skin below the water is larger than this many times its waterline
// length times its waterline beam and twice its draft, the girth of the box
// the hull fits in: a wetted surface beyond it comes of sections that no hull
// has.
constexpr double wettedSurfaceMargin = 1.5;

double wettedSurfaceBound(const DesignFileContent& design, int waterlineWidth)
{
    using W = WriteReadCore;
    const double length = (design.values[W::iLeave] - design.values[W::iEnter]) * 0.1;
    const double girth = (waterlineWidth + 2.0 * design.values[W::iRockMaxDrft]) * 0.1;
    return wettedSurfaceMargin * length * girth;
}

QString squareCentimetres(double cm2)
{
    return NumberFormat::format(cm2, QStringLiteral("###,###,###,###,###,##0"));
}

// An edit may not give the hull a wetted surface beyond the bound, nor make
// one beyond it larger.
QString wettedSurfaceBeyondItsBound(const DesignFileContent& after, const DesignGate::Verdict& verdict,
                                    const std::function<std::optional<double>()>& before)
{
    const double bound = wettedSurfaceBound(after, verdict.waterlineWidth);
    if (verdict.wettedSurface <= bound)
        return QString();
    if (const std::optional<double> was = before(); was && verdict.wettedSurface <= *was)
        return QString();
    using W = WriteReadCore;
    return QStringLiteral("The design's wetted surface would be %1 cm², most of it at station %2 mm: more than %3 "
                          "times its waterline length (%4 mm) times its waterline beam and twice its draft (%5 mm "
                          "and %6 mm), %7 cm², which no hull exceeds.")
        .arg(squareCentimetres(verdict.wettedSurface))
        .arg(verdict.largestWettedStrip)
        .arg(wettedSurfaceMargin)
        .arg(after.values[W::iLeave] - after.values[W::iEnter])
        .arg(verdict.waterlineWidth)
        .arg(after.values[W::iRockMaxDrft])
        .arg(squareCentimetres(bound));
}

// The values a design window's fields edit that the hull's size follows,
// named as a designer reads them.
struct NamedValue {
    int row;
    const char* name;
    const char* unit;
};
constexpr NamedValue namedValues[] = {
    {WriteReadCore::iLength, "the length", "mm"},
    {WriteReadCore::iSeamMaxWth, "the seam's greatest width", "mm"},
    {WriteReadCore::iWtrLnMaxWth, "the waterline's greatest width", "mm"},
    {WriteReadCore::iCA_MaxArea, "the greatest section area", "mm²"},
    {WriteReadCore::iRockMaxDrft, "the draft", "mm"},
    {WriteReadCore::iSeamHtBow, "the bow seam height", "mm"},
    {WriteReadCore::iSeamHtStern, "the stern seam height", "mm"},
    {WriteReadCore::iSeamHtLow, "the lowest seam height", "mm"},
};

// "It comes with the seam's greatest width at 9900 mm (it was 600 mm)." for
// the named values the edit changed; empty when it changed none of them.
QString changedValues(const QList<int>& before, const DesignFileContent& after)
{
    QStringList changed;
    for (const NamedValue& v : namedValues) {
        const int was = before.value(v.row);
        const int now = after.values[static_cast<size_t>(v.row)];
        if (was != now)
            changed.append(QStringLiteral("%1 at %2 %4 (it was %3 %4)")
                               .arg(QLatin1String(v.name))
                               .arg(now)
                               .arg(was)
                               .arg(QString::fromUtf8(v.unit)));
    }
    if (changed.isEmpty())
        return QString();
    return QStringLiteral(" It comes with ") + changed.join(QStringLiteral(" and ")) + QStringLiteral(".");
}

// A failure's text as the last words of a sentence.
QString sentence(const QString& text)
{
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

}  // namespace

QString DesignEditJudge::judge(Kayak& design, const WriteReadCore::CopyParts& before)
{
    const DesignFileContent content = DesignFileWriter::contentToSave(*design.kayakCore);
    const DesignGate::Verdict verdict = DesignGate::judge(
        [&content](Kayak& scratch) { DesignFileReader::apply(*scratch.kayakCore, content, QString()); });
    QString refusal = verdict.refusal;
    // A design made in a window computes whole: no part of it fails.
    if (refusal.isEmpty() && !verdict.failures.isEmpty()) {
        refusal = verdict.hullCapacity.isEmpty()
                      ? QStringLiteral("The design's hull cannot be computed whole: ") + sentence(verdict.failures.first())
                      : verdict.hullCapacity + changedValues(before.values, content);
    }
    // The deck the window shows is the deck the design opens with.
    if (refusal.isEmpty())
        refusal = ReopenedDeck::change(content, verdict.deck);
    if (refusal.isEmpty())
        refusal = sectionBeyondItsBox(content, verdict.waterlineWidth, before.values);
    if (refusal.isEmpty()) {
        // The design before the edit, judged only when the edit's surface
        // is beyond the bound: one that came so may stay so.
        const auto surfaceBefore = [&before]() -> std::optional<double> {
            DesignFileContent was;
            for (int row = 0; row < static_cast<int>(was.values.size()); ++row)
                was.values[static_cast<size_t>(row)] = before.values.value(row);
            const DesignGate::Verdict previous = DesignGate::judge([&before](Kayak& scratch) {
                scratch.kayakCore->putBackNow(before);
            });
            if (!previous.refusal.isEmpty())
                return std::nullopt;
            if (previous.wettedSurface <= wettedSurfaceBound(was, previous.waterlineWidth))
                return std::nullopt;
            return previous.wettedSurface;
        };
        refusal = wettedSurfaceBeyondItsBound(content, verdict, surfaceBefore);
    }
    if (!refusal.isEmpty())
        putBack(design, before);
    return refusal;
}

void DesignEditJudge::putBack(Kayak& design, const WriteReadCore::CopyParts& before)
{
    WriteReadCore& core = *design.kayakCore;
    core.putBackNow(before);
    // A refused longer hull may have taken the station past the old stern.
    const int length = design.storedNow(WriteReadCore::iLength);
    if (design.iLocation > length - 10 || design.iLocation < 10)
        design.iLocation = (length / 20) * 10;
    design.SideConstraintFromStore();
    design.redundantUpdate();
    design.SV->BezDeckUpdate();
    design.CA->DisplacementFromMaxArea();
    design.PolyVorn->forgetDesign();
    // The design put back told its solver's report when it was the design:
    // its recomputation tells only what fails.
    QuietSolverReports::around([&design] { design.UM->UpdateEverything(); });
}
