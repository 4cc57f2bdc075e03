#pragma once

#include "design/TweakFitEdit.h"
#include "design/WriteReadCore.h"

#include <QString>

class DesignWrite;
class Int2Array;
class Kayak;
class TwkRckBez;

// The rocker tweak's rules, one set for every way into a design: the entry,
// the door after every edit, and the tweak's window opening and leaving. Its
// fixed points and whether they fit the design's rocker, its proposal, its
// start-over, the profile's repairs of its points, and the one sentence for
// each of them; each route calls these and nothing else, so one design has
// one outcome whatever the route.
//
// Whose points they are decides what may be done without a word: the
// program's own untouched proposal may be dropped or proposed again quietly;
// points the designer placed or a file held are kept as the save opens them,
// or changed with one sentence naming what happened and the rule that did it.
class RockerTweakRules {
public:
    // Whether the tweak is in use: its switch reads 1 (any other reading is
    // admitted as off).
    static bool inUse(const Kayak& design);
    // Where the tweak's fixed points (its ends, the waterline's entry and
    // leave, the greatest draft) stand other than where the design's rocker
    // puts them, in words; empty when they fit or there are no points.
    static QString misfit(Kayak& design);
    // The points proposed anew from the design's lines, settled by the
    // profile's repairs, counted in the store; the program's own.
    static void proposeAnew(Kayak& design, const DesignWrite& write);
    // The points of a tweak switched off, as the design enters and after
    // every edit: a proposal of the program's that no longer fits goes
    // quietly (the window proposes again as it opens); points the designer
    // placed or a file held that no longer fit are proposed anew, told; the
    // profile's repairs are made in one settled pass, told when they move
    // points someone placed.
    static void settleSwitchedOff(Kayak& design, const DesignWrite& write);
    // The points of a tweak in use, as they come into use: with `repair`
    // (the switch turned on, and the window left with points moved since it
    // opened: the commit) the profile's repairs are made in one settled
    // pass, told when they move points someone placed; then, as also at the
    // entry once the file's hull is judged, a curve that breaks a rule of
    // the profile (a loop, a bulge past the seam, the rocker above the
    // waterline between the entry and the leave) is taken out of force, told
    // with the rule and where it is broken; its points stay for the designer
    // to mend. Fixed points off their places are left to the start-over and
    // the edit's refusal.
    static void settleInUse(Kayak& design, const DesignWrite& write, bool repair);
    // A tweak in use whose fixed points no longer fit: switched off and
    // proposed anew, told. Whether it was.
    static bool startOverInUse(Kayak& design, const DesignWrite& write);
    // An edit that leaves a tweak in use with fixed points that no longer
    // fit would open started over: it is refused, naming the point and the
    // way to make the change. Empty when the tweak still fits, or when the
    // edit touched nothing the fit reads (a design that came so).
    static QString refusalOfEdit(Kayak& design, const WriteReadCore::CopyParts& before);
    // The window opening: a curve without points gets the proposal (as
    // loaded: no change of the designer's); a tweak in use that no longer
    // fits starts over, told in the entry's words, unless the entry kept it
    // as it came: a window only looked at finds nothing the entry did not
    // decide.
    static void windowOpens(Kayak& design, const DesignWrite& write);
    // The window leaving hands over only what the entry and the door would
    // make of the points: a design that entered or was edited loses
    // nothing, changes nothing and is told nothing; points moved with the
    // tweak on since the window opened are settled in use (settleInUse). Points of a tweak
    // switched off that break a rule of the profile stay as they are, for
    // the designer to mend before switching it on, as the entry keeps them.
    static void windowLeaves(Kayak& design, const DesignWrite& write);

    // The sentence that tells a misfit, and what was done about it.
    static QString misfitText(const QString& misfit, bool wasInUse);

private:
    // The tweak as its words and the edit's refusal name it.
    static TweakFitEdit::Tweak described(TwkRckBez* rocker = nullptr);
    // The sentence telling the repairs' moves of points (as they were).
    static QString movedText(Kayak& design, const Int2Array& unrepairedPoints, bool inUse);
    // The profile's repairs run until they move nothing more; whether they
    // moved any point. A proposal repaired stays the program's.
    static bool repairSettled(Kayak& design, const DesignWrite& write);
};
