#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

// What a print file for the printing program is written with, read from the
// output window once before the first line.
struct PrintSettings {
    // The selected stations in mm from the bow, in increasing order.
    QVector<int> stations;
    // The interval as its field shows it (cm).
    QString intervalText;
    // Paper scale step 1 (a sixteenth) to 10 (life size).
    int scaleStep = 10;
    bool skinOn = false;
    // Skin thickness (mm).
    int skin = 1;
    // Profile file: the ends and the length from each end (cm).
    bool bow = false;
    bool stern = false;
    int profileLengthCM = 30;
    // The file's name as chosen in the save dialog, and the moment of writing.
    QString fileName;
    QDateTime created;
};
