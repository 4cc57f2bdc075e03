#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Kayak;
class ParticularsText;

// The particulars report: a tab-delimited text file for a spreadsheet or a
// word processor with the header, every particular with its explanation,
// the waterline list, the design parameters, the cross-section settings and
// constraints, and the measurements at stations every 250 mm from both ends
// (one line per measurement, one field per station). Lines end in LF.
class ParticularsReport {
public:
    using Clock = std::function<QDateTime()>;

    // The name offered in the save dialog: the yymmdd_hhmm stamp, then "p_"
    // and the first 16 characters of the design name ("pFileHVP" for an
    // unnamed design); a "/" of the name becomes "_".
    static QString suggestedName(const QString& designName, const QDateTime& at);

    // Every line of the report, without line ends. fileName is the name the
    // file is saved under, created the moment of writing.
    static QStringList lines(Kayak& design, const ParticularsText& texts, const QString& note,
                             const QString& fileName, const QDateTime& created);

    // Asks for the place through the save dialog (documents folder, the
    // suggested name) and writes the report there whole or not at all. A
    // cancelled dialog does nothing; a failure shows "Exception: winParticular
    // pbSaveToFile Action" and leaves any file of that name as it was;
    // success tells the user the file's name.
    static void save(Kayak& design, const ParticularsText& texts, const QString& note, const Clock& clock);

    // The stations of the measurement table, ascending: multiples of 250 mm
    // below half the length from the bow, and from the stern every 250 mm
    // above it.
    static QList<int> stations(int length);
    // Millimetres as centimetres with one decimal and no zero before the
    // point ("-#.0": 5 gives ".5", 0 gives ".0").
    static QString centimetres(int mm);
    // A measurement cell in centimetres ("-#.#"): the point always written,
    // the tenth only when not zero, no zero before the point (25 gives "25.",
    // 0.4 gives ".4", 0 gives ".").
    static QString cell(double cm);
};
