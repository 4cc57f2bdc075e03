#pragma once

#include "persistence/SqlStatement.h"

#include <initializer_list>
#include <utility>

// The duplicate test shared by the stored sweep results: counts the keys of the
// rows holding the name (bound) and, column by column, the given integers,
// every condition joined by AND in the order given.
namespace SQL_Strings {

SqlStatement identicalCount(const char* key, const char* table, const QString& name,
                            std::initializer_list<std::pair<const char*, int>> columns);
// The same conditions, giving the key of the first such row.
SqlStatement identicalKey(const char* key, const char* table, const QString& name,
                          std::initializer_list<std::pair<const char*, int>> columns);

}  // namespace SQL_Strings
