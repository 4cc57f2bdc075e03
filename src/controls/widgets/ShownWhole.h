#pragma once

#include <functional>

class QLineEdit;

// A line edit cuts any text set from code to its typing limit, so a stored
// value longer than a user may type (a design's file may hold one) would
// show cut and be committed cut. Text set through here shows whole: the
// limit is lifted while `show` sets it and then stands at `typingLimit`, or
// at the text's length while that longer text stands in the field. Typing
// is held to the limit as before.
class ShownWhole {
public:
    static void show(QLineEdit& field, int typingLimit, const std::function<void()>& show);
};
