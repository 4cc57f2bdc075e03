#pragma once

class Location;
class QLabel;

// The seven value read-outs of a station panel, filled from the station's
// values as the location words them.
struct StationReadouts {
    QLabel* deckHt;
    QLabel* draft;
    QLabel* watWth;
    QLabel* seamWth;
    QLabel* seamHt;
    QLabel* underwaterArea;
    QLabel* wetSur;

    void show(const Location& loc) const;
};
