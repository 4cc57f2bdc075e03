/*
 * Joins the parts of a suggested file name after filtering the design's name character by
 * character.
 */
#include "output/OutputFileName.h"

#include "core/general/DateText.h"

QString OutputFileName::cleaned(const QString& designName)
{
    QString out;
    for (const QChar c : designName) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            continue;
        out += c;
    }
    return out;
}

QString OutputFileName::suggested(const QDateTime& at, const QString& prefix, const QString& designName,
                                  int nameLength, const QString& tag)
{
    // Cleaning comes before the cut, so dropped characters use up none of the length: "A/B:Cat"
    // cut to 3 gives "ABC".
    return GeneralMethods::rsAlphaDateTime(3, at) + prefix + cleaned(designName).left(nameLength) + tag;
}
