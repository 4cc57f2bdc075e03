#pragma once

#include <QString>

class Int2Array;

// Reading and stepping the chosen point of a tweak curve (rocker or seam
// width). Column 1 is the station, column 2 the height or half-width.
class TweakPointEdit {
public:
    // What getChosen… answer when no point is chosen.
    static constexpr int noChosenPoint = 1999999999;

    enum class Step { Refused, Unchanged, Changed };

    // The chosen point's value in the column. Without a chosen point the box
    // "Logical Error - CLASS: C * METHOD: M" and noChosenPoint; a failed read
    // is reported in the class's one-line form and gives 0.
    static int chosenValue(const Int2Array& points, int chosen, int column, const QString& className,
                           const char* method);

    // Moves the chosen point's value in the column by step, kept within
    // lowest to highest. Refused, changing nothing, without a chosen point or
    // (with the box "LogicalError - CLASS: C * METHOD: M") when the range is
    // empty.
    static Step stepChosen(Int2Array& points, int chosen, int column, int step, int lowest, int highest,
                           const QString& className, const char* method);
};
