#pragma once

#include <QStringList>

class OutputHull;
struct GridSettings;

// The header block shared by the XY-pairs and Y-in-X-columns grid files.
class GridHeader {
public:
    struct Texts {
        QString prefix;
        QString secondLine;
        QString explanation;
        QString thirdSkinNotice;
    };
    static QStringList lines(const Texts& texts, const OutputHull& hull, const GridSettings& settings);
    // "TAB Delimited File" or "COMMA Delimited File".
    static QString delimiterDescription(const QString& delimiter);
};
