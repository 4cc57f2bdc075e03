/*
 * Turns short column lists into the CREATE TABLE statements of the memory database. Each call of
 * table() passes its list through allColumns(), which puts the key first and the numbered result
 * columns last. The statement text and the list of column names then come out of the same loop, so
 * the two agree in content and order. tables() builds everything afresh on each call and fixes the
 * creation order, and tableNames() reads its names from there.
 */
#include "persistence/MemorySchema.h"

#include <QStringList>

#include <utility>

namespace {

using Column = std::pair<QString, QString>;

// The key, then the named columns, then, for the tables of sweep results,
// the numbered columns A00, A01, ... up to lastAngle, all Integer.
QList<Column> allColumns(const char* key, const QList<Column>& columns, int lastAngle)
{
    // The key type carries its own "not null"; table() relies on the key being the first entry.
    QList<Column> all{{key, "Integer not null primary key"}};
    all << columns;
    // Two digits, padded with zero: angle 5 gives A05. A lastAngle of 90 gives 91 columns, A00 to
    // A90; the default of -1 gives none.
    for (int angle = 0; angle <= lastAngle; ++angle)
        all << Column{QStringLiteral("A%1").arg(angle, 2, 10, QLatin1Char('0')), QStringLiteral("Integer")};
    return all;
}

// "create table NAME(KEY Integer not null primary key, COLUMN TYPE null, ...)".
MemorySchema::Table table(const char* name, const char* key, const QList<Column>& columns, const char* failureLine,
                          int lastAngle = -1)
{
    QStringList clauses;
    QStringList names;
    // The name is appended before its clause is made, so a size of 1 marks the key. With the two
    // steps swapped, the key would get " null" and the first named column would not.
    for (const auto& [column, type] : allColumns(key, columns, lastAngle)) {
        names << column;
        clauses << column + QLatin1Char(' ') + type + (names.size() == 1 ? QString() : QStringLiteral(" null"));
    }
    // The name goes in unquoted and must be a plain SQL identifier. OpenSave starts "create table
    // OpenSave(opID Integer not null primary key, Design VarChar(20) null, ...".
    const QString statement = QStringLiteral("create table ") + QLatin1String(name) + QLatin1Char('(')
        + clauses.join(QStringLiteral(", ")) + QLatin1Char(')');
    return {QLatin1String(name), statement, QLatin1String(failureLine), names};
}

// The named columns of the buoyancy-shift and friction tables, which share them.
const QList<Column> sweepCurveColumns = {
    {"Name", "VarChar(20)"}, {"Created", "TimeStamp"}, {"DsgnWt", "Integer"},   {"TestWt", "Integer"},
    {"DsgnDft", "Integer"},  {"TestDft", "Integer"},   {"LOA", "Integer"},      {"WtrLnLth", "Integer"},
    {"WtrLnWth", "Integer"}, {"SeamWth", "Integer"},
};

}  // namespace

// Reads sweepCurveColumns, which is filled during static initialisation, so it must not be called
// from the initialiser of a static object in another file.
QList<MemorySchema::Table> MemorySchema::tables()
{
    // The last argument is the highest angle, not a count: Stable runs to A90, while CB_Velo and
    // Friction stop at A89 and have 90 result columns.
    return {
        table("OpenSave", "opID",
              {{"Design", "VarChar(20)"},
               {"LastOpen", "TimeStamp"},
               {"LastSave", "TimeStamp"},
               {"InDesignFolder", "Boolean"},
               {"LOA", "SmallInt"},
               {"DsgnNote", "VarChar"},
               {"WtrLnLth", "SmallInt"},
               {"WtrLnWth", "SmallInt"},
               {"SeamWth", "SmallInt"}},
              "Method: createMemory failed when creating the first table"),
        table("Stable", "stID",
              {{"Name", "VarChar(20)"},
               {"StblNote", "VarChar"},
               {"WhenCalc", "TimeStamp"},
               {"DsgnWt", "Integer"},
               {"TestWt", "Integer"},
               {"DsgnDft", "Integer"},
               {"TestDft", "Integer"},
               {"LOA", "SmallInt"},
               {"WtrLnLth", "SmallInt"},
               {"WtrLnWth", "Integer"},
               {"SeamWth", "SmallInt"},
               {"SeatHt", "Integer"},
               {"CG_Bot", "Integer"},
               {"CG_Seat", "Integer"}},
              "Method: createMemory failed when creating the second table", 90),
        table("Kaper", "kaID",
              {{"Name", "VarChar(20)"},
               {"KprNote", "VarChar"},
               {"Created", "TimeStamp"},
               {"LWL", "SmallInt"},
               {"EWL", "SmallInt"},
               {"WetSur", "SmallInt"},
               {"Disp", "Integer"},
               {"BWL", "Integer"},
               {"Cp", "SmallInt"},
               {"LCB", "SmallInt"},
               {"AngB", "SmallInt"},
               {"AngS", "SmallInt"},
               {"LOA", "SmallInt"},
               {"Draft", "SmallInt"},
               {"BOA", "SmallInt"},
               {"Cx", "SmallInt"},
               {"Cb", "SmallInt"}},
              "Method: createMemory failed when creating the third table - Kaper"),
        table("CB_Velo", "cbID", sweepCurveColumns,
              "Method: createMemory failed when creating the fourth table - CB_Velo", 89),
        table("Friction", "frID", sweepCurveColumns,
              "Method: createMemory failed when creating the fifth table - Friction", 89),
    };
}

QStringList MemorySchema::tableNames()
{
    QStringList names;
    for (const Table& table : tables())
        names << table.name;
    return names;
}
