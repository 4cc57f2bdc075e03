/*
 * Builds the statements on the Stable table, ordering rows by WhenCalc where the order matters.
 * Keys and notes are bound, while the numbers of the duplicate tests are written into the text by
 * the shared helper. Only the counting test is guarded; in the others an exception reaches the
 * caller.
 */
#include "persistence/sql/StableStatements.h"

#include "persistence/sql/BuilderFailure.h"
#include "persistence/sql/IdenticalCount.h"

namespace SQL_Strings {

SqlStatement sqlStableRecordFrom_stID(int stID)
{
    return SqlStatement(QStringLiteral("SELECT * FROM Stable WHERE stID = ?"), {stID});
}

SqlStatement sqlRecentRecordsFromStable()
{
    // With fewer than eight rows stored, the limit simply returns them all.
    return SqlStatement(QStringLiteral("SELECT * FROM Stable ORDER BY WhenCalc DESC LIMIT ") + QString::number(8));
}

SqlStatement sqlAllStableMostRecentFirst()
{
    return SqlStatement(QStringLiteral("SELECT * FROM Stable ORDER BY WhenCalc DESC"));
}

SqlStatement sqlDeleteFromStable(int stID)
{
    return SqlStatement(QStringLiteral("DELETE FROM Stable WHERE stID = ?"), {stID});
}

SqlStatement sqlStabilityNote_From_stID(int stID)
{
    return SqlStatement(QStringLiteral("SELECT StblNote FROM Stable WHERE stID = ?"), {stID});
}

SqlStatement sqlSetStabilityNote(int stID, const QString& note)
{
    // The note fills the first marker and the key the second, as they stand in the text.
    return SqlStatement(QStringLiteral("UPDATE Stable SET StblNote = ? WHERE stID = ?"),
                        {SqlStatement::boundText(note), stID});
}

SqlStatement sqlStableIdentical(const QString& name, int LOA, int A10, int A40, int A70, int A90)
{
    return BuilderFailure::guarded(BuilderFailure::Form::Box, "Exception: SQL_Strings sqlStableIdentical", [&] {
        return identicalCount("stID", "Stable", name,
                              {{"LOA", LOA}, {"A10", A10}, {"A40", A40}, {"A70", A70}, {"A90", A90}});
    });
}

SqlStatement sqlStableIdenticalKey(const QString& name, int LOA, int A10, int A40, int A70, int A90)
{
    // Finds the same rows as the count but returns the smallest stID; where the count would be 0,
    // this gives no row.
    return identicalKey("stID", "Stable", name, {{"LOA", LOA}, {"A10", A10}, {"A40", A40}, {"A70", A70}, {"A90", A90}});
}

}  // namespace SQL_Strings
