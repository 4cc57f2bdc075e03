#pragma once

#include <QDateTime>
#include <QStringList>

struct SweepRecord;

// The stability report file: a header with the file name, time, design name
// and note, the test conditions, the definitions and one tab-separated row
// per degree of heel from 0 to 90 with the righting arm, the centres of
// buoyancy and gravity and the waterline, all in centimetres. 124 lines.
namespace StabilityReport {

// "YYMMDD_hhmm", the first 15 characters of the design name, "_Stbl".
QString suggestedName(const QDateTime& at, const QString& designName);

struct Header {
    // The name of the file as saved.
    QString fileName;
    // "MM/DD/YY  hh:mm:ss".
    QString created;
    QString note;
};

QStringList lines(const SweepRecord& sweep, const Header& header);

// The closing message naming the file.
QString savedMessage(const QString& fileName);

}  // namespace StabilityReport
