#pragma once

#include <QList>
#include <QString>

#include <utility>

class CrossSection;

// Gathers the trouble of a pass over many sections so that it is shown once,
// with the stations, instead of one blocking box per section: the solvers'
// notes (a search that did not settle, an arc that could not be fitted) and
// the stations whose solve failed outright.
class SectionSolveReport {
public:
    // Takes the section's note, if its last solve left one.
    void add(const CrossSection& section);
    // A station whose solve ended in a failure.
    void addFailure(int station);

    bool isEmpty() const;
    // True when some station's solve failed outright.
    bool hasFailures() const;
    // One line per note (and one for the failures) with the stations, each
    // run of neighbouring stations shown as "first-last", or, for a note
    // written for the designer (one holding %1), its stations put in words
    // where the %1 stands; after them the working values of the first
    // section whose type-10 fit failed.
    QString text() const;
    // Shows the text in one message box when there is anything to say and
    // it is news, as a failure when a station failed, else as the solver's
    // report: a report whose solves all ran is not shown again when it
    // names the same notes at the same stations as `previous`, the report of
    // the caller's pass before.
    void show(const SectionSolveReport& previous = SectionSolveReport()) const;

    // Stations as text, runs 10 mm apart joined into "first-last".
    static QString rsStations(const QList<int>& stations);
    // One station or more as a designer reads them: "station 2260 mm" for
    // one, else "stations 2260 to 4620 and 4700 mm", runs as above.
    static QString stationsInWords(const QList<int>& stations);

private:
    // Each run of stations 10 mm apart or less, as its first and last.
    static QList<std::pair<int, int>> runsOf(const QList<int>& stations);

    struct Note {
        QString text;
        QList<int> stations;
        bool operator==(const Note&) const = default;
    };
    QList<Note> notes;
    QList<int> failedStations;
    QString parameterText;
};
