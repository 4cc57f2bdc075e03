/*
 * Builds the text rows of the reserve list from three sources: a database row, the design just
 * saved and a design entered by hand. All three lay out the same 51 cells (three of identity,
 * fourteen values, three curves of eleven, one note), which the column constants rely on. Only a
 * database row has its curves computed here, by loading its inputs into the model; the other two
 * sources hand their curves in.
 */
#include "analysis/KaperRows.h"

#include "analysis/ComparisonColumns.h"
#include "analysis/KaperBoat.h"
#include "analysis/StoredCurveTable.h"
#include "core/HeldFailures.h"
#include "core/NumberFormat.h"
#include "core/general/TextCleanup.h"

#include <cmath>

namespace KaperRows {

namespace {

const QString Feet = QStringLiteral("##00.00");
const QString Thousandths = QStringLiteral("###0.000");
const QString Hundredths = QStringLiteral("###0.00");
const QString Degrees = QStringLiteral("##00.0");
// The wetted surface of a row added by a save keeps two integer digits.
const QString SavedWetSur = QStringLiteral("##00.000");
const QString StoredCurve = QStringLiteral("#00.00");
const QString SavedCurve = QStringLiteral("##00.00");

// The fourteen value columns with their patterns, in column order.
struct ValueColumn {
    const char* name;
    const QString* pattern;
};
// The first eight entries must stay in the order of Inputs, because inputsOf copies them by index.
const ValueColumn ValueColumns[14] = {
    {"LWL", &Feet},           {"EWL", &Feet},        {"WetSur", &Thousandths}, {"Disp", &Hundredths},
    {"BWL", &Thousandths},    {"Cp", &Thousandths},  {"LCB", &Hundredths},     {"AngB", &Degrees},
    {"AngS", &Degrees},       {"LOA", &Feet},        {"Draft", &Thousandths},  {"BOA", &Thousandths},
    {"Cx", &Hundredths},      {"Cb", &Hundredths},
};

double speed(int k)
{
    return KaperBoat::kFirstSpeed + KaperBoat::kSpeedStep * k;
}

double finiteOrZero(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

// Total comes first, then friction, then residual, to match FirstTotal, FirstFriction and
// FirstResidual.
void appendCurves(QStringList& cells, const ResistanceSlots::Curves& c, const QString& pattern)
{
    for (double v : c.total)
        cells << NumberFormat::format(v, pattern);
    for (double v : c.friction)
        cells << NumberFormat::format(v, pattern);
    for (double v : c.residual)
        cells << NumberFormat::format(v, pattern);
}

double storedValue(const QSqlRecord& row, int column)
{
    // The table holds integers in thousandths, so a stored 17250 reads as 17.25.
    return double(row.value(QLatin1String(ValueColumns[column].name)).toLongLong()) / 1000.0;
}

Inputs inputsOf(const QSqlRecord& row)
{
    Inputs in{};
    for (int i = 0; i < 8; ++i)
        in[size_t(i)] = storedValue(row, i);
    return in;
}

}  // namespace

ResistanceSlots::Curves resistances(KaperBoat& model, const Inputs& in)
{
    // The inputs and tables live in the model, so they are loaded anew on each call before a
    // resistance is read.
    model.ManuallyFillNecessaryForKaper(in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7]);
    model.FillTable1A();
    model.FillTable1B();
    model.FillTable1C();
    model.FillTable2();
    model.FillTable3();
    ResistanceSlots::Curves c;
    for (int k = 0; k <= ResistanceSlots::LastRow; ++k) {
        c.friction[size_t(k)] = finiteOrZero(model.rdFrictionalResistance(speed(k)));
        c.residual[size_t(k)] = finiteOrZero(model.rdResidualResistance(speed(k)));
        // The total adds the two cleaned parts, so a residual that is not finite leaves the total
        // equal to the friction.
        c.total[size_t(k)] = c.friction[size_t(k)] + c.residual[size_t(k)];
    }
    return c;
}

bool readable(const QSqlRecord& row, KaperBoat& model)
{
    for (int i = 0; i < 14; ++i) {
        // The flag is true from index 8 on, for the six particulars that the model does not take
        // as inputs.
        if (!StoredCurveTable::readableNumber(row.value(QLatin1String(ValueColumns[i].name)), i >= 8))
            return false;
    }
    // The holder must exist before the model runs, since its messages decide the answer; the
    // curves themselves are dropped.
    const HeldFailures quiet;
    resistances(model, inputsOf(row));
    return quiet.messages().isEmpty();
}

QStringList stored(const QSqlRecord& row, KaperBoat& model)
{
    QStringList cells{ComparisonColumns::idText(row.value(QStringLiteral("kaID")).toInt()),
                      row.value(QStringLiteral("Name")).toString(), row.value(QStringLiteral("Created")).toString()};
    for (int i = 0; i < 14; ++i)
        cells << NumberFormat::format(storedValue(row, i), *ValueColumns[i].pattern);
    appendCurves(cells, resistances(model, inputsOf(row)), StoredCurve);
    cells << GeneralMethods::rxReturnToPipes(row.value(QStringLiteral("KprNote")).toString());
    return cells;
}

QStringList current(int key, const QString& name, const QString& created, const std::array<int, 14>& thousandths,
                    const ThreeDoubleArray& curves)
{
    QStringList cells{ComparisonColumns::idText(key), name, created};
    for (int i = 0; i < 14; ++i) {
        const QString& pattern = i == 2 ? SavedWetSur : *ValueColumns[i].pattern;
        cells << NumberFormat::format(double(thousandths[size_t(i)]) / 1000.0, pattern);
    }
    ResistanceSlots::Curves c;
    for (int j = 0; j <= ResistanceSlots::LastRow; ++j) {
        // The slot keeps friction, residual and total in that order, unlike the row.
        c.friction[size_t(j)] = curves.Get1(j);
        c.residual[size_t(j)] = curves.Get2(j);
        c.total[size_t(j)] = curves.Get3(j);
    }
    appendCurves(cells, c, SavedCurve);
    cells << QString();
    return cells;
}

QStringList manual(int key, const QString& name, const QString& created, const Inputs& inputs,
                   const ResistanceSlots::Curves& curves)
{
    QStringList cells{ComparisonColumns::idText(key), name, created};
    for (int i = 0; i < 8; ++i) {
        const QString& pattern = i == 2 ? SavedWetSur : *ValueColumns[i].pattern;
        cells << NumberFormat::format(inputs[size_t(i)], pattern);
    }
    // Empty cells hold the places of the six particulars, so the curves still start at FirstTotal.
    for (int i = 8; i < 14; ++i)
        cells << QString();
    appendCurves(cells, curves, SavedCurve);
    cells << QString();
    return cells;
}

}  // namespace KaperRows
