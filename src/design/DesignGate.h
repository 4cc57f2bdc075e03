#pragma once

#include "core/DesignWrite.h"
#include "design/WriteReadCore.h"
#include "geometry/SectionSolveReport.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Kayak;
class ReadingRecords;
class StationPolygonCache;
struct DesignFileContent;

// Every design that is about to replace the open one -- read from a design
// file or an older professional file, or made by the start window -- passes
// here first. Values that each lie in their range can still describe no hull
// together, so the design is put into a scratch design object and computed
// once, as the analysis windows compute it: readied, its waterline kept
// inside its seam line, every section solved, the station polygons built,
// the displacement and surfaces summed. A design whose keel or seam leaves
// the heights of a design, whose station polygon folds over, or that gives
// a figure that is no number, or whose computation meets a failure, is
// refused, by the first station where it fails and the value that causes it
// where that is known. The open design, the
// files and the memory database are never touched.
class DesignGate {
public:
    struct Verdict {
        // Why the design is refused; empty when it passes.
        QString refusal;
        // The greatest waterline width the design keeps, mm: narrowed where
        // the waterline stood outside the seam line.
        int waterlineWidth = 0;
        // What keeping the waterline inside the seam line told the designer,
        // to be shown once the design is opened.
        QStringList notices;
        // The failures computing the design met, held while it was judged.
        QStringList failures;
        // The deck points the design has once read and readied, as it
        // opens.
        QList<QPoint> deck;
        // The hull's wetted surface, cm², and the station at the aft edge of
        // the strip that adds the most to it.
        double wettedSurface = 0;
        int largestWettedStrip = 0;
        // What the last pass over the readied design's sections found.
        SectionSolveReport sections;
        // Where the station polygons' volume table could not carry the hull,
        // why, in a designer's words; empty otherwise.
        QString hullCapacity;
        // The design's greatest section does not fit the box of its waterline
        // beam and draft (a midship section coefficient above 1, a figure no
        // hull has): the figure named, and among the notices; empty when it
        // fits.
        QString beyondItsBox;
        // The refusal names no station or value: the hull as a whole could
        // not be computed.
        bool placeless = false;
        // The refusal says what the designer can do instead.
        bool saysWhatToDo = false;
    };

    // Puts the design into a scratch design object's core (and its tweak
    // curves) the way the caller would put it into the open design. The gate
    // hands out no write: a placing writes with a write made for the scratch
    // design (the gate's own placings make one), and a write made for the
    // open design changes no scratch one, so the gate is no way round the
    // design door.
    using Placing = std::function<void(Kayak& scratch)>;

    // The station polygons are built through `kept` when given; `records`,
    // when given, holds the records of the scratch design's readings once
    // it is judged, in place of what it held.
    static Verdict judge(const Placing& place, StationPolygonCache* kept = nullptr,
                         ReadingRecords* records = nullptr);
    // A design file's content, placed as the reader places it; without
    // `records`, the content holds them.
    static Verdict judge(const DesignFileContent& content, StationPolygonCache* kept = nullptr,
                         ReadingRecords* records = nullptr);
    // A kept copy of a design, placed as it was held.
    static Verdict judge(const WriteReadCore::CopyParts& copy);
    // Create's new design of that length (mm), width class and displacement
    // (cm³); `records` as above.
    static Verdict judgeNew(const QString& name, const QString& note, int length, int widthClass, int displacement,
                            ReadingRecords* records = nullptr);

    // The midship section coefficient the particulars show: the greatest
    // section's area over the box of the waterline beam and the draft; no
    // number for an empty box.
    static std::optional<double> midshipCoefficient(int maxArea, int waterlineWidth, int draft);
    // The greatest section named with its box and its coefficient, when it is
    // larger than the box (or the box is empty); the empty text otherwise.
    // `holds` is the verb the sentence takes ("holds", "would hold").
    static QString sectionBeyondItsBox(int station, int maxArea, int waterlineWidth, int draft, const QString& holds);
};
