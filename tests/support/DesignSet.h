#pragma once

#include <QString>

#include <ostream>
#include <utility>
#include <vector>

class Kayak;

// Designs beyond the tutor, for the tests of files, outputs and analyses:
// every side and deck family, keel and seam end widths above 0, the waterline
// ends off the 10 mm grid near both ends, and short and long hulls. Each is
// the tutor with some stored values changed.
struct DesignVariant {
    QString name;
    // Design store rows and their values.
    std::vector<std::pair<int, int>> values;
    // Deck points (station, height), bow to stern; empty keeps the tutor's.
    std::vector<std::pair<int, int>> deck;
};

// Names the variant in test output.
void PrintTo(const DesignVariant& variant, std::ostream* out);

namespace DesignSet {

const std::vector<DesignVariant>& designs();
// The design of the set with that name; a test failure when there is none.
const DesignVariant& named(const char* name);
// The tutor's stations scaled to another length (the end deck points keep
// their distances from the ends), with the given store values on top.
DesignVariant scaledTutor(const QString& name, int length, const std::vector<std::pair<int, int>>& more);
// Makes the variant the open design of `kayak` (its "now", "start" and "snap"
// copies) and brings every derived result up to date, as opening it would.
void apply(Kayak& kayak, const DesignVariant& variant);
// For value-parameterised tests: the variant's name with its spaces and
// signs made into underscores.
QString testName(const DesignVariant& variant);

}  // namespace DesignSet
