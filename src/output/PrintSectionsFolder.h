#pragma once

#include <QDateTime>
#include <QString>

class OutputHull;
struct PrintSettings;

// The cross-section print file that goes into the print folder of the
// application-data folder without a save dialog: for every selected station
// the hull and the deck outline at life size, each point beside its skin
// point, written as traced (no point counts).
class PrintSectionsFolder {
public:
    static constexpr const char* folderName = "HalvorenPrint";
    // yymmddhhmm, the design's name cut to 15 characters, "_HVPF".
    static QString fileName(const QDateTime& at, const QString& designName);
    static QString text(const OutputHull& hull, const PrintSettings& settings);
    static QString message(const PrintSettings& settings, const QString& fileName);
};
