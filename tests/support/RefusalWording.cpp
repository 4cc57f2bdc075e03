#include "RefusalWording.h"

#include <QRegularExpression>

#include <cmath>

namespace RefusalWording {

namespace {

// The sentences of the text: a full stop, question or exclamation mark and a
// blank (or a new line) before a capital, a quote or a bracket end one.
QStringList sentences(const QString& text)
{
    static const QRegularExpression end(QStringLiteral("(?<=[.!?])\\s+(?=[A-Z\"(])"));
    return text.split(end, Qt::SkipEmptyParts);
}

// A number as a text writes it ("12,345.6", "-4"), with the unit after it
// when there is one.
const QRegularExpression& measure()
{
    static const QRegularExpression m(QStringLiteral(
        "(?<![0-9.,])(-?[0-9][0-9,]*(?:\\.[0-9]+)?)(?: ?(mm²|mm³|mm|cm²|cm³|cm|kg|°|%)(?![A-Za-z²³]))?"));
    return m;
}

bool speaks(const QString& sentence, const QString& unit)
{
    // A unit after a number, or a unit named for a list: "stations (mm)".
    QRegularExpressionMatchIterator it = measure().globalMatch(sentence);
    while (it.hasNext()) {
        if (it.next().captured(2).startsWith(unit))
            return true;
    }
    return sentence.contains(QStringLiteral("(") + unit + QStringLiteral(")"));
}

// Whether the text names the value in the unit (any number when the unit is
// empty), as a window shows it: to a tenth or a hundredth.
bool names(const QString& text, double value, const QString& unit)
{
    QRegularExpressionMatchIterator it = measure().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(2) != unit)
            continue;
        bool ok = false;
        const double named = QString(m.captured(1)).remove(QLatin1Char(',')).toDouble(&ok);
        if (ok && std::abs(named - value) < 0.005 + 1e-9 * std::abs(value))
            return true;
    }
    return false;
}

QString shown(double value, const QString& unit)
{
    return (QString::number(value, 'g', 12) + QLatin1Char(' ') + unit).trimmed();
}

}  // namespace

bool speaksOfMeasures(const QString& text)
{
    static const QRegularExpression measure(
        QStringLiteral("[0-9] ?(mm|cm|kg)(?![a-z])|\\bstations?\\b|\\([mc]m\\)"));
    return text.contains(measure);
}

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
    // Five digits or more in a row, a negative number's included.
    static const QRegularExpression ungrouped(QStringLiteral("(?<![0-9,.e])-?[0-9]{5,}"));
    if (const QRegularExpressionMatch m = ungrouped.match(trimmed); m.hasMatch())
        broken << QStringLiteral("the number %1 is not grouped").arg(m.captured());
    // A difference named as nothing: what stands out by 0 cm does not.
    static const QRegularExpression byNothing(
        QStringLiteral("\\bby -?0 ?(mm²|mm³|mm|cm²|cm³|cm|kg)(?![A-Za-z0-9²³])"));
    if (const QRegularExpressionMatch m = byNothing.match(trimmed); m.hasMatch())
        broken << QStringLiteral("\"%1\" names a difference as 0").arg(m.captured());
    static const QRegularExpression named(QStringLiteral(
        "station|[0-9] ?(mm|cm|kg|mm²|cm²|m|°|%)(?![a-z])|\\b(Line|line|point|code|factor) -?[0-9]"));
    if (!trimmed.contains(named))
        broken << QStringLiteral("it names no station, point, line or value with its unit");
    for (const QString& sentence : sentences(trimmed)) {
        if (speaks(sentence, QStringLiteral("mm")) && speaks(sentence, QStringLiteral("cm"))) {
            broken << QStringLiteral("the sentence \"%1\" speaks both mm and cm").arg(sentence);
            break;
        }
    }
    // What an edit or an opening tells is read beside the windows, which show
    // centimetres; a file's refusal may quote the file's millimetres.
    if ((of == Of::Edit || of == Of::Notice) && speaks(trimmed, QStringLiteral("mm")))
        broken << QStringLiteral("it speaks mm where the design windows show cm");
    // Two things named together take a plural verb, and each its own window.
    static const QRegularExpression plural(QStringLiteral(
        "\\b(?:the|its) [a-z'-]+(?: [a-z'-]+){0,2} and (?:the|its) [a-z'-]+(?: [a-z'-]+){0,2} (?:is|was|has|stands|lies)\\b"
        "|\\band the [a-z'-]+(?: [a-z'-]+){0,2} (?:on|off) in its window"));
    if (const QRegularExpressionMatch m = plural.match(trimmed); m.hasMatch())
        broken << QStringLiteral("\"%1\" names two things with a verb or a window for one").arg(m.captured());
    // A refused edit says what would be kept instead: a sentence that tells
    // the designer what to do ("Make ...", "To change it, first ...").
    if (of == Of::Edit) {
        static const QRegularExpression wayOut(QStringLiteral(
            "^(?:To [^,]+, |Otherwise, |Or )?(?:first )?(?:Make|Give|Choose|Type|Raise|Lower|Widen|Narrow|Move|Switch|"
            "Keep|Take|Shorten|Lengthen|Deepen|Set|Use|Draw|Change|Put|Add|Delete|Leave|Bring)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        bool found = false;
        for (const QString& sentence : sentences(trimmed))
            found = found || wayOut.match(sentence).hasMatch();
        if (!found)
            broken << QStringLiteral("it says nothing the designer can do instead");
    }
    if (of == Of::File && !trimmed.endsWith(QStringLiteral(" The file was not opened.")))
        broken << QStringLiteral("it does not say the file was not opened");
    return broken;
}

QStringList faults(const QString& text, Of of, const Typed& typed)
{
    QStringList broken = faults(text, of);
    if (!names(text, typed.value, typed.unit))
        broken << QStringLiteral("it does not name %1, the value typed").arg(shown(typed.value, typed.unit));
    if (typed.held && !names(text, *typed.held, typed.unit))
        broken << QStringLiteral("it does not name %1, the value the field held it to")
                      .arg(shown(*typed.held, typed.unit));
    return broken;
}

}  // namespace RefusalWording
