#pragma once

#include "core/Palette.h"

#include <memory>

// The open design and its derived objects.
class Kayak {
public:
    Kayak();

    std::unique_ptr<Palette> PAL;
};
