/*
 * Builds the statements that list, look up, change, add and delete Kaper rows. The reading and
 * deleting builders are guarded, show a failure in a box and write their integers straight into
 * the text, so they bind nothing. The two updates and the insert bind their values and are not
 * guarded, so an exception there reaches the caller.
 */
#include "persistence/sql/KaperStatements.h"

#include "persistence/sql/BuilderFailure.h"

#include <utility>

namespace SQL_Strings {

using BuilderFailure::Form;
using BuilderFailure::guarded;

SqlStatement sqlAllKaperMostRecentFirst()
{
    return guarded(Form::Box, "Exception: SQL_Strings sqlAllKaperMostRecentFirst",
                   [] { return SqlStatement(QStringLiteral("SELECT * FROM Kaper ORDER BY Created DESC")); });
}

SqlStatement SqlKaperRecordWithMaxDate()
{
    return guarded(Form::Box, "Exception: SQL_Strings SqlKaperRecordWithMaxDate", [] {
        // An empty table gives no row at all, so a caller must check that there is one. Among rows
        // with an equal Created the statement does not settle which comes first.
        return SqlStatement(QStringLiteral("SELECT * FROM Kaper ORDER BY Created DESC LIMIT 1"));
    });
}

SqlStatement sqlDeleteFromKaper(int kaID)
{
    return guarded(Form::Box, "Exception: SQL_Strings sqlDeleteFromKaper", [&] {
        return SqlStatement(QStringLiteral("DELETE FROM Kaper WHERE kaID = ") + QString::number(kaID));
    });
}

SqlStatement sqlKaperNote_From_kaID(int kaID)
{
    return guarded(Form::Box, "Exception: SQL_Strings sqlKaperNote_From_kaID", [&] {
        return SqlStatement(QStringLiteral("SELECT KprNote FROM Kaper WHERE kaID = ") + QString::number(kaID));
    });
}

SqlStatement sql_DuplicateKaper(int LWL, int EWL, int WetSur, int Disp, int BWL, int Cp, int LCB, int AngB)
{
    return guarded(Form::Box, "Exception: SQL_Strings sql_DuplicateKaper", [&] {
        // The value stands left of its column in every comparison.
        const std::pair<int, const char*> comparisons[] = {
            {LWL, " = LWL"}, {EWL, " = EWL"}, {WetSur, " = WetSur"}, {Disp, " = Disp"},
            {BWL, " = BWL"}, {Cp, " = Cp"},   {LCB, " = LCB"},       {AngB, " = AngB"},
        };
        // With LWL 500 and EWL 480 the conditions start "500 = LWL AND 480 = EWL". All eight must
        // hold, and the name plays no part, so a row saved under another name is found too.
        QString text = QStringLiteral("SELECT KaID, Name FROM Kaper WHERE ");
        bool first = true;
        for (const auto& [value, column] : comparisons) {
            // The joining word goes before every comparison except the first, so the text never
            // ends in a loose AND.
            if (!first)
                text += QStringLiteral(" AND ");
            first = false;
            text += QString::number(value) + QLatin1String(column);
        }
        return SqlStatement(text);
    });
}

SqlStatement sqlKaperNameCreatedFrom_kaID(int kaID)
{
    return guarded(Form::Box, "Exception: SQL_Strings sqlKaperNameCreatedFrom_kaID", [&] {
        return SqlStatement(QStringLiteral("SELECT Name, Created FROM Kaper WHERE kaID = ") + QString::number(kaID));
    });
}

SqlStatement sqlSetKaperCreated(int kaID, const QString& created)
{
    // The values follow the order of the markers, the new time first and the key second; swapped,
    // they would look for the wrong row.
    return SqlStatement(QStringLiteral("UPDATE Kaper SET Created = ? WHERE kaID = ?"), {created, kaID});
}

SqlStatement sqlSetKaperNote(int kaID, const QString& note)
{
    // A note never set is stored as the empty text and not as NULL.
    return SqlStatement(QStringLiteral("UPDATE Kaper SET KprNote = ? WHERE kaID = ?"),
                        {SqlStatement::boundText(note), kaID});
}

// The columns and values belong together by position and must be equally long: the column list
// comes from one and the markers from the other, and nothing here compares their sizes.
SqlStatement sqlInsertKaper(const QString& name, const QString& created, const QStringList& columns,
                            const QList<int>& values)
{
    // The column names are the program's own; every value is bound.
    QVariantList bound{SqlStatement::boundText(name), created};
    for (int v : values)
        bound << v;
    // The first two markers belong to Name and Created, which head the bound list as well.
    QString marks = QStringLiteral("?, ?");
    for (qsizetype i = 0; i < values.size(); ++i)
        marks += QStringLiteral(", ?");
    // Columns LWL and EWL with two values give "INSERT INTO Kaper (Name, Created, LWL, EWL) VALUES
    // (?, ?, ?, ?)". Without columns the extra comma is left out too.
    return SqlStatement(QStringLiteral("INSERT INTO Kaper (Name, Created") + (columns.isEmpty() ? QString() : QStringLiteral(", ") + columns.join(QStringLiteral(", ")))
                            + QStringLiteral(") VALUES (") + marks + QLatin1Char(')'),
                        bound);
}

}  // namespace SQL_Strings
