#pragma once

#include <QString>

// The read-outs of the closed hull's volume in the stability window: the
// weight of fresh water that fills it, in kilograms, cubic metres and, with
// an imperial preference, cubic feet and pounds; the test weight's cap; and
// the height of the bare hull's centre of gravity above its lowest point.
struct HullVolumeTexts {
    // kg: fresh water filling the hull; centreOfGravityCM: the shell's centre
    // above the design waterline; draftMM: the deepest point below it.
    static HullVolumeTexts of(double kg, double centreOfGravityCM, int draftMM, bool imperial);

    // 90 % of the fresh-water weight, down to a multiple of 10 kg.
    int testWeightCap = 0;
    QString kilograms;
    QString cubicMetres;
    QString cubicFeet;
    QString pounds;
    QString centreOfGravity;
};
