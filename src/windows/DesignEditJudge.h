#pragma once

#include "design/DesignGate.h"
#include "design/WriteReadCore.h"

#include <QString>

class Kayak;

// What a design window's edit left must open again: the open design is
// judged as the design gate judges every design that enters, on what a save
// of it would write, and the edit may not give the hull a midship section
// larger than its waterline beam times its draft. A refused edit is undone:
// the design as it was before the edit comes back, with every result
// computed for it again. Where the gate would keep the waterline inside the
// seam line by narrowing it as the design opens again, the edit takes the
// narrowed waterline now, so that what the windows show is what opens.
class DesignEditJudge {
public:
    // The gate's refusal, empty when the design stands; on a refusal the
    // design holds `before` again. When the edit took the narrowed
    // waterline, `applied` (when given) receives the rule's notice; it is
    // left empty otherwise.
    static QString judge(Kayak& design, const WriteReadCore::CopyParts& before, QString* applied = nullptr);

private:
    static void takeNarrowedWaterline(Kayak& design, const DesignGate::Verdict& verdict, QString* applied);
    static void putBack(Kayak& design, const WriteReadCore::CopyParts& before);
};
