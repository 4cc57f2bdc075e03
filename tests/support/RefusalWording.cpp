#include "RefusalWording.h"

#include <QRegularExpression>

namespace RefusalWording {

QStringList faults(const QString& text, Of of)
{
    QStringList broken;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {QStringLiteral("no text")};
    if (!trimmed.endsWith(QLatin1Char('.')))
        broken << QStringLiteral("it does not end with a full stop");
    // Words only the code knows: a store row or a function (camel case, an
    // underscore, a call, a scope), or a solver's own case name.
    static const QRegularExpression identifier(QStringLiteral(
        "\\b[a-z]+[A-Z]\\w*|\\b[A-Z][a-z]+[A-Z]\\w*|\\w_\\w|\\w\\(\\)|::|\\b[A-Za-z]+[0-9]+[A-Za-z]\\w*|--"));
    if (const QRegularExpressionMatch m = identifier.match(trimmed); m.hasMatch())
        broken << QStringLiteral("it names \"%1\", a name of the code").arg(m.captured());
    static const QRegularExpression ungrouped(QStringLiteral("(?<![0-9,.e])[0-9]{5,}"));
    if (const QRegularExpressionMatch m = ungrouped.match(trimmed); m.hasMatch())
        broken << QStringLiteral("the number %1 is not grouped").arg(m.captured());
    static const QRegularExpression named(QStringLiteral(
        "station|[0-9] ?(mm|cm|kg|mm²|cm²|m|°|%)(?![a-z])|\\b(Line|line|point|code|factor) -?[0-9]"));
    if (!trimmed.contains(named))
        broken << QStringLiteral("it names no station, point, line or value with its unit");
    if (of == Of::File && !trimmed.endsWith(QStringLiteral(" The file was not opened.")))
        broken << QStringLiteral("it does not say the file was not opened");
    return broken;
}

}  // namespace RefusalWording
