#include "persistence/MemorySchema.h"

#include <QStringList>

#include <utility>

namespace {

using Column = std::pair<const char*, const char*>;

// "create table NAME(KEY Integer not null primary key, COLUMN TYPE null, ...)"
// followed, for the tables of sweep results, by the numbered columns A00,
// A01, ... up to lastAngle, all Integer.
QString createStatement(const char* table, const char* key, const QList<Column>& columns,
                        int lastAngle = -1)
{
    QStringList clauses;
    for (const auto& [name, type] : columns)
        clauses << QLatin1String(name) + QLatin1Char(' ') + QLatin1String(type) + QStringLiteral(" null");
    for (int angle = 0; angle <= lastAngle; ++angle)
        clauses << QStringLiteral("A%1 Integer null").arg(angle, 2, 10, QLatin1Char('0'));
    return QStringLiteral("create table ") + QLatin1String(table) + QLatin1Char('(') + QLatin1String(key)
           + QStringLiteral(" Integer not null primary key, ") + clauses.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// The named columns of the buoyancy-shift and friction tables, which share them.
const QList<Column> sweepCurveColumns = {
    {"Name", "VarChar(20)"}, {"Created", "TimeStamp"}, {"DsgnWt", "Integer"},   {"TestWt", "Integer"},
    {"DsgnDft", "Integer"},  {"TestDft", "Integer"},   {"LOA", "Integer"},      {"WtrLnLth", "Integer"},
    {"WtrLnWth", "Integer"}, {"SeamWth", "Integer"},
};

}  // namespace

QList<MemorySchema::Table> MemorySchema::tables()
{
    return {
        {QStringLiteral("OpenSave"),
         createStatement("OpenSave", "opID",
                         {{"Design", "VarChar(20)"},
                          {"LastOpen", "TimeStamp"},
                          {"LastSave", "TimeStamp"},
                          {"InDesignFolder", "Boolean"},
                          {"LOA", "SmallInt"},
                          {"DsgnNote", "VarChar"},
                          {"WtrLnLth", "SmallInt"},
                          {"WtrLnWth", "SmallInt"},
                          {"SeamWth", "SmallInt"}}),
         QStringLiteral("Method: createMemory failed when creating the first table")},
        {QStringLiteral("Stable"),
         createStatement("Stable", "stID",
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
                         90),
         QStringLiteral("Method: createMemory failed when creating the second table")},
        {QStringLiteral("Kaper"),
         createStatement("Kaper", "kaID",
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
                          {"Cb", "SmallInt"}}),
         QStringLiteral("Method: createMemory failed when creating the third table - Kaper")},
        {QStringLiteral("CB_Velo"), createStatement("CB_Velo", "cbID", sweepCurveColumns, 89),
         QStringLiteral("Method: createMemory failed when creating the fourth table - CB_Velo")},
        {QStringLiteral("Friction"), createStatement("Friction", "frID", sweepCurveColumns, 89),
         QStringLiteral("Method: createMemory failed when creating the fifth table - Friction")},
    };
}

QStringList MemorySchema::tableNames()
{
    QStringList names;
    for (const Table& table : tables())
        names << table.name;
    return names;
}
