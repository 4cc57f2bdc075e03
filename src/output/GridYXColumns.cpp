/*
 * Lays out a table in which the column heads and the rows are built separately and must agree
 * field by field. Six leading fields come first in both, then one field for each grid
 * half-breadth. The heads are made once from the hull's largest seam width and used over both
 * blocks, while each row takes its samples from its own section.
 */
#include "output/GridYXColumns.h"

#include "core/general/UnitText.h"
#include "output/GridHeader.h"
#include "output/GridSamples.h"
#include "output/GridSettings.h"
#include "output/OutputHull.h"
#include "output/OutputSection.h"
#include "output/SkinPolygon.h"

#include <QStringList>

namespace {

using GeneralMethods::sMm2Cm;

// The heights match the heads by their place alone, so a change to the leading fields here needs
// the same change in the heads and in the indent of the interval line.
QString row(const OutputHull& hull, const GridSettings& set, int position, bool deck)
{
    const OutputSection& s = hull.section(position);
    const QString& dl = set.delimiter;
    // The closing delimiter and the one before the first sample enclose an empty field, which
    // stands under "Width(X)->".
    QString line = (deck ? QStringLiteral("DECK") : QStringLiteral("HULL")) + dl + sMm2Cm(position, 0) + dl
        + sMm2Cm(s.rWatHalfWth, 2) + dl + sMm2Cm(s.rSeamHalfWth, 2) + dl + sMm2Cm(s.rSeamHt, 2) + dl;
    // A width without a height leaves its field empty, so the later heights
    // stay under their widths.
    for (const GridSamples::Sample& g : GridSamples::of(s, deck, set))
        line += dl + (g.y ? sMm2Cm(*g.y, 2) : QString());
    return line;
}

}  // namespace

QString GridYXColumns::text(const OutputHull& hull, const GridSettings& set)
{
    const GridHeader::Texts texts{
        QString::fromLatin1(prefix), QStringLiteral(": YX Columns"),
        QStringLiteral("There are columns of Y values at given X values. The X values are at the head of the column"),
        QStringLiteral("** The reference values on the left (1/2 Waterline Width, 1/2 Seam Width) still refer to the "
                       "outer surface of the design ** ")};
    QStringList lines = GridHeader::lines(texts, hull, set);
    const QString& dl = set.delimiter;
    // Half the largest width in whole millimetres: 601 gives 300.
    const int W = hull.seamMaxWidth() / 2;
    // Six delimiters move this text to the seventh column, above the first grid half-breadth.
    const QString intervalLine = dl.repeated(6) + QStringLiteral("Height(Y) values at Width(X) intervals of ")
        + sMm2Cm(set.gridStep, 1) + QStringLiteral(" cm");
    QString heads = QStringLiteral("DECK/HULL") + dl + QStringLiteral("Position(Z)") + dl
        + QStringLiteral("1/2 Waterline Width") + dl + QStringLiteral("1/2 Seam Width") + dl
        + QStringLiteral("Seam Height") + dl + QStringLiteral("Width(X)->") + dl;
    for (int x : SkinPolygon::gridWidths(W, set.gridStep))
        heads += sMm2Cm(x, 1) + dl;

    lines << QString() << QString()
          << QStringLiteral("COLUMNS OF Y DECK VALUES AT SPECIFIED X VALUES -- hull values are further down")
          << QString() << intervalLine << heads;
    // The rows keep the order of the stations, and the hull block below repeats it.
    for (int p : set.stations)
        lines << row(hull, set, p, true);
    lines << QString() << QString() << QString()
          << QStringLiteral("COLUMNS OF Y HULL VALUES AT SPECIFIED X VALUES -- deck values are above") << QString()
          << intervalLine << heads;
    for (int p : set.stations)
        lines << row(hull, set, p, false);
    // The empty entry leaves one blank line at the end of the file, after the line feed of the
    // last row.
    lines << QString();
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
