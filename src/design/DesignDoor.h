#pragma once

#include "core/DesignWrite.h"
#include "design/WriteReadCore.h"

#include <QString>

#include <functional>
#include <vector>

class Kayak;

// The one door every change of a design passes: a window's handler, the
// rules run as a window opens, is left or closes, a proposal, a repair, a
// timer, a length change, Create and the readers. The door keeps the design
// as it was, hands the change the write it needs, and judges the result at
// once: kept when what a save of it writes opens again as the design held,
// else put back whole, with the reason. A change that fails part way (it
// throws) is put back whole too, nothing that waited for it runs, and the
// failure goes on to the handler that ran it, which tells it. Nothing else
// holds a write, so no change of the design can be made beside it.
//
// A command run while another runs (a handler that another handler's step
// sets off) is part of that one, judged with it. A design entering while an
// edit runs stands alone: what the edit changed so far is judged first, then
// the entry, whole. A command on another design than the running one's, or
// one set off by an action that can still refuse its command (whenKept), is
// a fault of the program, refused at once (it throws a CheckedFailure, told
// in the debug log) before it makes a write or changes anything: the
// running command meets no change but its own, and fails whole as any
// change that throws does unless it catches the failure.
class DesignDoor {
public:
    struct Outcome {
        // The design differs from what it was before the command.
        bool changed = false;
        // Why the command was refused, empty when it was kept. A refused
        // command leaves nothing of itself: the design is as before.
        QString refusal;
        // What a rule of reading that the command took (a waterline kept
        // inside the seam line, a figure a design entering came with) told;
        // for a design entering, all that its opening told, the solver's
        // report of the hull it keeps among it.
        QString notice;
        // For a design entering: what the design windows' rule of the
        // stations moved as it entered, told first in its box, before what
        // the rules that came after it told.
        QString stationsMoved;
        // What an edit's own steps told as they ran (a field's rule, a point
        // a window would not remove), told in the notice's box, before it.
        QString stepsTold;
        // The section solver's report of the hull an edit kept, from the
        // last solve that told one; told first in the same box. A refused
        // command tells neither: they were of a change undone.
        QString solverReport;

        bool refused() const { return !refusal.isEmpty(); }
        // The one box of a kept edit: the solver's report, what its steps
        // told, then `told` (its notice as the windows word it).
        QString boxWith(const QString& told) const;
        // Whether that box holds the solver's report alone.
        bool reportAloneWith(const QString& told) const
        {
            return told.isEmpty() && stepsTold.isEmpty();
        }
    };
    using Change = std::function<void(const DesignWrite&)>;
    // How a command's outcome is shown: every open window shows the design
    // the door holds, and a refusal or notice is told. The windows install
    // it; without it the outcome is only returned.
    using Told = std::function<void(const Outcome&)>;

    // An edit of the design held, judged against it: refused when the
    // design would not open again as the windows show it, when it gives
    // figures no hull has, or when the profile's repair cannot settle the
    // deck it leaves. What its steps tell as they run (a rule's notice, the
    // solver's report of a hull it solved) is held and told with its outcome
    // in one box, or dropped with it when it is refused.
    //
    // What the handler does once the command is told (its windows show the
    // design it kept: `shown`, with the outcome) is part of the command: a
    // failure there (the machine out of memory as a window is drawn) puts
    // the design back as it was before the command, as one in the change
    // does, and goes on to the handler.
    using Shown = std::function<void(const Outcome&)>;
    static Outcome run(Kayak& design, const Change& change, const Shown& shown = {});
    // How an entry tells what its opening changed or found: in one box, or
    // not at all for a design put back as it was last opened or saved (the
    // user drops the changes; the design told its notices when it opened).
    enum class Notices { OneBox, Dropped };
    // A design entering whole -- read from a file, made by Create, the
    // tutor, a saved copy put back -- judged as it stands: figures it came
    // with are told, not refused. Every notice its opening gives (the rules
    // of reading, figures beyond a hull's) and the solver's report of the
    // hull as it entered are held and told once, in one box, when it is
    // kept; a refused entry tells nothing but its refusal, which the caller
    // words, and brings back the design held before, with its saved and
    // snapshot copies.
    static Outcome enter(Kayak& design, const Change& change, Notices notices = Notices::OneBox);
    // A design read from a file entering: a refusal is told with the words
    // that the file was not opened. True when the design entered.
    static bool open(Kayak& design, const Change& read);
    // What a command writes beside the design (the snapshot of an older file
    // read) waits until the command is kept: the action runs then, and a
    // refused or failed command runs none. An action that fails gives its
    // reason; the command is then refused with it, and the actions after it
    // do not run. The command is judged by then: its write is dead while the
    // action runs, so one the action captured changes nothing (it throws,
    // and the command fails), and a command the action sets off through the
    // door is refused at once, a fault of the program: a later action's
    // failure would undo it once kept. Outside a command the action runs at
    // once.
    using Kept = std::function<QString()>;
    static QString whenKept(Kept action);
    // What follows a kept command and cannot refuse it (the record of an
    // opening): it runs once every action that can refuse the command has
    // run, so that a command refused by one of them leaves it undone, and
    // with the command's write dead, as those do. Nothing can refuse the
    // command then, so a command the action sets off through the door (a
    // window closed, whose rules run) is one of its own. An action that
    // fails (it throws) is told as a fault of the program; the command stays
    // kept and the actions after it still run. Outside a command it runs at
    // once.
    using Follows = std::function<void()>;
    static void afterKept(Follows action);

    // True while a command runs.
    static bool running();
    // True while a design entering is the running command of this design.
    static bool entering(const Kayak& design);
    // Before a write of the design (a save, a snapshot) inside a running
    // command: what the command has changed so far is judged as a command of
    // its own, and the rest of it runs as another. Outside a command there
    // is nothing to judge.
    static void settle();

    static void installTold(Told told);

private:
    // A command from the design as it stands: the change, then its judgement.
    // `before`, where given, takes the design as it was before a kept
    // command.
    static Outcome perform(Kayak& design, const Change& change, const DesignWrite& write, bool entry,
                           WriteReadCore::CopyParts* before = nullptr);
    static Outcome finish(Kayak& design, const DesignWrite& write, bool entry,
                          WriteReadCore::CopyParts* before = nullptr);
    static Outcome enterAlone(Kayak& design, const Change& change, Notices notices);
    static QString runKept(const std::vector<Kept>& kept, const std::vector<Follows>& follows);
    static void tell(const Outcome& outcome);
    static void tellEntry(const Outcome& outcome);
};
