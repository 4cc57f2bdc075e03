#pragma once

#include <QDateTime>
#include <QString>

// The names the output files suggest in their save dialogs: the date and
// time as yymmdd_hhmm, then the file kind's prefix, the design's name cut to
// a length, and the kind's tag. The name loses "/", "\", ":" and control
// characters first, so it can never point into another folder.
class OutputFileName {
public:
    static QString suggested(const QDateTime& at, const QString& prefix, const QString& designName, int nameLength,
                             const QString& tag = QString());
    // The design's name without the characters a file name cannot hold.
    static QString cleaned(const QString& designName);
};
