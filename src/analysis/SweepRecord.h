#pragma once

#include "core/Sing4Array.h"

#include <QDateTime>
#include <QList>
#include <QString>

class Kayak;

// What is stored of one finished heel sweep: the design's name and main
// dimensions, the test condition and the curves. Lengths in mm, weights in kg.
struct SweepRecord {
    QString name;
    int length = 0;
    int enter = 0;
    int leave = 0;
    int seamMaxWth = 0;
    int wtrLnMaxWth = 0;
    int rockMaxDrft = 0;
    // The design displacement, kg.
    double designWt = 0.0;
    int testWeightKg = 0;
    // The upright waterline that carries the test weight, mm above the
    // design waterline.
    double allWaterline = 0.0;
    // The height of the upright hull's centre of buoyancy at that waterline,
    // mm above the design waterline.
    double flatCentroidY = 0.0;
    int seatOverDraft = 0;
    double htFromBottomOfBoat = 0.0;
    double htFromSeat = 0.0;
    // Rows 0 to 90: xCB, yCB, waterline, GZ (mm).
    Sing4Array table;
    // Friction values of heel 0 to 89.
    QList<int> friction;

    // The design's part of the record, read from its store.
    void takeDesign(const Kayak& design);

    // The stored integer of a value held in mm: thousandths, rounded.
    static int thousandths(double mm);
};
