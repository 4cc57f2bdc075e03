#pragma once

#include "persistence/SqlStatement.h"

#include <QList>
#include <QStringList>

// Statements on the stored resistance records (table Kaper).
namespace SQL_Strings {

// Every row, newest first.
SqlStatement sqlAllKaperMostRecentFirst();
// The newest row only.
SqlStatement SqlKaperRecordWithMaxDate();
// Removes the row with the key.
SqlStatement sqlDeleteFromKaper(int kaID);
// The note of the row with the key.
SqlStatement sqlKaperNote_From_kaID(int kaID);
// Key and name of the rows holding all eight resistance inputs.
SqlStatement sql_DuplicateKaper(int LWL, int EWL, int WetSur, int Disp, int BWL, int Cp, int LCB, int AngB);
// Name and creation time of the row with the key.
SqlStatement sqlKaperNameCreatedFrom_kaID(int kaID);
// Sets the creation time ("yyyy-MM-dd HH:mm:ss") of the row with the key.
SqlStatement sqlSetKaperCreated(int kaID, const QString& created);
// Sets the note of the row with the key.
SqlStatement sqlSetKaperNote(int kaID, const QString& note);
// A new row with its name, creation time and the named integer columns.
SqlStatement sqlInsertKaper(const QString& name, const QString& created, const QStringList& columns,
                            const QList<int>& values);

}  // namespace SQL_Strings
