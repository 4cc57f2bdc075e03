#pragma once

// The one door every write of the open design passes first -- File > Save,
// the copies on the desktop or at a chosen place, the timed and event
// snapshots: an edit of a design window that was not judged yet is judged
// there, and undone when it is refused, so that no file holds a design the
// judgement did not pass. The design windows' edit watch installs the
// judging; without it there is nothing to judge.
class WriteSettle {
public:
    // Judges what waits; true when nothing is left unjudged.
    using Settle = bool (*)();

    static void install(Settle settle);
    // True when the design held may be written.
    static bool settled();
};
