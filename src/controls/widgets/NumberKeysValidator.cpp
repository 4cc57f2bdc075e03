#include "controls/widgets/NumberKeysValidator.h"

#include "controls/widgets/EntryLineEdit.h"

#include <QHash>

namespace {

// The text as a box quotes it: a long one by its start and its length, so
// the box stays readable; what a line cannot show (a line break, a tab)
// as a blank.
QString quoted(const QString& given)
{
    constexpr qsizetype shownWhole = 24;
    QString shown = given.size() <= shownWhole ? given : given.left(20);
    for (QChar& c : shown) {
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    if (given.size() <= shownWhole)
        return QLatin1Char('"') + shown + QLatin1Char('"');
    return QStringLiteral("\"%1...\" (%2 characters)").arg(shown).arg(given.size());
}

// What `after` holds that `before` did not, where they differ.
QString added(const QString& before, const QString& after)
{
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < after.size() - head
           && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return after.mid(head, after.size() - head - tail);
}

}  // namespace

NumberKeysValidator::NumberKeysValidator(EntryLineEdit& field, bool takesPoint)
    : QValidator(&field)
    , field(field)
    , takesPoint(takesPoint)
{
}

bool NumberKeysValidator::takes(QChar c) const
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (takesPoint && c == QLatin1Char('.'));
}

QValidator::State NumberKeysValidator::validate(QString& input, int&) const
{
    // Text the field's own code wrote (an edit always leaves the field
    // modified): its value as it shows it, which may hold a sign.
    if (!field.isModified())
        return Acceptable;
    if (const std::optional<QString>& offered = field.offeredText()) {
        for (const QChar c : *offered) {
            if (!takes(c)) {
                field.refuseGiven(refusedCharacters(*offered));
                return Invalid;
            }
        }
        return Acceptable;
    }
    // Any other route: no character the keys refuse comes in, and what the
    // field held before stays as it was.
    QHash<QChar, qsizetype> before;
    for (const QChar c : field.acceptedText()) {
        if (!takes(c))
            ++before[c];
    }
    for (const QChar c : input) {
        if (!takes(c) && --before[c] < 0) {
            field.refuseGiven(refusedCharacters(added(field.acceptedText(), input)));
            return Invalid;
        }
    }
    return Acceptable;
}

QString NumberKeysValidator::refusedCharacters(const QString& given) const
{
    if (takesPoint)
        return QStringLiteral("The field takes digits and a point only, so %1 was not taken. Type the number in "
                              "digits, with a point before its decimals.")
            .arg(quoted(given));
    return QStringLiteral("The field takes digits only, so %1 was not taken. Type the number in digits.")
        .arg(quoted(given));
}
