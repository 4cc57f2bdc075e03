#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

// What a grid file is written with, read from the output window once before
// the first line, so the header and every row agree.
struct GridSettings {
    // The range fields in whole centimetres: the XY-pairs file walks them.
    int start = 0;
    int end = 1;
    int interval = 5;
    // The selected stations in mm from the bow, in increasing order.
    QVector<int> stations;
    // Step between the grid half-breadths (mm).
    int gridStep = 10;
    bool skinOn = false;
    // Skin thickness (mm).
    int skin = 1;
    // A tab or ",".
    QString delimiter = QStringLiteral("\t");
    // The file's name as chosen in the save dialog, and the moment of writing.
    QString fileName;
    QDateTime created;
};
