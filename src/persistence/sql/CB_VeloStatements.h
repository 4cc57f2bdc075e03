#pragma once

#include "persistence/SqlStatement.h"

// Statements on the stored buoyancy-shift results (table CB_Velo).
namespace SQL_Strings {

// Counts the rows holding this name (bound) and these four values; 0 means a
// result not stored yet.
SqlStatement sqlCB_VeloIdentical(const QString& name, int LOA, int A10, int A40, int A70);
// Every row, newest first.
SqlStatement sqlAllCB_VeloMostRecentFirst();
// The row with the key.
SqlStatement sqlCB_VeloRecordFrom_cbID(int cbID);
// Removes the row with the key.
SqlStatement sqlDeleteFromCB_Velo(int cbID);

}  // namespace SQL_Strings
