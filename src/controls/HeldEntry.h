#pragma once

#include <QString>

// A value typed beyond a field's limits, held by the field to the limit
// while its window commits it: the design is given the value held, not the
// one typed, so what the design tells of the edit names both.
class HeldEntry {
public:
    // For the time of the commit: the value typed and the value held, as
    // the field shows them, in the unit it shows them in ("cm", or empty for
    // a plain number).
    HeldEntry(double typed, double held, const QString& unit);
    ~HeldEntry();
    HeldEntry(const HeldEntry&) = delete;
    HeldEntry& operator=(const HeldEntry&) = delete;

    // A value the window held at a limit while it commits the field, told
    // with the running command's outcome: the command forgets it when it
    // ends (forget).
    static void hold(double typed, double held, const QString& unit);
    static void forget();

    // "The field held the 346 cm typed to 496 cm, the least it takes here."
    // while a field or its window commits a value it held; else empty.
    static QString words();

private:
    double typed;
    double held;
    QString unit;
    const HeldEntry* outer;
};
