/*
 * Decides which texts may stand in a number field and words the sentences for those that are
 * refused. Both validate and judge give one verdict: takes rules on single characters, the only
 * part of it that depends on the kind, and counts of digits and points settle the rest. The
 * refusal sentences are built separately and pass the given text through quoted, so a caller
 * judges first and then picks the sentence that fits.
 */
#include "controls/NumberKeysValidator.h"

namespace {

// The text as a box quotes it: a long one by its start and its length, so
// the box stays readable; what a line cannot show (a line break, a tab)
// as a blank.
QString quoted(const QString& given)
{
    // A text of 24 characters is still quoted whole; one of 30 shows its first 20, three dots and
    // "(30 characters)".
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

bool isBlank(QChar c)
{
    return c.isSpace() || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

}  // namespace

NumberKeysValidator::NumberKeysValidator(Kind kind, QObject* parent)
    : QValidator(parent)
    , kind_(kind)
{
}

bool NumberKeysValidator::takes(QChar c) const
{
    // Compared with the ASCII range, not by QChar::isDigit, so digits of other scripts are
    // refused.
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
           || (kind_ == Kind::DigitsAndPoint && c == QLatin1Char('.'));
}

QValidator::State NumberKeysValidator::validate(QString& input, int&) const
{
    return judge(input);
}

QValidator::State NumberKeysValidator::judge(const QString& text) const
{
    int points = 0;
    int digits = 0;
    for (const QChar c : text) {
        // One foreign character settles it, so "1.2x" is Invalid. What passes is a digit or a
        // point, which lets the else below count digits.
        if (!takes(c))
            return Invalid;
        if (c == QLatin1Char('.'))
            ++points;
        else
            ++digits;
    }
    // An empty field holds no number, which each field reads as its own.
    if (text.isEmpty())
        return Acceptable;
    // "5." and ".5" are Acceptable; "." and "1.2.3" are Intermediate.
    return digits > 0 && points <= 1 ? Acceptable : Intermediate;
}

QString NumberKeysValidator::asGiven(const QString& copied)
{
    qsizetype head = 0;
    while (head < copied.size() && isBlank(copied[head]))
        ++head;
    qsizetype end = copied.size();
    // In a text of blanks only, head has reached the end, so this stops at once and the result is
    // empty.
    while (end > head && isBlank(copied[end - 1]))
        --end;
    return copied.mid(head, end - head);
}

QString NumberKeysValidator::refusedCharacters(const QString& given) const
{
    if (kind_ == Kind::DigitsAndPoint)
        return QStringLiteral("The field takes digits and a point only, so %1 was not taken. Type the number in "
                              "digits, with a point before its decimals.")
            .arg(quoted(given));
    return QStringLiteral("The field takes digits only, so %1 was not taken. Type the number in digits.")
        .arg(quoted(given));
}

QString NumberKeysValidator::refusedUnfinished(const QString& given) const
{
    return QStringLiteral("The field takes one number, so %1 was not taken. Type the number in digits, with one "
                          "point before its decimals.")
        .arg(quoted(given));
}

QString NumberKeysValidator::refusedPastRoom(const QString& given, int room)
{
    return QStringLiteral("The field holds no more than %1 characters, so %2 was not taken. Select the characters "
                          "it should replace, or type the number.")
        .arg(room)
        .arg(quoted(given));
}
