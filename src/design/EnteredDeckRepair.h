#pragma once

#include "core/DesignWrite.h"
#include "core/TwoIntArray.h"

#include <QString>

class Kayak;

// A design enters with the deck the profile shows and keeps: the rules every
// kept deck meets (Sideview::RepairDeckLine) and the reading a save meets
// again (Sideview::BezDeckUpdate) run in rounds until a round of both moves
// nothing, so that opening, leaving or refreshing the profile finds nothing
// to do, and the design saved and opened again is the design that entered.
class EnteredDeckRepair {
public:
    // A refusal naming a point when the rounds never settle the deck; a
    // notice when the design keeps a deck the profile's rules cannot keep
    // (they raise it past the bow seam's cap on deck points, which the
    // reading takes back, or their repair cannot finish): why, that it
    // keeps its deck points where the reading leaves them, and what to
    // change, in words the design saved and opened again gives again; and
    // where the rounds moved its points from the deck they began with, the
    // paragraph that names them, told once as it enters (unless the entry
    // names the deck's whole move from its file in one paragraph of its own).
    struct Outcome {
        QString refusal;
        QString notice;
        QString moved;
    };

    // The deck of the design entering repaired in place, as far as the
    // rules and the reading agree. A design that holds its saved copy keeps
    // the repaired deck as loaded: the repair is no unsaved change.
    static Outcome run(Kayak& design, const DesignWrite& write);
    // The paragraph that names where the profile's rules and the reading
    // moved the deck points of a design entering, from `entered` to `kept`,
    // each point with where it was and where it is (a deck that gained or
    // lost points, both decks whole); empty when they moved none.
    static QString movedAsItEntered(const TwoIntArray& kept, const TwoIntArray& entered);
    // The refusal of a deck the rounds never settle, by what the first
    // round did to it (from `entered` to `firstRead`): the first point it
    // moved, or else the first it left out, or else the first it added; and
    // whether the rounds bring the deck back to one they met before or move
    // it a little further each time.
    static QString neverSettles(const TwoIntArray& entered, const TwoIntArray& firstRead, bool comesBack);
};
