#pragma once

#include "design/WriteReadCore.h"

#include <QList>
#include <QString>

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
};
