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

    // True when the file name can be read as a snapshot's: the stamp
    // YYMMDD_hhmm of a real month, day and hour (the minute digits may carry
    // a counter up to 99) and a reason suffix after it.
    static bool isSnapshotName(const QString& file);
    // The row of a snapshot file, cut from its name by position; the name is
    // one isSnapshotName accepts.
    static Snapshot snapshotRow(const QString& folder, const QString& file);
    // Every visible snapshot file in the visible month folders, newest name
    // first, with the grey flags of repeated dates and folders. The files
    // that saves cut short left there are cleared; any other file whose name
    // is not a snapshot's is left out of the list but kept, and all of them
    // are told in one message.
    static QList<Snapshot> snapshots(const QString& snapshotFolder);

    static Design designRow(const QString& name, const QDateTime& created);
    // Every visible file of the designs folder, whatever its name, newest
    // first; the creation time where the file system keeps one, else the
    // last change. The files that saves cut short left there are cleared.
    static QList<Design> designs(const QString& designsFolder);
};
