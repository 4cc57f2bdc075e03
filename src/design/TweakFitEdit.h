#pragma once

#include "design/WriteReadCore.h"

#include <QList>
#include <functional>
#include <QString>

class DesignWrite;
class Int2Array;
class Kayak;

// What the two tweaks' rules share: the words of a misfit, and in judging an
// edit of a design whose tweak is in use by the fit the entry judges it by,
// whether the edit touched what the fit reads, and the refusal's words.
class TweakFitEdit {
public:
    // The tweak as its refusal names it, and what its fit reads.
    struct Tweak {
        const char* name;  // "rocker tweak"
        const char* line;  // "rocker"
        const char* item;  // "Tweak > Rocker"
        const char* rules;  // "profile": whose rules its curve keeps
        int switchRow;
        QList<int> fitRows;
        QList<int> fixedIndices;
    };
    // The sentence that tells a misfit (in words), and what was done about
    // it: a tweak in use is switched off, one off stays off, and either way
    // its points are proposed anew.
    static QString misfitText(const Tweak& tweak, const QString& misfit, bool wasInUse);
    // The refusal of an edit that leaves the tweak in use with fixed points
    // that no longer fit (`misfit`, in words): empty when they fit, or when
    // the edit touched nothing the fit reads (the rows, the switch, the
    // fixed points), a misfit the design came with and that is not the
    // edit's.
    static QString refusal(const Kayak& design, const WriteReadCore::CopyParts& before, const Int2Array& was,
                           const Int2Array& points, const Tweak& tweak, const QString& misfit);
    // The refusal of an edit that makes the tweak in use break a rule of its
    // line (`rule`, in words, with where) that it did not break before.
    static QString ruleRefusal(const Tweak& tweak, const QString& rule);
    // Whether an edit left the tweak in use as it was, its points where they
    // were, while what it must keep inside may have moved: the edit a rule
    // newly broken refuses. A nudge of the points themselves is settled as
    // the window is left.
    static bool pointsKeptInUse(const Kayak& design, const WriteReadCore::CopyParts& before, const Int2Array& was,
                                const Int2Array& points, const Tweak& tweak);
    // Whether the tweak broke a rule of its line (`breaks`) with the store's
    // values as they were before the edit; the store is left as it is.
    static bool brokeBefore(Kayak& design, const DesignWrite& write, const WriteReadCore::CopyParts& before,
                            const std::function<bool()>& breaks);
};
