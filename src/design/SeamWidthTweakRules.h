#pragma once

#include "design/TweakFitEdit.h"
#include "design/WriteReadCore.h"

#include <QString>

class DesignWrite;
class Kayak;
class TwkSmWthBez;

// The seam-width tweak's rules, one set for every way into a design: the
// entry, the door after every edit, and the tweak's window opening and
// leaving. Its fixed points and whether they fit the design's seam, its
// proposal, its start-over, the seam's rules over its points, and the one
// sentence for each of them; each route calls these and nothing else, so
// one design has one outcome whatever the route.
//
// The program's own untouched proposal may be dropped or proposed again
// quietly; points the designer placed or a file held are kept as the save
// opens them, or changed with one sentence naming what happened and the
// rule that did it.
class SeamWidthTweakRules {
public:
    // Whether the tweak is in use: its switch reads 1.
    static bool inUse(const Kayak& design);
    // Where the tweak's fixed points (its ends, the seam's widest) stand
    // other than where the design's seam puts them, in words; empty when
    // they fit or there are no points.
    static QString misfit(Kayak& design);
    // Whether the seam's rules refuse the points once they are lowered under
    // the seam's widest, as they are handed over.
    static bool rulesRefuse(Kayak& design, const DesignWrite& write);
    // The points proposed anew from the design's lines, handed over with the
    // seam's repairs and counted in the store; a proposal the seam's rules
    // refuse is not kept. Empty, or why no point could be proposed.
    static QString proposeAnew(Kayak& design, const DesignWrite& write);
    // The points of a tweak switched off, as the design enters and after
    // every edit: a proposal of the program's that no longer fits or that
    // the seam's rules refuse goes quietly (the window proposes again as it
    // opens); points the designer placed or a file held are proposed anew
    // when they no longer fit, or reverted to the first points proposed when
    // the seam's rules refuse them, each told in the rule's words.
    static void settleSwitchedOff(Kayak& design, const DesignWrite& write);
    // A tweak in use whose fixed points no longer fit: switched off and
    // proposed anew, told. Whether it was.
    static bool startOverInUse(Kayak& design, const DesignWrite& write);
    // An edit that leaves a tweak in use with fixed points that no longer
    // fit is refused, naming the point and the way to make the change.
    static QString refusalOfEdit(Kayak& design, const WriteReadCore::CopyParts& before);
    // The window opening: a curve without points gets the proposal (as
    // loaded) where the seam's rules take it, or is told why none can be
    // proposed and what change lets points be; a tweak in use that no
    // longer fits starts over, told in the entry's words, unless the entry
    // kept it as it came.
    static void windowOpens(Kayak& design, const DesignWrite& write);
    // The window leaving hands over only what the entry and the door would
    // make of the points.
    static void windowLeaves(Kayak& design, const DesignWrite& write);

    static QString misfitText(const QString& misfit, bool wasInUse);
    // Why no point can be proposed, and the change that lets them be.
    static QString noProposalText(const QString& why);

private:
    // The tweak as its words and the edit's refusal name it.
    static TweakFitEdit::Tweak described(TwkSmWthBez* seamWidth = nullptr);
};
