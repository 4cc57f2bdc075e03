#pragma once

#include <QString>

class MemoryDatabase;

// The note of a stored stability run (column StblNote of table Stable). The
// table keeps line breaks as carriage returns; a text area shows them as its
// own line breaks. The note travels as a bound value.
namespace StabilityNotes {

// The note of the run; empty for a null note. False when it cannot be read.
bool read(const MemoryDatabase& memory, int stID, QString& note);
// Writes the note and commits; a failed update or commit is rolled back.
bool save(const MemoryDatabase& memory, int stID, const QString& note);
// A typed note as it is stored: every line break a carriage return, white
// space trimmed at both ends, each run of carriage returns made one.
QString forStoring(const QString& typed);
// A stored note for a text area: carriage returns as line feeds.
QString forShowing(const QString& stored);

}  // namespace StabilityNotes
