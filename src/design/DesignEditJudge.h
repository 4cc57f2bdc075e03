#pragma once

#include "core/DesignWrite.h"
#include "design/DesignGate.h"
#include "design/WriteReadCore.h"

#include <QString>

class Kayak;
struct DesignFileContent;

// What a change of the design left must open again: the design is judged as
// the design gate judges every design that enters, on what a save of it
// would write, and an edit may not give the hull a midship section larger
// than its waterline beam times its draft, nor a wetted surface beyond its
// bound. A refused edit is undone: the design as it was before the edit
// comes back, with every result computed for it again. Where the gate would
// keep the waterline inside the seam line by narrowing it as the design opens
// again, the design takes the narrowed waterline now, so that what the
// windows show is what opens. The design door runs it.
class DesignEditJudge {
public:
    // The gate's refusal, empty when the design stands; on a refusal the
    // design holds `before` again. When the edit took the narrowed
    // waterline, `applied` (when given) receives the rule's notice; it is
    // left empty otherwise. With `rulesFrom` (the design as the edit left
    // it, before rules that tell their own moves settled it), the notice
    // names only what the edit itself changed, not what those rules moved.
    static QString judge(Kayak& design, const WriteReadCore::CopyParts& before, const DesignWrite& write,
                         QString* applied = nullptr, const WriteReadCore::CopyParts* rulesFrom = nullptr);
    // A design entering whole, judged as it stands: the refusal, empty when
    // it enters; the caller puts back what it replaced. What the gate found
    // as it opens (the narrowed waterline, a greatest section beyond its
    // box) and figures it came with beyond a hull's are added to `told`.
    static QString judgeEntry(Kayak& design, const DesignWrite& write, QStringList* told);
    // A refusal of an edit for a cause found beside the judgement (a deck
    // the profile's repair cannot settle): the cause, then what the edit
    // changed and, unless the cause says what to do instead, the way back
    // to it, as the judgement's own refusals name them.
    enum class Cause { NamesNoWayOut, SaysWhatToDo };
    static QString refusalNamingTheEdit(const Kayak& design, const WriteReadCore::CopyParts& before,
                                        const QString& cause, Cause says = Cause::NamesNoWayOut);
    // The first value the design holds that a reader of its save would
    // refuse outright (a station off the hull, a shape factor below 1), in
    // the reader's rule and the windows' units, with what the edit changed
    // from `before` and the way back to it (a design entering names none);
    // empty when its values fit together. Read off the store alone, before
    // anything is computed from it: the curves would run for minutes over
    // such a value.
    static QString valuesNoHullHolds(const Kayak& design, const WriteReadCore::CopyParts* before);
    // The values the design holds that differ from `before`, as its windows
    // show them: "the waterline's leave at 499 cm (it was 499.5 cm)", joined
    // with "and", every deck and tweak point moved among them; empty when
    // none that the windows name differs.
    static QString valuesChangedFrom(const Kayak& design, const WriteReadCore::CopyParts& before);
    // The design whole as it was kept, every result computed for it again.
    static void putBackWhole(Kayak& design, const WriteReadCore::Whole& whole, const DesignWrite& write);
    // The design as it was before an edit, every result computed for it
    // again.
    static void putBack(Kayak& design, const WriteReadCore::CopyParts& before, const DesignWrite& write);

private:
    struct Judged {
        DesignGate::Verdict verdict;
        QString refusal;
        // What a design entering came with, told.
        QString entryNotice;
    };
    // `before` is the design an edit changed; none for a design entering.
    static Judged judgeContent(Kayak& design, const DesignFileContent& content,
                               const WriteReadCore::CopyParts* before);
    static void takeNarrowedWaterline(Kayak& design, const DesignGate::Verdict& verdict, const DesignWrite& write,
                                      QString* applied);
};
