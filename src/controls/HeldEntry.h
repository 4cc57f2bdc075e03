#pragma once

#include <QString>

#include <optional>

// A value typed in a field while its window commits it, and what the field
// held it to: at one of its limits, or at the nearest value it keeps. The
// design is given the value held, and the design's rules may move it
// further, so what the design tells of the edit names the value typed.
class HeldEntry {
public:
    // For the time of the commit: the value typed and the value the field
    // holds, as the field shows them, in the unit it shows them in ("cm", or
    // empty for a plain number); `inSteps` when the field keeps only some
    // values (even millimetres) and took the nearest. `typed` is the number
    // the text reads, even one beyond the range of the field's value (one of
    // more than 12 digits is named by its count of digits).
    HeldEntry(double typed, double held, const QString& unit, bool inSteps = false);
    ~HeldEntry();
    HeldEntry(const HeldEntry&) = delete;
    HeldEntry& operator=(const HeldEntry&) = delete;

    // The record of one command: while it lives, what a window holds on this
    // thread is this command's to tell, kept apart from every other
    // command's (one running on another thread, or the command it runs
    // inside, which finds its own record as it was once this one ends).
    class Command {
    public:
        Command();
        ~Command();
        Command(const Command&) = delete;
        Command& operator=(const Command&) = delete;

    private:
        friend class HeldEntry;
        struct Held {
            double typed;
            double held;
            QString unit;
            QString why;
        };
        std::optional<Held> held;
        Command* outer;
    };

    // A value the window held at a limit while it commits the field, told
    // with the running command's outcome, or alone when the command tells
    // nothing else: the command forgets it when it ends (forget). `why`, a
    // sentence, names what sets the limit. Outside every command, what is
    // held is this thread's alone.
    static void hold(double typed, double held, const QString& unit, const QString& why);
    static void forget();
    // What the window held while the command ran, told alone: a value held
    // at a station's limit, else the field's own hold of the value typed
    // (at its range's end, or at the nearest value it keeps); empty when it
    // held nothing, or once it was forgotten. For a command the design
    // refused, a value held at a limit is told as a limit the design does
    // not take either: no value is offered that the design refused.
    static QString heldByTheWindow(bool refused = false);

    // What to tell before `told`, the outcome of the edit the typed value
    // made: "The field held the 346 cm typed to 496 cm, the least it takes
    // here.", or "The design's rules moved the 216 cm typed." when `told`
    // names another value; empty when nothing was typed or `told` names it.
    static QString words(const QString& told, bool refused = false);

private:
    // The record of the command running on this thread, or the thread's own.
    static std::optional<Command::Held>& windowHeld();
    // The field's own hold of the value typed, as told.
    static QString fieldsOwnHold(const HeldEntry& entry, bool refused);

    double typed;
    double held;
    QString unit;
    bool inSteps;
    // Whether the command told the field's own hold already.
    mutable bool told = false;
    const HeldEntry* outer;
};
