#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TwoIntArray;
struct Particulars;

// The texts of the particulars read-outs, named after the read-outs: metric
// and dimensionless texts, their imperial twins by the imperial preference
// (0 none, 1 feet and inches, 2 decimal feet), the texts that need the hull
// polygons and the waterline list. A read-out whose value would divide by a
// zero waterline length, waterline beam or draft stays empty.
class ParticularsText {
public:
    // One row of the waterline list: the waterline above the lowest point
    // (cm) and the displacement below it (kg).
    using WaterlineRow = QPair<QString, QString>;

    // The metric and dimensionless read-outs and the imperial twins.
    void fillOpening(const Particulars& p, int imperial);
    // The total-volume, entire-surface and centre-of-gravity read-outs: the
    // hull's fresh-water weight (kg), its entire surface (cm^2) and the
    // height of that surface's centre above the design waterline (cm).
    void fillVolume(double totalKg, double surfaceCm2, double centerGravityCm, int rockMaxDrft, int imperial);
    // The waterline list from the volume table (rows 1 on: height in mm, mm^3).
    void fillWaterlines(const TwoIntArray& volumeAtWaterlines);

    QString lenMet, wthMet, waterlineLenMet, beamAtWL_Met, dftMet;
    QString centerBuoyMet, COB_WL_Len_, longCenterFloatMet, LCF_WL_Len_, centerLateralMet;
    QString waterplaneMet, waterPlaneCo_, lateralPlaneMet, lateralPlaneCo_, totWetSurMet, dispMet;
    QString prisC_, bowPrisC_, sternPrisC_, MSC_, BC_, halfAngEnt_, halfAngExit_, dispLenRatio_, fatnessRatio_;

    QString lenImp, wthImp, waterlineLenImp, beamAtWL_Imp, dftImp, centerBuoyImp, longCenterFloatImp;
    QString centerLateralImp, waterplaneImp, lateralPlaneImp, totWetSurImp, dispImp;

    QString totalVolume_, totalVolumeCubeM, totalVolumeLbs, totalVolumeCubeFt;
    QString entireSurfaceMet, entireSurfaceImp, centerGravityMet, centerGravityImp;

    QList<WaterlineRow> waterlines;

private:
    void fillImperial(const Particulars& p, int imperial);
};
