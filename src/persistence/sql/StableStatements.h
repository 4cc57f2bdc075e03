#pragma once

#include "persistence/SqlStatement.h"

// Statements on the stored stability results (table Stable).
namespace SQL_Strings {

// The row with the key.
SqlStatement sqlStableRecordFrom_stID(int stID);
// The eight newest rows, newest first.
SqlStatement sqlRecentRecordsFromStable();
// Every row, newest first.
SqlStatement sqlAllStableMostRecentFirst();
// Removes the row with the key.
SqlStatement sqlDeleteFromStable(int stID);
// The note of the row with the key.
SqlStatement sqlStabilityNote_From_stID(int stID);
// Writes the note (bound) into the row with the key.
SqlStatement sqlSetStabilityNote(int stID, const QString& note);
// Counts the rows holding this name (bound) and these five values; 0 means a
// result not stored yet.
SqlStatement sqlStableIdentical(const QString& name, int LOA, int A10, int A40, int A70, int A90);
// The key of the first row that the same test finds.
SqlStatement sqlStableIdenticalKey(const QString& name, int LOA, int A10, int A40, int A70, int A90);

}  // namespace SQL_Strings
