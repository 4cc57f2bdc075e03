#pragma once

#include <QPointF>
#include <QString>
#include <QVector>

class OutputHull;
class OutputSection;
struct PrintSettings;

// The cross-section print file for the printing program: for every selected
// station the hull outline from the keel up to the seam and the deck outline
// from the centreline down to the seam, traced every 4 mm, with a skin point
// the skin thickness inside the surface beside each point when the skin is
// on; every coordinate at the paper scale.
class PrintSections {
public:
    static constexpr const char* tag = "_xsHVPF";

    struct Traced {
        QVector<QPointF> outline;
        QVector<QPointF> skin;
    };
    // One outline at design size; the skin points are made with the thickness.
    static Traced traceHull(const OutputSection& section, double skin);
    static Traced traceDeck(const OutputSection& section, double skin);

    // The caption and the factor of a scale step (1 to 10).
    static QString scaleCaption(int step);
    static double scaleFactor(int step);

    static QString text(const OutputHull& hull, const PrintSettings& settings);
    // The completion message, naming the station written when there is one.
    static QString message(const PrintSettings& settings);
};
