#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// The rows of the two folder list windows, read from the folders: every
// snapshot file in the month folders of the snapshot folder, its texts cut
// from its name, and every design file of the designs folder with its
// creation date and time. Each row carries a sort key in ISO form, so rows
// sort by time whatever the shown texts are.
class FolderRows {
public:
    struct Snapshot {
        QString design;
        // "Mar 05, 2011", "02:32 PM"
        QString date;
        QString time;
        QString why;
        QString folder;
        QString file;
        // "2011-03-05 14:32" from the name.
        QString timeKey;
        // The date or folder is the same as the row's above.
        bool greyDate = false;
        bool greyFolder = false;
    };

    struct Design {
        QString name;
        // "2011-03-05 14:32:10"
        QString dateTime;
        QString date;
        QString time;
    };

    // The reason text of a snapshot suffix ("_T" gives "time elapsed"),
    // letter case ignored; "?" for any other text.
    static QString rsWhySnap(const QString& suffix);
    // "02:32 PM" from the hour (0 to 23) and the two-digit texts of hour and
    // minute: hours above 12 less 12, the others as written.
    static QString twelveHourTime(int hour, const QString& hourDigits, const QString& minuteDigits);

    // The row of a snapshot file, cut from its name by position.
    static Snapshot snapshotRow(const QString& folder, const QString& file);
    // Every visible file in the visible month folders, newest name first,
    // with the grey flags of repeated dates and folders.
    static QList<Snapshot> snapshots(const QString& snapshotFolder);

    static Design designRow(const QString& name, const QDateTime& created);
    // Every visible file of the designs folder, newest first; the creation
    // time where the file system keeps one, else the last change.
    static QList<Design> designs(const QString& designsFolder);
};
