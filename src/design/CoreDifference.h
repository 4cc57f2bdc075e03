#pragma once

#include "design/WriteReadCore.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// How two copies of a design core ("start", "snap", "now", any letter case,
// in either order) differ, parameter by parameter: rocker and seam-width
// tweak points, deck points, integer parameters and texts, in that order.
// The earlier copy in the order start, snap, now fills the original column.
// Texts compare exactly, as the core's change test does. Lists of unequal
// length compare over every index, "XXX" standing for the side that lacks
// one.
class CoreDifference {
public:
    // Fills the three parallel lists with one row per difference (emptied
    // first). A pair that is not two different copies is refused with a
    // message and leaves the lists empty.
    static void fillArrayCoreDifference(const WriteReadCore& core, QStringList& asParameter, QStringList& asOriginal,
                                        QStringList& asCurrent, const QString& sCoreOne, const QString& sCoreTwo);
    // The differences without tweak points as tab-separated lines, each
    // ending with LF, under the heading "Parameter", first copy, second copy;
    // the empty text when the copies are equal or the pair is refused.
    static QString rxCoreDifference(const WriteReadCore& core, const QString& sCoreOne, const QString& sCoreTwo);

    // Three parallel columns of rows.
    struct Rows;

private:
    using Copy = WriteReadCore::Copy;

    static int rank(Copy copy);
    // The two copies in column order, or nothing for a refused pair.
    static std::optional<std::pair<Copy, Copy>> pairOf(const QString& one, const QString& two);
    static QString copyName(Copy copy);
    static Rows rows(const WriteReadCore& core, Copy first, Copy second, bool withTweakPoints);
    static QString valueName(const WriteReadCore& core, int i);
    static QString textName(const WriteReadCore& core, int i);
};
