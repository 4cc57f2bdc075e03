#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <array>
#include <memory>

class ReadingRecords;

// Everything a design file holds, read completely before any of it reaches
// the open design. Points are (station in mm from the bow, value in mm).
struct DesignFileContent {
    // The design store, rows 0 to 60.
    std::array<int, 61> values{};
    QString name;
    QString note;
    QList<QPoint> deck;
    QList<QPoint> rocker;
    QList<QPoint> seamWidth;
    // What the gate's last judgement of this content worked out on its
    // scratch design's curves, when the judgement was given no holder of
    // its own (a design's): it goes with the content and its copies, and a
    // judgement of the content again reads it.
    mutable std::shared_ptr<ReadingRecords> judgedReadings;
};
