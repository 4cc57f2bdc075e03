/*
 * Builds the column tables for the two lists of a comparison window. Small builders make the
 * reserve columns, each pairing a heading and width with a function that turns a stored row into
 * text; that function runs only when a caller hands it a record. The active tables refer to
 * reserve columns by position, counted from 1. Inserting or moving a reserve column therefore
 * means renumbering the matching active table.
 */
#include "analysis/ComparisonColumns.h"

#include "core/NumberFormat.h"
#include "core/general/TextCleanup.h"

#include <QVariant>

namespace ComparisonColumns {

namespace {

const QString OneDecimal = QStringLiteral("###0.0");
const QString Whole = QStringLiteral("###0");
// The headings "HtOffSeat" and "SeamWth" need two pixels more than the 60 of
// their neighbours to show whole.

Reserve key(const QString& column, int width)
{
    // The column name is captured by value because the function is called after this one has
    // returned. A NULL key reads as 0.
    return {QStringLiteral("ID"), width, true,
            [column](const QSqlRecord& r) { return idText(r.value(column).toInt()); }};
}

Reserve plain(const QString& heading, const QString& column, int width, bool centred)
{
    return {heading, width, centred, [column](const QSqlRecord& r) { return r.value(column).toString(); }};
}

Reserve number(const QString& heading, const QString& column, int width, double factor, const QString& pattern)
{
    return {heading, width, true,
            [column, factor, pattern](const QSqlRecord& r) { return scaled(r.value(column), factor, pattern); }};
}

// The weights, drafts and sizes every stored sweep or stability run keeps.
QList<Reserve> weightsAndSizes()
{
    // The factors undo the scaling of the stored integers: a TestWt of 95000 shows 95, a TestDft
    // of 123000 shows 12.3, a SeamWth of 584 shows 58.4.
    return {
        number(QStringLiteral("TestWt"), QStringLiteral("TestWt"), 60, 0.001, Whole),
        number(QStringLiteral("DsgnWt"), QStringLiteral("DsgnWt"), 60, 0.001, Whole),
        number(QStringLiteral("TestDft"), QStringLiteral("TestDft"), 60, 0.0001, OneDecimal),
        number(QStringLiteral("DsgnDft"), QStringLiteral("DsgnDft"), 60, 0.0001, OneDecimal),
        number(QStringLiteral("SeamWth"), QStringLiteral("SeamWth"), 62, 0.1, OneDecimal),
        number(QStringLiteral("WtrLnWth"), QStringLiteral("WtrLnWth"), 62, 0.0001, OneDecimal),
        plain(QStringLiteral("LOA"), QStringLiteral("LOA"), 50, true),
        plain(QStringLiteral("WtrLnLth"), QStringLiteral("WtrLnLth"), 60, true),
    };
}

}  // namespace

QString idText(int key)
{
    return NumberFormat::format(key, QStringLiteral("000"));
}

QString scaled(const QVariant& stored, double factor, const QString& pattern)
{
    // A NULL or a text that is no number converts to 0, so the cell shows a zero, not an empty
    // text.
    return NumberFormat::format(double(stored.toLongLong()) * factor, pattern);
}

QString shortWhen(const QString& when)
{
    // Five characters drop the year and its dash. A text of five characters or fewer comes out
    // empty.
    return when.mid(5, 11);
}

QList<Reserve> stableReserve()
{
    QList<Reserve> columns{
        key(QStringLiteral("stID"), 30),
        plain(QStringLiteral("Name"), QStringLiteral("Name"), 135, false),
        plain(QStringLiteral("When"), QStringLiteral("WhenCalc"), 133, false),
        number(QStringLiteral("HtOffHull"), QStringLiteral("CG_Bot"), 60, 0.1, OneDecimal),
        number(QStringLiteral("HtOffSeat"), QStringLiteral("CG_Seat"), 62, 0.1, OneDecimal),
        number(QStringLiteral("SeatHt"), QStringLiteral("SeatHt"), 50, 0.1, OneDecimal),
    };
    // Six columns stand before these, so TestWt becomes reserve cell 7, which stableActive()
    // copies as "Wt".
    columns += weightsAndSizes();
    columns.append({QStringLiteral("StblNote"), 0, false, [](const QSqlRecord& r) {
                        return GeneralMethods::rxReturnToPipes(r.value(QStringLiteral("StblNote")).toString());
                    }});
    return columns;
}

QList<Active> stableActive()
{
    return {
        // The "When" cell "MM-dd HH:mm" takes a quarter of the list to show
        // whole; the name and the height of one decimal give up the room.
        {QStringLiteral("ID"), 10, true, 1, false},  {QStringLiteral("Name"), 34, false, 2, false},
        {QStringLiteral("When"), 25, true, 3, true}, {QStringLiteral("Ht"), 11, true, 4, false},
        {QStringLiteral("Wt"), 12, true, 7, false},
    };
}

QList<Reserve> sweepReserve(const QString& keyColumn)
{
    // A key column the record lacks gives an invalid value, which shows as key 0 and raises no
    // error.
    const QList<Reserve> columns{
        key(keyColumn, 40),
        plain(QStringLiteral("Name"), QStringLiteral("Name"), 135, false),
        plain(QStringLiteral("When"), QStringLiteral("Created"), 133, false),
    };
    return columns + weightsAndSizes();
}

QList<Active> sweepActive()
{
    // "Wt" copies cell 4 here, since just three columns precede TestWt.
    return {
        {QStringLiteral("ID"), 10, true, 1, false},
        {QStringLiteral("Name"), 35, false, 2, false},
        {QStringLiteral("When"), 28, true, 3, true},
        {QStringLiteral("Wt"), 17, true, 4, false},
    };
}

// The text functions are empty, and calling an empty std::function throws, so these columns give
// only heading, width and centring.
QList<Reserve> kaperReserve()
{
    // The list scrolls sideways, so its columns take the room their longest
    // texts need: the reference kayaks' names and four-digit pounds.
    QList<Reserve> columns{{QStringLiteral("ID"), 30, true, nullptr},
                           {QStringLiteral("Name"), 155, false, nullptr},
                           {QStringLiteral("When"), 133, false, nullptr}};
    // The first eight names become cells 4 to 11, the ones kaperActive() copies; new names belong
    // after them.
    const char* values[] = {"LWL", "EWL",   "WetSur", "DispLb", "BWL", "PrisCo", "CnBuoy",
                            "HfAngB", "HfAngS", "LOA", "Draft", "BmWth", "Cx", "Cb"};
    for (const char* v : values) {
        const QString heading = QLatin1String(v);
        const bool wide = heading.startsWith(QLatin1String("HfAng")) || heading == QLatin1String("DispLb");
        columns.append({heading, wide ? 55 : 50, true, nullptr});
    }
    // Each prefix gets eleven columns in steps of 0.5, from t1.5 to t6.5 (1.5 + 0.5 * 10), 33 in
    // all.
    for (const char* prefix : {"t", "f", "r"})
        for (int k = 0; k <= 10; ++k)
            columns.append({QLatin1String(prefix) + QString::number(1.5 + 0.5 * k, 'f', 1), 42, false, nullptr});
    columns.append({QStringLiteral("KprNote"), 200, false, nullptr});
    return columns;
}

QList<Active> kaperActive()
{
    QList<Active> columns{{QStringLiteral("ID"), 0, false, 1, false, 30},
                          {QStringLiteral("Name"), 0, false, 2, false, 135},
                          {QStringLiteral("When"), 0, true, 3, true, 100}};
    // Entry i copies cell 4 + i, so the order must follow kaperReserve() even where headings
    // differ: "Cp" is entry 5 and copies cell 9, PrisCo.
    const char* values[] = {"LWL", "EWL", "WetSur", "Disp", "BWL", "Cp", "LCB", "HalfAngB"};
    // The half angle's heading and four-digit pounds need more than 50.
    for (int i = 0; i < 8; ++i)
        columns.append({QLatin1String(values[i]), 0, true, 4 + i, false, i == 7 ? 65 : i == 3 ? 55 : 50});
    return columns;
}

}  // namespace ComparisonColumns
