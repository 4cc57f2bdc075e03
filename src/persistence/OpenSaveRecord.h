#pragma once

#include <QString>

class WriteReadCore;

// The memory row of a saved design in OpenSave, found by the design's name:
// made on its first save, brought up to date on every later one. Without a
// usable memory database nothing is recorded and nothing is said.
class OpenSaveRecord {
public:
    // Records the save of the design file of the name; every problem is
    // reported here and the file stays saved.
    static void recordSave(const WriteReadCore& core, const QString& name);
};
