#pragma once

#include <QString>

class Kayak;

// The figures of a design that the resistance tools hand to outside methods:
// its stored dimensions (millimetres, square millimetres) and the derived
// results as they stand (square centimetres, cubic centimetres, half angles
// as their read-out texts). Reading brings nothing up to date.
struct HullFigures {
    QString name;
    int length = 0;
    int enter = 0;
    int leave = 0;
    int maxArea = 0;
    int seamMaxWidth = 0;
    int waterlineMaxWidth = 0;
    int maxDraft = 0;
    double wettedSurface = 0.0;
    double prismatic = 0.0;
    double displacement = 0.0;
    int centerBuoy = 0;
    double bowPrismatic = 0.0;
    double sternPrismatic = 0.0;
    QString halfAngleEntry;
    QString halfAngleExit;

    static HullFigures read(Kayak& design);
};
