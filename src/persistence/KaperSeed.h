#pragma once

#include <QtGlobal>

#include <array>
#include <optional>
#include <span>

// The reference kayaks a new memory database receives in its resistance table
// Kaper: measured boats of outside makers, listed beside the user's own
// designs. The rows keep their order, which is the order of insertion, and
// their creation times rise with it, so the newest-first lists show them in
// reverse.
class KaperSeed {
public:
    // Value 0 to 13 of a row, in this order: LWL, EWL, WetSur, Disp, BWL, Cp,
    // LCB, AngB, AngS, LOA, Draft, BOA, Cb, Cx. Lengths are feet, the wetted
    // surface square feet, the displacement pounds, the angles degrees, and
    // every value, coefficients included, is times 1000.
    using Values = std::array<qint32, 14>;

    struct Row {
        const char* created;  // "yyyy-MM-dd HH:mm:ss"
        const char* note;     // empty for most rows
        const char* name;
        // Only measurements that are on hand are stored: a row without them
        // keeps its place in the list but is not written to the database.
        std::optional<Values> values;
    };

    // Every reference row, 0 to 148, in insertion order.
    static std::span<const Row> rows();
};
