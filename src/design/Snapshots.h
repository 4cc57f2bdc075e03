#pragma once

#include <QString>

class WriteReadCore;

// Snapshots: design files of the "now" copy written without the user asking,
// into a month folder of the snapshot folder, named by the date text, the
// design's acceptable name and the reason suffix of their kind. A snapshot
// never replaces a file.
class Snapshots {
public:
    enum Kind { TimeElapsed = 0, NotSaved = 1, Saved = 2, StartState = 3, OlderProFile = 4 };

    // Seconds after the snapshot clock from which closing a design window
    // writes a timed snapshot (strictly more).
    static constexpr double timedInterval = 600.0;

    // "_T", "_X", "_C", "_S", "_P"; the empty text for any other kind.
    static QString rsSuffix(int kind);

    // Where the snapshot of a design of that name goes: a free name in this
    // month's folder, which is made when missing. The empty text when no name
    // can be made free (reported). Throws CheckedFailure when there is no
    // snapshot folder (reported by the folder lookup) or its month folder
    // cannot be made.
    static QString rsFreePath(const QString& designName, int kind);
    // Writes the snapshot; true when it was written. A name that cannot be
    // made free is reported and nothing is written; the file writer reports
    // its own failures. Throws CheckedFailure when there is no snapshot
    // folder (reported by the folder lookup).
    static bool saveSnapshot(WriteReadCore& core, int kind);
    // Writes the "start" copy as a snapshot of the start state; true when it
    // was written.
    static bool saveStartSnapshot(const WriteReadCore& core);
    // When more than the interval has passed since the snapshot clock, the
    // snap copy differs from "now" and the design is not the tutor design:
    // writes a timed snapshot and, once it is written, moves the snap copy
    // and the clock to now.
    static void saveSnapIfEnoughTimeElapsed(WriteReadCore& core);
};
