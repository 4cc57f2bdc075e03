#include "windows/DesignEditJudge.h"

#include "core/NumberFormat.h"
#include "design/DesignFileReader.h"
#include "design/DesignFileWriter.h"
#include "design/DesignGate.h"
#include "design/Kayak.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/PolyKayak.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/UpToDateManager.h"
#include "persistence/DesignFileValues.h"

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
// of the points, as the design file gives them): named by the point that no
// longer ends the hull where that is the cause.
QString tweakLeftOut(const QString& tweak, const QList<QPoint>& points, int length, const QString& fault)
{
    if (fault.isEmpty() || points.isEmpty())
        return QString();
    QString text = QStringLiteral("The design's %1 tweak points could not be used once it is opened again: %2")
                       .arg(tweak, fault);
    if (points.last().x() != length)
        text += QStringLiteral(" (the last, point %1, stands at station %2 mm, and the hull is %3 mm long)")
                    .arg(points.size())
                    .arg(points.last().x())
                    .arg(length);
    else if (points.first().x() != 0)
        text += QStringLiteral(" (the first stands at station %1 mm, not at the bow)").arg(points.first().x());
    return text + QStringLiteral(".");
}

// What a reader of the saved design would refuse or leave out of its points.
QString pointsFault(Kayak& design, const DesignFileContent& content)
{
    const QString offHull = DesignFileValues::pointsOffHull(QStringLiteral("The design"), content);
    if (!offHull.isEmpty())
        return offHull;
    const int length = content.values[WriteReadCore::iLength];
    if (!content.rocker.isEmpty()) {
        const QString left = tweakLeftOut(QStringLiteral("rocker"), content.rocker, length,
                                          design.SV->rockerTwk->rsPointsFault());
        if (!left.isEmpty())
            return left;
    }
    if (!content.seamWidth.isEmpty())
        return tweakLeftOut(QStringLiteral("seam width"), content.seamWidth, length,
                            design.BV->smWthTwk->rsPointsFault());
    return QString();
}

}  // namespace

QString DesignEditJudge::judge(Kayak& design, const WriteReadCore::CopyParts& before, QString* applied)
{
    const DesignFileContent content = DesignFileWriter::contentToSave(*design.kayakCore);
    // The points first: a reader refuses a point off the hull, and leaves out
    // a tweak whose points no longer carry its curve.
    QString refusal = pointsFault(design, content);
    if (refusal.isEmpty()) {
        const DesignGate::Verdict verdict = DesignGate::judge(
            [&content](Kayak& scratch) { DesignFileReader::apply(*scratch.kayakCore, content, QString()); });
        refusal = verdict.refusal;
        if (refusal.isEmpty())
            refusal = sectionBeyondItsBox(content, verdict.waterlineWidth, before.values);
        if (refusal.isEmpty() && verdict.waterlineWidth != content.values[WriteReadCore::iWtrLnMaxWth])
            takeNarrowedWaterline(design, verdict, applied);
    }
    if (!refusal.isEmpty())
        putBack(design, before);
    return refusal;
}

void DesignEditJudge::takeNarrowedWaterline(Kayak& design, const DesignGate::Verdict& verdict, QString* applied)
{
    design.kayakCore->coreNow_Int.set2(WriteReadCore::iWtrLnMaxWth, verdict.waterlineWidth);
    design.UM->ItemChanged(QStringLiteral("iMaxWL_Wth"));
    design.UM->UpdateIfNecessary(QStringLiteral("allXS"));
    if (applied)
        *applied = verdict.notices.join(QLatin1Char(' '));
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
    design.UM->UpdateEverything();
}
