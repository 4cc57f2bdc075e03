/*
 * Builds the statements that find, list and delete OpenSave rows; just the delete by key is
 * guarded, and the others let an exception reach the caller.
 */
#include "persistence/sql/OpenSaveStatements.h"

#include "persistence/sql/BuilderFailure.h"

namespace SQL_Strings {

SqlStatement sqlDesignOpenSave(const QString& designName)
{
    return SqlStatement(QStringLiteral("SELECT * FROM OpenSave WHERE Design = ?"), {SqlStatement::boundText(designName)});
}

SqlStatement sqlAllDesignMostRecentOpenFirst()
{
    return SqlStatement(QStringLiteral("SELECT * FROM OpenSave ORDER BY LastOpen DESC"));
}

SqlStatement sqlDeleteNotInDesignFolder()
{
    // Goes by the mark alone and looks at no file, so the rows must have been marked before this
    // runs.
    return SqlStatement(QStringLiteral("DELETE FROM OpenSave WHERE InDesignFolder = 0"));
}

SqlStatement sqlOpenSaveSpecificDesign(int opID)
{
    return SqlStatement(QStringLiteral("SELECT * FROM OpenSave WHERE opID = ") + QString::number(opID));
}

SqlStatement sqlDeleteFromDesign(const QString& opID)
{
    using BuilderFailure::Form;
    return BuilderFailure::guarded(Form::LogAndBox, "Exception - CLASS: SQL_Strings * METHOD: sqlDeleteFromDesign", [&] {
        // The key arrives as text and is bound as text, without a conversion to a number.
        return SqlStatement(QStringLiteral("DELETE FROM OpenSave WHERE opID = ?"), {SqlStatement::boundText(opID)});
    });
}

}  // namespace SQL_Strings
