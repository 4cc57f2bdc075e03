#pragma once

#include "persistence/SqlStatement.h"

// Statements on the designs the program remembers (table OpenSave).
namespace SQL_Strings {

// The rows whose Design equals the name; the name is bound.
SqlStatement sqlDesignOpenSave(const QString& designName);
// Every row, most recently opened first.
SqlStatement sqlAllDesignMostRecentOpenFirst();
// Removes the rows whose design file has left the designs folder.
SqlStatement sqlDeleteNotInDesignFolder();
// The row with the key.
SqlStatement sqlOpenSaveSpecificDesign(int opID);
// Removes the row whose key equals the text (as a list cell shows it); the
// text is bound.
SqlStatement sqlDeleteFromDesign(const QString& opID);

}  // namespace SQL_Strings
