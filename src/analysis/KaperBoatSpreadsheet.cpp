/*
 * Dumps the model's inputs-to-resistance chain as tab-separated text for comparison with a
 * spreadsheet. The tables must already be filled, because spreadsheetLines reads them as they
 * stand and recomputes only the lists that depend on speed. ReproduceTamskSpreadsheet builds all
 * lines in memory before it writes, so a hull outside the ranges raises a failure there and leaves
 * no file behind. The message of success is shown only after the write has been confirmed.
 */
#include "analysis/KaperBoat.h"

#include "core/AppFolders.h"
#include "core/CheckedFailure.h"
#include "core/CheckedFileWrite.h"
#include "core/DialogService.h"
#include "core/GeneralMethods.h"
#include "core/GuardedCall.h"
#include "core/NumberFormat.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

// Every intermediate list and table of a filled model, one tab after each
// value, for setting beside the cells of the outside drag spreadsheet.

namespace {

const QChar kTab = QLatin1Char('\t');
// The separator lines between the tables hold a lone carriage return.
const QString kCarriageReturn = QStringLiteral("\r");
// One speed more at each end than the 14 columns of table 3, which run from 1.5 to 8.0 knots.
constexpr int kGridSpeeds = 16;  // 1.0 to 8.5 knots

QString valuesLine(const QString& label, const QList<double>& values, const QString& pattern)
{
    // An empty label also drops its tab, so that a caller can put its own first cell in front, as
    // the table 3 rows do with their Cp.
    QString line = label.isEmpty() ? QString() : label + kTab;
    for (double v : values)
        line += NumberFormat::format(v, pattern) + kTab;
    return line;
}

QString tableLine(const std::array<double, KaperBoat::kColumns>& row, const QString& pattern)
{
    return valuesLine(QString(), QList<double>(row.begin(), row.end()), pattern);
}

}  // namespace

std::array<QString, 118> KaperBoat::spreadsheetLines()
{
    QList<double> gridSpeeds;
    QList<double> gridRatios;
    double knots = 1.0;
    for (int i = 0; i < kGridSpeeds; ++i) {
        gridSpeeds.append(knots);
        gridRatios.append(rdSpeedLengthRatio(knots));
        knots += kSpeedStep;
    }

    QList<double> reynolds;
    QList<double> friction;
    QList<double> frictionalResistance;
    // Starting at 1 skips 1.0 knots and lines the lists up with the columns of table 3: k = 1 is
    // 1.5 knots, k = 14 is 8.0 knots.
    for (int k = 1; k <= kColumns; ++k) {
        reynolds.append(rdReynolds(gridSpeeds[k]));
        friction.append(rdCoefficientFriction(reynolds.last()));
    }

    // Table 3 read straight between the two Cp rows that enclose Cp; unlike
    // the lookup, Cp is not held inside the table and markers count as numbers.
    const double c = 100.0 * Cp;
    // Row 0 is Cp 0.48, and the row after r is read too, so Cp must lie from 0.48 to just under
    // 0.64. A Cp of 0.555 gives row 7 and t of about 0.5, halfway between the rows for 0.55 and
    // 0.56.
    const int r = static_cast<int>(std::floor(c)) - 48;
    const double t = c - std::floor(c);
    if (!(r >= 0 && r + 1 < kCpRows))
        throw CheckedFailure("Cp outside the table rows");
    QList<double> atCp;
    QList<double> worms;
    QList<double> residuary;
    for (int j = 0; j < kResistRows; ++j) {
        atCp.append((t * (table3[r + 1][j] - table3[r][j])) + table3[r][j]);
        // Grid index j + 1 is the same speed as table column j, because the grid begins half a
        // knot earlier.
        worms.append(wormFactor(gridRatios[j + 1]));
        // Goes through rdInfoFromTable3, so here a column beyond the tables is replaced by a
        // slower speed's value, unlike in the list above.
        residuary.append(rdResidualResistance(kFirstSpeed + kSpeedStep * j));
    }
    for (int k = 1; k <= kColumns; ++k)
        frictionalResistance.append(rdFrictionalResistance(gridSpeeds[k]));

    // The grid speed whose ratio fits each table column best from below.
    QList<double> fitted;
    QList<double> offsets;
    // q is the ratio of the current table column and u the ratio one step below it, from which the
    // offset is measured in tenths of a step of 1.
    double q = 0.4;
    double u = 0.3;
    for (int column = 0; column < kColumns; ++column) {
        int l = 0;
        // Finds the first grid ratio above q. The index test must come first to stay inside the
        // list; a ratio that is not a number never ends the search early and so reaches the
        // failure below.
        while (l < kGridSpeeds && !(q < gridRatios[l]))
            ++l;
        // The last column needs 8.5 knots to give a ratio above about 1.7, which holds only for an
        // effective waterline under about 25 ft.
        if (l == kGridSpeeds)
            throw CheckedFailure("no grid speed above the column ratio");
        // With EWL 16 the ratios start 0.25, 0.375, 0.5; for q = 0.4 the search stops at 0.5 and
        // takes 0.375, an offset of 0.75. When the first ratio is already above q, there is none
        // before it and the first is used.
        fitted.append(l == 0 ? gridRatios[0] : gridRatios[l - 1]);
        offsets.append((fitted.last() - u) * 10.0);
        q += 0.1;
        u += 0.1;
    }

    QList<double> table3Ratios;
    QList<double> columnRatios;
    QList<double> columnRatiosBelow;
    double upper = 0.4;
    double lower = 0.4 - 0.1;
    for (int m = 0; m < kColumns; ++m) {
        table3Ratios.append(rdSpeedLengthRatio(kFirstSpeed + kSpeedStep * m));
        columnRatios.append(upper);
        columnRatiosBelow.append(lower);
        upper += 0.1;
        lower += 0.1;
    }

    std::array<QString, 118> lines;
    int n = 0;
    // Nothing checks n against the array size, so the count must match exactly: 17 lines of lists,
    // four tables of 19, 8 lines heading table 3 and its 17 rows make 118. A line added or removed
    // means changing the size here, in the return type and in the caller.
    const auto add = [&lines, &n](const QString& line) { lines[n++] = line; };
    const auto addTable = [&add](const QString& title, const Grid& table, const QString& pattern) {
        add(kCarriageReturn);
        add(title);
        for (const auto& row : table)
            add(tableLine(row, pattern));
    };
    add(QStringLiteral("Pass back data to match with Tamsk spreadsheet"));
    add(QString());
    add(valuesLine(QStringLiteral("Reynold's Number"), reynolds, QStringLiteral("#0")));
    add(valuesLine(QStringLiteral("Coeff. Friction"), friction, QStringLiteral("#0.00000")));
    add(valuesLine(QStringLiteral("Resist Friction"), frictionalResistance, QStringLiteral("#0.000")));
    add(QString());
    add(valuesLine(QStringLiteral("B20"), atCp, QStringLiteral("#0.000")));
    add(QString());
    add(valuesLine(QStringLiteral("Worm"), worms, QStringLiteral("#0.000")));
    add(QString());
    add(valuesLine(QStringLiteral("ResidRes"), residuary, QStringLiteral("#0.000")));
    add(QString());
    add(QStringLiteral("SpeedRange"));
    add(valuesLine(QString(), gridSpeeds, QStringLiteral("#0.0")));
    add(QString());
    add(QStringLiteral("speedLengthRatio"));
    add(valuesLine(QString(), gridRatios, QStringLiteral("#0.000")));
    addTable(QStringLiteral("Table1A"), table1A, QStringLiteral("#0.00"));
    addTable(QStringLiteral("Table1B"), table1B, QStringLiteral("#0.00"));
    addTable(QStringLiteral("Table1C"), table1C, QStringLiteral("#0.00"));
    addTable(QStringLiteral("Table2"), table2, QStringLiteral("#0.000"));
    // Table 3 is written without addTable because its title is followed by five lines about the
    // columns and its rows begin with their Cp.
    add(kCarriageReturn);
    add(QStringLiteral("Table3"));
    add(valuesLine(QStringLiteral("SLR"), table3Ratios, QStringLiteral("#0.00")));
    add(valuesLine(QStringLiteral("Speed<"), columnRatios, QStringLiteral("#0.0")));
    add(valuesLine(QStringLiteral("Speed>"), columnRatiosBelow, QStringLiteral("#0.0")));
    add(valuesLine(QStringLiteral("WFit"), fitted, QStringLiteral("#0.00")));
    add(valuesLine(QStringLiteral("InDelta"), offsets, QStringLiteral("-#0.00")));
    add(kCarriageReturn);
    for (int row = 0; row < kCpRows; ++row)
        add(NumberFormat::format((48 + row) / 100.0, QStringLiteral("#0.00")) + kTab
            + tableLine(table3[row], QStringLiteral("#0.000")));
    return lines;
}

bool KaperBoat::ReproduceTamskSpreadsheet()
{
    return ReproduceTamskSpreadsheet(QDateTime::currentDateTime());
}

bool KaperBoat::ReproduceTamskSpreadsheet(const QDateTime& at)
{
    // A failure thrown inside is caught and shown by the guard, and the result is then false.
    const bool written = GuardedCall::shownValue(QStringLiteral("KaperBoat"), "ReproduceTamskSpreadsheet", false,
                                                 [this, &at] {
        const QString folder = AppFolders::dataSubfolder(QStringLiteral("TamskData"));
        const QString path = QDir(folder).filePath(GeneralMethods::rsAlphaDateTime(4, at)
                                                   + QStringLiteral("ArrayMakeCode"));
        const std::array<QString, 118> lines = spreadsheetLines();
        // Two calls within one second would share a name: the first file stays.
        if (QFileInfo::exists(path))
            throw CheckedFailure("the file of this second exists already");
        // Each line gets a newline, so a separator holding a carriage return ends as a CR LF pair
        // while an empty line is a bare newline.
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += line.toUtf8() + '\n';
        // A non-empty result is the sign of failure.
        if (!CheckedFileWrite::replaceWhole(path, bytes).isEmpty())
            throw CheckedFailure("the file could not be written");
        return true;
    });
    if (written)
        DialogService::instance().showMessage(QStringLiteral("Data is on disk now"));
    return written;
}
