#pragma once

// The bow seam height a way out names for a deck point that stands higher
// than the bow seam's cap on deck points allows: the least height under
// which the point stands within the cap, and never less than the bow seam's
// field takes, so the way out is one the field can be given.
class LeastBowSeam {
public:
    // In whole millimetres, for a deck point of the height in millimetres.
    static int under(int deckHeight);
    // The same for the deck point beside the bow, which the bow seam's
    // field moves with the seam: for the height in millimetres it stands
    // above the seam, the least seam under which it stays within the cap
    // as it follows.
    static int besideTheBow(int aboveTheSeam);
};
