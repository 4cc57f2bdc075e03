/*
 * Assembles the opening text lines of a grid file from fixed wording, the caller's texts, the
 * hull's name and the settings. Fourteen entries are made in a fixed order, and a skin thickness
 * adds three more at the end.
 */
#include "output/GridHeader.h"

#include "core/general/DateText.h"
#include "output/GridSettings.h"
#include "output/OutputHull.h"

QString GridHeader::delimiterDescription(const QString& delimiter)
{
    // Only an exact comma counts as one; every other delimiter, even an empty string, is described
    // as TAB.
    return delimiter == QStringLiteral(",") ? QStringLiteral("COMMA Delimited File")
                                            : QStringLiteral("TAB Delimited File");
}

QStringList GridHeader::lines(const Texts& texts, const OutputHull& hull, const GridSettings& settings)
{
    // The prefix and secondLine are joined without a separator, so secondLine has to bring its
    // own. An empty explanation still takes up an entry.
    QStringList out{
        texts.prefix + QStringLiteral(": COMPLETE VALUES AT POSITION"),
        texts.prefix + texts.secondLine,
        QStringLiteral("File Name: ") + settings.fileName,
        delimiterDescription(settings.delimiter),
        QStringLiteral("Created: ") + GeneralMethods::sNowMoDyYrHrMn(settings.created),
        QStringLiteral("KayakName: ") + hull.name(),
        QStringLiteral("All values expressed in metric units (cm)"),
        QStringLiteral("Positions are expressed as distances from the bow of the boat"),
        QStringLiteral("Heights are expressed as distances from the waterline"),
        QStringLiteral("Heights expressed as negative numbers represent distances below the waterline"),
        QStringLiteral("Y Values are the heights"),
        QStringLiteral("X Values are the widths"),
        QStringLiteral("Z Values are the positions from the bow, zero is the bow"),
        texts.explanation,
    };
    if (settings.skinOn) {
        const QString t = QString::number(settings.skin);
        // Since + binds tighter than <<, each joined text is appended as one entry, not as
        // separate pieces.
        out << QStringLiteral("** A SKIN thickness has been specified: ") + t + QStringLiteral(" mm **")
            << QStringLiteral("** Therefore the values represent a surface that is ") + t
                   + QStringLiteral(" mm deep to the outside design surface ** ")
            << texts.thirdSkinNotice;
    }
    return out;
}
