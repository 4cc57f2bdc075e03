#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Writes a record container's debug dump: a tab-separated text file in the
// per-user "DeBug" folder, named by the second (a kind-4 stamp, or the stamp
// kind the layout asks for), an optional
// letter pair, the class's tag and the container's debug name, cleaned and cut
// to 35 characters. Lines: the class label, the debug name, [the note], the
// header "index" and the column titles, [a second header of the caller's
// titles], then one line per row: the index and the row's fields.
class RecordDump {
public:
    struct Layout {
        QString classLabel;
        QString tag;
        QString letterPair;
        // The kind of GeneralMethods::rsAlphaDateTime that stamps the name.
        int stampKind = 4;
        QString debugName;
        QStringList columnTitles;
        // Pattern of the index field; empty for plain decimal text.
        QString indexPattern;
        // Message dumps: the note line and the caller's column titles.
        bool withMessage = false;
        QString note;
        QStringList messageTitles;
    };

    enum class Outcome { Written, NoFolder };

    // Writes rows 0 to lastRow (none when lastRow is below 0); rowFields(r)
    // gives row r's fields after its index. The file is written whole or not at
    // all. NoFolder: the debug folder is missing and could not be created, and
    // nothing was written. A file that cannot be written throws CheckedFailure.
    static Outcome write(const Layout& layout, int lastRow, const std::function<QStringList(int)>& rowFields);

    // The file name for a stamp (rsAlphaDateTime of the layout's kind).
    static QString fileName(const QString& stamp, const Layout& layout);
};
