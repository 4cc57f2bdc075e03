/*
 * Writes the profile as a header and then one block of rows for each chosen end. Both blocks use
 * the same length, which is settled first because the header states the number of values before
 * any row is made. Stations are measured from the bow in both blocks.
 */
#include "output/PrintProfile.h"

#include "core/NumberFormat.h"
#include "core/general/DateText.h"
#include "output/OutputHull.h"
#include "output/PrintSettings.h"

#include <QStringList>

#include <algorithm>

namespace {

// In mm. It must divide 10: the profile length is a whole number of centimetres, and the loops
// have to land on its last station.
constexpr int Step = 5;

QString valueLine(int x, double deck, double keel)
{
    // The factor turns millimetres into centimetres.
    return NumberFormat::format(x * 0.1, QStringLiteral("0.00")) + QLatin1Char('\t')
        + NumberFormat::format(deck * 0.1, QStringLiteral("-0.00")) + QLatin1Char('\t')
        + NumberFormat::format(keel * 0.1, QStringLiteral("-0.00"));
}

}  // namespace

int PrintProfile::profileLengthMM(const OutputHull& hull, const PrintSettings& set)
{
    // With 200 cm chosen on a hull of 1875 mm this gives 1870.
    return std::min(set.profileLengthCM * 10, hull.length() / 10 * 10);
}

QString PrintProfile::text(const OutputHull& hull, const PrintSettings& set)
{
    const int P = profileLengthMM(hull, set);
    // The number of values counts both ends of the length and holds for one block: 1000 mm gives
    // 201, whether one end or both are written.
    QStringList lines{QStringLiteral("pfHVPF - profile Halvoren Print File"),
                      set.fileName,
                      hull.name(),
                      GeneralMethods::sNowMoDyYrHrMn(set.created),
                      QStringLiteral("Length of Profile"),
                      QString::number(P / 10) + QStringLiteral(" cm"),
                      QStringLiteral("Number of Values"),
                      QString::number(P / Step + 1),
                      set.bow && set.stern ? QStringLiteral("Bow & Stern")
                                           : (set.bow ? QStringLiteral("Bow") : QStringLiteral("Stern"))};
    if (set.bow) {
        lines << QStringLiteral("BOW VALUES");
        const int hb = hull.seamHeightBow();
        // At the bow deck and keel meet at the seam height, so the profile is not asked at station
        // 0.
        lines << valueLine(0, hb, hb);
        for (int x = Step; x <= P; x += Step)
            lines << valueLine(x, hull.deckHeightAt(x), -hull.draftAt(x));
    }
    if (set.stern) {
        const int L = hull.length();
        lines << QStringLiteral("STERN VALUES");
        // A hull of 5423 mm with a profile of 1000 runs from 4423 to 5423. The start need not be a
        // multiple of the step, but the last row falls exactly on the hull's length.
        for (int x = L - P; x <= L; x += Step) {
            // Only the deck takes the stern's seam height; the keel still comes from the profile
            // there.
            const double deck = x == L ? hull.seamHeightStern() : hull.deckHeightAt(x);
            lines << valueLine(x, deck, -hull.draftAt(x));
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Chooses its wording by the same two flags that choose the blocks in text().
QString PrintProfile::message(const PrintSettings& set)
{
    const QString twoReturns = QStringLiteral("\r\r");
    QString start;
    QString end;
    if (set.bow && set.stern) {
        start = QStringLiteral("Data on the bow and stern profiles saved as a text file ");
        end = QStringLiteral("This file can be used by HalvorenPrint to print out a profile for the bow and stern.");
    } else if (set.bow) {
        start = QStringLiteral("Data on the bow profile saved as a text file ");
        end = QStringLiteral("This file can be used by HalvorenPrint to print out a profile for the bow.");
    } else {
        start = QStringLiteral("Data on the stern profile saved as a text file ");
        end = QStringLiteral("This file can be used by HalvorenPrint to print out a profile for the stern.");
    }
    return start + twoReturns + set.fileName + twoReturns + end;
}
