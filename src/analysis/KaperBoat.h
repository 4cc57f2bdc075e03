#pragma once

#include "core/TwoIntArray.h"

#include <QDateTime>
#include <QString>

#include <array>

class Kayak;

// The KAPER resistance model of one kayak: frictional resistance by the ITTC
// 1957 line, residuary resistance from three constant tables blended for the
// hull's volumetric coefficient. Inputs are in feet, square feet, pounds and
// degrees; the caller converts the design's units. Nothing marks derived
// tables stale: after new inputs the caller runs the whole chain again
// (FillTable1A, 1B, 1C, FillTable2, FillTable3, then the resistances).
// Every operation catches its own failure, shows "Exception: KaperBoat
// <operation>" and returns 0 where it has a result.
class KaperBoat {
public:
    static constexpr int kCpRows = 17;       // Cp 0.48 + 0.01 i
    static constexpr int kColumns = 14;      // SLR 0.4 + 0.1 j, or 1.5 + 0.5 j knots in table 3
    static constexpr int kResistRows = 11;   // 1.5 + 0.5 i knots
    // The first speed of the resistance array and of table 3, and the step.
    static constexpr double kFirstSpeed = 1.5;
    static constexpr double kSpeedStep = 0.5;
    static constexpr double kUnset = -99.0;
    // A table-3 cell whose speed-length ratio lies beyond the tables.
    static constexpr double kBeyondTables = 99.0;

    using Grid = std::array<std::array<double, kColumns>, kCpRows>;

    KaperBoat();

    void ManuallyFillNecessaryForKaper(double lwl, double ewl, double ws, double dispLB, double bwl,
                                       double cp, double lcb, double halfAngleBow);
    void Constructor();
    void EmptyKaperParameters();
    void FillTable1A();
    void FillTable1B();
    void FillTable1C();
    void FillTable2();
    void FillTable3();
    double rdCv();
    double rdDisplacementLengthRatio();
    // Effective waterline length of the design in whole millimetres, from its
    // bow half; 0 with a message when there is no design or it cannot be read.
    int rdEWL(Kayak* design);
    double rdFrictionalResistance(double knots);
    double rdFroudeKnotsFeet(double knots);
    double rdInfoFromTable3(double knots);
    // After FillTable3: true when even the first speed's speed-length ratio
    // lies beyond the tables (an effective waterline shorter than about
    // 0.78 ft), so that no speed has a residuary multiplier to read.
    bool beyondTablesAtEverySpeed() const;
    double rdResidualResistance(double knots);
    double rdReynolds(double knots);
    double rdSpeedLengthRatio(double knots);
    double rdWorm(double speedLengthRatio);
    // Writes every intermediate list and table into a new file of the
    // "TamskData" data folder named by the moment; an existing file is never
    // replaced. True when the file was written.
    bool ReproduceTamskSpreadsheet();
    bool ReproduceTamskSpreadsheet(const QDateTime& at);
    double rdCoefficientFriction(double reynolds);
    // Friction and residuary resistance at the eleven speeds, in thousandths
    // of a pound. A value that is not finite or does not fit 32 bits is stored
    // as 0; false then, so the caller can leave that design's curves out.
    bool FillResistArray();

    double BOA = kUnset;
    double BWL = kUnset;
    double Cb = kUnset;
    double Cp = kUnset;
    double Cx = kUnset;
    double DispLB = kUnset;
    double EWL = kUnset;
    double Draft = kUnset;
    double HalfAngleBow = kUnset;
    double HalfAngleStern = kUnset;
    double LOA = kUnset;
    double LWL = kUnset;
    double WS = kUnset;
    double LCB = kUnset;
    Grid table1A{};
    Grid table1B{};
    Grid table1C{};
    Grid table2{};
    Grid table3{};
    TwoIntArray Resist;

private:
    // The speed band factor of the residuary resistance.
    static double speedBandFactor(double speedLengthRatio);
    // The worm factor's formula, shared with the spreadsheet's "Worm" line.
    static double wormFactor(double speedLengthRatio);
    std::array<QString, 118> spreadsheetLines();
};
