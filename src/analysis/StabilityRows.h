#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class MemoryDatabase;
class Sing4Array;
struct SweepRecord;

// The three rows a finished sweep offers to the memory database: its
// righting arms (Stable), the sideways shift of its centre of buoyancy from
// degree to degree (CB_Velo) and its friction values (Friction). A row is
// added unless one with the same name, length and sample values is stored;
// each row is written in one transaction with bound values, and a failure is
// told to the user and rolled back.
namespace StabilityRows {

enum class Stored { Inserted, Identical, NoFile, Failed };

// The Stable row, with an empty note. key becomes the stID of the new row or
// of the identical row found; it is unchanged otherwise.
Stored storeStable(const MemoryDatabase& memory, const SweepRecord& record, int& key);
Stored storeLateralCenterBuoy(const MemoryDatabase& memory, const SweepRecord& record);
Stored storeFriction(const MemoryDatabase& memory, const SweepRecord& record);

// The decrease of xCB from each degree to the next, thousandths of a mm, from
// column 1 of the result table (rows 0 to 90).
QList<int> lateralShifts(const Sing4Array& table);

// The columns of a Stable row that hold text; every other holds a number.
QStringList stableTextColumns();

// The four lines under a failed CB_Velo or Friction write.
QString memoryFileAdvice();

}  // namespace StabilityRows
