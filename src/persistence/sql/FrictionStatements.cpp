/*
 * Builds the statements for the friction results, with the joining of text done inside a lambda so
 * that the guard can catch what it throws. The duplicate test hands its conditions to the shared
 * helper, while the others are fixed texts with at most one bound key.
 */
#include "persistence/sql/FrictionStatements.h"

#include "persistence/sql/BuilderFailure.h"
#include "persistence/sql/IdenticalCount.h"

namespace SQL_Strings {

using BuilderFailure::Form;
using BuilderFailure::guarded;

SqlStatement sqlFrictionIdentical(const QString& name, int LOA, int A10, int A40, int A70)
{
    return guarded(Form::LogAndBox, "Exception: SQL_Strings sqlFrictionIdentical", [&] {
        // With LOA 500 the conditions begin "WHERE Name = ? AND LOA = 500"; a row must match the
        // name and all four numbers to be counted.
        return identicalCount("frID", "Friction", name, {{"LOA", LOA}, {"A10", A10}, {"A40", A40}, {"A70", A70}});
    });
}

SqlStatement sqlAllFrictionMostRecentFirst()
{
    return guarded(Form::LogAndBox, "Exception: SQL_Strings sqlAllFrictionMostRecentFirst",
                   [] { return SqlStatement(QStringLiteral("SELECT * FROM FRICTION ORDER BY Created DESC")); });
}

SqlStatement sqlFrictionRecordFrom_frID(int frID)
{
    return guarded(Form::LogAndBox, "Exception: SQL_Strings sqlFrictionRecordFrom_frID", [&] {
        return SqlStatement(QStringLiteral("SELECT * FROM Friction WHERE frID = ?"), {frID});
    });
}

SqlStatement sqlDeleteFromFriction(int frID)
{
    return guarded(Form::LogAndBox, "Exception: SQL_Strings sqlDeleteFromFriction", [&] {
        return SqlStatement(QStringLiteral("DELETE FROM Friction WHERE frID = ?"), {frID});
    });
}

}  // namespace SQL_Strings
