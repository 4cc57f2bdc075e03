#pragma once

#include "persistence/SqlStatement.h"

// Statements on the stored friction results (table Friction).
namespace SQL_Strings {

// Counts the rows holding this name (bound) and these four values; 0 means a
// result not stored yet.
SqlStatement sqlFrictionIdentical(const QString& name, int LOA, int A10, int A40, int A70);
// Every row, newest first.
SqlStatement sqlAllFrictionMostRecentFirst();
// The row with the key.
SqlStatement sqlFrictionRecordFrom_frID(int frID);
// Removes the row with the key.
SqlStatement sqlDeleteFromFriction(int frID);

}  // namespace SQL_Strings
