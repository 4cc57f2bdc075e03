#pragma once

#include <QString>

// What each entry of a design file holds, as a designer reads it: the words
// a refusal of a file uses where the file's own names would mean nothing to
// its reader. Entries that carry a design store row take that row's words
// from DesignFileValues; the sections, the groups inside them and the point
// entries have words of their own.
class DesignFileWords {
public:
    // The entry of that name in any layout ("the waterline's entry", "the
    // plan view", "a deck point's height"); empty for a name no design file
    // holds.
    static QString of(const QString& name);
    // The entry of a point list: the station or the value of point `number`
    // (from 1) of the list named `what` ("deck point"), the value being
    // `value` ("height").
    static QString pointStation(const QString& what, int number);
    static QString pointValue(const QString& what, const QString& value, int number);
};
