#pragma once

#include "core/Str1Int1Array.h"
#include "core/Str2Array.h"

#include <QString>

class MemoryDatabase;

// The memory row of a saved design in OpenSave, found by the design's name:
// made on its first save, brought up to date on every later one. Without a
// usable memory database nothing is recorded and nothing is said.
class OpenSaveRecord {
public:
    // Records the save of the design file of the name, whose "now" design
    // store values and texts are given; every problem is reported here and
    // the file stays saved.
    static void recordSave(const MemoryDatabase& memory, const Str1Int1Array& nowValues, const Str2Array& nowTexts,
                           const QString& name);
};
