#pragma once

#include "core/DesignWrite.h"

#include <memory>

class WritableDesign;
class WriteReadCore;

// The design core a design holds, reached as through a pointer. It is the
// design's own: it is neither copied, moved nor swapped with another
// design's, and only a write made for the design puts another in its place.
class CoreHolder {
public:
    explicit CoreHolder(const WritableDesign& design);
    ~CoreHolder();
    CoreHolder(const CoreHolder&) = delete;
    CoreHolder& operator=(const CoreHolder&) = delete;

    WriteReadCore* operator->() const { return core.get(); }
    WriteReadCore& operator*() const { return *core; }
    WriteReadCore* get() const { return core.get(); }
    explicit operator bool() const { return core != nullptr; }

    // Another core in the place of the one held (none, for nullptr), with a
    // write made for the design; the one held goes.
    void replace(const DesignWrite& write, std::unique_ptr<WriteReadCore> replacement);

private:
    // The design object makes its core as it makes its parts.
    friend class Kayak;
    void take(std::unique_ptr<WriteReadCore> replacement);

    const WritableDesign& design;
    std::unique_ptr<WriteReadCore> core;
};
