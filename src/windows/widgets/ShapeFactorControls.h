#pragma once

class ArrowLimited;
class EditField_PosIntegerMemory;

// The opening of a shape factor's field and arrows from the design store, as
// every design window opens them. The stored factor is taken as it stands,
// also outside the range the field and arrows give the user: the arrows'
// range widens to take it, so they step from it towards their range and back
// up to it, never past it (stored 600: Up keeps 600, Down gives 599). A
// stored factor inside the range leaves the arrows' limits as they are.
class ShapeFactorControls {
public:
    // The field accepts 1..maximum; the arrows step within 1..maximum,
    // widened to the stored factor.
    static void open(EditField_PosIntegerMemory& field, ArrowLimited& arrows, int maximum, int factor);
    static void openArrows(ArrowLimited& arrows, int maximum, int factor);
    // Commits the field's value and shows it whole. A field whose typing is
    // limited to the characters of its greatest value would cut a longer
    // stored factor (1200 shown as 120), so its limit widens to the text
    // while that stands in it, and comes back with the next shorter one.
    static void promulgate(EditField_PosIntegerMemory& field);
    // Shows the field's value whole as above, committing nothing.
    static void show(EditField_PosIntegerMemory& field);
};
