#pragma once

// The text of every query and deletion the program runs on the memory
// database. The builders keep no state and never touch the database; the
// caller runs what they return on its connection.
#include "persistence/SqlStatement.h"
#include "persistence/sql/CB_VeloStatements.h"
#include "persistence/sql/FrictionStatements.h"
#include "persistence/sql/KaperStatements.h"
#include "persistence/sql/OpenSaveStatements.h"
#include "persistence/sql/StableStatements.h"
