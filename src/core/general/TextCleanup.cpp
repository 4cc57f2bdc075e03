#include "core/general/TextCleanup.h"

namespace GeneralMethods {

QString rsCorrectFileName(const QString& text, int n)
{
    QString name = text;
    name.replace(QLatin1Char(':'), QLatin1Char('_'));
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name.left(qMax(0, n));
}

QString rxReturnToPipes(const QString& text)
{
    QString line = text;
    line.replace(QLatin1Char('\t'), QStringLiteral("  "));
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
    line.replace(QLatin1Char('\r'), QStringLiteral(" | "));
    line.replace(QLatin1Char('\n'), QStringLiteral(" | "));
    return line;
}

QString rxNoDoubleCR(const QString& text)
{
    QString cleaned = text;
    const QString twice = QStringLiteral("\r\r");
    while (cleaned.contains(twice))
        cleaned.replace(twice, QStringLiteral("\r"));
    return cleaned;
}

}  // namespace GeneralMethods
