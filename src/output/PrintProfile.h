#pragma once

#include <QString>

class OutputHull;
struct PrintSettings;

// The profile print file for the printing program: every 5 mm over the
// profile length from the bow and/or back from the stern, the station, the
// deck height and the keel height, in centimetres.
class PrintProfile {
public:
    static constexpr const char* tag = "_pfHVPF";
    // The profile length in mm that is written: the chosen length, but never
    // more than the hull's whole centimetres.
    static int profileLengthMM(const OutputHull& hull, const PrintSettings& settings);
    static QString text(const OutputHull& hull, const PrintSettings& settings);
    static QString message(const PrintSettings& settings);
};
