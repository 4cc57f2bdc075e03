#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <array>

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
};
