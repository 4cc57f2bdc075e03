/*
 * Writes the results of one sweep into three tables of the memory database, skipping a row that
 * already seems to be there. Each store function checks for the database file, looks for a stored
 * row with the same name, length and a few sample values, and then hands a list of column and
 * value pairs to a shared insert step. The lateral shift and friction curves go through one common
 * routine, while the righting arms have their own because they also report the row's key.
 * Exceptions derived from std::exception are reported and turned into Failed.
 */
#include "analysis/StabilityRows.h"

#include "analysis/SweepRecord.h"
#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "persistence/MemoryDatabase.h"
#include "persistence/SQL_Strings.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cmath>

namespace StabilityRows {

namespace {

// Degree 7 gives "A07" and 90 gives "A90". StoredCurveTable::columnName builds the same names for
// reading, so the two must stay alike.
QString curveColumn(int degree)
{
    return QStringLiteral("A%1").arg(degree, 2, 10, QLatin1Char('0'));
}

// Local time with fixed-width parts, largest first, so sorting the text also sorts by time.
QString whenText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The design columns shared by the three rows, in their stored order.
QList<std::pair<QString, QVariant>> designColumns(const SweepRecord& r)
{
    // The scales differ by column. Weights are in grams, the drafts and waterline width in
    // thousandths of a millimetre, the seam width in millimetres, and the two lengths in
    // centimetres with the fraction cut off, so 5178 mm is stored as 517. Code that reads these
    // columns has to undo the same scale.
    return {
        {QStringLiteral("DsgnWt"), SweepRecord::thousandths(r.designWt)},
        {QStringLiteral("TestWt"), r.testWeightKg * 1000},
        {QStringLiteral("DsgnDft"), r.rockMaxDrft * 1000},
        {QStringLiteral("TestDft"), SweepRecord::thousandths(r.rockMaxDrft + r.allWaterline)},
        {QStringLiteral("LOA"), static_cast<int>(r.length * 0.1)},
        {QStringLiteral("WtrLnLth"), static_cast<int>((r.leave - r.enter) * 0.1)},
        {QStringLiteral("WtrLnWth"), SweepRecord::thousandths(r.wtrLnMaxWth)},
        {QStringLiteral("SeamWth"), r.seamMaxWth},
    };
}

int countOf(const MemoryDatabase& memory, const SqlStatement& statement)
{
    // A query that fails counts as 0, the same as no match, so the caller goes on to try the
    // insert.
    QSqlQuery select(memory.rsqlDB());
    if (!statement.exec(select) || !select.next())
        return 0;
    return select.value(0).toInt();
}

// Tells the caller which step failed, so that the message can name it.
enum class Written { Done, InsertFailed, CommitFailed };

// One row in its own transaction; a failed step is rolled back.
Written insertRow(const MemoryDatabase& memory, const QString& table,
                  const QList<std::pair<QString, QVariant>>& columns)
{
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (const auto& [column, value] : columns) {
        names << column;
        marks << QStringLiteral("?");
        values << value;
    }
    // Table and column names cannot be bound as values in SQL, so they become part of the
    // statement text and must be fixed names from the code. The values are bound by position,
    // which is why the three lists are filled in one loop and share one order.
    const SqlStatement insert(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                              values);
    QSqlDatabase db = memory.rsqlDB();
    db.transaction();
    QSqlQuery query(db);
    if (!insert.exec(query)) {
        db.rollback();
        return Written::InsertFailed;
    }
    if (!db.commit()) {
        db.rollback();
        return Written::CommitFailed;
    }
    return Written::Done;
}

Stored sweepCurveRow(const MemoryDatabase& memory, const SweepRecord& record, const char* table,
                     const QString& method, const QList<int>& curve,
                     SqlStatement (*identical)(const QString&, int, int, int, int))
{
    try {
        if (!memory.hasDatabaseFile())
            return Stored::NoFile;
        const QString created = whenText();
        // This must come before the samples at 10, 40 and 70 are read. The lateral shifts are
        // built with 90 values, but the friction list arrives as the record holds it.
        if (curve.size() != 90)
            throw CheckedFailure("the curve does not hold 90 values");
        // Cut to centimetres exactly as the LOA column is in designColumns; a different rounding
        // here would stop the check from finding stored rows.
        const int LOA = static_cast<int>(record.length * 0.1);
        // Three samples stand for the whole curve, so a curve that differs only at other degrees
        // counts as Identical and is not stored.
        if (countOf(memory, identical(record.name, LOA, curve[10], curve[40], curve[70])) != 0)
            return Stored::Identical;
        QList<std::pair<QString, QVariant>> columns{{QStringLiteral("Name"), SqlStatement::boundText(record.name)},
                                                    {QStringLiteral("Created"), created}};
        columns += designColumns(record);
        for (int i = 0; i < 90; ++i)
            columns.append({curveColumn(i), curve[i]});
        const Written written = insertRow(memory, QLatin1String(table), columns);
        if (written == Written::Done)
            return Stored::Inserted;
        const QString failure = written == Written::InsertFailed ? QStringLiteral("Insertion failed - method: ")
                                                                 : QStringLiteral("Commitment failed - method: ");
        FailureReporter::show(failure + method + QLatin1Char('\n') + memoryFileAdvice());
        return Stored::Failed;
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText(QStringLiteral("winStable"), method));
        return Stored::Failed;
    }
}

}  // namespace

QString memoryFileAdvice()
{
    return QStringLiteral(
        "I believe that you are getting this error message because your data file (HVMemory) is out of date.\n"
        "The cure is to find this file on your computer and delete it. This program will then create a new one "
        "when you restart it.\n"
        "The program will have lost its memory of recent designs, but those designs can be found using the Open "
        "Design... button and the usual file navigation.\n"
        "I do not think this problem will reoccur.\n");
}

QList<int> lateralShifts(const Sing4Array& table)
{
    if (table.uBound() < 90)
        throw CheckedFailure("the result table does not hold 91 degrees");
    // 91 rows have 90 gaps between them, so entry i belongs to the step from degree i to i + 1 and
    // the last one reads row 90.
    QList<int> shifts(90);
    for (int i = 0; i < 90; ++i) {
        // The sign is turned so that a centre moving left gives a positive shift: from -1.25 mm to
        // -2.5 mm the step is 1.25, stored as 1250.
        const float step = -(table.get1(i + 1) - table.get1(i));
        shifts[i] = static_cast<int>(std::lround(double(step) * 1000));
    }
    return shifts;
}

Stored storeStable(const MemoryDatabase& memory, const SweepRecord& record, int& key)
{
    // The messages show this name, not the name of the function.
    const QString method = QStringLiteral("StoreStabilityIntoDatabase");
    try {
        if (!memory.hasDatabaseFile())
            return Stored::NoFile;
        const QString when = whenText();
        const int LOA = static_cast<int>(record.length * 0.1);
        const auto arm = [&](int degree) { return SweepRecord::thousandths(record.table.get4(degree)); };
        const int A10 = arm(10);
        const int A40 = arm(40);
        const int A70 = arm(70);
        const int A90 = arm(90);
        QSqlQuery same(memory.rsqlDB());
        // The key is read from the matching row itself, so the caller can go on with the stored
        // row as if it had just been added.
        if (SQL_Strings::sqlStableIdenticalKey(record.name, LOA, A10, A40, A70, A90).exec(same) && same.next()) {
            key = same.value(0).toInt();
            return Stored::Identical;
        }
        QList<std::pair<QString, QVariant>> columns{{QStringLiteral("Name"), SqlStatement::boundText(record.name)},
                                                    {QStringLiteral("StblNote"), SqlStatement::boundText(QString())},
                                                    {QStringLiteral("WhenCalc"), when}};
        columns += designColumns(record);
        columns.append({QStringLiteral("SeatHt"), record.seatOverDraft});
        columns.append({QStringLiteral("CG_Bot"), static_cast<int>(std::lround(record.htFromBottomOfBoat))});
        columns.append({QStringLiteral("CG_Seat"), static_cast<int>(std::lround(record.htFromSeat))});
        for (int i = 0; i <= 90; ++i)
            columns.append({curveColumn(i), arm(i)});

        QSqlDatabase db = memory.rsqlDB();
        const Written written = insertRow(memory, QStringLiteral("Stable"), columns);
        if (written != Written::Done) {
            FailureReporter::show((written == Written::InsertFailed ? QStringLiteral("Insertion failed - method: ")
                                                                    : QStringLiteral("Commitment failed - method: "))
                                  + method);
            return Stored::Failed;
        }
        // last_insert_rowid belongs to the connection, so it is asked on the one that did the
        // insert and before anything else is inserted there. The key is assigned after the read
        // succeeds, which leaves it unchanged on failure.
        QSqlQuery last(db);
        if (!last.exec(QStringLiteral("SELECT last_insert_rowid()")) || !last.next())
            throw CheckedFailure("no key of the new row");
        key = static_cast<int>(last.value(0).toLongLong() & 0xffffffff);
        return Stored::Inserted;
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText(QStringLiteral("winStable"), method));
        return Stored::Failed;
    }
}

Stored storeLateralCenterBuoy(const MemoryDatabase& memory, const SweepRecord& record)
{
    QList<int> shifts;
    // The shifts are computed before sweepCurveRow and outside its try block, so they need their
    // own. A failure here returns Failed even when there is no database file.
    try {
        shifts = lateralShifts(record.table);
    } catch (const std::exception&) {
        FailureReporter::report(QStringLiteral("Exception: winStable storeLateralCenterBuoy"));
        return Stored::Failed;
    }
    return sweepCurveRow(memory, record, "CB_Velo", QStringLiteral("storeLateralCenterBuoy"), shifts,
                         &SQL_Strings::sqlCB_VeloIdentical);
}

Stored storeFriction(const MemoryDatabase& memory, const SweepRecord& record)
{
    return sweepCurveRow(memory, record, "Friction", QStringLiteral("storeFriction"), record.friction,
                         &SQL_Strings::sqlFrictionIdentical);
}

// These are the columns storeStable fills with text; a text column added there belongs in this
// list too.
QStringList stableTextColumns()
{
    return {QStringLiteral("Name"), QStringLiteral("StblNote"), QStringLiteral("WhenCalc")};
}

}  // namespace StabilityRows
