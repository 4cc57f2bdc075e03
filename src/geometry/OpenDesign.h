#pragma once

#include <functional>

class DesignParts;

// The design the program has open, as the application installs it. A part
// built without a design of its own (a lone curve or section) reads this
// one; every part that belongs to a design reads its owner instead. When the
// open design is readied after a file was read, the profile window comes to
// the front through the hook the application gave with it.
class OpenDesign {
public:
    // Not owned; nullptr with no hook when the program has no design open.
    static void install(DesignParts* design, std::function<void()> showProfile);
    // The open design; nullptr when there is none.
    static DesignParts* current();
    // Runs the application's hook, when it gave one.
    static void showProfile();
    // A design that goes away stops being the open one.
    static void forget(const DesignParts* design);
};
