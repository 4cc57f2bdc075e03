/*
 * Builds the name, the contents and the completion message of a print file as strings and leaves
 * the writing to the caller. The contents are a header, the station numbers, then for each station
 * a hull and a deck block traced by PrintSections. Stations arrive in millimetres and are written
 * in whole centimetres, so 1250 appears as 125.
 */
#include "output/PrintSectionsFolder.h"

#include "core/NumberFormat.h"
#include "core/general/DateText.h"
#include "output/OutputFileName.h"
#include "output/OutputHull.h"
#include "output/PrintSections.h"
#include "output/PrintSettings.h"

#include <QStringList>

namespace {

QString pointLine(const QPointF& p, const QPointF& s)
{
    return NumberFormat::format(p.x(), QStringLiteral("0.00")) + QLatin1Char('\t')
        + NumberFormat::format(p.y(), QStringLiteral("-0.00")) + QLatin1Char('\t')
        + NumberFormat::format(s.x(), QStringLiteral("0.00")) + QLatin1Char('\t')
        + NumberFormat::format(s.y(), QStringLiteral("-0.00"));
}

// Both lists are read by the outline's index, so the skin list must be at least as long as the
// outline.
void points(QStringList& lines, const PrintSections::Traced& traced)
{
    for (int i = 0; i < traced.outline.size(); ++i)
        lines << pointLine(traced.outline[i], traced.skin[i]);
}

}  // namespace

// The name is cleaned before it is cut, so the 15 characters count what cleaning leaves; the
// suffix is added last and is not cut.
QString PrintSectionsFolder::fileName(const QDateTime& at, const QString& designName)
{
    return GeneralMethods::rsAlphaDateTime(5, at) + OutputFileName::cleaned(designName).left(15)
        + QStringLiteral("_HVPF");
}

QString PrintSectionsFolder::text(const OutputHull& hull, const PrintSettings& set)
{
    // The skin switch changes two header lines, the yes or no and the thickness; the traces below
    // are given the thickness either way.
    QStringList lines{QStringLiteral("HVPF - Halvoren Print File"),
                      hull.name(),
                      GeneralMethods::sNowMoDyYrHrMn(set.created),
                      set.skinOn ? QStringLiteral("Skin YES") : QStringLiteral("Skin NO"),
                      set.skinOn ? QString::number(set.skin) : QStringLiteral("0"),
                      QStringLiteral("Number of cross-sections"),
                      QString::number(set.stations.size())};
    for (int p : set.stations)
        lines << QString::number(p / 10);
    for (int p : set.stations) {
        const OutputSection& s = hull.section(p);
        const QString n = QString::number(p / 10);
        lines << QStringLiteral("POINT") + n << QStringLiteral("HULL") + n;
        points(lines, PrintSections::traceHull(s, set.skin));
        lines << QStringLiteral("DECK") + n;
        points(lines, PrintSections::traceDeck(s, set.skin));
    }
    // join puts breaks between the lines only, so the last line gets its own here.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString PrintSectionsFolder::message(const PrintSettings& set, const QString& fileName)
{
    const QString twoReturns = QStringLiteral("\r\r");
    // first() needs a station, which this test ensures; an empty list takes the plural text.
    if (set.stations.size() == 1)
        return QStringLiteral("Data on the cross-section at position ") + QString::number(set.stations.first() / 10)
            + QStringLiteral(" saved as a text file ") + twoReturns + fileName + twoReturns
            + QStringLiteral("this file can be used by HalvorenPrint or HalvorenPrintMacPC to print out a paper "
                             "cross-section.");
    return QStringLiteral("Data on these cross-sections saved as a text file ") + twoReturns + fileName + twoReturns
        + QStringLiteral("this file can be used by HalvorenPrint or HalvorenPrintMacPC to print out paper "
                         "cross-sections.");
}
