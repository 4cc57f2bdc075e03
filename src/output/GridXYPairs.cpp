/*
 * Builds the text in two walks over the range, driven by a short-lived object that text() creates
 * for one file. Both walks start at the same station, the first for the deck and the second for
 * the hull, and each section adds two lines whose columns match sample by sample. The bow rows
 * come before the deck walk and the stern rows from inside it, so neither is repeated among the
 * hull values. Each step appends to one shared list, so the order of the calls is the order of the
 * file.
 */
#include "output/GridXYPairs.h"

#include "core/general/UnitText.h"
#include "output/GridHeader.h"
#include "output/GridSamples.h"
#include "output/GridSettings.h"
#include "output/OutputHull.h"
#include "output/OutputSection.h"

#include <QStringList>

namespace {

using GeneralMethods::sMm2Cm;

// Keeps references to the hull and the settings, so it must not outlive them. The lines pile up
// over its lifetime: a second text() on the same object would add to the first file.
class Writer {
public:
    Writer(const OutputHull& h, const GridSettings& s) : hull(h), set(s), dl(s.delimiter) {}

    QString text()
    {
        const GridHeader::Texts texts{
            QString::fromLatin1(GridXYPairs::prefix), QStringLiteral(": XY Pairs Output"),
            QStringLiteral("Each pair of lines in the spreadsheet numerically describes a cross-section of the kayak "
                           "by providing a grid of X and Y values"),
            QStringLiteral("** The reference values on the left (Depth, Midline Height etc) still refer to the outer "
                           "surface of the design ** ")};
        lines << GridHeader::lines(texts, hull, set);
        // Station 0 has its own end rows, so a range from 0 starts one interval in: 0 to 20 by 5
        // walks 5, 10, 15, 20. When the interval overshoots the end, as in 0 to 3 by 5, the walk
        // starts at 1 cm and still gives one section.
        const int first = set.start == 0 ? (set.end < set.interval ? 1 : set.interval) : set.start;
        lines << QString() << QString() << QStringLiteral("DECK VALUES -- hull values are further down") << QString()
              << QString();
        lines << heading();
        if (set.start == 0)
            ends(0);
        walk(first, QStringLiteral("DECK"));
        lines << QString() << QString() << QStringLiteral("HULL VALUES -- deck values are above") << QString()
              << QString();
        lines << heading();
        walk(first, QStringLiteral("HULL"));
        return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

private:
    // Five titles and three empty fields, to match the eight fields that stand before the samples
    // in pair().
    QString heading() const
    {
        return QStringList{QStringLiteral("DECK/HULL"), QStringLiteral("Position(Z)"), QStringLiteral("Depth"),
                           QStringLiteral("Midline Height"), QStringLiteral("1/2 Waterline Width"), QString(),
                           QString(), QString()}
            .join(dl);
    }

    void walk(int first, const QString& kind)
    {
        // An interval of 0 would never move p on, so the loop would not end.
        if (set.interval < 1)
            return;
        for (int p = first; p <= set.end; p += set.interval)
            pair(10 * p, kind);
    }

    void pair(int position, const QString& kind)
    {
        const OutputSection& s = hull.section(position);
        const bool deck = kind == QStringLiteral("DECK");
        // The depth changes sign here: 120 mm below the water is written as a height of -12 cm.
        QStringList xLine{kind,
                          sMm2Cm(position, 0),
                          sMm2Cm(-s.rDraft, 2),
                          sMm2Cm(s.rDeckHt, 2),
                          sMm2Cm(s.rWatHalfWth, 2),
                          QStringLiteral("Seam Width"),
                          sMm2Cm(s.rSeamHalfWth, 2),
                          QStringLiteral("X (Width)")};
        QStringList yLine{QString(),
                          QString(),
                          QString(),
                          QString(),
                          QString(),
                          QStringLiteral("Seam Height"),
                          sMm2Cm(s.rSeamHt, 2),
                          QStringLiteral("Y (Height)")};
        // A width without a height is left out of both lines, so they stay paired.
        for (const GridSamples::Sample& g : GridSamples::withKeelCorner(s, deck, set)) {
            if (!g.y)
                continue;
            xLine << sMm2Cm(g.x, g.decimals);
            yLine << sMm2Cm(*g.y, 2);
        }
        lines << xLine.join(dl) << yLine.join(dl);
        // The position is a whole centimetre times ten, so the stern rows follow only where the
        // walk lands exactly on the hull's length.
        if (deck && position == hull.length())
            ends(position);
    }

    // The two rows of an end, where the section has shrunk to a point on the
    // centreline at the seam height.
    void ends(int position)
    {
        if (position != 0 && position != hull.length())
            return;
        const QString s = sMm2Cm(position == 0 ? hull.seamHeightBow() : hull.seamHeightStern(), 2);
        const QString zero = QStringLiteral("0");
        // The same eight leading fields as in pair(), then a single sample at half-breadth 0. Keel
        // and deck meet at an end, so Depth and Midline Height both take the seam height.
        lines << QStringList{QStringLiteral("DECK"), sMm2Cm(position, 0), s, s, zero, QStringLiteral("Seam Width"),
                             zero, QStringLiteral("X (Width)"), zero}
                     .join(dl);
        lines << QStringList{QString(), QString(), QString(), QString(), QString(), QStringLiteral("Seam Height"), s,
                             QStringLiteral("Y (Height)"), s}
                     .join(dl);
    }

    const OutputHull& hull;
    const GridSettings& set;
    const QString dl;
    QStringList lines;
};

}  // namespace

QString GridXYPairs::text(const OutputHull& hull, const GridSettings& settings)
{
    return Writer(hull, settings).text();
}
