#pragma once

#include "core/Dou2Array.h"
#include "core/Sing3Array.h"
#include "core/Sing4Array.h"
#include "geometry/HeelSection.h"

#include <QList>
#include <QPolygonF>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

// The heel sweep: for every whole degree of heel from 0 to 90 it finds the
// centre of buoyancy of the station polygons below a waterline that carries
// the test weight, and the righting arm GZ = xCG - xCB that the centre of
// gravity gives with it.
//
// Each degree starts from a waterline extrapolated from the two degrees
// before it, and corrects it once by the weight still missing spread over
// the heeled waterplane. A test weight swept before gives its remembered
// centres and waterlines instead, and only GZ is formed anew.
//
// Everything it reads is copied into it at construction, so it runs on any
// thread; it draws nothing and reports progress through its listener.
class HeelSweep {
public:
    struct Inputs {
        // The station polygons and design values of the heeled sections.
        HeelSection::Inputs section;
        // The upright waterline that carries the test weight, mm.
        double allWaterline = 0.0;
        int testWeightKg = 0;
        // Height of the centre of gravity above the section origin, mm.
        double cgDistance = 0.0;
        // The stations that the heel picture shows.
        int start = 1;
        int stop = 1;
        int interval = 1;
        // Radius of the centres' marks in the heel picture, mm.
        int markerSize = 1;
        // The centres and waterlines of an earlier sweep of this test weight.
        std::optional<Sing3Array> remembered;
        // Half outlines of the stations, for the friction values.
        std::vector<Dou2Array> outlines;
    };

    // One finished degree: the row of the result table and the waterline it
    // started from.
    struct Degree {
        int angle = 0;
        float xCB = 0;
        float yCB = 0;
        float waterline = 0;
        float GZ = 0;
        double startWaterline = 0.0;
        // The graph shows this degree as a dot.
        bool dot = false;
    };

    // The heel picture of a picture degree.
    struct Picture {
        int angle = 0;
        // The water lies below this height.
        double waterline = 0.0;
        bool withCentroids = false;
        double xB = 0.0;
        double yB = 0.0;
        double xG = 0.0;
        double yG = 0.0;
        int marker = 1;
        // The heeled outlines of the chosen stations.
        QList<QPolygonF> outlines;
    };

    enum class End { Done, NoWaterplane, Failed, Cancelled };

    struct Outcome {
        End end = End::Failed;
        // The text of a stop the user is told about.
        QString message;
        // Rows 0 to 90: xCB, yCB, waterline, GZ (mm).
        Sing4Array table{90};
        // False when a remembered sweep gave the centres.
        bool computed = false;
        // Friction values of heel 0 to 89.
        QList<int> friction;
    };

    struct Listener {
        std::function<void(const Degree&)> degree;
        std::function<void(const Picture&)> picture;
    };

    explicit HeelSweep(Inputs inputs);

    // Runs the whole sweep. A set cancel flag, read at every station, ends it
    // at once with End::Cancelled.
    Outcome run(const Listener& listener, const std::atomic<bool>* cancel = nullptr);

    static bool isPictureDegree(int angle) { return angle % 4 == 0 && angle > 4; }
    static bool isDotDegree(int angle) { return angle % 3 == 0; }
    static QString noWaterplaneText(int angle);
    // The failure text of a sweep that failed.
    static QString failedText();

private:
    struct Cancelled {};

    void checkCancel(const std::atomic<bool>* cancel) const;
    QPolygonF tiltOutline() const;
    bool onStationGrid(int station) const;
    // The heeled outlines of the chosen stations, built for the picture only.
    QList<QPolygonF> chosenOutlines(int angle);

    Inputs in;
    HeelSection heel;
};
