/*
 * Rewrites texts for places with narrower rules, each function working on a copy and returning it,
 * with no state kept between calls.
 */
#include "core/general/TextCleanup.h"

#include <QList>

namespace GeneralMethods {

QString rsCorrectFileName(const QString& text, int n)
{
    QString name = text;
    name.replace(QLatin1Char(':'), QLatin1Char('_'));
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    // A negative count is raised to 0, since QString::left would return the whole name for it.
    return name.left(qMax(0, n));
}

QString rxReturnToPipes(const QString& text)
{
    QString line = text;
    line.replace(QLatin1Char('\t'), QStringLiteral("  "));
    // The pair goes before the single characters; otherwise one CR LF would yield two pipes.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
    line.replace(QLatin1Char('\r'), QStringLiteral(" | "));
    line.replace(QLatin1Char('\n'), QStringLiteral(" | "));
    return line;
}

QString rxNoDoubleCR(const QString& text)
{
    QString cleaned = text;
    const QString twice = QStringLiteral("\r\r");
    // One pass turns four returns into two, so it repeats until no pair is left.
    while (cleaned.contains(twice))
        cleaned.replace(twice, QStringLiteral("\r"));
    return cleaned;
}

bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

QString rsXmlKeepable(const QString& text)
{
    QString kept;
    for (const char32_t c : text.toUcs4()) {
        if (isXmlCharacter(c))
            kept += QString::fromUcs4(&c, 1);
    }
    return kept;
}

}  // namespace GeneralMethods
