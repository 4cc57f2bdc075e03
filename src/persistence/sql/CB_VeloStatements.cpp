/*
 * Builds the count, list, fetch and delete statements for CB_Velo, each inside a guard that turns
 * an exception into a reported failure and an empty statement. Running such an empty statement
 * returns false without preparing anything, so callers meet the failure there too.
 */
#include "persistence/sql/CB_VeloStatements.h"

#include "persistence/sql/BuilderFailure.h"
#include "persistence/sql/IdenticalCount.h"

namespace SQL_Strings {

using BuilderFailure::Form;
using BuilderFailure::guarded;

SqlStatement sqlCB_VeloIdentical(const QString& name, int LOA, int A10, int A40, int A70)
{
    return guarded(Form::LogAndBox, "Exception: SQL_Strings sqlCB_VeloIdentical", [&] {
        return identicalCount("cbID", "CB_Velo", name, {{"LOA", LOA}, {"A10", A10}, {"A40", A40}, {"A70", A70}});
    });
}

SqlStatement sqlAllCB_VeloMostRecentFirst()
{
    return guarded(Form::LogAndBox, "Exception: SQL_Strings sqlAllCB_VeloMostRecentFirst",
                   [] { return SqlStatement(QStringLiteral("SELECT * FROM CB_Velo ORDER BY Created DESC")); });
}

SqlStatement sqlCB_VeloRecordFrom_cbID(int cbID)
{
    return guarded(Form::LogAndBox, "Exception: SQL_Strings sqlCB_VeloRecordFrom_cbID", [&] {
        // The braces make a list of one value, matching the single marker.
        return SqlStatement(QStringLiteral("SELECT * FROM CB_Velo WHERE cbID = ?"), {cbID});
    });
}

SqlStatement sqlDeleteFromCB_Velo(int cbID)
{
    return guarded(Form::LogAndBox, "Exception: SQL_Strings sqlDeleteFromCB_Velo", [&] {
        // The delete takes effect only when a caller executes the returned statement.
        return SqlStatement(QStringLiteral("DELETE FROM CB_Velo WHERE cbID = ?"), {cbID});
    });
}

}  // namespace SQL_Strings
