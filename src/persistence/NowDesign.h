#pragma once

#include "persistence/DesignFileContent.h"

class WriteReadCore;

// Makes a design read from a file the "now" copy of the design core: the
// design store with every row under its name, the name and note, and the
// deck points. Each table is built whole before it replaces the old one.
// The tweak curves and the other copies are the caller's.
class NowDesign {
public:
    static void write(WriteReadCore& core, const DesignFileContent& content);
};
