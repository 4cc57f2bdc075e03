#pragma once

#include "design/DesignDoor.h"

// A change a window makes to the open design, run through the design door as
// one command. After a command that was refused, or that took a rule of
// reading, every open window shows the design the door holds and a box tells
// why; after one whose deck the door's repair moved, they show that deck. A
// kept command's one box also holds the solver's report of the hull it kept
// and what its steps told. A step of a held arrow that is refused stops the
// arrow, and its box waits until the arrow is let go.
namespace DesignCommand {

// Runs the change as one command on the open design; what `shown` does once
// the command is told (a window showing the design kept) is part of it, the
// change undone should it fail.
DesignDoor::Outcome run(const DesignDoor::Change& change, const DesignDoor::Shown& shown = {});
// A design read from a file entering as one command: a refusal is told, with
// the words that the file was not opened. True when the design entered.
bool open(const DesignDoor::Change& read);
// A copy of the design as it was last opened or saved put back whole, as a
// design entering; what its opening told then is not told again.
DesignDoor::Outcome putBack(const DesignDoor::Change& change);
// Has the windows show the outcome of every command from here on, those run
// by the design floor itself (the rules of leaving a window) included. Each
// call above makes sure of it too.
void showOutcomes();
// How many commands have been refused since the outcomes were first shown:
// a step compares the count before and after it to learn whether a command
// it ran was refused.
quint64 refusalsSoFar();

}  // namespace DesignCommand
