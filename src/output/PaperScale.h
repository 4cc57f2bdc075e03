#pragma once

#include <QString>

// The paper scale of the printed cross sections, steps 1 (a sixteenth of
// life size) to 10 (life size), and the length the hull takes on paper.
class PaperScale {
public:
    // "1/16 Size" ... "Lifesize".
    static QString name(int step);
    // The hull's length on paper (mm) at the step.
    static double paperLength(int step, int lengthMM);
    // "Length: " and the paper length in centimetres (to the nearest mm, at
    // most one decimal), " cm", and the imperial twin by the preference
    // (0 none, 1 feet and inches, 2 decimal feet) after six blanks.
    static QString lengthText(int step, int lengthMM, int imperial);
};
