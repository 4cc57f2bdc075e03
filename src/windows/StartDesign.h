#pragma once

#include <QString>

class Kayak;

// The two ways the start window puts a design in place without reading a
// file: a new design made from a few numbers, and the built-in tutor design.
// Both leave every derived result of the design current, so nothing of the
// design that was open before stays marked up to date.
class StartDesign {
public:
    // Width classes of a new design.
    enum WidthClass { Narrow = 1, Average = 2, Wide = 3 };
    // The displacements, cm³ of water, the start window offers.
    static constexpr int leastDisplacement = 5000;
    static constexpr int greatestDisplacement = 2550330;

    // Builds the new design in the design core (the tutor's name, in any
    // letter case, becomes "TudorKayak"), resets the state of an older
    // professional file, and brings the displacement, the sections, the
    // deck line and every other derived result up to date. Length in mm,
    // displacement in cm³ of water. A design that could not be opened again
    // once saved is not made: nothing changes, and the text says why and
    // which displacements a design of this length and width carries. The
    // empty text when the design was made. A failure passes to the caller.
    static QString createNew(Kayak& design, const QString& name, const QString& note, int length, int widthClass,
                             int displacement);
    // Loads the tutor design and brings every derived result up to date.
    static void loadTutor(Kayak& design);

    // The name a new design takes for the name typed.
    static QString nameForNewDesign(const QString& typed);
};
