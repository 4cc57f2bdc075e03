#pragma once

#include <QList>
#include <QString>

class MemoryDatabase;

// The designs the memory database remembers (table OpenSave) as the start
// window lists them: every row whose design file is still in the designs
// folder, most recently opened first. Rows whose file has gone are marked and
// deleted in one transaction. Every value from outside the program travels
// bound, never inside a statement's text.
class RecentDesigns {
public:
    struct Row {
        QString name;
        // The last 17 characters of LastOpen ("12-03-04 09:15:00").
        QString lastOpened;
        int key = 0;
    };

    // The texts of the recent-parameters pop-up: lengths in whole
    // centimetres, widths in centimetres with one decimal.
    struct Figures {
        QString length;
        QString waterlineLength;
        QString waterlineWidth;
        QString seamWidth;
        QString note;
    };

    // Lists the remembered designs whose file is in the designs folder and
    // prunes the others. False when a step failed; the failure was shown
    // (the delete and the commit with the database's error) and nothing was
    // committed. The rows listed before the failure are in rows.
    static bool listAndPrune(MemoryDatabase& memory, QList<Row>& rows);
    // The figures of the row with the key. False (shown) when the selection
    // failed; a key without a row gives empty figures.
    static bool figures(MemoryDatabase& memory, int key, Figures& result);
    // Deletes the row with the key and commits; false when either failed
    // (shown with the database's error).
    static bool remove(MemoryDatabase& memory, int key, const QString& failureContext);

    // "500" for 5005 mm: whole centimetres, the fraction dropped.
    static QString wholeCentimetres(int mm);
    // "53.1" for 531 mm, "53.0" for 530 mm.
    static QString tenthCentimetres(double mm);
};
