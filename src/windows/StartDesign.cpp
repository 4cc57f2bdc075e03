#include "windows/StartDesign.h"

#include "core/DesignLimits.h"
#include "core/DesignStoreIndex.h"
#include "core/DialogService.h"
#include "core/MeasureText.h"
#include "core/NumberFormat.h"
#include "core/TutorName.h"
#include "design/DesignDoor.h"
#include "design/DesignGate.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CurveArea.h"
#include "geometry/PolyKayak.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

#include <QList>
#include <QStringList>

#include <optional>
#include <utility>

namespace {

// The shared end of both: the displacement, the sections, the deck line and
// then everything else derived from the design. A design made anew keeps its
// stations where a design read keeps them.
void bringUpToDate(const DesignWrite& write, Kayak& design, bool deckAsLoaded, bool madeAnew = false)
{
    design.SideConstraintFromStore();
    // Nothing built from the design open before stays: its polygons and
    // volume table would stand for this one.
    design.PolyVorn->forgetDesign();
    design.CA->DisplacementFromMaxArea();
    design.XG->myRedim();
    design.SV->BezDeckUpdate(write);
    // The deck build drops and adds points; the store counts the points it
    // keeps, and a save writes that count beside them.
    WriteReadCore& core = *design.kayakCore;
    core.nowInts(write).set2(DesignStore::iTotDeckPoint, core.coreNowDeck.UBound() + 1);
    if (madeAnew)
        core.keepStationsOfNewDesign(write);
    if (deckAsLoaded)
        core.keepRepairedDeckAsLoaded(write);
    design.UM->UpdateEverything();
    design.XG->UpdateAllXS();
    design.SV->HighestDeckDetermine();
}

constexpr int cm3PerKg = 1000;

bool rockerAdmitted(int depth)
{
    return DesignLimits::shallowestRocker <= depth && depth <= DesignLimits::deepestRocker;
}

// A rocker depth the program works with and a greatest section that fits the
// box of the waterline beam and the draft. The gate may narrow the waterline
// only down to the width that still holds the greatest section.
bool madeWhole(const WriteReadCore::NewDesignSizes& sizes)
{
    if (!rockerAdmitted(sizes.rockerDepth))
        return false;
    const std::optional<double> midship =
        DesignGate::midshipCoefficient(sizes.maxArea, sizes.waterWidth, sizes.rockerDepth);
    return midship && *midship <= 1;
}

QString aDesignOfWidth(int widthClass)
{
    switch (widthClass) {
    case StartDesign::Narrow:
        return QStringLiteral("A narrow design");
    case StartDesign::Wide:
        return QStringLiteral("A wide design");
    default:
        return QStringLiteral("An average design");
    }
}

// The whole kilograms the start window offers that make a design whole, as
// runs from their first to their last: a light hull's shallowest rocker may
// leave its greatest section too large for its box until the rocker deepens.
QString carried(int length, int widthClass)
{
    QList<std::pair<int, int>> runs;
    std::optional<int> previous;
    const int lightest = (StartDesign::leastDisplacement + cm3PerKg - 1) / cm3PerKg;
    // The curve of areas is the same for every displacement of the length.
    const double volume = WriteReadCore::newDesignSizes(length, widthClass, lightest * cm3PerKg).referenceVolume;
    for (int kg = lightest; kg <= StartDesign::greatestDisplacement / cm3PerKg; ++kg) {
        if (!madeWhole(WriteReadCore::newDesignSizes(length, widthClass, kg * cm3PerKg, volume)))
            continue;
        if (previous && *previous == kg - 1)
            runs.last().second = kg;
        else
            runs.append({kg, kg});
        previous = kg;
    }
    const QString design = aDesignOfWidth(widthClass) + QStringLiteral(" %1 long").arg(MeasureText::centimetres(length));
    if (runs.isEmpty())
        return design + QStringLiteral(" carries none of the displacements offered here.");
    QStringList spans;
    for (const auto& [first, last] : runs)
        spans.append(first == last ? QString::number(first) : QStringLiteral("%1 to %2").arg(first).arg(last));
    const QString listed = spans.size() == 1
        ? spans.first()
        : spans.mid(0, spans.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + spans.last();
    return design + QStringLiteral(" carries %1 kg.").arg(listed);
}

}  // namespace

QString StartDesign::nameForNewDesign(const QString& typed)
{
    return TutorName::matches(typed) ? QStringLiteral("TudorKayak") : typed;
}

QString StartDesign::createNew(Kayak& design, const QString& name, const QString& note, int length, int widthClass,
                               int displacement)
{
    const QString kept = nameForNewDesign(name);
    // No shorter hull is kept: leaving a design window would lengthen it.
    if (length < Kayak::leastLength)
        return QStringLiteral("The new design cannot be made: a hull %1 cm long is shorter than the least length a "
                              "design keeps, %2 cm.")
            .arg(NumberFormat::format(length / 10.0, QStringLiteral("##0.#")))
            .arg(Kayak::leastLength / 10);
    const int depth = WriteReadCore::newDesignSizes(length, widthClass, displacement).rockerDepth;
    if (!rockerAdmitted(depth))
        return QStringLiteral("The new design would have a rocker depth of %1; the program works with %2 to %3. ")
                   .arg(MeasureText::centimetres(depth), MeasureText::centimetres(DesignLimits::shallowestRocker),
                        MeasureText::centimetres(DesignLimits::deepestRocker))
            + carried(length, widthClass);
    // What the judgement's scratch design works out, the design made next
    // reads with the same inputs.
    const DesignGate::Verdict verdict =
        DesignGate::judgeNew(kept, note, length, widthClass, displacement, &design.judgedReadings);
    // A new design fills no more than the box of its waterline beam and draft.
    const QString refusal = verdict.refusal.isEmpty() ? verdict.beyondItsBox : verdict.refusal;
    if (!refusal.isEmpty())
        return QStringLiteral("The new design cannot be made. ") + refusal + QStringLiteral(" ")
            + carried(length, widthClass);

    const DesignDoor::Outcome made = DesignDoor::enter(design, [&](const DesignWrite& write) {
        WriteReadCore& core = *design.kayakCore;
        core.setProDeckSoftness(write, 0);
        core.proDeckAsRead(write).myRedim(-1);
        core.designCameFromHalvorenDesigns = false;
        core.beginCore(write, kept, note, length, widthClass, displacement);
        if (verdict.waterlineWidth != core.coreNow_Int.get2(DesignStore::iWtrLnMaxWth)) {
            core.nowInts(write).set2(DesignStore::iWtrLnMaxWth, verdict.waterlineWidth);
            core.UpdateSnapAndStartAfterSave();
        }
        bringUpToDate(write, design, true, true);
        for (const QString& notice : verdict.notices)
            DialogService::instance().showMessage(notice);
    });
    if (made.refused())
        return QStringLiteral("The new design cannot be made. ") + made.refusal + QStringLiteral(" ")
            + carried(length, widthClass);
    return QString();
}

void StartDesign::loadTutor(Kayak& design)
{
    DesignDoor::enter(design, [&design](const DesignWrite& write) {
        design.kayakCore->defaultCore(write);
        bringUpToDate(write, design, true);
    });
}
