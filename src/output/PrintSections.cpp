/*
 * Turns each selected section into a hull block and a deck block of scaled points for the printing
 * program. One routine traces both outlines from the centreline to the seam and pairs each outline
 * point with its skin point. The points are gathered before they are written, because a block
 * states their number ahead of them. The scale is applied only when a point becomes text, so the
 * tracing works in life-size millimetres throughout.
 */
#include "output/PrintSections.h"

#include "core/NumberFormat.h"
#include "core/general/DateText.h"
#include "core/math/PlaneGeometry.h"
#include "output/OutputHull.h"
#include "output/OutputSection.h"
#include "output/PrintSettings.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// In mm, along x or y depending on the slope.
constexpr double Step = 4;

enum class Outline { Hull, Deck };

bool valid(const QPointF& p)
{
    return OutputSection::hasPoint(p.x(), p.y());
}

// P is the current point, S its skin point and R the point the segment is measured from. The
// lambdas hold what differs between hull and deck, so the walk itself is written once.
PrintSections::Traced trace(Outline kind, const OutputSection& s, double t)
{
    const bool hull = kind == Outline::Hull;
    const double seamH = s.rSeamHt;
    auto yOfX = [&](double x) { return hull ? s.rChosenSideHullY_X(x) : s.rChosenDeckY_X(x); };
    auto xOfY = [&](double y) { return hull ? s.rChosenSideHullX_Y(y) : s.rChosenDeckX_Y(y); };
    // Positive while the outline heads for the seam: upwards on the hull, downwards on the deck.
    auto rise = [&](const QPointF& from, const QPointF& to) { return hull ? to.y() - from.y() : from.y() - to.y(); };
    auto offset = [&](const QPointF& p, const QPointF& r) {
        double x = 0;
        double y = 0;
        if (hull)
            MathMethods::PtDistH_FromMidline2PtsHighY(p.x(), p.y(), r.x(), r.y(), t, x, y);
        else
            MathMethods::PtDistH_FromMidline2PtsLowY(p.x(), p.y(), r.x(), r.y(), t, x, y);
        return QPointF(x, y);
    };
    // Holds the skin on its own side of the centreline and of the seam: hull points no higher than
    // the seam, deck points no lower.
    auto clamp = [&](QPointF sp) {
        if (sp.x() < 0)
            sp.setX(0);
        if (hull ? sp.y() > seamH : sp.y() < seamH)
            sp.setY(seamH);
        return sp;
    };

    // The two lists grow only together, so an index into one fits the other; block() relies on
    // that.
    PrintSections::Traced out;
    // A point whose outline or skin point has no value is left out.
    auto append = [&](const QPointF& p, const QPointF& sp) {
        if (!valid(p) || !valid(sp))
            return;
        out.outline << p;
        out.skin << sp;
    };

    QPointF P = hull ? QPointF(0, -s.rDraft) : QPointF(0, s.rDeckHt);
    // The skin on the centreline is known without a segment: a keel 120 below the water with a
    // skin of 5 starts at -115.
    QPointF S = hull ? QPointF(0, std::min(-s.rDraft + t, seamH)) : QPointF(0, std::max(s.rDeckHt - t, seamH));
    append(P, S);
    QPointF R = P;
    // The flat keel is one straight segment, so its corner is added directly and the walk begins
    // there.
    if (hull && s.rMinHalfKeel > 0) {
        P = QPointF(s.rMinHalfKeel, -s.rDraft);
        S = clamp(offset(P, R));
        append(P, S);
        R = P;
    }
    // A sample 1 mm out gives the first direction; a full step could pass over a sharp turn at the
    // start.
    P = QPointF(R.x() + 1, yOfX(R.x() + 1));
    bool across = rise(R, P) < P.x() - R.x();
    S = offset(P, R);
    while (true) {
        append(P, clamp(S));
        if (across) {
            P.setX(P.x() + Step);
            P.setY(yOfX(P.x()));
            // The walk stops short of the seam, and the exact seam point is added after the loop.
            if (!(P.x() < s.rSeamHalfWth))
                break;
        } else {
            P.setY(P.y() + (hull ? Step : -Step));
            P.setX(xOfY(P.y()));
            if (hull ? !(P.y() < seamH) : !(P.y() > seamH))
                break;
        }
        // A gap leaves R and the direction alone: append() refuses the point, the walk steps on
        // the same way, and the next value is measured from the last good point.
        if (!valid(P))
            continue;
        across = rise(R, P) < P.x() - R.x();
        S = offset(P, R);
        R = P;
    }
    // The skin ends the thickness inside the seam, or on the centreline where the section is
    // narrower than that.
    append(QPointF(s.rSeamHalfWth, seamH), QPointF(std::max(s.rSeamHalfWth - t, 0.0), seamH));
    return out;
}

struct Scale {
    const char* caption;
    double factor;
};
// In step order like the table of PaperScale, but held separately: a step changed in one has to be
// changed in the other. The quotients need a floating-point numerator, as 1 / 6 in integers would
// be 0.
const std::array<Scale, 10> Scales{{{"1/16 size", 0.0625},
                                    {"1/10 size", 0.1},
                                    {"1/8 size", 0.125},
                                    {"1/6 size", 1.0 / 6},
                                    {"1/5 size", 0.2},
                                    {"1/4 size", 0.25},
                                    {"1/2 size", 0.5},
                                    {"2/3 size", 2.0 / 3},
                                    {"3/4 size", 0.75},
                                    {"Lifesize", 1.0}}};

const Scale& scaleOf(int step)
{
    return Scales[static_cast<size_t>(std::clamp(step, 1, 10) - 1)];
}

// A null skin leaves out the last two columns. At 1/10 size a half-breadth of 250 mm is written as
// 25.00.
QString pointLine(const QPointF& p, const QPointF* skin, double f)
{
    QString line = NumberFormat::format(p.x() * f, QStringLiteral("0.00")) + QLatin1Char('\t')
        + NumberFormat::format(p.y() * f, QStringLiteral("-0.00"));
    if (skin)
        line += QLatin1Char('\t') + NumberFormat::format(skin->x() * f, QStringLiteral("0.00")) + QLatin1Char('\t')
            + NumberFormat::format(skin->y() * f, QStringLiteral("-0.00"));
    return line;
}

void block(QStringList& lines, const QString& head, const PrintSections::Traced& traced, bool skinOn, double f)
{
    // The number stated is that of the points kept, so it equals the number of lines that follow
    // even where the trace left some out.
    lines << head << QStringLiteral("Points on circumference") << QString::number(traced.outline.size());
    for (int i = 0; i < traced.outline.size(); ++i)
        lines << pointLine(traced.outline[i], skinOn ? &traced.skin[i] : nullptr, f);
}

}  // namespace

PrintSections::Traced PrintSections::traceHull(const OutputSection& section, double skin)
{
    return trace(Outline::Hull, section, skin);
}

PrintSections::Traced PrintSections::traceDeck(const OutputSection& section, double skin)
{
    return trace(Outline::Deck, section, skin);
}

QString PrintSections::scaleCaption(int step)
{
    return QString::fromLatin1(scaleOf(step).caption);
}

double PrintSections::scaleFactor(int step)
{
    return scaleOf(step).factor;
}

QString PrintSections::text(const OutputHull& hull, const PrintSettings& set)
{
    // The same factor scales the points and is written into the header, there to 15 significant
    // digits: 1/6 reads 0.166666666666667.
    const double f = scaleFactor(set.scaleStep);
    const int count = static_cast<int>(set.stations.size());
    QStringList lines{QStringLiteral("xsHVPF - Halvoren Print File"),
                      hull.name(),
                      GeneralMethods::sNowMoDyYrHrMn(set.created),
                      set.skinOn ? QStringLiteral("Skin YES") : QStringLiteral("Skin NO"),
                      set.skinOn ? QString::number(set.skin) : QStringLiteral("0"),
                      QStringLiteral("Cross-sections"),
                      QString::number(count),
                      QStringLiteral("Interval"),
                      count > 1 ? set.intervalText : QStringLiteral("Not Applicable"),
                      QStringLiteral("Scale"),
                      scaleCaption(set.scaleStep),
                      QString::number(f, 'g', 15)};
    // The stations are listed in whole centimetres ahead of the blocks, which follow in the same
    // order and carry the same numbers in their heads.
    for (int p : set.stations)
        lines << QString::number(p / 10);
    for (int p : set.stations) {
        const OutputSection& s = hull.section(p);
        const QString n = QString::number(p / 10);
        lines << QStringLiteral("POINT") + n;
        // The trace takes the skin thickness whether the skin is on or off; the switch only
        // decides if its columns are written.
        block(lines, QStringLiteral("HULL") + n, traceHull(s, set.skin), set.skinOn, f);
        block(lines, QStringLiteral("DECK") + n, traceDeck(s, set.skin), set.skinOn, f);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString PrintSections::message(const PrintSettings& set)
{
    const QString twoReturns = QStringLiteral("\r\r");
    // The first station is read only when there is exactly one; an empty selection gets the plural
    // wording.
    if (set.stations.size() == 1)
        return QStringLiteral("Data on the cross-section at position ") + QString::number(set.stations.first() / 10)
            + QStringLiteral(" saved as a text file ") + twoReturns + set.fileName + twoReturns
            + QStringLiteral("This file can be used by HalvorenPrint or HalvorenPrintMacPC to print out a paper "
                             "cross-section.");
    return QStringLiteral("Data on these cross-sections saved as a text file ") + twoReturns + set.fileName
        + twoReturns
        + QStringLiteral("This file can be used by HalvorenPrint or HalvorenPrintMacPC to print out paper "
                         "cross-sections.");
}
