/*
 * Supplies the multiplier that scales residuary resistance for hull shape and speed. The constant
 * tables are copied into the object, blended by FillTable2 for the design's volumetric
 * coefficient, then resampled by FillTable3 from speed-length ratios to fixed speeds for its
 * waterline. rdInfoFromTable3 finally interpolates between Cp rows. Each stage reads the stored
 * result of the one before, so the order is fixed, and a change of displacement or effective
 * waterline length calls for tables 2 and 3 to be filled again.
 */
#include "analysis/KaperBoat.h"

#include "core/CheckedFailure.h"
#include "core/GuardedCall.h"

#include <algorithm>
#include <cmath>

// The residuary multipliers of the method, one table for each of the three
// volumetric coefficients 1000 Cv = 1.0 (1A), 1.5 (1B) and 2.0 (1C); rows are
// Cp 0.48 to 0.64, columns speed-length ratios 0.4 to 1.7.

namespace {

const QString kClass = QStringLiteral("KaperBoat");

// In all three tables the first three columns are equal within a row, and so are the last two, so
// the multiplier is flat at both ends of the ratio range.
const KaperBoat::Grid kTable1A = {{
    {1.00, 1.00, 1.00, 1.00, 1.01, 1.05, 1.05, 1.13, 1.62, 1.61, 1.55, 1.54, 1.52, 1.52},
    {1.06, 1.06, 1.06, 1.05, 1.00, 1.03, 1.02, 1.15, 1.56, 1.51, 1.49, 1.47, 1.45, 1.45},
    {1.10, 1.10, 1.10, 1.10, 1.04, 1.04, 1.03, 1.14, 1.45, 1.41, 1.40, 1.41, 1.41, 1.41},
    {1.15, 1.15, 1.15, 1.16, 1.06, 1.02, 1.07, 1.07, 1.36, 1.35, 1.36, 1.36, 1.34, 1.34},
    {1.17, 1.17, 1.17, 1.15, 1.05, 1.00, 1.00, 1.04, 1.25, 1.28, 1.32, 1.30, 1.29, 1.29},
    {1.25, 1.25, 1.25, 1.25, 1.05, 1.01, 1.01, 1.06, 1.23, 1.22, 1.24, 1.24, 1.23, 1.23},
    {1.23, 1.23, 1.23, 1.23, 1.00, 1.02, 1.02, 1.01, 1.16, 1.16, 1.19, 1.19, 1.18, 1.18},
    {1.27, 1.27, 1.27, 1.25, 1.01, 1.02, 1.03, 1.00, 1.00, 1.09, 1.13, 1.13, 1.13, 1.13},
    {1.32, 1.32, 1.32, 1.31, 1.05, 1.03, 1.10, 1.03, 1.10, 1.07, 1.09, 1.09, 1.09, 1.09},
    {1.35, 1.35, 1.35, 1.33, 1.05, 1.08, 1.15, 1.06, 1.11, 1.06, 1.07, 1.06, 1.06, 1.06},
    {1.33, 1.33, 1.33, 1.33, 1.02, 1.06, 1.20, 1.10, 1.11, 1.05, 1.05, 1.04, 1.05, 1.05},
    {1.38, 1.38, 1.38, 1.36, 1.06, 1.09, 1.30, 1.21, 1.12, 1.03, 1.03, 1.03, 1.04, 1.04},
    {1.40, 1.40, 1.40, 1.34, 1.08, 1.13, 1.38, 1.28, 1.09, 1.02, 1.00, 1.00, 1.02, 1.02},
    {1.42, 1.42, 1.42, 1.38, 1.12, 1.18, 1.48, 1.39, 1.19, 1.02, 1.01, 1.03, 1.03, 1.03},
    {1.42, 1.42, 1.42, 1.39, 1.07, 1.17, 1.55, 1.43, 1.20, 1.00, 1.00, 1.02, 1.03, 1.03},
    {1.53, 1.53, 1.53, 1.51, 1.18, 1.26, 1.72, 1.54, 1.27, 1.01, 1.00, 1.01, 1.02, 1.02},
    {1.48, 1.48, 1.48, 1.49, 1.22, 1.27, 1.80, 1.63, 1.32, 1.02, 1.00, 1.00, 1.00, 1.00},
}};

const KaperBoat::Grid kTable1B = {{
    {1.00, 1.00, 1.00, 1.00, 1.00, 1.08, 1.05, 1.20, 1.45, 1.44, 1.42, 1.43, 1.40, 1.40},
    {1.05, 1.05, 1.05, 1.04, 1.00, 1.07, 1.01, 1.18, 1.34, 1.38, 1.36, 1.37, 1.32, 1.32},
    {1.09, 1.09, 1.09, 1.08, 1.01, 1.06, 1.02, 1.11, 1.26, 1.29, 1.30, 1.30, 1.28, 1.28},
    {1.14, 1.14, 1.14, 1.11, 1.03, 1.03, 1.02, 1.09, 1.17, 1.24, 1.24, 1.25, 1.24, 1.24},
    {1.15, 1.15, 1.15, 1.13, 1.02, 1.00, 1.00, 1.01, 1.12, 1.19, 1.22, 1.22, 1.20, 1.20},
    {1.21, 1.21, 1.21, 1.17, 1.01, 1.02, 1.03, 1.01, 1.06, 1.14, 1.16, 1.16, 1.15, 1.15},
    {1.23, 1.23, 1.23, 1.17, 1.00, 1.05, 1.07, 1.01, 1.01, 1.11, 1.14, 1.13, 1.13, 1.13},
    {1.25, 1.25, 1.25, 1.19, 1.00, 1.06, 1.12, 1.00, 1.00, 1.08, 1.08, 1.09, 1.10, 1.10},
    {1.29, 1.29, 1.29, 1.21, 1.01, 1.07, 1.21, 1.07, 1.00, 1.06, 1.07, 1.07, 1.07, 1.07},
    {1.30, 1.30, 1.30, 1.24, 1.03, 1.13, 1.29, 1.11, 1.01, 1.05, 1.06, 1.06, 1.06, 1.06},
    {1.29, 1.29, 1.29, 1.24, 1.02, 1.14, 1.35, 1.22, 1.02, 1.02, 1.04, 1.04, 1.05, 1.05},
    {1.32, 1.32, 1.32, 1.27, 1.02, 1.17, 1.50, 1.31, 1.04, 1.00, 1.03, 1.04, 1.04, 1.04},
    {1.38, 1.38, 1.38, 1.31, 1.05, 1.24, 1.59, 1.39, 1.07, 1.02, 1.03, 1.03, 1.03, 1.03},
    {1.38, 1.38, 1.38, 1.33, 1.09, 1.28, 1.74, 1.58, 1.12, 1.02, 1.02, 1.03, 1.02, 1.02},
    {1.36, 1.36, 1.36, 1.33, 1.05, 1.30, 1.87, 1.64, 1.15, 1.01, 1.01, 1.01, 1.02, 1.02},
    {1.48, 1.48, 1.48, 1.41, 1.13, 1.39, 2.06, 1.74, 1.20, 1.02, 1.00, 1.01, 1.01, 1.01},
    {1.45, 1.45, 1.45, 1.40, 1.18, 1.43, 2.17, 1.89, 1.29, 1.04, 1.00, 1.00, 1.00, 1.00},
}};

const KaperBoat::Grid kTable1C = {{
    {1.00, 1.00, 1.00, 1.00, 1.01, 1.10, 1.07, 1.27, 1.43, 1.44, 1.38, 1.39, 1.41, 1.41},
    {1.06, 1.06, 1.06, 1.01, 1.00, 1.05, 1.02, 1.20, 1.31, 1.34, 1.34, 1.33, 1.31, 1.31},
    {1.09, 1.09, 1.09, 1.06, 1.02, 1.05, 1.02, 1.13, 1.23, 1.31, 1.29, 1.28, 1.29, 1.29},
    {1.14, 1.14, 1.14, 1.06, 1.03, 1.02, 1.00, 1.08, 1.16, 1.25, 1.23, 1.23, 1.23, 1.23},
    {1.18, 1.18, 1.18, 1.09, 1.01, 1.00, 1.02, 1.00, 1.11, 1.19, 1.20, 1.19, 1.18, 1.18},
    {1.20, 1.20, 1.20, 1.10, 1.00, 1.01, 1.07, 1.01, 1.06, 1.14, 1.15, 1.15, 1.14, 1.14},
    {1.23, 1.23, 1.23, 1.11, 1.00, 1.04, 1.14, 1.02, 1.05, 1.12, 1.12, 1.12, 1.12, 1.12},
    {1.23, 1.23, 1.23, 1.15, 1.00, 1.07, 1.20, 1.04, 1.00, 1.08, 1.08, 1.09, 1.11, 1.11},
    {1.29, 1.29, 1.29, 1.15, 1.00, 1.11, 1.32, 1.09, 1.01, 1.05, 1.07, 1.07, 1.10, 1.10},
    {1.30, 1.30, 1.30, 1.18, 1.03, 1.15, 1.41, 1.18, 1.01, 1.03, 1.04, 1.06, 1.08, 1.08},
    {1.26, 1.26, 1.26, 1.19, 1.00, 1.18, 1.48, 1.29, 1.00, 1.01, 1.04, 1.05, 1.06, 1.06},
    {1.36, 1.36, 1.36, 1.22, 1.02, 1.21, 1.66, 1.36, 1.06, 1.00, 1.02, 1.04, 1.04, 1.04},
    {1.37, 1.37, 1.37, 1.27, 1.05, 1.29, 1.79, 1.52, 1.11, 1.02, 1.02, 1.03, 1.03, 1.03},
    {1.40, 1.40, 1.40, 1.28, 1.09, 1.34, 1.97, 1.65, 1.14, 1.01, 1.00, 1.02, 1.02, 1.02},
    {1.38, 1.38, 1.38, 1.25, 1.06, 1.38, 2.13, 1.67, 1.20, 1.01, 1.00, 1.01, 1.01, 1.01},
    {1.48, 1.48, 1.48, 1.34, 1.12, 1.46, 2.34, 1.91, 1.25, 1.03, 1.00, 1.00, 1.01, 1.01},
    {1.47, 1.47, 1.47, 1.32, 1.17, 1.51, 2.47, 2.08, 1.33, 1.07, 1.00, 1.00, 1.00, 1.00},
}};
// The column of table 3 that holds the speed: 1.5 knots is column 0, 8.0
// knots column 13.
int table3Column(double knots)
{
    // Rounds to the nearest half knot: 4.0 knots gives 8 - 3 = column 5, and 1.7 knots still reads
    // column 0.
    const int column = static_cast<int>(std::lround(2.0 * knots)) - 3;
    if (column < 0 || column >= KaperBoat::kColumns)
        throw CheckedFailure("no table-3 column for the speed");
    return column;
}

}  // namespace

void KaperBoat::FillTable1A()
{
    table1A = kTable1A;
}

void KaperBoat::FillTable1B()
{
    table1B = kTable1B;
}

void KaperBoat::FillTable1C()
{
    table1C = kTable1C;
}

// Reads the member tables and not the constants, so 1A, 1B and 1C must have been filled; an
// unfilled one is all zeros and would pull the blend down.
void KaperBoat::FillTable2()
{
    const double a = 1000.0 * rdCv();
    // These starting values serve a coefficient of 2.0 or more: table 1C alone, with no
    // extrapolation past it.
    const Grid* lower = &table1C;
    const Grid* upper = nullptr;
    double weight = 0.0;
    // Below the first table's coefficient the first table holds: the tables
    // give nothing lighter, and every cell must belong to this design.
    if (a < 1.0) {
        lower = &table1A;
    } else if (a < 1.5) {
        lower = &table1A;
        upper = &table1B;
        // A coefficient of 1.2 gives weight 0.4. For Cp 0.48 and ratio 1.2 the cells 1.62 and 1.45
        // then blend to 1.552. At exactly 1.5 the next branch takes over with weight 0, which is
        // table 1B itself.
        weight = (a - 1.0) / 0.5;
    } else if (a < 2.0) {
        lower = &table1B;
        upper = &table1C;
        weight = (a - 1.5) / 0.5;
    }
    for (int i = 0; i < kCpRows; ++i) {
        for (int j = 0; j < kColumns; ++j) {
            const double low = (*lower)[i][j];
            // Without an upper table the cell is copied and the weight is not used.
            table2[i][j] = upper ? ((*upper)[i][j] - low) * weight + low : low;
        }
    }
}

void KaperBoat::FillTable3()
{
    GuardedCall::shownRun(kClass, "FillTable3", [this] {
        const double root = std::sqrt(EWL);
        std::array<double, kColumns> ratios{};
        double knots = kFirstSpeed;
        // The ratio of each speed depends only on the waterline: with EWL 16 the root is 4, so 1.5
        // knots gives 0.375, 3.0 knots gives 0.75 and 7.0 knots gives 1.75.
        for (int j = 0; j < kColumns; ++j) {
            ratios[j] = knots / root;
            knots += kSpeedStep;
        }
        for (int j = 0; j < kColumns; ++j) {
            const double s = ratios[j];
            // Slower than the tables reach, so the first column is held; as the tables are flat
            // there, nothing jumps at 0.4.
            if (s < 0.4) {
                for (int i = 0; i < kCpRows; ++i)
                    table3[i][j] = table2[i][0];
            } else if (s > 1.7) {
                // The whole column is marked, for every Cp row alike. rdInfoFromTable3 relies on
                // this when it looks for a usable column.
                for (int i = 0; i < kCpRows; ++i)
                    table3[i][j] = kBeyondTables;
            } else if (s >= 0.4) {
                // Linear between two ratio columns: 0.75 gives c = 3, s0 = 0.7 and w = 0.5, the
                // mean of the columns for 0.7 and 0.8.
                const int c = static_cast<int>(std::floor((s - 0.4) / 0.1));
                const double s0 = c * 0.1 + 0.4;
                const double w = (s - s0) / 0.1;
                for (int i = 0; i < kCpRows; ++i)
                    table3[i][j] = (table2[i][c + 1] - table2[i][c]) * w + table2[i][c];
            } else {
                // A ratio that is not a number (an unset or negative length).
                throw CheckedFailure("speed-length ratio is not a number");
            }
        }
    });
}

// The ratio rises with the speed, so a marked first column marks them all.
bool KaperBoat::beyondTablesAtEverySpeed() const
{
    // An exact comparison works because the marker is stored as a constant and not calculated.
    return table3[0][0] == kBeyondTables;
}

double KaperBoat::rdInfoFromTable3(double knots)
{
    return GuardedCall::shownValue(kClass, "rdInfoFromTable3", 0.0, [this, knots] {
        const int column = table3Column(knots);
        // The upper limit stays below 0.64 because row + 1 is read as well: 0.6399 gives row 15
        // and t of 0.99, while 0.64 would give row 16 and reach past the last row. A Cp outside
        // the range gets the value of the nearest edge.
        const double x = std::min(std::max(Cp, 0.48), 0.6399);
        const double h = 100.0 * x;
        const double f = std::floor(h);
        const int row = static_cast<int>(f) - 48;
        const double t = h - f;
        double up = table3[row + 1][column];
        double low = table3[row][column];
        // Steps back to the fastest speed the tables still cover. With EWL 16, 7.5 knots is column
        // 12; columns 12 and 11 are marked, so column 10, 6.5 knots, supplies the value. The test
        // on the index comes before the read, so a table marked throughout ends in a failure and
        // not in a read before the row.
        for (int k = 1; low == kBeyondTables; ++k) {
            if (column - k < 0)
                throw CheckedFailure("every slower speed lies beyond the tables");
            low = table3[row][column - k];
        }
        // Without this the marker would enter the blend as a multiplier. With both ends equal the
        // result is the lower row's value, whatever the Cp fraction.
        if (table3[row + 1][column] == kBeyondTables)
            up = low;
        // For Cp 0.555, t is about 0.5 and the result is the mean of the rows for 0.55 and 0.56.
        return (up - low) * t + low;
    });
}
