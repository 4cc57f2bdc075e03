#pragma once

#include "DoorEntry.h"
#include "design/DesignFileWriter.h"
#include "design/Kayak.h"
#include "geometry/PolyKayak.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

#include <QString>

#include <cmath>

// The figures a design holds, each made current first by the update tracker
// alone: a figure the tracker keeps current though a value it hangs on moved
// is read as it was made, so it differs from the same design entered fresh.
namespace HeldFigures {

struct Figures {
    double wettedSurface;
    int totalVolume;
    double centreOfVolume;
    double polygonWaterline;
};

inline Figures of(Kayak& design)
{
    design.UM->UpdateIfNecessary(QStringLiteral("allXS"));
    const double wetted = design.XG->rTotalWettedSurface();
    design.PolyVorn->BuildFor(design);
    return {wetted, design.PolyVorn->TotalVolumeCM3, design.PolyVorn->totalCenterGravity,
            design.PolyVorn->polyWaterline};
}

// Empty where `held` equals `fromSave` (the wetted surface to half a square
// centimetre, the volume exactly, the centre and waterline to 1e-6); else
// both, in words.
inline QString differ(const Figures& held, const Figures& fromSave)
{
    if (std::abs(held.wettedSurface - fromSave.wettedSurface) <= 0.5 && held.totalVolume == fromSave.totalVolume
        && std::abs(held.centreOfVolume - fromSave.centreOfVolume) <= 1e-6
        && std::abs(held.polygonWaterline - fromSave.polygonWaterline) <= 1e-6)
        return QString();
    return QStringLiteral("figures held: wetted %1 cm², volume %2 cm³, centre %3, waterline %4; from the save %5, %6, "
                          "%7, %8")
        .arg(held.wettedSurface)
        .arg(held.totalVolume)
        .arg(held.centreOfVolume)
        .arg(held.polygonWaterline)
        .arg(fromSave.wettedSurface)
        .arg(fromSave.totalVolume)
        .arg(fromSave.centreOfVolume)
        .arg(fromSave.polygonWaterline);
}

// The design saved to `path` and entered fresh, with no memory: empty where
// the figures it holds are those of its save, else what differs (or why the
// save did not open).
inline QString againstItsSave(Kayak& design, const QString& path)
{
    const Figures held = of(design);
    if (const QString failed = DesignFileWriter::write(DesignFileWriter::contentToSave(*design.kayakCore), path);
        !failed.isEmpty())
        return QStringLiteral("the save failed: ") + failed;
    Kayak fresh(Kayak::Memory::None);
    if (!readThroughDoor(fresh, [&](const DesignWrite& w) { return fresh.kayakCore->openSP(w, path); }))
        return QStringLiteral("the save does not open");
    return differ(held, of(fresh));
}

}  // namespace HeldFigures
