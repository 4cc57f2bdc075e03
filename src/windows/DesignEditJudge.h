#pragma once

#include "design/WriteReadCore.h"

#include <QString>

class Kayak;

// What a design window's edit left must open again: the open design is
// judged as the design gate judges every design that enters, on what a save
// of it would write, and the edit may not give the hull a midship section
// larger than its waterline beam times its draft. A refused edit is undone:
// the design as it was before the edit comes back, with every result
// computed for it again.
class DesignEditJudge {
public:
    // The gate's refusal, empty when the design stands; on a refusal the
    // design holds `before` again.
    static QString judge(Kayak& design, const WriteReadCore::CopyParts& before);

private:
    static void putBack(Kayak& design, const WriteReadCore::CopyParts& before);
};
